#include "platform/program.h"

#include <cstdlib>
#include <exception>

namespace platform {
namespace {

Program* current = nullptr;

}  // namespace

Program::Program(std::string_view name)
    : name_(name), desktop_(ConnectToDesktop(name)), loop_(*desktop_) {
  current = this;
}

Program::~Program() {
  // Last first, so that no window outlives its owner.
  while (!forms_.empty()) forms_.pop_back();
  current = nullptr;
}

Program& Program::Current() { return *current; }

int Run(std::string_view name, const Callback& start) {
  try {
    Program program(name);
    start();
    program.Loop().Run();
  } catch (const ProgramEnded&) {
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    ReportFailure(name, failure.what());
    return EXIT_FAILURE;
  }
}

void RunPendingEvents() { current->Loop().RunPendingEvents(); }

void ShowMessage(std::string_view text) {
  current->GetDesktop().ShowMessage(current->Name(), text);
}

void EndProgram() { throw ProgramEnded(); }

}  // namespace platform
