/*
 * Tracks one click across a widget's press and release: the press arms it only while the widget is
 * clickable, and the release checks the button and that the pointer is still inside.
 */
#include "ui/widgets/Clickable.h"

namespace feniko::ui {

void Clickable::Set(QWidget& widget, bool clickable) {
  clickable_ = clickable;
  if (clickable) {
    widget.setCursor(Qt::PointingHandCursor);
  } else {
    widget.unsetCursor();
  }
}

void Clickable::Press(const QMouseEvent& event) {
  pressed_ = clickable_ && event.button() == Qt::LeftButton;
}

bool Clickable::Release(const QWidget& widget, const QMouseEvent& event) {
  const bool click = pressed_ && event.button() == Qt::LeftButton &&
                     widget.rect().contains(event.position().toPoint());
  // Every release disarms, so a stray release cancels the press.
  pressed_ = false;
  return click;
}

}  // namespace feniko::ui
