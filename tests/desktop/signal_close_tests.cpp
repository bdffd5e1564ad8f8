#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "scores/table/score_file.h"
#include "tests/support/score_file_io.h"
#include "tests/ui/main_form_fixture.h"
#include "ui/about_box.h"
#include "ui/application.h"
#include "ui/name_prompt.h"
#include "ui/termination_signals.h"

namespace fs = std::filesystem;

namespace {

// A window wired to the termination signals as the program wires it.
class SignalCloseTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    Wire();
  }

  void Restart() {
    form.reset();
    StartForm();
    Wire();
  }

  // Fresh for every close: a second signal to the same object would end the test program.
  void Wire() {
    terminationSignals.reset();
    terminationSignals = std::make_unique<TTerminationSignals>();
    QObject::connect(terminationSignals.get(), &TTerminationSignals::Received, form.get(),
                     &TMainForm::CloseWithoutQuestion);
  }

  // Runs `open` inside the application's event loop and raises `number` once a dialog is up;
  // returns the dialog's class when the loop has ended, which it must without an answer.
  std::string RaiseWhileADialogIsUp(int number, const std::function<void()>& open) {
    std::string dialog;
    AnswerNextModal([&dialog, number](QWidget* modal) {
      dialog = modal->metaObject()->className();
      std::raise(number);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      ADD_FAILURE() << "the dialog outlived the signal";
      QCoreApplication::exit();
    });
    guard.start(10000);
    QTimer::singleShot(0, open);
    QApplication::exec();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return dialog;
  }

  // Destroys the window, which saves the table; true when it told that the save failed.
  bool CloseForm() {
    bool failed = false;
    QObject::connect(form.get(), &TMainForm::SaveFailed, [&failed] { failed = true; });
    form.reset();
    return failed;
  }

  TScoreList SavedTable() const { return LoadTable(dir / ScoreFileName); }

  std::unique_ptr<TTerminationSignals> terminationSignals;
};

TEST_F(SignalCloseTest, EndsTheOpenDialogAndSavesTheTableAsItWas) {
  const struct {
    const char* Dialog;
    int Signal;
    std::function<void(TMainForm&)> Open;
  } cases[] = {
      {"TAboutBox", SIGTERM, [](TMainForm& f) { f.AboutBtn->click(); }},
      {"QMessageBox", SIGINT, [](TMainForm& f) { f.ExitBtn->click(); }},
      {"QMessageBox", SIGHUP, [](TMainForm&) { TApplication::ShowError("a failed handler"); }},
  };
  int score = 9000;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Dialog) + " " + std::to_string(c.Signal));
    Restart();
    form->ScoreList.Cells[0] = {"그때 그대로", ++score};
    EXPECT_EQ(RaiseWhileADialogIsUp(c.Signal, [&] { c.Open(*form); }), c.Dialog);
    EXPECT_FALSE(CloseForm());
    EXPECT_EQ(SavedTable().Cells[0].Name, "그때 그대로");
    EXPECT_EQ(SavedTable().Cells[0].Score, score);
  }
}

// The prompt ends as a cancel does: the score is entered with an empty name.
TEST_F(SignalCloseTest, AtTheNamePromptKeepsTheScoreUnderAnEmptyName) {
  SetBoard(kOnlyAPair);
  PointAtCell(0, 9);
  Tick();
  Press();
  EXPECT_EQ(RaiseWhileADialogIsUp(SIGTERM, [this] { Tick(); }), "TNamePrompt");
  form.reset();
  EXPECT_EQ(SavedTable().Cells[9].Name, "");
  EXPECT_EQ(SavedTable().Cells[9].Score, 4 + 1000);
  EXPECT_EQ(SavedTable().Cells[8].Name, "OBBRA");
}

// A player who closed the game and left the failed save's message unanswered is logged out.
TEST_F(SignalCloseTest, EndsTheMessageOfAFailedSaveAtShutDown) {
  form.reset();
  fs::remove(dir / ScoreFileName);
  fs::create_directory(dir / ScoreFileName);  // a folder is never replaced by the score file
  StartForm();
  Wire();
  bool failed = false;
  EXPECT_EQ(RaiseWhileADialogIsUp(SIGTERM, [&] { failed = CloseForm(); }), "QMessageBox");
  EXPECT_TRUE(failed);
}

TEST(DesktopEntry, TheApplicationCarriesTheNameOfTheInstalledEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), BOLVANE_APP_ID);
}

}  // namespace
