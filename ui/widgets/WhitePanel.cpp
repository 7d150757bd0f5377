#include "ui/widgets/WhitePanel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/widgets/PagePalette.h"

namespace feniko::ui {

WhitePanel::WhitePanel(Edge edge, QWidget* parent) : QWidget(parent), edge_(edge) {
  setFocusPolicy(Qt::NoFocus);
  setPalette(PagePalette(QApplication::palette()));
  setAutoFillBackground(true);
  qApp->installEventFilter(this);
}

// The application itself hears of a change of the desktop's colours; the
// widgets only see their inherited colours change, which stops at a panel
// that has chosen all of its own.
bool WhitePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
    setPalette(PagePalette(QApplication::palette()));
  }
  return QWidget::eventFilter(watched, event);
}

void WhitePanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (edge_ == Edge::Raised) {
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  } else {
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
  }
}

}  // namespace feniko::ui
