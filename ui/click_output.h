#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QByteArray>
#include <memory>

#include "ui/wave_file.h"

// How the click is fed to one output stream that stays open. The stream's buffer is kept
// smaller than what a click writes: the sound server starts playing only once the buffer is
// full, so a shorter sound would wait for the next ones, and a larger buffer delays each click.

// A stream for sounds of `format` on `output`, not started, with a buffer of 20 ms.
std::unique_ptr<QAudioSink> MakeClickSink(const QAudioDevice& output, const QAudioFormat& format);

// The samples, followed by silence up to `bufferBytes`.
QByteArray PaddedClick(const TWaveSound& sound, qsizetype bufferBytes);
