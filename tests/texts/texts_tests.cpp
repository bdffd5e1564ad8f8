// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scores/table/score_file.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/program/usage_text.h"
#include "ui/texts/translation.h"
#include "ui/window/screen_pb.h"

namespace fs = std::filesystem;

namespace {

// The product's source folders: everything the program is built from.
const char* const SourceFolders[] = {"game",    "scores", "session", "reading",
                                     "drawing", "ui",     "tools"};

// ---- the sources, read as a compiler reads their string literals ----------------------------

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The contents of the string literals of C++ `code`, comments and character literals left out.
std::vector<std::string> StringLiterals(const std::string& code) {
  std::vector<std::string> literals;
  std::size_t i = 0;
  const auto skipPast = [&](const std::string& end) {
    const std::size_t at = code.find(end, i);
    i = at == std::string::npos ? code.size() : at + end.size();
  };
  while (i < code.size()) {
    const char c = code[i];
    const bool afterIdentifier = i > 0 && IsIdentifierChar(code[i - 1]);
    if (code.compare(i, 2, "//") == 0) {
      skipPast("\n");
    } else if (code.compare(i, 2, "/*") == 0) {
      skipPast("*/");
    } else if (c == 'R' && i + 1 < code.size() && code[i + 1] == '"') {
      const std::size_t open = code.find('(', i);
      const std::string delimiter = code.substr(i + 2, open - i - 2);
      i = open + 1;
      const std::size_t close = code.find(")" + delimiter + "\"", i);
      literals.push_back(code.substr(i, close - i));
      i = close + delimiter.size() + 2;
    } else if (c == '"' || (c == '\'' && !afterIdentifier)) {
      std::string literal;
      for (++i; i < code.size() && code[i] != c; ++i) {
        if (code[i] == '\\') literal += code[i++];
        literal += code[i];
      }
      ++i;
      if (c == '"') literals.push_back(literal);
    } else {
      ++i;
    }
  }
  return literals;
}

bool HoldsHangul(const QString& text) {
  static const QRegularExpression hangul(
      "[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{AC00}-\\x{D7A3}]");
  return text.contains(hangul);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- a translation made by Qt's own tools ---------------------------------------------------

struct TMessage {
  QString Context;
  QString Source;
};

// Runs one of Qt's tools; fails the test with what it said unless it ends well and says nothing.
void RunTool(const char* tool, const QStringList& arguments) {
  ASSERT_TRUE(fs::exists(tool)) << "no " << tool << " (./dev test installs qt6-l10n-tools)";
  QProcess process;
  process.setWorkingDirectory(BOLVANE_SOURCE_DIR);
  process.start(tool, arguments);
  ASSERT_TRUE(process.waitForFinished(60000)) << tool << " did not finish";
  const QString said = process.readAllStandardError();
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << tool;
  ASSERT_EQ(process.exitCode(), 0) << tool << ": " << said.toStdString();
  EXPECT_EQ(said.toStdString(), "") << tool;
}

std::vector<TMessage> ReadMessages(const fs::path& ts) {
  QFile file(QString::fromStdString(ts.string()));
  std::vector<TMessage> messages;
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"source") messages.push_back({context, xml.readElementText()});
  }
  return messages;
}

constexpr QChar Mark = u'\u2591';

// Every character but the places of the values becomes a mark: what still reads as letters on
// the screen did not come through the translation.
QString Marked(const QString& source) {
  static const QRegularExpression places("%\\d");
  QString marked;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = places.globalMatch(source); it.hasNext();) {
    const QRegularExpressionMatch place = it.next();
    marked += QString(place.capturedStart() - at, Mark) + place.captured();
    at = place.capturedEnd();
  }
  return marked + QString(source.size() - at, Mark);
}

void WriteMarkedTranslation(const std::vector<TMessage>& messages, const fs::path& ts) {
  QFile file(QString::fromStdString(ts.string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QXmlStreamWriter xml(&file);
  xml.writeStartDocument();
  xml.writeDTD("<!DOCTYPE TS>");
  xml.writeStartElement("TS");
  xml.writeAttribute("version", "2.1");
  xml.writeAttribute("language", "en");
  for (const TMessage& message : messages) {
    xml.writeStartElement("context");
    xml.writeTextElement("name", message.Context);
    xml.writeStartElement("message");
    xml.writeTextElement("source", message.Source);
    xml.writeTextElement("translation", Marked(message.Source));
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
}

// ---- what the player reads and hears --------------------------------------------------------

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The texts of `root` and every widget in it, as shown and as told to screen readers.
QStringList ShownTexts(QWidget* root) {
  QStringList texts{root->windowTitle()};
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (const auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
  }
  return texts;
}

QStringList BoardTexts(QWidget* board) {
  QAccessibleInterface* table = Accessible(board);
  QStringList texts{table->text(QAccessible::Name), table->text(QAccessible::Description)};
  for (int i = 0; i < table->childCount(); ++i)
    texts << table->child(i)->text(QAccessible::Name)
          << table->child(i)->text(QAccessible::Description);
  return texts;
}

// What is left of `text` once the translated parts and the values the program puts in them are
// taken out: spaces, digits and punctuation only, if every text went through the translation.
QString Untranslated(QString text, QStringList values) {
  text.remove(Mark);
  // The longest first: a short value (the name "7") may stand inside a longer one (the folder).
  std::ranges::sort(values, std::greater{}, &QString::size);
  for (const QString& value : values) text.remove(value);
  static const QRegularExpression keys("Ctrl\\+[A-Z]|F1");
  static const QRegularExpression glue("[\\s\\d.,:()/\\x{2068}\\x{2069}]");
  return text.remove(keys).remove(glue);
}

class PlayerTexts : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    PointAt(300, 420);  // off the board
  }
  void TearDown() override {
    MainFormFixture::TearDown();
    QLocale::setDefault(locale_);
  }

  // lupdate over the sources, its texts translated to marks, lrelease into the folder of the
  // game's translations.
  void InstallMarkedTranslation() {
    const fs::path ts = dir / "marked.ts";
    QStringList arguments{"-silent", "-I", ".", "-extensions", "cpp,h", "-locations", "none"};
    for (const char* folder : SourceFolders) arguments << folder;
    RunTool(BOLVANE_LUPDATE, arguments << "-ts" << QString::fromStdString(ts.string()));
    const std::vector<TMessage> found = ReadMessages(ts);
    ASSERT_FALSE(found.empty()) << "lupdate found no text";
    WriteMarkedTranslation(found, ts);
    fs::create_directory(dir / "translations");
    RunTool(BOLVANE_LRELEASE,
            {"-silent", QString::fromStdString(ts.string()), "-qm",
             QString::fromStdString((dir / "translations/bolvane_en.qm").string())});
  }

  const QLocale locale_;
};

TEST(PlayerTextSources, HoldNoKoreanTextOutsideTheTextsButTheFontNames) {
  const std::set<std::pair<std::string, std::string>> fontNames = {
      {"drawing/score_font.cpp", "굴림체"}, {"ui/window/fonts.cpp", "굴림"}};
  std::set<std::pair<std::string, std::string>> outside;
  std::set<std::string> inside;
  const fs::path root = BOLVANE_SOURCE_DIR;
  for (const char* folder : SourceFolders)
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      const std::string name = file.lexically_relative(root).string();
      for (const std::string& literal : StringLiterals(ReadAll(file))) {
        if (!HoldsHangul(QString::fromStdString(literal))) continue;
        if (name.starts_with("ui/texts/"))
          inside.insert(literal);
        else
          outside.insert({name, literal});
      }
    }
  std::string listed;
  for (const auto& [file, literal] : outside) listed += "\n  " + file + ": \"" + literal + '"';
  EXPECT_EQ(outside, fontNames) << "Korean literals outside ui/texts:" << listed;
  // The reading of the sources is sound: it finds the texts where they are.
  EXPECT_TRUE(inside.contains("정말 끝내시려우..?"));
  EXPECT_TRUE(inside.contains("흰 십자"));
}

// Every text the window shows or tells, through a game to its end, its dialogs and --help, is
// one that lupdate finds: translated, nothing of it remains.
TEST_F(PlayerTexts, ReachThePlayerOnlyThroughTheTranslationThatLupdateFinds) {
  ASSERT_NO_FATAL_FAILURE(InstallMarkedTranslation());
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const TTranslation translation(dir);
  SaveTable(TScoreList(), dir / ScoreFileName);  // names the table leaves empty
  StartForm();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Timer->stop();

  QStringList texts = ShownTexts(form.get()) + BoardTexts(form->ScreenPB);
  const QString name = "7";
  AnswerNextModal([&](QWidget* prompt) {
    texts << ShownTexts(prompt);
    QLineEdit* edit = prompt->findChild<QLineEdit*>();
    texts << Accessible(edit)->text(QAccessible::Name)
          << Accessible(edit)->text(QAccessible::Description);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  PressOnTheOnlyPair();
  Tick();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  texts << BoardTexts(form->ScreenPB);  // emptied
  // A new game, abandoned under the score table.
  QTest::keyClick(form->ScreenPB, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(form->ScreenPB, Qt::Key_H, Qt::ControlModifier);
  QApplication::processEvents();
  texts << ShownTexts(form.get()) << BoardTexts(form->ScreenPB);

  AnswerNextModal([&](QWidget* about) {
    texts << ShownTexts(about);
    QTest::keyClick(about, Qt::Key_Return);
  });
  form->AboutBtn->click();
  AnswerNextModal([&](QWidget* modal) {
    // Its Yes and No are Qt's own words.
    const auto* question = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(question, nullptr) << "the quit question did not come";
    texts << question->windowTitle() << question->text();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  form->close();
  ASSERT_TRUE(form->isVisible()) << "the quit question was not answered No";

  const QString folder = QString::fromStdString(dir.string());
  texts << UsageText(TGameFolders::Portable(dir));
  const QStringList values = {name, folder, TileSheetFileName, ClickSoundFileName, ScoreFileName};
  for (const QString& text : texts)
    EXPECT_EQ(Untranslated(text, values).toStdString(), "") << "in: " << text.toStdString();
}

}  // namespace
