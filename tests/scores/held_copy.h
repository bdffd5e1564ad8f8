// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// A copy of the game saving its entry in a process of its own (score_save_copy), held still
// under ptrace when it first makes the system call `call`, as a SIGSTOP or a stalled disk would
// hold it there, until Resume. It is killed if it is still there when the object goes.
class THeldCopy {
 public:
  THeldCopy(const std::filesystem::path& file, const std::string& name, int score, long patienceMs,
            long call);
  ~THeldCopy();
  THeldCopy(const THeldCopy&) = delete;
  THeldCopy& operator=(const THeldCopy&) = delete;

  // False where the system lets no process be traced.
  bool Traceable() const { return traceable_; }
  bool IsHeld() const { return held_; }
  // Lets it go on to its end; returns its wait status.
  int Resume();

 private:
  void RunToCall(long call);

  pid_t pid_ = -1;
  bool traceable_ = true;
  bool held_ = false;
};
