#pragma once

#include <QLineEdit>
#include <QList>

namespace feniko::ui {

// Enter on the main keyboard or on the numeric keypad.
inline bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A single-line edit box that behaves like the classic Windows one:
// - it selects its whole text whenever it gets the focus other than by a mouse
//   click (Tab, Shift+Tab, a shortcut, or the program's own setFocus);
// - a selection made while it has no focus is kept and shows once it has the
//   focus; while unfocused no selection is drawn;
// - key releases are reported with the key code, the modifiers and whether the
//   release is an auto-repeated one, but only for a key whose press the box
//   received itself: the release of an Enter that closed a message box or
//   chose a menu entry lands here and must not act here;
// - an optional limit refuses typing or pasting that would make the text
//   longer than the limit. Unlike QLineEdit::setMaxLength it never cuts a
//   longer text that the program sets, and such a text can still be shortened.
class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditBox(QWidget* parent = nullptr);

  // 0 means no limit.
  void SetLengthLimit(int characters);
  int LengthLimit() const { return lengthLimit_; }

 signals:
  void keyReleased(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void ShowSelection(bool shown);
  // Whether the clipboard's text, pasted over the selection, keeps the box
  // within its limit.
  bool PasteFits() const;

  int lengthLimit_ = 0;
  bool settingSelectionColours_ = false;
  // Keys pressed in this box whose release has not come yet.
  QList<int> pressedKeys_;
};

}  // namespace feniko::ui
