// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt Multimedia's PulseAudio engine is a global object whose destructor, run by exit(),
// disconnects from the sound server without the lock of the client thread that still runs; that
// thread then reads a connection half torn down, and the program crashes after its work is done.
// Called once a stream was started, when the engine exists, this makes exit() end the process
// before that destructor: with the same status, standard output and error flushed, and a
// sanitizer build's leak check run.
void EndBeforeTheSoundEngineGoes();
