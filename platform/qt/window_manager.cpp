#include "platform/qt/window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <string_view>
#include <utility>

#include "platform/qt/x11.h"

namespace platform::qt {
namespace {

bool HasOwner(const QWidget& window) { return window.parentWidget() != nullptr; }

// Openbox looks at a window's type again only when it hears that the window's owner has changed.
void MakeOpenboxRereadType(const QWidget& window) {
  if (HasOwner(window)) {
    x11::SetProperty(window, "WM_TRANSIENT_FOR", "WINDOW", {x11::IdOf(*window.parentWidget())});
  } else {
    x11::SetProperty(window, "WM_TRANSIENT_FOR", "WINDOW", {});
    x11::DeleteProperty(window, "WM_TRANSIENT_FOR");
  }
}

void SetType(const QWidget& window, std::string_view type) {
  x11::SetProperty(window, "_NET_WM_WINDOW_TYPE", "ATOM", {x11::Atom(type)});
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
  if (workspace != kEveryWorkspace) {
    drop_state("_NET_WM_STATE_STICKY");
    x11::AskManager(window, "_NET_WM_DESKTOP", {workspace});
  }
}

}  // namespace

void SetOwnType(const QWidget& window) {
  SetType(window, HasOwner(window) ? "_NET_WM_WINDOW_TYPE_UTILITY" : "_NET_WM_WINDOW_TYPE_NORMAL");
}

void DockPose::BeginToReach(QRect bounds) {
  // With several screens Qt cannot tell where the panels are.
  const bool unhindered = QGuiApplication::screens().size() == 1 &&
                          window_.screen()->availableGeometry().contains(bounds);
  if (unhindered || std::exchange(posing_, true)) return;
  const QWidget& placed = HasOwner(window_) ? *window_.parentWidget() : window_;
  home_workspace_ = x11::GetProperty(placed, "_NET_WM_DESKTOP");
  SetType(window_, "_NET_WM_WINDOW_TYPE_DOCK");
}

void DockPose::BeginAlongWith(const DockPose& owners) {
  if (!owners.posing_ || std::exchange(posing_, true)) return;
  home_workspace_ = owners.home_workspace_;
  SetType(window_, "_NET_WM_WINDOW_TYPE_DOCK");
}

void DockPose::End() {
  if (!std::exchange(posing_, false)) return;
  SetOwnType(window_);
  if (home_workspace_) MakeXfceForgetDock(window_, *home_workspace_);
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

}  // namespace platform::qt
