// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/sound_engine_exit.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void EndNow(int status, void*) {
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  ::_exit(status);
}

}  // namespace

// Exit handlers run last registered first, so this one runs before those of everything that
// existed when it was registered, the engine among them.
void EndBeforeTheSoundEngineGoes() {
  static const bool registered = ::on_exit(EndNow, nullptr) == 0;
  static_cast<void>(registered);
}
