// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/program/usage_text.h"

namespace {

constexpr int UsageError = 2;

// Qt's own options, as its application classes document them; Qt reads them itself.
void AcceptQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                           "geometry", "style", "stylesheet", "qmljsdebugger"})
    parser.addOption(QCommandLineOption(name, {}, "value"));
  for (const char* name : {"reverse", "widgetcount"}) parser.addOption(QCommandLineOption(name));
}

int Refuse(QString problem) {
  if (problem.endsWith('.')) problem.chop(1);
  std::fprintf(stderr, "bolvane: %s (see 'bolvane --help')\n", qUtf8Printable(problem));
  return UsageError;
}

int Print(const QString& text) {
  std::fputs(qUtf8Printable(text), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "bolvane: the answer could not be written to standard output (%s)\n",
               std::strerror(errno));
  return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const TGameFolders& folders) {
  QCommandLineParser parser;
  // Qt's options are single words after one dash: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOption(help);
  parser.addOption(version);
  AcceptQtOptions(parser);

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) return Refuse(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'");
  if (parser.isSet(help)) return Print(UsageText(folders));
  if (parser.isSet(version)) return Print("bolvane " BOLVANE_VERSION "\n");
  return std::nullopt;
}
