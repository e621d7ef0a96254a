// Main: the wizard himself, who speaks when he is double-clicked and can be dragged about.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"
#include "shaped_window/trans_parent_ctl.h"

inline constexpr std::string_view kProgramName = "Augur Of Quenlow";

class Main final : public platform::Form {
 public:
  static Main& Instance() { return platform::Program::Current().Instance<Main>(); }

 private:
  friend platform::Program;
  Main();

  void OnLoad() override;
  void OnDblClick();
  void OnMouseDown(float X, float Y);
  void OnMouseMove(float X, float Y);
  void OnMouseUp();

  void ShowHoroscope();
  void HideHoroscope();
  void LayHoroOverBubble();

  TransParentCtl TransParentCtl1;
  std::array<platform::ImageHolder, 2> Image1;

  // 1 while the speech bubble and Horo are shown, else 0.
  std::int16_t HoroShown = 0;
  // -1 from a press to the next release, else 0.
  std::int16_t Dragging = 0;
  // Where the wizard was grabbed, in twips from the window's top-left corner.
  std::int32_t DragX = 0;
  std::int32_t DragY = 0;
};
