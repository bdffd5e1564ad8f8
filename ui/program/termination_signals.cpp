// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::int64_t NoSignalYet = -1;

// Shared with the handler, so they must be lock-free.
std::atomic<int> WriteFd{-1};
std::atomic<std::int64_t> FirstSignalMs{NoSignalYet};  // on the monotonic clock
static_assert(std::atomic<int>::is_always_lock_free &&
              std::atomic<std::int64_t>::is_always_lock_free);

std::int64_t MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// Only async-signal-safe calls in here (clock_gettime is one). The handled signals are blocked
// while it runs, so it never runs inside itself.
void HandleTermination(int number) {
  const int savedErrno = errno;
  const std::int64_t now = MonotonicMs();
  std::int64_t first = NoSignalYet;
  if (FirstSignalMs.compare_exchange_strong(first, now)) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(WriteFd.load(), &byte, 1);
  } else if (now - first >= TTerminationSignals::PatienceMs) {
    ::_exit(128 + number);
  }
  errno = savedErrno;
}

// One pipe for the whole run, never closed: a handler on another thread may be writing to it
// while an object goes, and a closed descriptor's number could by then name another file.
int ReadEndOfSignalPipe() {
  static const int readFd = [] {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    WriteFd = fds[1];
    return fds[0];
  }();
  return readFd;
}

void Drain(int fd) {
  char bytes[16];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

TTerminationSignals::TTerminationSignals() : readFd_(ReadEndOfSignalPipe()) {
  if (readFd_ < 0) return;
  Drain(readFd_);  // what came after the last object went
  FirstSignalMs = NoSignalYet;
  notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    Drain(readFd_);
    emit Received();
  });

  struct sigaction action {};
  action.sa_handler = HandleTermination;
  sigemptyset(&action.sa_mask);
  for (const int number : Caught) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (const int number : Caught) ::sigaction(number, &action, nullptr);
}

// The handlers stay until the process ends.
TTerminationSignals::~TTerminationSignals() = default;
