// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Qt's offscreen platform unless QT_QPA_PLATFORM names another, so that a test program run by
// hand needs no display. Before the application object is made.
inline void UseOffscreenPlatformByDefault() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
