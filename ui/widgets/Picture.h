#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <memory>

#include "ui/widgets/Clickable.h"

namespace feniko::ui {

// An SVG picture drawn at its own size from the box's top-left corner, neither
// stretched nor centred, so whatever exceeds the box is cut off. Vector
// drawing keeps it crisp at any screen scale. Made clickable it shows the hand
// cursor and reports a click.
class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(const QString& resource, QWidget* parent = nullptr);

  QSize NaturalSize() const;
  // The SVG file that the picture shows.
  const QString& Resource() const { return resource_; }
  void SetClickable(bool clickable);
  bool IsClickable() const { return click_.Is(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Shared by the pictures of one resource (the logo is on two pages): each
  // file is read and parsed once.
  std::shared_ptr<QSvgRenderer> renderer_;
  QString resource_;
  Clickable click_;
};

}  // namespace feniko::ui
