// What a top-level window has to tell an X11 window manager, or ask the server, past Qt.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace platform::qt {

// Normal, or utility if it has an owner. Qt's choice for a frameless window would make KDE's
// manager treat it as no ordinary window.
void SetOwnType(const QWidget& window);

// Managers keep ordinary windows on the screen, but let a dock go anywhere. A dock has no taskbar
// button and floats above other programs, so a window poses as one only while it is being placed.
class DockPose {
 public:
  explicit DockPose(const QWidget& window) : window_(window) {}

  // Does nothing where no manager would hold the window back.
  void BeginToReach(QRect bounds);
  // Does nothing unless the owner is posing. Openbox would bury an ordinary window shown meanwhile.
  void BeginAlongWith(const DockPose& owners);
  void End();
  bool Posing() const { return posing_; }

 private:
  const QWidget& window_;
  bool posing_ = false;
  std::optional<std::uint32_t> home_workspace_;
};

// Qt rewrites some hints and managers drop others, so these are due before every showing.
void SetHintsForShowing(const QWidget& window);

// Qt's own idea of a position is the one last asked for, whether or not the manager has obeyed.
QPoint PositionOnServer(const QWidget& window);

}  // namespace platform::qt
