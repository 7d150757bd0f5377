/*
 * Wraps the default platform style and overrides two of its answers. The tab widget's page
 * rectangle is computed from the widget's own rectangle, and the tab bar's vertical tab spacing is
 * fixed. Every other query is passed through unchanged.
 */
#include "ui/PageControlStyle.h"

#include <QWidget>

#include "ui/widgets/PageBuilding.h"

namespace feniko::ui {
namespace {

// The margin kept between the page area and the bottom edge of the widget.
constexpr int kFrame = 4;
// Space above and below a tab's caption.
constexpr int kTabVerticalSpace = 4;

}  // namespace

PageControlStyle::PageControlStyle(QObject* owner) : QProxyStyle() {
  // The owner takes the style as a QObject child and deletes it along with itself.
  setParent(owner);
}

QRect PageControlStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
  const QRect base = QProxyStyle::subElementRect(element, option, widget);
  if (element != SE_TabWidgetTabContents || widget == nullptr) return base;
  const QRect whole = widget->rect();
  // For example, an 820 × 530 widget and an 800 × 500 page give a left of (820 − 800) / 2 = 10 and
  // a top of 529 + 1 − 4 − 500 = 26.
  return QRect(QPoint(whole.left() + (whole.width() - kPageSize.width()) / 2,
                      whole.bottom() + 1 - kFrame - kPageSize.height()),
               kPageSize);
}

int PageControlStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (metric == PM_TabBarTabVSpace) return kTabVerticalSpace;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace feniko::ui
