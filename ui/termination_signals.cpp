/*
 * Carries a termination signal from the handler into the event loop. The handler writes a byte to
 * a pipe, the notifier wakes on the read end, and Received is emitted as an ordinary Qt signal,
 * where any code may run.
 */
#include "ui/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace {

// Shared with the handler, so they must be lock-free.
std::atomic<int> WriteFd{-1};
std::atomic<bool> SignalSeen{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Only async-signal-safe calls in here.
void HandleTermination(int number) {
  // The exchange tests and sets in one step; a second signal exits with the shell's convention, so
  // SIGTERM (15) gives 143.
  if (SignalSeen.exchange(true)) ::_exit(128 + number);
  // The write may change errno under the interrupted code, which might be about to read it.
  const int savedErrno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = ::write(WriteFd.load(), &byte, 1);
  errno = savedErrno;
}

}  // namespace

TTerminationSignals::TTerminationSignals() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  WriteFd = writeFd_;
  SignalSeen = false;
  notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte = 0;  // the only one ever written: the next signal ends the program
    [[maybe_unused]] const ssize_t count = ::read(readFd_, &byte, 1);
    emit Received();
  });

  struct sigaction action {};
  action.sa_handler = HandleTermination;
  sigemptyset(&action.sa_mask);
  // Blocks the other handled signals while the handler runs, so it isn't interrupted by one of
  // them.
  for (const int number : Handled) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < Handled.size(); ++i) ::sigaction(Handled[i], &action, &previous_[i]);
}

TTerminationSignals::~TTerminationSignals() {
  if (readFd_ < 0) return;
  // The old actions return before the pipe closes; otherwise a late signal could write to a closed
  // or reused descriptor.
  for (std::size_t i = 0; i < Handled.size(); ++i) ::sigaction(Handled[i], &previous_[i], nullptr);
  notifier_.reset();
  WriteFd = -1;
  ::close(writeFd_);
  ::close(readFd_);
}
