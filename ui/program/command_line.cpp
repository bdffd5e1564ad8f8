// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/program/usage_text.h"
#include "ui/texts/message_texts.h"
#include "ui/texts/translation.h"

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
  std::fprintf(stderr, "bolvane: %s\n", qUtf8Printable(TMessageTexts::SeeHelp(problem)));
  return UsageError;
}

int Print(const QString& text) {
  std::fputs(qUtf8Printable(text), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  const QString reason = QString::fromLocal8Bit(std::strerror(errno));
  std::fprintf(stderr, "bolvane: %s\n", qUtf8Printable(TMessageTexts::AnswerNotWritten(reason)));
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
  const bool parsed = parser.parse(arguments);
  if (parsed && parser.positionalArguments().isEmpty() && !parser.isSet(help) &&
      !parser.isSet(version))
    return std::nullopt;

  // The answer is in the player's language; the translation needs an application object, and the
  // game's own comes only after this, and only with a display.
  int count = argc;
  const QCoreApplication answering(count, argv);
  const TTranslation translation(folders.DataDir);
  if (!parsed) return Refuse(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return Refuse(TMessageTexts::UnexpectedArgument(parser.positionalArguments().first()));
  if (parser.isSet(help)) return Print(UsageText(folders));
  return Print("bolvane " BOLVANE_VERSION "\n");
}
