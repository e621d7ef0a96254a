/*
 * Runs a command in a process group of its own, with both of its outputs going to a file in memory
 * that can be read at any time. Waiting is done by polling: Eventually retries a condition until
 * its deadline, and Await turns a failure into an exception. Only the destructor reaps the child,
 * so ExitStatus may be asked repeatedly.
 */
#include "tests/desktop/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

[[noreturn]] void Become(Words command, int output) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  setpgid(0, 0);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

// The process stays unreaped, so that its id cannot pass to another before we are done with it.
std::optional<siginfo_t> AwaitEnd(pid_t id) {
  siginfo_t end{};
  const bool ended = Eventually([&] {
    waitid(P_PID, static_cast<id_t>(id), &end, WEXITED | WNOHANG | WNOWAIT);
    return end.si_pid == id;
  });
  return ended ? std::optional(end) : std::nullopt;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

void Await(const std::string& what, const std::function<bool()>& condition) {
  if (!Eventually(condition)) throw std::runtime_error("Waited in vain for " + what);
}

Process::Process(const Words& command) : output_(memfd_create("output", MFD_CLOEXEC)), id_(fork()) {
  if (id_ < 0) throw std::runtime_error("Could not start a process");
  if (id_ == 0) Become(command, output_);
  // The child does this too, so the group exists whichever side runs first.
  setpgid(id_, id_);
}

Process::~Process() {
  // What ignores SIGTERM gets SIGKILL once the leader has ended or 30 seconds have passed.
  kill(-id_, SIGTERM);
  AwaitEnd(id_);
  kill(-id_, SIGKILL);
  waitpid(id_, nullptr, 0);
  close(output_);
}

std::string Process::Output() const {
  // Opening the file anew gives a read position of its own, so the child's writing position stays
  // put.
  std::ifstream file("/proc/self/fd/" + std::to_string(output_));
  return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<int> Process::ExitStatus() const {
  const std::optional<siginfo_t> end = AwaitEnd(id_);
  if (!end || end->si_code != CLD_EXITED) return std::nullopt;
  return end->si_status;
}
