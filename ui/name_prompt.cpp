/*
 * Asks the player for a name in a modal dialog and hands back the text. The validator and the
 * length limit act during typing, so Name returns the field as it stands. OK and Cancel both end
 * in done, whose flag Ask reads after exec.
 */
#include "ui/name_prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "ui/fonts.h"

namespace {

// Control characters (a pasted line break among them) never enter a name.
class TNoControlCharacters : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    for (const QChar c : input)
      if (c.category() == QChar::Other_Control) return Invalid;
    // Empty text passes too, so OK can yield the same empty name as Cancel.
    return Acceptable;
  }
};

}  // namespace

TNamePrompt::TNamePrompt(QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
  setWindowTitle("Bolvane");
  edit_->setMaxLength(MaxNameLength);
  edit_->setValidator(new TNoControlCharacters(edit_));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("고득점입니다. 이름을 입력하세요", this));
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  setFont(GulimFont(12));
  // Comes after the font and the layout, since the size hint depends on both.
  setFixedSize(sizeHint().width() + 120, sizeHint().height());
}

QString TNamePrompt::Name() const { return edit_->text(); }

void TNamePrompt::done(int result) {
  answered_ = true;
  QDialog::done(result);
}

QString TNamePrompt::Ask(QWidget* parent) {
  TNamePrompt prompt(parent);
  const bool accepted = prompt.exec() == QDialog::Accepted;
  // If the loop ended without done, the typed text is kept; only an answered refusal drops it.
  return accepted || !prompt.answered_ ? prompt.Name() : QString();
}
