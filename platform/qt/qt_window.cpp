#include "platform/qt/qt_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_conversions.h"

namespace platform::qt {
namespace {

// Qt numbers the buttons as the layer does.
MouseReport ToReport(MouseReport::Kind kind, const QEvent& event) {
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  const auto key = [&](Qt::KeyboardModifier modifier, int bit) {
    return mouse.modifiers().testFlag(modifier) ? bit : 0;
  };
  const Qt::MouseButtons buttons = kind == MouseReport::kMove ? mouse.buttons() : mouse.button();
  return {.kind = kind,
          .buttons = static_cast<int>(buttons.toInt()),
          .keys = key(Qt::ShiftModifier, kShiftKey) | key(Qt::ControlModifier, kControlKey) |
                  key(Qt::AltModifier, kAltKey),
          .on_screen = {qFloor(mouse.globalPosition().x()), qFloor(mouse.globalPosition().y())}};
}

}  // namespace

QtWindow::QtWindow(const WindowSettings& settings)
    : QWidget(static_cast<QtWindow*>(settings.owner),
              (settings.owner != nullptr ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint),
      reports_(settings.reports),
      dock_pose_(*this, settings.owner != nullptr
                            ? &static_cast<QtWindow*>(settings.owner)->dock_pose_
                            : nullptr) {
  // In a Wayland session of KDE or Sway, what lies outside an outline has to be clear as well.
  setAttribute(Qt::WA_TranslucentBackground, !HasOwner(*this));
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setWindowTitle(ToQt(settings.caption));
  if (settings.icon.Handle() != 0) setWindowIcon(QPixmap::fromImage(ToQt(settings.icon).copy()));
  SetOwnType(*this);
}

QtWindow::QtWindow(QtWindow& parent, const SurfaceSettings& settings)
    : QWidget(&parent), on_mouse_(settings.on_mouse) {
  setMouseTracking(true);
  setToolTip(ToQt(settings.tooltip));
}

void QtWindow::SetBounds(Rect bounds) {
  if (isWindow() && isVisible()) dock_pose_.BeginToReach(ToQt(bounds));
  setFixedSize(bounds.width, bounds.height);
  setGeometry(ToQt(bounds));
}

void QtWindow::SetPicture(const Picture& picture) {
  picture_ = picture;
  repaint();
}

// The X server asks for whatever an outline uncovers to be redrawn, wanted or not.
void QtWindow::SetOutline(std::optional<WindowRegion> outline, bool /*redraw*/) {
  QRegion region;
  for (const Rect rect : std::move(outline).value_or(WindowRegion()).rects) region += ToQt(rect);
  setMask(region);
}

// To Qt an empty outline and none are the same.
std::optional<WindowRegion> QtWindow::Outline() const {
  if (mask().isEmpty()) return std::nullopt;
  WindowRegion outline;
  for (const QRect rect : mask()) outline.rects.push_back(FromQt(rect));
  return outline;
}

void QtWindow::Show() {
  if (HasOwner(*this)) dock_pose_.BeginToReach(geometry());
  SetHintsForShowing(*this);
  show();
  // Not every manager gives a new utility window the keyboard by itself. A dock has to wait for it:
  // GNOME's manager puts one that asks on every workspace, for good.
  if (HasOwner(*this) && !dock_pose_.Posing()) Focus();
}

void QtWindow::Hide() { hide(); }

void QtWindow::Focus() { activateWindow(); }

bool QtWindow::OtherHasKeyboard() const { return KeyboardInOtherWindow(*this); }

Point QtWindow::Position() const {
  const QPoint position = isVisible() ? PositionOnServer(*this) : pos();
  return {position.x(), position.y()};
}

void QtWindow::Rest() { dock_pose_.End(); }

void QtWindow::AddButton(const ButtonSettings& settings) { AddButtonTo(*this, settings); }

TextWriter QtWindow::AddTextBox(const TextBoxSettings& settings) {
  return AddTextBoxTo(*this, settings);
}

std::unique_ptr<Window> QtWindow::AddSurface(const SurfaceSettings& settings) {
  return std::make_unique<QtWindow>(*this, settings);
}

bool QtWindow::event(QEvent* event) {
  return (isWindow() ? ReportWindowEvent(*event) : ReportMouseEvent(*event)) ||
         QWidget::event(event);
}

void QtWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Whole factors stay crisp. At others, repeating some rows and not others would look ragged.
  const qreal scale = devicePixelRatio();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
  painter.drawImage(0, 0, ToQt(picture_));
}

// Returns whether Qt is to do nothing more about the event.
bool QtWindow::ReportWindowEvent(QEvent& event) const {
  if (event.type() == QEvent::Paint) reports_.on_painted();
  if (event.type() == QEvent::Move && event.spontaneous()) reports_.on_moved();
  if (event.type() != QEvent::Close) return false;
  reports_.on_close_request();
  event.ignore();
  return true;
}

bool QtWindow::ReportMouseEvent(const QEvent& event) const {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      on_mouse_(ToReport(MouseReport::kPress, event));
      return true;
    case QEvent::MouseButtonDblClick:
      on_mouse_(ToReport(MouseReport::kDoublePress, event));
      return true;
    case QEvent::MouseButtonRelease:
      on_mouse_(ToReport(MouseReport::kRelease, event));
      return true;
    case QEvent::MouseMove:
      on_mouse_(ToReport(MouseReport::kMove, event));
      return true;
    case QEvent::Hide:  // As for a change of workspace: a window that is not seen loses the mouse.
      on_mouse_({.kind = MouseReport::kTakenAway});
      return false;
    default:
      return false;
  }
}

}  // namespace platform::qt
