// Child processes that do not outlive the test, and waiting for a condition with a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Whether `condition` comes true before a deadline that only a fault can reach.
bool Eventually(const std::function<bool()>& condition);

// The same, for what a test cannot go on without: throws, naming `what`.
void Await(const std::string& what, const std::function<bool()>& condition);

using Words = std::vector<std::string>;

class Process {
 public:
  // `command` may begin with settings of the form NAME=value, as in a shell.
  explicit Process(const Words& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // Ends the process together with those that it has started.
  ~Process();

  pid_t Id() const { return id_; }
  // What it has written so far, to either of its outputs.
  std::string Output() const;
  // Waits for its end. Empty if it goes on running or dies of a signal.
  std::optional<int> ExitStatus() const;

 private:
  int output_;
  pid_t id_;
};
