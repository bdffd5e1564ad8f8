// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/platform_start.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QStringList>
#include <cstdio>
#include <string>

namespace {

// Descriptor 2 goes to a file of its own while the object lives.
class TStandardErrorFile {
 public:
  TStandardErrorFile() {
    // Text still buffered for the old target must leave before descriptor 2 changes, or it would
    // land in the file.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    file_ = ::memfd_create("test-stderr", MFD_CLOEXEC);
    ::dup2(file_, STDERR_FILENO);
  }
  ~TStandardErrorFile() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    ::close(file_);
  }
  TStandardErrorFile(const TStandardErrorFile&) = delete;
  TStandardErrorFile& operator=(const TStandardErrorFile&) = delete;

  std::string Text() const {
    std::fflush(stderr);
    std::string text;
    char buffer[256];
    ssize_t got;
    // pread takes its own offset, so reading leaves alone the file position that descriptor 2
    // shares with file_ after dup2, and later writes still append.
    for (off_t at = 0; (got = ::pread(file_, buffer, sizeof buffer, at)) > 0; at += got)
      text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }

 private:
  int saved_ = -1;
  int file_ = -1;
};

// Global because a Qt message handler is a plain function pointer and cannot capture.
QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

// The display libraries write to descriptor 2 themselves, Qt through its message handler.
TEST(PlatformStart, PassesOnWhatWasPrintedDuringAStartThatWorked) {
  // Built before start and destroyed after it, so descriptor 2 leads to the file for the whole
  // life of start.
  const TStandardErrorFile terminal;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Collect);
  {
    char program[] = "bolvane";
    char* argv[] = {program, nullptr};
    TPlatformStart start(1, argv);
    constexpr char Written[] = "written below Qt\n";
    // sizeof counts the closing null, so 18 - 1 sends the 17 bytes of text.
    ASSERT_EQ(::write(STDERR_FILENO, Written, sizeof Written - 1), sizeof Written - 1);
    qWarning("a warning from Qt");
    EXPECT_EQ(terminal.Text(), "") << "passed on before the start was known to work";
    start.Finish();
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(terminal.Text(), "written below Qt\n");
  EXPECT_EQ(messages, QStringList{"a warning from Qt"});
}

}  // namespace
