// The running program: its desktop, its events and its forms; how it starts and how it ends.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/mouse.h"

namespace platform {

// There is one at a time. Its end closes every window.
class Program {
 public:
  explicit Program(std::string_view name);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  static Program& Current();

  // The one instance of a form class, created and loaded on its first use.
  template <typename FormClass>
  FormClass& Instance() {
    for (const auto& form : forms_) {
      if (auto* found = dynamic_cast<FormClass*>(form.get())) return *found;
    }
    Form& form = *forms_.emplace_back(std::unique_ptr<FormClass>(new FormClass));
    form.OnLoad();
    return static_cast<FormClass&>(form);
  }

  // The first form that was created, if any.
  Form* StartUpForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  std::string_view Name() const { return name_; }
  Desktop& GetDesktop() { return *desktop_; }
  EventLoop& Loop() { return loop_; }
  Mouse& GetMouse() { return mouse_; }

 private:
  std::string_view name_;
  std::unique_ptr<Desktop> desktop_;
  EventLoop loop_;
  Mouse mouse_;
  std::vector<std::unique_ptr<Form>> forms_;
};

// Calls `start`, then delivers events until the program ends or fails. Returns the exit status.
int Run(std::string_view name, const Callback& start);

// Delivers the events that are waiting now; their handlers run inside this call.
void RunPendingEvents();

// A message box with an OK button, under the program's name. Returns when it is dismissed.
void ShowMessage(std::string_view text);

// What EndProgram throws. It is no std::exception, so that nothing takes it for a failure.
struct ProgramEnded {};

// No further handler runs, and no interrupted one goes on.
[[noreturn]] void EndProgram();

}  // namespace platform
