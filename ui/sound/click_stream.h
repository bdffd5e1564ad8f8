// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QPointer>
#include <memory>

#include "ui/sound/wave_file.h"

// One output stream that stays open, each click written to it whole. Its buffer is kept smaller
// than what a click writes: the sound server starts playing only once the buffer is full, so a
// shorter sound would wait for the next ones, and a larger buffer delays every click.
struct TClickStream {
  std::unique_ptr<QAudioSink> Sink;
  // What the clicks are written to, owned by Sink: null on failure, and once the sound server
  // has gone, for Sink then deletes it.
  QPointer<QIODevice> Input;
  QByteArray Click;  // the samples, padded with silence to fill the buffer
};

// Starts the stream for `sound` on `output`, with a buffer of 20 ms at most.
TClickStream StartClickStream(const QAudioDevice& output, const TWaveSound& sound);

// The samples, followed by silence up to `bufferBytes`.
QByteArray PaddedClick(const TWaveSound& sound, qsizetype bufferBytes);
