// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/accessibility_bus.h"

#include <signal.h>

#include <QTest>
#include <stdexcept>

namespace {

constexpr int StartMs = 30000;  // the reader's first look at the bus starts the bus's services
constexpr int ListMs = 10000;

// Keeps adding new output to `read` and searches the whole of it, so a text that arrives in two
// pieces is still found, and one read by an earlier call counts at once.
bool ReadUntil(QProcess& process, QString& read, const QString& text, int ms) {
  return QTest::qWaitFor(
      [&] {
        read += QString::fromUtf8(process.readAllStandardOutput());
        return read.contains(text);
      },
      ms);
}

}  // namespace

TAccessibilityBus::TAccessibilityBus() {
  bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  QString printed;
  // The newline shows that the address has been printed in full.
  if (!ReadUntil(bus_, printed, "\n", StartMs)) throw std::runtime_error("no D-Bus session");
  address_ = printed.trimmed();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
  reader_.setProcessEnvironment(env);
  // Python's own errors then land in `heard_` and so in the exception's text.
  reader_.setProcessChannelMode(QProcess::MergedChannels);
  reader_.start("/usr/bin/python3", {BOLVANE_SOURCE_DIR "/tests/e2e/screen-reader.py", "120"});
  if (!ReadUntil(reader_, heard_, "ready\n", StartMs))
    throw std::runtime_error("the screen reader does not listen: " + heard_.toStdString());
}

TAccessibilityBus::~TAccessibilityBus() {
  // The bus goes last, as it has to answer StopBusService's questions.
  reader_.kill();
  reader_.waitForFinished();
  // The bus started these itself, outside the test's own processes.
  StopBusService("org.a11y.Bus");
  StopBusService("ca.desrt.dconf");
  bus_.kill();
  bus_.waitForFinished();
}

void TAccessibilityBus::StopBusService(const QString& name) {
  QProcess ask;
  ask.start("dbus-send", {"--bus=" + address_, "--print-reply=literal",
                          "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name});
  ask.waitForFinished();
  // The process id is the last word: "uint32 4711" gives 4711. With no output, as when nobody owns
  // the name, pid stays 0.
  const QStringList reply =
      QString::fromUtf8(ask.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
  bool isNumber = false;
  const int pid = reply.isEmpty() ? 0 : reply.last().toInt(&isNumber);
  // To kill(), 0 or a negative number would mean a whole group of processes.
  if (isNumber && pid > 0) ::kill(pid, SIGTERM);
}

QProcessEnvironment TAccessibilityBus::GameEnvironment() const {
  QProcessEnvironment env;
  env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
  env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  return env;
}

QStringList TAccessibilityBus::Objects(const QString& last) {
  // A timeout is no error here: the lines heard so far are returned. `heard_` is kept between
  // calls, so each call lists from the start.
  ReadUntil(reader_, heard_, last, ListMs);
  QStringList objects;
  for (const QString& line : heard_.split('\n'))
    if (line.startsWith("object ")) objects.append(line.mid(7));
  return objects;
}
