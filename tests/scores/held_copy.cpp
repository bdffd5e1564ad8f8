// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_copy.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int CannotTrace = 126;

// ptrace takes its data as a pointer.
void* Data(long value) { return reinterpret_cast<void*>(value); }

}  // namespace

THeldCopy::THeldCopy(const std::filesystem::path& file, const std::string& name, int score,
                     long patienceMs, long call) {
  const std::string scoreText = std::to_string(score);
  const std::string patienceText = std::to_string(patienceMs);
  pid_ = ::fork();
  if (pid_ == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(CannotTrace);
    ::execl(BOLVANE_SAVE_COPY, BOLVANE_SAVE_COPY, file.c_str(), name.c_str(), scoreText.c_str(),
            patienceText.c_str(), nullptr);
    std::_Exit(127);
  }
  if (pid_ > 0) RunToCall(call);
}

THeldCopy::~THeldCopy() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

// The first stop is at the exec; from there on, at the entry and exit of every system call.
void THeldCopy::RunToCall(long call) {
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_ || !WIFSTOPPED(status)) {
    traceable_ = !(WIFEXITED(status) && WEXITSTATUS(status) == CannotTrace);
    pid_ = -1;
    return;
  }
  ::ptrace(PTRACE_SETOPTIONS, pid_, nullptr, Data(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int signal = 0;
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, Data(signal)) != 0) return;
    if (::waitpid(pid_, &status, 0) != pid_) return;
    if (!WIFSTOPPED(status)) {
      pid_ = -1;  // it ended before the call
      return;
    }
    signal = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // a signal of its own, passed on
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, Data(sizeof info), &info);
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == static_cast<__uint64_t>(call)) {
      held_ = true;
      return;
    }
  }
}

int THeldCopy::Resume() {
  if (pid_ <= 0) return -1;
  ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}
