"""Renders drawings/ into the two pictures and the icon that the program compiles in."""

import io
import struct
import subprocess
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).parent
OVERSAMPLING = 8

MASK_GREEN = (0, 255, 0)
CONTOUR = (29, 21, 48)
BUBBLE_FILL = (0, 128, 255)
BUBBLE_EDGE = (64, 0, 255)
WIZARD_PIXELS = 14_339
BUBBLE_PIXELS = 69_632 - WIZARD_PIXELS

ICON_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def render(name, zoom):
    """The drawing as an RGBA image at its own size, each pixel the mean of zoom x zoom samples."""
    png = subprocess.check_output(["rsvg-convert", f"--zoom={zoom}", HERE / "drawings" / name])
    return Image.open(io.BytesIO(png)).convert("RGBA").reduce(zoom)


def silhouette(drawing, area):
    """The `area` best-covered pixels. The cut must fall where a pixel is about half covered."""
    coverage = {(x, y): drawing.getpixel((x, y))[3]
                for y in range(drawing.height) for x in range(drawing.width)}
    ranked = sorted(coverage, key=coverage.get, reverse=True)
    if not 0.4 < coverage[ranked[area - 1]] / 255 < 0.6:
        drawn = sum(value >= 128 for value in coverage.values())
        sys.exit(f"A drawing covers {drawn} pixels where {area} are wanted: reshape it.")
    return set(ranked[:area])


def rim(pixels):
    return {(x, y) for x, y in pixels
            if not {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)} <= pixels}


def paint(picture, pixels, colour_at, rim_colour):
    edge = rim(pixels)
    for place in pixels:
        picture.putpixel(place, rim_colour if place in edge else colour_at(place))


def write_pictures():
    wizard = render("wizard.svg", OVERSAMPLING)
    picture = Image.new("RGB", wizard.size, MASK_GREEN)
    paint(picture, silhouette(wizard, WIZARD_PIXELS), wizard.convert("RGB").getpixel, CONTOUR)
    picture.save(HERE / "wizard_alone.bmp", dpi=(96, 96))

    bubble = render("bubble.svg", OVERSAMPLING)
    paint(picture, silhouette(bubble, BUBBLE_PIXELS), lambda _: BUBBLE_FILL, BUBBLE_EDGE)
    picture.save(HERE / "wizard_speaking.bmp", dpi=(96, 96))


def write_icon():
    rows = render("icon.svg", 1).transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    indexes = [ICON_PALETTE.index(pixel[:3]) if pixel[3] else 0 for pixel in rows.getdata()]
    colours = bytes(left << 4 | right for left, right in zip(indexes[::2], indexes[1::2]))
    mask = rows.getchannel("A").point(lambda alpha: 0 if alpha else 255, "1").tobytes()
    palette = b"".join(bytes((blue, green, red, 0)) for red, green, blue in ICON_PALETTE)

    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(colours + mask), 0, 0, 16, 0)
    image = header + palette + colours + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 1, 1, 32, 32, 16, 0, 1, 4, len(image), 22)
    (HERE / "icon.ico").write_bytes(directory + image)


if __name__ == "__main__":
    write_pictures()
    write_icon()
