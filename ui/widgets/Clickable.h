#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace feniko::ui {

// The click of a clickable picture or text: a left press and release inside
// the widget, with the hand cursor while it is clickable. The widget passes
// its press and release events here and reports a click when Release says so.
class Clickable {
 public:
  void Set(QWidget& widget, bool clickable);
  bool Is() const { return clickable_; }
  void Press(const QMouseEvent& event);
  // Whether this release completes a click.
  bool Release(const QWidget& widget, const QMouseEvent& event);

 private:
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace feniko::ui
