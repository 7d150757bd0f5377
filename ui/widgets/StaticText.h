#pragma once

#include <QLabel>

#include "ui/widgets/Clickable.h"

namespace feniko::ui {

// A static text that keeps its top-left corner and sizes itself to its text,
// 4 × 4 while empty. It never takes the focus. Made clickable it shows the
// hand cursor and reports a click (press and release inside it). Made
// announced (a page's message line) it has each new message read out by a
// screen reader.
class StaticText : public QLabel {
  Q_OBJECT

 public:
  explicit StaticText(QWidget* parent = nullptr);
  StaticText(const QString& text, QWidget* parent);

  // Sets the text and fits the size to it. Use this rather than setText.
  void SetText(const QString& text);
  void SetTextColour(const QColor& colour);
  QColor TextColour() const;
  void SetClickable(bool clickable);
  bool IsClickable() const { return click_.Is(); }
  void SetAnnounced(bool announced);
  bool IsAnnounced() const { return announced_; }

 signals:
  void clicked();
  // A message line has had its message read out (see SetAnnounced).
  void announced();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitToText();

  Clickable click_;
  bool announced_ = false;
};

}  // namespace feniko::ui
