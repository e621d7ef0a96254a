// Augur Of Quenlow: a wizard who stands on the desktop and tells fortunes.
#include "main_window/main_form.h"
#include "platform/program.h"

int main() {
  return platform::Run(kProgramName, [] { Main::Instance().Show(); });
}
