// Lightbulb: the little window that lights up above the wizard's head while he changes his mind.
#pragma once

#include "platform/form.h"
#include "platform/program.h"

class Lightbulb final : public platform::Form {
 public:
  static Lightbulb& Instance() { return platform::Program::Current().Instance<Lightbulb>(); }

 private:
  friend platform::Program;
  Lightbulb();
};
