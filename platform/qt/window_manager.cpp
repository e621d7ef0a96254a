#include "platform/qt/window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/qt/x11.h"

namespace platform::qt {
namespace {

// Openbox looks at a window's type again only when it hears that the window's owner has changed.
void MakeOpenboxRereadType(const QWidget& window) {
  if (HasOwner(window)) {
    x11::SetProperty(window, "WM_TRANSIENT_FOR", "WINDOW", {x11::IdOf(*window.parentWidget())});
  } else {
    x11::SetProperty(window, "WM_TRANSIENT_FOR", "WINDOW", {});
    x11::DeleteProperty(window, "WM_TRANSIENT_FOR");
  }
}

void SetType(const QWidget& window, x11::Numbers types) {
  x11::SetProperty(window, "_NET_WM_WINDOW_TYPE", "ATOM", types);
  MakeOpenboxRereadType(window);
}

// Xfce's manager leaves a former dock out of the taskbar and on every workspace.
void MakeXfceForgetDock(const QWidget& window, std::uint32_t workspace) {
  constexpr std::uint32_t kEveryWorkspace = 0xFFFFFFFF;
  const auto drop_state = [&](std::string_view state) {
    constexpr std::uint32_t kRemove = 0;
    x11::AskManager(window, "_NET_WM_STATE", {kRemove, x11::Atom(state)});
  };
  if (!HasOwner(window)) {
    drop_state("_NET_WM_STATE_SKIP_TASKBAR");
    drop_state("_NET_WM_STATE_SKIP_PAGER");
  }
  // Only where it is needed: asked for a workspace, KWin also fetches the window onto the screen.
  const bool stuck = std::ranges::count(x11::GetProperty(window, "_NET_WM_STATE"),
                                        x11::Atom("_NET_WM_STATE_STICKY")) > 0;
  if (stuck && workspace != kEveryWorkspace) {
    drop_state("_NET_WM_STATE_STICKY");
    x11::AskManager(window, "_NET_WM_DESKTOP", {workspace});
  }
}

// With several screens Qt cannot tell where the panels are.
bool WithinWorkArea(QRect bounds) {
  return QGuiApplication::screens().size() == 1 &&
         QGuiApplication::primaryScreen()->availableGeometry().contains(bounds);
}

}  // namespace

bool HasOwner(const QWidget& window) { return window.parentWidget() != nullptr; }

void SetOwnType(const QWidget& window) {
  if (HasOwner(window)) {
    // KWin hides a utility window while another program is active. It goes by the first type, an
    // old one of its own for which it has no such rule; other managers pass on to the second.
    SetType(window, {x11::Atom("_KDE_NET_WM_WINDOW_TYPE_TOPMENU"),
                     x11::Atom("_NET_WM_WINDOW_TYPE_UTILITY")});
  } else {
    SetType(window, {x11::Atom("_NET_WM_WINDOW_TYPE_NORMAL")});
  }
}

void DockPose::BeginToReach(QRect bounds) {
  const bool owner_posing = owner_ != nullptr && owner_->posing_;
  if (posing_ || (WithinWorkArea(bounds) && !owner_posing)) return;
  posing_ = true;
  const QWidget& placed = owner_ != nullptr ? owner_->window_ : window_;
  home_workspace_ =
      owner_posing ? owner_->home_workspace_ : x11::GetProperty(placed, "_NET_WM_DESKTOP");
  SetType(window_, {x11::Atom("_NET_WM_WINDOW_TYPE_DOCK")});
}

void DockPose::End() {
  if (!std::exchange(posing_, false)) return;
  SetOwnType(window_);
  if (!home_workspace_.empty()) MakeXfceForgetDock(window_, home_workspace_.front());
}

void SetHintsForShowing(const QWidget& window) {
  constexpr std::uint32_t kFunctionsAndDecorations = 3;
  constexpr std::uint32_t kMove = 4;
  constexpr std::uint32_t kClose = 32;
  constexpr std::uint32_t kNoDecorations = 0;

  const std::uint32_t functions = HasOwner(window) ? kClose : kMove | kClose;
  x11::SetProperty(window, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS",
                   {kFunctionsAndDecorations, functions, kNoDecorations, 0, 0});
  if (HasOwner(window)) {
    x11::SetProperty(
        window, "_NET_WM_STATE", "ATOM",
        {x11::Atom("_NET_WM_STATE_SKIP_TASKBAR"), x11::Atom("_NET_WM_STATE_SKIP_PAGER")});
  }
}

QPoint PositionOnServer(const QWidget& window) {
  // Qt scales each screen about its own top-left corner.
  const QPoint origin = window.screen()->geometry().topLeft();
  return origin + (x11::CornerOf(window) - origin) / window.devicePixelRatio();
}

bool KeyboardInOtherWindow(const QWidget& window) {
  // Where it goes when its window is hidden, until the manager passes it on to that window's owner.
  constexpr std::uint32_t kPointerRoot = 1;
  const std::uint32_t holder = x11::InputFocus();
  return holder == kPointerRoot ||
         (holder != x11::IdOf(window) && QWidget::find(holder) != nullptr);
}

}  // namespace platform::qt
