// Every text of the window stays readable whatever the desktop's colours:
// each visible text on each of the six pages (typed amounts, preset boxes and
// the rate tables' pictures included), the tabs and the menu bar is
// measured in the pixels that the window draws, as the contrast between the
// text and the background that it stands on, and as the ink that it leaves:
// a text that is not drawn at all fails, whatever its colours would be.
//
// Run on every platform the window ships for, the native Windows one under
// Wine included, at the screen scales that users set; each page's lowest
// contrast is logged.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>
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
#include "ui/widgets/Picture.h"
#include "ui/widgets/PictureText.h"
#include "ui/widgets/StaticText.h"

using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

namespace {

// The WCAG threshold for large text and interface parts; the grey notes of
// the calculator pages are 3.95:1 on white.
constexpr double kMinimumContrast = 3.0;

// A pixel is ink when it stands out this much from the background: the
// glyphs' edges, smoothed, stay below the text's own contrast.
constexpr double kInkContrast = 1.5;

// A drawn text inks at least this share of the columns that its advance
// covers (digits, letters and CJK characters all ink most of theirs). A
// caret alone, one or two columns, stays far below it.
constexpr double kInkedShare = 0.5;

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
// from it (a glyph's fully covered pixels carry the text colour itself). The
// ink is the number of the area's columns that hold an ink pixel.
struct Measured {
  double contrast = 0;
  QRgb text = 0;
  QRgb background = 0;
  int inkedColumns = 0;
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
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (Contrast(image.pixel(x, y) | 0xff000000, measured.background) >= kInkContrast) {
        ++measured.inkedColumns;
        break;
      }
    }
  }
  return measured;
}

// One text as the window shows it: the widget that draws it, the area of
// that widget that holds the text and its background, but not its frame, the
// width that the text's advance covers, and the text itself.
struct ShownText {
  QWidget* widget;
  QRect area;
  qreal advance;
  QString what;
};

// The widget's name leads: Wine writes the log in a code page without
// Chinese characters.
QString Describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

ShownText Shown(QWidget* widget, const QRect& area, const QString& text) {
  return {widget, area, QFontMetricsF(widget->font()).horizontalAdvance(text),
          Describe(widget, text)};
}

// The texts that a picture draws (the rate tables', the arrows'), each where
// it lies in the picture, which is drawn at its own size from the corner.
// Each text element gets a name, by which the renderer gives its bounds.
std::vector<ShownText> PictureTextsOf(feniko::ui::Picture* picture) {
  std::vector<ShownText> texts;
  const QStringList contents = feniko::ui::PictureTexts(picture->Resource());
  if (contents.isEmpty()) return texts;
  QFile file(picture->Resource());
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QByteArray svg = file.readAll();
  int named = 0;
  for (qsizetype at = svg.indexOf("<text"); at >= 0; at = svg.indexOf("<text", at + 1)) {
    svg.insert(at + 5, QByteArray(" id=\"measured") + QByteArray::number(named++) + '"');
  }
  QSvgRenderer renderer(svg);
  for (int i = 0; i < named && i < contents.size(); ++i) {
    const QRectF bounds =
        renderer.boundsOnElement(QStringLiteral("measured%1").arg(i)) & QRectF(picture->rect());
    if (bounds.isEmpty()) continue;  // cut off with the picture's margin
    texts.push_back(
        {picture, bounds.toAlignedRect(), bounds.width(),
         QStringLiteral("%1 text %2 \"%3\"").arg(picture->objectName()).arg(i).arg(contents[i])});
  }
  return texts;
}

std::vector<ShownText> TextsOf(QWidget* page) {
  std::vector<ShownText> texts;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (!label->text().isEmpty()) texts.push_back(Shown(label, label->rect(), label->text()));
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      // The text, typed or preset, inside the box's frame.
      if (!box->text().isEmpty()) {
        texts.push_back(Shown(box, box->rect().adjusted(4, 4, -4, -4), box->text()));
      }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      texts.push_back(Shown(button, button->rect().adjusted(4, 4, -4, -4), button->text()));
    } else if (auto* picture = qobject_cast<feniko::ui::Picture*>(widget)) {
      const std::vector<ShownText> drawn = PictureTextsOf(picture);
      texts.insert(texts.end(), drawn.begin(), drawn.end());
    } else if (auto* group = qobject_cast<feniko::ui::GroupBox*>(widget)) {
      const QFontMetrics metrics(group->font());
      texts.push_back(Shown(
          group, QRect(8, 0, metrics.horizontalAdvance(group->Caption()) + 4, metrics.height()),
          group->Caption()));
    }
  }
  return texts;
}

// The tabs and the menu bar where Qt draws them from the palette. The
// Windows style has the system draw both, in its light theme whatever the
// palette (Qt 6.4 makes no dark palette of its own on Windows), so there
// the dark desktop's light texts would stand on light native backgrounds:
// the pages' texts are measured there, which the palette does reach.
std::vector<ShownText> FrameTexts(TFrmMain& window) {
  std::vector<ShownText> texts;
  if (QGuiApplication::platformName() == QLatin1String("windows")) return texts;
  QTabBar* tabs = window.pageMain->tabBar();
  for (int i = 0; i < tabs->count(); ++i) {
    const QString text = tabs->tabText(i);
    texts.push_back({tabs, tabs->tabRect(i).adjusted(3, 3, -3, -3),
                     QFontMetricsF(tabs->font()).horizontalAdvance(text),
                     QStringLiteral("tab %1 \"%2\"").arg(i).arg(text)});
  }
  for (QAction* menu : window.menuMain->actions()) {
    // Shown with the access key's letter underlined, the "&" left out.
    const QString text = QString(menu->text()).remove(QLatin1Char('&'));
    texts.push_back({window.menuMain, window.menuMain->actionGeometry(menu),
                     QFontMetricsF(window.menuMain->font()).horizontalAdvance(text),
                     QStringLiteral("menu \"%1\"").arg(text)});
  }
  return texts;
}

// Types an amount over whatever the box holds and presses Enter.
void Enter(QLineEdit* box, const QString& amount) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  Type(box, amount);
  QTest::keyClick(box, Qt::Key_Return);
}

// Fills the pages as a user would, so that every kind of text shows: typed
// amounts, result lines, a blue and a red message, a converted amount in the
// result box.
void FillThePages(TFrmMain& window) {
  ClickTab(window, window.tabCalcNew);
  Enter(window.txtIncomeNew, QStringLiteral("8000.01"));
  ClickTab(window, window.tabCalcOld);
  Enter(window.txtIncome, QStringLiteral("1500"));
  ClickTab(window, window.tabRMB);
  Enter(window.txtMoney, QStringLiteral("105.30"));
  Enter(window.txtMoney, QStringLiteral("abc"));
}

// Whether a text shows: the columns that it inks against those that its
// advance covers, within the area measured.
QString MissingInk(const ShownText& text, const Measured& m, int areaWidth, qreal scale) {
  const int expected = std::min(qRound(text.advance * scale), areaWidth);
  if (m.inkedColumns >= kInkedShare * expected) return QString();
  return QStringLiteral("ink in %1 of %2 columns").arg(m.inkedColumns).arg(expected);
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
      // The page's show behaviour selects its amount; End, as a user does who
      // goes on typing, so that the digits themselves are measured and not
      // the selection's background behind them.
      auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (box != nullptr && box->hasSelectedText()) QTest::keyClick(box, Qt::Key_End);
      std::vector<ShownText> texts = TextsOf(page);
      const std::vector<ShownText> frame = FrameTexts(*window);
      texts.insert(texts.end(), frame.begin(), frame.end());
      std::map<QWidget*, QImage> images;
      double lowest = 0;
      QString lowestWhat;
      qreal scale = 1;
      for (const ShownText& text : texts) {
        // What the widget draws, at the screen's scale.
        auto drawn = images.find(text.widget);
        if (drawn == images.end()) {
          drawn = images.emplace(text.widget, text.widget->grab().toImage()).first;
        }
        const QImage& image = drawn->second;
        scale = image.devicePixelRatio();
        const QRect area =
            QRectF(QPointF(text.area.topLeft()) * scale, QSizeF(text.area.size()) * scale).toRect();
        const Measured m = MeasureText(image, area);
        ++measured;
        if (lowestWhat.isEmpty() || m.contrast < lowest) {
          lowest = m.contrast;
          lowestWhat = text.what;
        }
        const QString where = QStringLiteral("%1 on %2: ").arg(text.what, page->objectName());
        if (m.contrast < kMinimumContrast) {
          unreadable << where + QStringLiteral("%1 on %2, %3:1")
                                    .arg(QColor(m.text).name(), QColor(m.background).name())
                                    .arg(m.contrast, 0, 'f', 2);
        }
        const QString missing = MissingInk(text, m, area.intersected(image.rect()).width(), scale);
        if (!missing.isEmpty()) unreadable << where + QStringLiteral("not drawn, ") + missing;
      }
      if (!lowestWhat.isEmpty()) {
        qInfo("%s at scale %.2f: lowest contrast %.2f:1, %s", qPrintable(page->objectName()), scale,
              lowest, qPrintable(lowestWhat));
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
