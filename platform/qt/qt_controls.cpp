#include "platform/qt/qt_controls.h"

#include <QPushButton>
#include <QTextEdit>

#include "platform/qt/qt_conversions.h"

namespace platform::qt {
namespace {

// Where the desktop lacks our narrow font, a wider one would touch the button's edges.
void ShrinkCaptionToFit(QPushButton& button) {
  constexpr int kMargin = 3;
  QFont font = button.font();
  while (font.pixelSize() > 1 &&
         QFontMetrics(font).horizontalAdvance(button.text()) > button.width() - 2 * kMargin) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  button.setFont(font);
}

}  // namespace

void AddButtonTo(QWidget& parent, const ButtonSettings& settings) {
  auto* button = new QPushButton(ToQt(settings.caption), &parent);
  button->setGeometry(ToQt(settings.bounds));
  button->setToolTip(ToQt(settings.tooltip));
  ShrinkCaptionToFit(*button);
  QObject::connect(button, &QPushButton::clicked, settings.on_click);
}

TextWriter AddTextBoxTo(QWidget& parent, const TextBoxSettings& settings) {
  auto* box = new QTextEdit(&parent);
  box->setGeometry(ToQt(settings.bounds));
  box->setToolTip(ToQt(settings.tooltip));
  box->setReadOnly(true);
  box->setTabChangesFocus(true);
  box->setFrameShape(QFrame::NoFrame);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

  QPalette colors = box->palette();
  colors.setColor(QPalette::Text, settings.text_color);
  colors.setColor(QPalette::Base, settings.back_color);
  box->setPalette(colors);

  return [box](std::string_view text) { box->setPlainText(ToQt(text)); };
}

}  // namespace platform::qt
