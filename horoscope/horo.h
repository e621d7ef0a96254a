// Horo: the window that shows a fortune, with a button for each category and one to quit.
#pragma once

#include <array>

#include "horoscope/fortunes.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"

class Horo final : public platform::Form {
 public:
  static Horo& Instance() { return platform::Program::Current().Instance<Horo>(); }

  // A random fortune of the category, under its heading; empty if there is no such category.
  FortuneText RandomHoro(const HoroCategory& Index);

  platform::TextBox Text1;

 private:
  friend platform::Program;
  Horo();

  platform::CommandButton MakeButton(HoroCategory Index);
  void OnButtonClick(const HoroCategory& Index);

  std::array<platform::CommandButton, HoroHeadings.size()> Button;
  platform::CommandButton CloseButton;
};
