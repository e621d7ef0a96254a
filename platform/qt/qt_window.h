// The seam's Window as a Qt widget.
#pragma once

#include <QWidget>

#include "platform/backend.h"
#include "platform/qt/window_manager.h"

namespace platform::qt {

// Is at once the seam's Window and the Qt widget behind it. The widget base is private, so outside
// code sees only Window's methods and the constructors, while event and paintEvent take what Qt
// delivers.
class QtWindow final : public Window, private QWidget {
 public:
  explicit QtWindow(const WindowSettings& settings);
  QtWindow(QtWindow& parent, const SurfaceSettings& settings);

  void SetBounds(Rect bounds) override;
  void SetPicture(const Picture& picture) override;
  void SetOutline(std::optional<WindowRegion> outline, bool redraw) override;
  std::optional<WindowRegion> Outline() const override;

  void Show() override;
  void Hide() override;
  void Focus() override;
  bool OtherHasKeyboard() const override;
  Point Position() const override;
  void Rest() override;

  void AddButton(const ButtonSettings& settings) override;
  TextWriter AddTextBox(const TextBoxSettings& settings) override;
  std::unique_ptr<Window> AddSurface(const SurfaceSettings& settings) override;

 private:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool ReportWindowEvent(QEvent& event) const;
  bool ReportMouseEvent(const QEvent& event) const;

  WindowReports reports_;
  std::function<void(MouseReport)> on_mouse_;
  Picture picture_;
  // Keeps a reference to this very widget, so the two must live and die together. With no owner
  // given, BeginToReach decides by the work area alone.
  DockPose dock_pose_{*this, nullptr};
};

}  // namespace platform::qt
