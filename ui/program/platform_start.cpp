// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/platform_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/program/asked_display.h"

namespace {

TPlatformStart* active = nullptr;

void CopyAll(int from, int to) {
  char buffer[4096];
  ssize_t got;
  ::lseek(from, 0, SEEK_SET);
  while ((got = ::read(from, buffer, sizeof buffer)) > 0)
    if (::write(to, buffer, static_cast<size_t>(got)) != got) return;
}

}  // namespace

TPlatformStart::TPlatformStart(int argc, char** argv)
    : asked_(AskedDisplay(std::vector<std::string>(argv, argv + argc))) {
  std::fflush(stderr);
  // With descriptor 2 closed there is no terminal to keep quiet, and the hidden file would
  // take its number.
  if (::fcntl(STDERR_FILENO, F_GETFD) >= 0) {
    held_ = ::memfd_create("bolvane-platform-start", MFD_CLOEXEC);
    terminal_ = held_ < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (terminal_ >= 0) ::dup2(held_, STDERR_FILENO);
  }
  active = this;
  previous_ = qInstallMessageHandler(&TPlatformStart::OnMessage);
}

TPlatformStart::~TPlatformStart() { Finish(); }

void TPlatformStart::Finish() {
  if (active != this) return;
  qInstallMessageHandler(previous_);
  active = nullptr;
  RestoreStandardError();
  if (held_ >= 0) {
    CopyAll(held_, STDERR_FILENO);
    ::close(held_);
    held_ = -1;
  }
}

void TPlatformStart::RestoreStandardError() {
  std::fflush(stderr);
  if (terminal_ < 0) return;
  ::dup2(terminal_, STDERR_FILENO);
  ::close(terminal_);
  terminal_ = -1;
}

void TPlatformStart::OnMessage(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
  // While the platform starts, the only fatal message is Qt's: no platform plugin could be
  // initialized, which in practice means no display.
  if (type != QtFatalMsg) {
    active->previous_(type, context, text);
    return;
  }
  active->RestoreStandardError();
  std::fprintf(stderr, "bolvane: no display could be opened (%s)\n", active->asked_.c_str());
  std::fflush(stderr);
  ::_exit(1);
}
