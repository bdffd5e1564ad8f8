// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "scores/table/score_file.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/program/application.h"
#include "ui/program/termination_signals.h"
#include "ui/window/about_box.h"
#include "ui/window/name_prompt.h"

namespace fs = std::filesystem;

namespace {

// A window wired to the termination signals as the program wires it.
class SignalCloseTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    Wire();
  }

  void Restart() {
    form.reset();
    StartForm();
    Wire();
  }

  // Fresh for every close: the same object takes a signal soon after the first as the same
  // request, and one later on as the order to end the program.
  void Wire() {
    terminationSignals.reset();
    terminationSignals = std::make_unique<TTerminationSignals>();
    QObject::connect(terminationSignals.get(), &TTerminationSignals::Received, form.get(),
                     &TMainForm::CloseWithoutQuestion);
  }

  // Runs `open` inside the application's event loop and, once a dialog is up, `meanwhile` on it
  // and then raises `number`; returns the dialog's class when the loop has ended, which it
  // must without an answer.
  std::string RaiseWhileADialogIsUp(int number, const std::function<void()>& open,
                                    const std::function<void(QWidget*)>& meanwhile = {}) {
    std::string dialog;
    AnswerNextModal([&dialog, number, meanwhile](QWidget* modal) {
      dialog = modal->metaObject()->className();
      if (meanwhile) meanwhile(modal);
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

// The entry that the save at its entry could not write is saved at the close.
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
  for (const auto& c : cases) {
    const std::string name = "그때 그대로 " + std::to_string(c.Signal);
    SCOPED_TRACE(std::string(c.Dialog) + " " + std::to_string(c.Signal));
    fs::remove(dir / ScoreFileName);
    Restart();
    EnterAScoreThatIsNotSaved(QString::fromStdString(name));
    fs::permissions(dir / ScoreFileName, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RaiseWhileADialogIsUp(c.Signal, [&] { c.Open(*form); }), c.Dialog);
    EXPECT_FALSE(CloseForm());
    EXPECT_EQ(SavedTable().Cells[9].Name, name);
    EXPECT_EQ(SavedTable().Cells[9].Score, 4 + 1000);
  }
}

// The prompt ends as OK would: the score is entered with the name typed so far, the empty one
// when nothing was typed.
TEST_F(SignalCloseTest, AtTheNamePromptEntersTheNameTypedSoFar) {
  for (const QString typed : {"홍길", ""}) {
    SCOPED_TRACE(typed.toStdString());
    fs::remove(dir / ScoreFileName);
    Restart();
    PressOnTheOnlyPair();
    const auto type = [typed](QWidget* modal) { modal->findChild<QLineEdit*>()->insert(typed); };
    EXPECT_EQ(RaiseWhileADialogIsUp(
                  SIGTERM, [this] { Tick(); }, type),
              "TNamePrompt");
    form.reset();
    EXPECT_EQ(SavedTable().Cells[9].Name, typed.toStdString());
    EXPECT_EQ(SavedTable().Cells[9].Score, 4 + 1000);
    EXPECT_EQ(SavedTable().Cells[8].Name, "OBBRA");
  }
}

// A player who closed the game and left the failed save's message unanswered is logged out.
TEST_F(SignalCloseTest, EndsTheMessageOfAFailedSaveAtShutDown) {
  EnterAScoreThatIsNotSaved("못 쓴 이름");
  bool failed = false;
  EXPECT_EQ(RaiseWhileADialogIsUp(SIGTERM, [&] { failed = CloseForm(); }), "QMessageBox");
  EXPECT_TRUE(failed);
}

// A logout sends SIGTERM and SIGHUP at once, a terminal may send SIGHUP twice: one close. Only
// a signal after the close has had a few seconds ends the program at once.
TEST(TerminationSignals, SignalsSoonAfterTheFirstAreOneCloseALaterOneEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto raiseSignals = [] {
    const TTerminationSignals handlers;
    int received = 0;
    QObject::connect(&handlers, &TTerminationSignals::Received, [&received] { ++received; });
    for (const int number : {SIGTERM, SIGHUP, SIGHUP, SIGINT}) std::raise(number);
    QTest::qWait(100);
    if (received != 1) std::_Exit(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(TTerminationSignals::PatienceMs - 1000));
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    std::raise(SIGINT);
    std::_Exit(3);
  };
  EXPECT_EXIT(raiseSignals(), ::testing::ExitedWithCode(128 + SIGINT), "");
}

// The handlers outlive the object: a logout's HUP that comes while the program ends after its
// TERM is the same request, never the signal's default action.
TEST(TerminationSignals, SignalsAfterTheObjectWentDoNotEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto raiseAfterTheClose = [] {
    {
      const TTerminationSignals handlers;
      std::raise(SIGTERM);
    }
    for (const int number : {SIGHUP, SIGINT, SIGTERM}) std::raise(number);
    std::_Exit(0);
  };
  EXPECT_EXIT(raiseAfterTheClose(), ::testing::ExitedWithCode(0), "");
}

TEST(DesktopEntry, TheApplicationCarriesTheNameOfTheInstalledEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), BOLVANE_APP_ID);
}

}  // namespace
