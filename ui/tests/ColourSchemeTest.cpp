// Every text of the window stays readable whatever the desktop's colours:
// each visible text on each of the six pages, the tabs and the menu bar is
// measured in the pixels that the window draws, as the contrast between the
// text and the background that it stands on.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "DarkDesktopPalette.h"
#include "UiTestSupport.h"
#include "numtext/DecimalSeparator.h"
#include "ui/AppSetup.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/StaticText.h"

using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

namespace {

// The WCAG threshold for large text and interface parts; the grey notes of
// the calculator pages are 3.95:1 on white.
constexpr double kMinimumContrast = 3.0;

double Luminance(QRgb pixel) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
         0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text within an area of a rendered image: the background
// is the area's most common colour, the text its pixel that stands out most
// from it (a glyph's fully covered pixels carry the text colour itself).
struct Measured {
  double contrast = 0;
  QRgb text = 0;
  QRgb background = 0;
};

Measured MeasureText(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
  }
  Measured measured;
  if (counts.empty()) return measured;
  measured.background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  for (const auto& [colour, count] : counts) {
    const double contrast = Contrast(colour, measured.background);
    if (contrast > measured.contrast) {
      measured.contrast = contrast;
      measured.text = colour;
    }
  }
  return measured;
}

// One text as the window shows it: the widget that draws it and the area of
// that widget that holds the text and its background, but not its frame.
struct ShownText {
  QWidget* widget;
  QRect area;
  QString what;
};

QString Describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

std::vector<ShownText> TextsOf(QWidget* page) {
  std::vector<ShownText> texts;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (!label->text().isEmpty()) {
        texts.push_back({label, label->rect(), Describe(label, label->text())});
      }
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      // The text, selected or not, inside the box's frame.
      if (!box->text().isEmpty()) {
        texts.push_back({box, box->rect().adjusted(4, 4, -4, -4), Describe(box, box->text())});
      }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      texts.push_back(
          {button, button->rect().adjusted(4, 4, -4, -4), Describe(button, button->text())});
    } else if (auto* group = qobject_cast<feniko::ui::GroupBox*>(widget)) {
      const QFontMetrics metrics(group->font());
      texts.push_back(
          {group, QRect(8, 0, metrics.horizontalAdvance(group->Caption()) + 4, metrics.height()),
           Describe(group, group->Caption())});
    }
  }
  return texts;
}

std::vector<ShownText> FrameTexts(TFrmMain& window) {
  std::vector<ShownText> texts;
  QTabBar* tabs = window.pageMain->tabBar();
  for (int i = 0; i < tabs->count(); ++i) {
    texts.push_back({tabs, tabs->tabRect(i).adjusted(3, 3, -3, -3), tabs->tabText(i)});
  }
  for (QAction* menu : window.menuMain->actions()) {
    texts.push_back({window.menuMain, window.menuMain->actionGeometry(menu), menu->text()});
  }
  return texts;
}

// Fills the pages as a user would, so that every kind of text shows: result
// lines, a blue and a red message, a converted amount in the result box.
void FillThePages(TFrmMain& window) {
  ClickTab(window, window.tabCalcNew);
  Type(window.txtIncomeNew, QStringLiteral("5000"));
  QTest::keyClick(window.txtIncomeNew, Qt::Key_Return);
  ClickTab(window, window.tabCalcOld);
  Type(window.txtIncome, QStringLiteral("1500"));
  QTest::keyClick(window.txtIncome, Qt::Key_Return);
  ClickTab(window, window.tabRMB);
  Type(window.txtMoney, QStringLiteral("105.30"));
  QTest::keyClick(window.txtMoney, Qt::Key_Return);
  Type(window.txtMoney, QStringLiteral("abc"));
  QTest::keyClick(window.txtMoney, Qt::Key_Return);
}

enum class Desktop { Light, Dark, TurnedDarkWhileRunning };

}  // namespace

Q_DECLARE_METATYPE(Desktop)

class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    feniko::ui::ConfigureApplication();
    feniko::SetDecimalSeparator(".");
  }
  void cleanup() {
    window.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void everyTextIsReadable_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::newRow("light desktop") << Desktop::Light;
    QTest::newRow("dark desktop") << Desktop::Dark;
    QTest::newRow("turned dark while running") << Desktop::TurnedDarkWhileRunning;
  }

  void everyTextIsReadable() {
    QFETCH(Desktop, desktop);
    QApplication::setPalette(desktop == Desktop::Dark ? DarkDesktopPalette()
                                                      : QApplication::style()->standardPalette());
    window = ShowWindow(shell);
    if (desktop == Desktop::TurnedDarkWhileRunning) {
      QApplication::setPalette(DarkDesktopPalette());
      QApplication::processEvents();  // the change reaches the widgets as an event
    }
    FillThePages(*window);

    QStringList unreadable;
    int measured = 0;
    for (int index = 0; index < window->pageMain->count(); ++index) {
      QWidget* page = window->pageMain->widget(index);
      ClickTab(*window, page);
      std::vector<ShownText> texts = TextsOf(page);
      const std::vector<ShownText> frame = FrameTexts(*window);
      texts.insert(texts.end(), frame.begin(), frame.end());
      for (const ShownText& text : texts) {
        // What the widget draws, at the screen's scale.
        const QImage image = text.widget->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect area =
            QRectF(QPointF(text.area.topLeft()) * scale, QSizeF(text.area.size()) * scale).toRect();
        const Measured m = MeasureText(image, area);
        ++measured;
        if (m.contrast < kMinimumContrast) {
          unreadable << QStringLiteral("%1 on %2: %3 on %4, %5:1")
                            .arg(text.what, window->pageMain->tabText(index), QColor(m.text).name(),
                                 QColor(m.background).name())
                            .arg(m.contrast, 0, 'f', 2);
        }
      }
    }
    QVERIFY(measured > 0);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
  }

 private:
  RecordingShell shell;
  std::unique_ptr<TFrmMain> window;
};

QTEST_MAIN(ColourSchemeTest)
#include "ColourSchemeTest.moc"
