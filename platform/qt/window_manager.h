// What a top-level window has to tell an X11 window manager, or ask the server, past Qt.
#pragma once

#include <QPoint>
#include <QWidget>

namespace platform::qt {

// The type of window that the manager is to see. Managers keep ordinary windows on the screen, but
// let a dock go anywhere. A dock has no taskbar button and floats above other programs, so a window
// poses as one only while it is being placed.
void SetPosingAsDock(QWidget& window, bool posing);

// Qt rewrites some hints and managers drop others, so these are due before every showing.
void SetHintsForShowing(QWidget& window);

// Qt's own idea of a position is the one last asked for, whether or not the manager has obeyed.
QPoint PositionOnServer(const QWidget& window);

}  // namespace platform::qt
