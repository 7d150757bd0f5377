// The window as a screen reader reads it through Qt's accessibility
// interfaces: the names and roles of the controls, the press action of the
// links doing what a click does, the rate tables as text, and the page
// messages announced.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "numtext/DecimalSeparator.h"
#include "pages/ScheduleTexts.h"
#include "ui/HomePage.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/StaticText.h"

using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

using ControlOf = std::function<QWidget*(TFrmMain&)>;
using PageOf = ControlOf;
// Lets QTest data columns hold a control getter. PageOf is the same type, so this one declaration
// also covers the "shows" column.
Q_DECLARE_METATYPE(ControlOf)

namespace {

// Returns Qt's accessible interface for the widget. The result may be null, which is why the edit
// box test checks it before reading the role and name.
QAccessibleInterface* Interface(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// Clicks the tab of the page on which the control sits.
void ShowPageHolding(TFrmMain& window, QWidget* control) {
  // Walks from the control up through its parents. Each ancestor that pageMain holds as a page
  // gets its tab clicked; indexOf gives -1 for any other widget. A control that sits on no page
  // therefore clicks nothing.
  for (QWidget* page = control; page != nullptr; page = page->parentWidget()) {
    if (window.pageMain->indexOf(page) >= 0) ClickTab(window, page);
  }
}

}  // namespace

// Runs against the window and the recording shell that WindowTest provides. Every shell request
// that a press makes can be counted afterwards.
class AccessibilityTest : public WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    WindowTest::initTestCase();
    // Fixes the separator to "." so that typed amounts are read the same way whatever the
    // machine's regional settings are.
    feniko::SetDecimalSeparator(".");
  }

  // Each row stores a getter rather than a widget pointer, so the control is looked up on the
  // window that the test function sees when it runs.
  void editBoxesAreNamedByTheirCaptions_data() {
    QTest::addColumn<ControlOf>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("income, current")
        << ControlOf([](TFrmMain& w) { return w.txtIncomeNew; }) << QStringLiteral("收入金额：");
    QTest::newRow("income, previous")
        << ControlOf([](TFrmMain& w) { return w.txtIncome; }) << QStringLiteral("收入金额：");
    QTest::newRow("amount") << ControlOf([](TFrmMain& w) { return w.txtMoney; })
                            << QStringLiteral("人民币小写金额：");
    QTest::newRow("capital result") << ControlOf([](TFrmMain& w) { return w.txtBigMoney; })
                                    << QStringLiteral("人民币大写金额：");
    QTest::newRow("QQ account") << ControlOf([](TFrmMain& w) { return w.Edit1; })
                                << QStringLiteral("QQ：");
    QTest::newRow("旺旺 account") << ControlOf([](TFrmMain& w) { return w.Edit6; })
                                  << QStringLiteral("旺旺：");
  }

  // A box must report the EditableText role and be named by its caption, so that a screen reader
  // announces what the field is for.
  void editBoxesAreNamedByTheirCaptions() {
    QFETCH(ControlOf, box);
    QFETCH(QString, name);
    QAccessibleInterface* read = Interface(box(*window));
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), name);
  }

  // A press through the accessible action must reach the same handler as a click. That handler is
  // menuTools_RMBClick, so the conversion page must become current.
  void theToolbarButtonIsNamedAndPresses() {
    QAccessibleInterface* read = Interface(window->ToolButton2);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("人民币大小写转换"));
    QVERIFY(read->actionInterface() != nullptr);
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window->pageMain->currentWidget(), window->tabRMB);
  }

  // Each picture and text that a click acts on is a named link whose press
  // action runs the click's handler: a page shown, or the home page opened.
  void linksAreNamedAndPressLikeAClick_data() {
    QTest::addColumn<ControlOf>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PageOf>("shows");  // null: opens the home page
    // A default-constructed PageOf is empty and tests false in the check below. That is how rows
    // that open the home page are told apart from rows that show a page.
    const PageOf homePage;
    QTest::newRow("arrow to the current calculator")
        << ControlOf([](TFrmMain& w) { return w.imgLinkNewCalc; }) << QStringLiteral("计算器(新版)")
        << PageOf([](TFrmMain& w) { return w.tabCalcNew; });
    QTest::newRow("arrow to the previous calculator")
        << ControlOf([](TFrmMain& w) { return w.imgLinkOldCalc; }) << QStringLiteral("计算器(旧版)")
        << PageOf([](TFrmMain& w) { return w.tabCalcOld; });
    QTest::newRow("rate link, current")
        << ControlOf([](TFrmMain& w) { return w.txtLinkRateNew; }) << QStringLiteral("查看税率表")
        << PageOf([](TFrmMain& w) { return w.tabRateNew; });
    QTest::newRow("rate link, previous")
        << ControlOf([](TFrmMain& w) { return w.txtLinkRateOld; }) << QStringLiteral("查看税率表")
        << PageOf([](TFrmMain& w) { return w.tabRateOld; });
    QTest::newRow("logo, current") << ControlOf([](TFrmMain& w) { return w.imgLinkFeniko; })
                                   << QStringLiteral("Feniko") << homePage;
    QTest::newRow("logo, previous")
        << ControlOf([](TFrmMain& w) { return w.Image2; }) << QStringLiteral("Feniko") << homePage;
    QTest::newRow("slogan, current") << ControlOf([](TFrmMain& w) { return w.txtLinkFeniko; })
                                     << QStringLiteral("Feniko - 我的个人所得税专家！") << homePage;
    QTest::newRow("slogan, previous")
        << ControlOf([](TFrmMain& w) { return w.StaticText7; })
        << QStringLiteral("Feniko - 我的个人所得税专家！") << homePage;
    QTest::newRow("address") << ControlOf([](TFrmMain& w) { return w.lblLinkFeniko; })
                             << QString::fromUtf8(feniko::ui::kHomePageAddress.data(),
                                                  feniko::ui::kHomePageAddress.size())
                             << homePage;
  }

  void linksAreNamedAndPressLikeAClick() {
    QFETCH(ControlOf, link);
    QFETCH(QString, name);
    QFETCH(PageOf, shows);
    QWidget* control = link(*window);
    ShowPageHolding(*window, control);  // as a user would find it
    QAccessibleInterface* read = Interface(control);
    QCOMPARE(read->role(), QAccessible::Link);
    QCOMPARE(read->text(QAccessible::Name), name);
    // Links are marked as linked but not focusable. A reader reaches them through its own
    // navigation, not through the Tab key.
    QVERIFY(read->state().linked);
    QVERIFY(!read->state().focusable);
    QVERIFY(read->actionInterface() != nullptr);
    QCOMPARE(read->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});

    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A page row must show its page and send nothing to the shell. A home page row must send
    // exactly one request, whose parameters hold the address that OpenUrl passes.
    if (shows) {
      QCOMPARE(window->pageMain->currentWidget(), shows(*window));
      QVERIFY(shell->requests.empty());
    } else {
      QCOMPARE(shell->requests.size(), std::size_t{1});
      // The address is compared as an optional string because ShellRequest's parameters can be
      // empty; the calculator and notepad requests pass nullopt there.
      QCOMPARE(shell->requests.front().parameters,
               std::optional<std::string>(feniko::ui::kHomePageAddress));
    }
  }

  // A screen reader gets each rate table as its title and, a line a row, its
  // heads and rows joined by "，" — the engine's texts, which the engine's own
  // tests state.
  void rateTablesReadAsText() {
    // Each rate table picture is paired with the schedule whose texts it must read as.
    for (const auto& [picture, schedule] :
         {std::pair{static_cast<QWidget*>(window->Image1), feniko::Schedule::Current},
          std::pair{static_cast<QWidget*>(window->imgOldRate), feniko::Schedule::Previous}}) {
      const feniko::RateTableTexts table = feniko::RateTable(schedule);
      // Joins one row's cells with a full-width comma. For example, cells "a" and "b" give "a，b".
      const auto row = [](const auto& cells) {
        QStringList texts;
        for (const auto& cell : cells)
          texts << QString::fromUtf8(cell.data(), qsizetype(cell.size()));
        return texts.join(QStringLiteral("，"));
      };
      QStringList lines{row(table.heads)};
      for (const feniko::RateTableRow& cells : table.rows) lines << row(cells);

      QAccessibleInterface* read = Interface(picture);
      QCOMPARE(read->role(), QAccessible::Graphic);
      QCOMPARE(read->text(QAccessible::Name), QString::fromStdString(table.title));
      // Splitting the description at line breaks must give the heads first and then one line per
      // table row, in the engine's order.
      QCOMPARE(read->text(QAccessible::Description).split(QLatin1Char('\n')), lines);
      // A rate table is a plain graphic. It has either no action interface or one that names no
      // actions.
      QVERIFY(read->actionInterface() == nullptr ||
              read->actionInterface()->actionNames().isEmpty());
    }
  }

  // A message line is an alert whose name is the message; every message
  // that a calculation or a conversion shows is announced, also one that
  // repeats the last.
  void pageMessagesAreAnnounced_data() {
    QTest::addColumn<ControlOf>("box");
    QTest::addColumn<ControlOf>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("current calculator")
        << ControlOf([](TFrmMain& w) { return w.txtIncomeNew; })
        << ControlOf([](TFrmMain& w) { return w.txtCalcMsgNew; }) << QStringLiteral("abc")
        << QStringLiteral("请输入有效的金额");
    QTest::newRow("previous calculator")
        << ControlOf([](TFrmMain& w) { return w.txtIncome; })
        << ControlOf([](TFrmMain& w) { return w.lblWarning; }) << QStringLiteral("100")
        << QStringLiteral("收入金额小于等于2000元，不必纳税!");
    QTest::newRow("conversion") << ControlOf([](TFrmMain& w) { return w.txtMoney; })
                                << ControlOf([](TFrmMain& w) { return w.txtRMBMsg; })
                                << QStringLiteral("abc")
                                << QStringLiteral("请检查输入的小写金额是否有效。");
  }

  void pageMessagesAreAnnounced() {
    QFETCH(ControlOf, box);
    QFETCH(ControlOf, line);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QWidget* input = box(*window);
    ShowPageHolding(*window, input);
    QAccessibleInterface* read = Interface(line(*window));
    QCOMPARE(read->role(), QAccessible::AlertMessage);

    // The offscreen platform has no bridge to assistive technology, so the
    // events themselves go nowhere here; each announcement is counted.
    QSignalSpy announced(static_cast<feniko::ui::StaticText*>(line(*window)),
                         &feniko::ui::StaticText::announced);
    // The same input is entered twice, so the second message repeats the first. The counter must
    // then read 1 after the first pass and 2 after the second, which proves that a repeat is
    // announced again rather than swallowed as unchanged text.
    for (int time = 1; time <= 2; ++time) {
      Type(input, typed);
      QTest::keyClick(input, Qt::Key_Return);
      QCOMPARE(read->text(QAccessible::Name), message);
      QCOMPARE(announced.size(), time);
    }
  }

  // These pictures only decorate the pages. Each must read as a graphic that offers no action to
  // press.
  void decorativePicturesTakeNoAction() {
    for (feniko::ui::Picture* picture :
         {window->Image5, window->Image4, window->Image3, window->Image6}) {
      QAccessibleInterface* read = Interface(picture);
      QCOMPARE(read->role(), QAccessible::Graphic);
      QVERIFY(read->actionInterface() == nullptr ||
              read->actionInterface()->actionNames().isEmpty());
    }
  }
};

// QTEST_MAIN builds main, which creates the application and runs each private slot in order, with
// each _data slot feeding rows to its test. The moc include supplies the meta-object code for this
// Q_OBJECT class, which is declared in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
