// What a top-level window has to tell an X11 window manager, or ask the server, past Qt.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace platform::qt {

bool HasOwner(const QWidget& window);

// Normal, or utility if it has an owner. Qt's choice for a frameless window would make KDE's
// manager treat it as no ordinary window.
void SetOwnType(const QWidget& window);

// Managers keep ordinary windows on the screen, but let a dock go anywhere. A dock has no taskbar
// button and floats above other programs, so a window poses as one only while it is being placed.
class DockPose {
 public:
  DockPose(const QWidget& window, const DockPose* owner) : window_(window), owner_(owner) {}

  // Does nothing where no manager would hold the window back, unless its owner is posing. Under
  // Openbox, a window that was an ordinary one at such a time was seen to end up beneath its owner.
  void BeginToReach(QRect bounds);
  void End();
  bool Posing() const { return posing_; }

 private:
  const QWidget& window_;
  const DockPose* owner_;
  bool posing_ = false;
  std::vector<std::uint32_t> home_workspace_;
};

// Qt rewrites some hints and managers drop others, so these are due before every showing.
void SetHintsForShowing(const QWidget& window);

// Qt's own idea of a position is the one last asked for, whether or not the manager has obeyed.
QPoint PositionOnServer(const QWidget& window);

// In another of this program's windows. Here too Qt goes by what it last asked for.
bool KeyboardInOtherWindow(const QWidget& window);

}  // namespace platform::qt
