/*
 * Draws an SVG at its natural size from the top-left, sharing one parsed renderer among the
 * pictures of a resource; press and release go through the Clickable helper, and clicked is
 * emitted only after the base class has handled the release.
 */
#include "ui/widgets/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <map>

namespace feniko::ui {
namespace {

// Weak entries keep a renderer alive only while some Picture holds it; an expired one is parsed
// anew on the next request, and its key stays in the map.
std::shared_ptr<QSvgRenderer> SharedRenderer(const QString& resource) {
  static std::map<QString, std::weak_ptr<QSvgRenderer>> renderers;
  std::weak_ptr<QSvgRenderer>& entry = renderers[resource];
  std::shared_ptr<QSvgRenderer> renderer = entry.lock();
  if (!renderer) {
    renderer = std::make_shared<QSvgRenderer>(resource);
    entry = renderer;
  }
  return renderer;
}

}  // namespace

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(SharedRenderer(resource)), resource_(resource) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground, false);
}

QSize Picture::NaturalSize() const {
  return renderer_->defaultSize();
}

void Picture::SetClickable(bool clickable) {
  click_.Set(*this, clickable);
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
  if (!renderer_->isValid()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(NaturalSize())));
}

void Picture::mousePressEvent(QMouseEvent* event) {
  click_.Press(*event);
  QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = click_.Release(*this, *event);
  QWidget::mouseReleaseEvent(event);
  if (click) emit clicked();
}

}  // namespace feniko::ui
