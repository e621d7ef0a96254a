// The seam's Desktop on Qt Widgets, always through X11.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_window.h"

namespace platform {
namespace qt {
namespace {

std::string_view failing_program;

// Qt's own way to fail is several lines of advice and an abort.
void EndPlainlyOnFatalError(QtMsgType type, const QMessageLogContext& /*context*/,
                            const QString& text) {
  static bool display_refused = false;
  display_refused = display_refused || text.startsWith("could not connect to display");
  if (type != QtFatalMsg) return;

  const QString display = qEnvironmentVariable("DISPLAY");
  QString reason = text.section('\n', 0, 0);
  if (display_refused) {
    reason = display.isEmpty() ? "No display: DISPLAY is not set. X11 or Xwayland is needed."
                               : "No display: the X server " + display + " cannot be reached.";
  }
  ReportFailure(failing_program, reason.toStdString());
  std::_Exit(EXIT_FAILURE);
}

QApplication StartQt(std::string_view program_name) {
  failing_program = program_name;
  qInstallMessageHandler(EndPlainlyOnFatalError);
  // Nothing here uses OpenGL, so its drivers need not be loaded.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  // Where the session has no message bus, Qt would start one and leave it running.
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }

  // Qt sees these in place of the real command line. Native Wayland lets no program place its own
  // windows, and other styles pad buttons more than ours have room for.
  static std::array<std::string, 5> words{"augur", "-platform", "xcb", "-style", "fusion"};
  static std::array arguments{words[0].data(), words[1].data(), words[2].data(),
                              words[3].data(), words[4].data(), static_cast<char*>(nullptr)};
  static int count = words.size();
  return {count, arguments.data()};
}

class QtDesktop final : public Desktop {
 public:
  explicit QtDesktop(std::string_view program_name) : application_(StartQt(program_name)) {
    // Every move is to be reported. The X11 plugin has just turned merging on.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // Forms are laid out in fixed units, so their font cannot follow the desktop's.
    QFont font("Liberation Sans");
    font.setPixelSize(kFontHeight);
    QApplication::setFont(font);
    QToolTip::setFont(font);
  }

  std::unique_ptr<Window> NewWindow(const WindowSettings& settings) override {
    return std::make_unique<QtWindow>(settings);
  }

  Rect Screen() const override { return FromQt(QApplication::primaryScreen()->geometry()); }

  Pixel SystemColor(int index) const override {
    const bool button_face = index == (kButtonFace & 0xFF);
    return QApplication::palette().color(button_face ? QPalette::Button : QPalette::Window).rgb();
  }

  void ShowMessage(std::string_view caption, std::string_view text) override {
    QMessageBox(QMessageBox::NoIcon, ToQt(caption), ToQt(text), QMessageBox::Ok).exec();
  }

  void Poll() override {
    QCoreApplication::processEvents();
    // Only Qt's own main loop does this unasked, and spent tooltips would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Wait() override { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

  void Wake() override { QAbstractEventDispatcher::instance()->wakeUp(); }

  void StartTimer(std::chrono::milliseconds delay, Callback on_expiry) override {
    auto* timer = new QTimer(&application_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(std::move(on_expiry));
    timer->callOnTimeout(timer, &QObject::deleteLater);
    timer->start(delay);
  }

 private:
  QApplication application_;
};

}  // namespace
}  // namespace qt

std::unique_ptr<Desktop> ConnectToDesktop(std::string_view program_name) {
  return std::make_unique<qt::QtDesktop>(program_name);
}

void ReportFailure(std::string_view program_name, std::string_view text) {
  std::fputs(std::string(program_name).append(": ").append(text).append("\n").c_str(), stderr);
}

}  // namespace platform
