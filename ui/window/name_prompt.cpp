// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/name_prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "ui/texts/dialog_texts.h"
#include "ui/window/fonts.h"

namespace {

// A name is one line: a line break (or a tab) that comes in with pasted or composed text
// becomes a space, "\r\n" a single one, and other control characters are dropped.
class TOneLine : public QValidator {
 public:
  using QValidator::QValidator;

  // Rewrites the text instead of refusing it, hence the constant Acceptable. The cursor moves back
  // one for each character dropped before it: "a\r\nb" with the cursor at 4 loses the '\r', turns
  // the '\n' into a space and becomes "a b" with the cursor at 3.
  State validate(QString& input, int& cursor) const override {
    QString line;
    int kept = cursor;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      // After the last character mid() is empty, so a final '\r' counts as a lone break and
      // becomes a space.
      const bool crlf = c == '\r' && input.mid(i + 1, 1) == "\n";
      if (!IsControlOrLineBreak(c))
        line += c;
      else if (c.isSpace() && !crlf)
        line += ' ';
      else if (i < cursor)
        --kept;
    }
    input = line;
    cursor = kept;
    return Acceptable;
  }

 private:
  // The Unicode line and paragraph separators are no control characters and need their own
  // categories.
  static bool IsControlOrLineBreak(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
  }
};

}  // namespace

TNamePrompt::TNamePrompt(QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
  setWindowTitle(TDialogTexts::NamePromptTitle());
  edit_->setMaxLength(MaxNameLength);
  edit_->setValidator(new TOneLine(edit_));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(TDialogTexts::Ok(), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(TDialogTexts::Cancel(), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(TDialogTexts::NamePromptLabel(), this);
  label->setBuddy(edit_);  // which names the edit box for screen readers
  layout->addWidget(label);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  // Before the size, because sizeHint measures the texts in this font.
  setFont(GulimFont(12));
  setFixedSize(sizeHint().width() + 120, sizeHint().height());
}

QString TNamePrompt::Name() const { return edit_->text(); }

// OK, Cancel, Escape and the close box all come through here; an event loop ended from outside
// does not, which is how Ask tells them apart.
void TNamePrompt::done(int result) {
  answered_ = true;
  QDialog::done(result);
}

QString TNamePrompt::Ask(QWidget* parent, const QString& news) {
  TNamePrompt prompt(parent);
  prompt.edit_->setAccessibleDescription(news);
  const bool accepted = prompt.exec() == QDialog::Accepted;
  return accepted || !prompt.answered_ ? prompt.Name() : QString();
}
