#include "ui/widgets/EditBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QValidator>

namespace feniko::ui {
namespace {

// The limit's rule: an edit may make the text at most `limit` long, or keep or
// shorten an over-long text; a limit of 0 or less is none.
bool WithinLimit(int limit, qsizetype lengthBefore, qsizetype lengthAfter) {
  return limit <= 0 || lengthAfter <= limit || lengthAfter <= lengthBefore;
}

// Refuses an edit that breaks the limit's rule. QLineEdit has already changed
// its text when it asks, so the length before the edit is the one that the
// box last reported.
class LengthLimitValidator : public QValidator {
 public:
  explicit LengthLimitValidator(EditBox& box) : QValidator(&box), box_(box) {
    connect(&box, &QLineEdit::textChanged, this,
            [this](const QString& text) { lengthBefore_ = text.size(); });
  }

  State validate(QString& input, int& /*pos*/) const override {
    return WithinLimit(box_.LengthLimit(), lengthBefore_, input.size()) ? Acceptable : Invalid;
  }

 private:
  const EditBox& box_;
  qsizetype lengthBefore_ = 0;
};

bool SelectsAllOnFocus(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      return true;
    default:
      // A mouse click places the caret itself; coming back from another
      // window, a popup or the menu bar is no new entry into the box.
      return false;
  }
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new LengthLimitValidator(*this));
  ShowSelection(false);
}

void EditBox::SetLengthLimit(int characters) {
  lengthLimit_ = characters;
}

void EditBox::focusInEvent(QFocusEvent* event) {
  ShowSelection(true);
  QLineEdit::focusInEvent(event);
  if (SelectsAllOnFocus(event->reason())) selectAll();
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  // QLineEdit drops the selection on losing the focus; the classic box keeps
  // it (hidden) so that it shows again when the focus comes back.
  const int start = selectionStart();
  const int length = selectionLength();
  const bool caretAtStart = hasSelectedText() && cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (length > 0) {
    if (caretAtStart) {
      setSelection(start + length, -length);
    } else {
      setSelection(start, length);
    }
  }
  ShowSelection(false);
  // A key still held now was pressed before the box lost the focus; its
  // release belongs to whatever took the focus in between.
  pressedKeys_.clear();
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (!pressedKeys_.contains(event->key())) pressedKeys_.append(event->key());
  // A paste from the keyboard that the limit would refuse is refused before
  // the box takes the text in: taking in ten million characters only to
  // give them back would keep the window busy for half a second.
  if (event->matches(QKeySequence::Paste) && !PasteFits()) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool EditBox::PasteFits() const {
  if (lengthLimit_ <= 0 || isReadOnly()) return true;
  const qsizetype after =
      text().size() - selectedText().size() + QGuiApplication::clipboard()->text().size();
  return WithinLimit(lengthLimit_, text().size(), after);
}

void EditBox::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press pairs; only its final release
  // ends the stroke.
  const bool pressedHere = event->isAutoRepeat() ? pressedKeys_.contains(event->key())
                                                 : pressedKeys_.removeAll(event->key()) > 0;
  if (pressedHere) emit keyReleased(event->key(), event->modifiers(), event->isAutoRepeat());
  QLineEdit::keyReleaseEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // The page's colours changed: the hidden selection takes the new ones.
  if (event->type() == QEvent::PaletteChange && !settingSelectionColours_) {
    ShowSelection(hasFocus());
  }
}

// The selection is hidden by drawing it in the box's own background and text
// colours; shown, it takes the colours that the box inherits from its page.
void EditBox::ShowSelection(bool shown) {
  QPalette colours;  // no role set: all are inherited
  if (!shown) {
    const QPalette page = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      colours.setColor(group, QPalette::Highlight, page.color(group, QPalette::Base));
      colours.setColor(group, QPalette::HighlightedText, page.color(group, QPalette::Text));
    }
  }
  settingSelectionColours_ = true;
  setPalette(colours);
  settingSelectionColours_ = false;
}

}  // namespace feniko::ui
