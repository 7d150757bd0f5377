// The window frame: start state, page switching by every route with its show
// behaviour and focus, the shell requests, the general error display.

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "UiTestSupport.h"
#include "numtext/DecimalSeparator.h"
#include "ui/HomePage.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/StaticText.h"

using feniko::platform::ShellRequest;
using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

using PageOf = std::function<QWidget*(TFrmMain&)>;
using Route = std::function<void(TFrmMain&)>;
using FocusOf = std::function<QWidget*(TFrmMain&)>;

// The metatype declarations let these std::function types travel in QVariant, which
// QTest::addColumn and QFETCH need for the data-driven slots below; FocusOf is the same type as
// PageOf, so the PageOf declaration already covers it.
Q_DECLARE_METATYPE(PageOf)
Q_DECLARE_METATYPE(Route)

namespace {

// Walks the tabs by index, so the captions come out in tab order; a page control with no tabs
// gives an empty list.
QStringList TabCaptions(const TFrmMain& window) {
  QStringList captions;
  for (int i = 0; i < window.pageMain->count(); ++i) captions << window.pageMain->tabText(i);
  return captions;
}

// Opens a menu of the menu bar with Alt and its access key, then chooses an
// entry by its access key, as a keyboard user does.
void ChooseFromMenu(TFrmMain& window, Qt::Key menuKey, QMenu* menu, Qt::Key entryKey) {
  // The menu opens through the event loop rather than during keyClick, so QTRY_VERIFY polls until
  // it is visible and fails the test on timeout; the second poll waits for the menu to close again
  // after the entry key, so the entry's handler has run before the caller checks anything.
  QTest::keyClick(&window, menuKey, Qt::AltModifier);
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, entryKey);
  QTRY_VERIFY(!menu->isVisible());
}

#if defined(_WIN32)
// The window's own handle on the windows platform; none on the offscreen
// platform, whose windows are not native ones.
HWND NativeHandle(TFrmMain& window) {
  // On any other platform winId is not a native window handle, so nullptr is returned; callers
  // either skip the native checks on null or post to a null handle on purpose.
  if (QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
  return reinterpret_cast<HWND>(window.winId());
}
#endif

// The request the home-page links must hand the shell, field for field: the window's id, the verb,
// the program, the home page address and an empty string, then 1. The program entries at 389
// expect a different shape, with a lower-case verb and absent rather than empty fields, and each
// test compares against its own shape.
ShellRequest HomePageRequest(const TFrmMain& window) {
  return {static_cast<std::uintptr_t>(window.winId()), "Open", "IEXPLORE.EXE",
          std::string(feniko::ui::kHomePageAddress),   "",     1};
}

}  // namespace

// The slots use the fixture's window, the frame under test, and shell, whose requests they count
// and read and whose failure string they set to make a request fail.
class MainWindowTest : public WindowTest {
  Q_OBJECT

 private slots:

  void startsOnTheCurrentCalculatorWithFocusInItsBox() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Feniko"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Feniko"));
    QCOMPARE(window->pageMain->currentWidget(), window->tabCalcNew);
    QCOMPARE(QApplication::focusWidget(), window->txtIncomeNew);
    // Six tabs in exactly this order; the next check pins the contact page as the last of them, at
    // index 5.
    QCOMPARE(TabCaptions(*window),
             QStringList({QStringLiteral("计算器(新版)"), QStringLiteral("税率表(新版)"),
                          QStringLiteral("计算器(旧版)"), QStringLiteral("税率表(旧版)"),
                          QStringLiteral("人民币大小写"), QStringLiteral("联系方式")}));
    QCOMPARE(window->pageMain->indexOf(window->tabContact), 5);
    QVERIFY(!window->windowIcon().isNull());
  }

#if defined(_WIN32)
  // On Windows the icon is the one compiled into the program, every image of
  // it; on the windows platform the native window carries the caption and the
  // icon that the taskbar shows.
  void showsTheProgramsIconAndCaptionToWindows() {
    // availableSizes lists every image the icon holds; each of the seven square sizes must be
    // among them, and QVERIFY2 names the missing size.
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    if (HWND handle = NativeHandle(*window)) {
      // A 32-character buffer is ample for the six-letter caption; GetWindowTextW truncates
      // anything longer and always null-terminates, so the comparison still runs.
      wchar_t caption[32] = {};
      GetWindowTextW(handle, caption, 32);
      QCOMPARE(QString::fromWCharArray(caption), QStringLiteral("Feniko"));
      // WM_GETICON with ICON_BIG returns the large icon's handle, which is zero when the native
      // window has none.
      QVERIFY(SendMessageW(handle, WM_GETICON, ICON_BIG, 0) != 0);
    }
  }
#endif

  // The Latin text in the classic window's sans serif, the Chinese in the
  // system's own Simplified Chinese UI font. On Windows both are outline
  // fonts, whichever of them the system has: the bitmap "MS Sans Serif" may
  // not be drawn at all there.
  void asksForTheSystemsFonts() {
    // families() is the font's whole fallback list in order of preference, not the family it
    // resolves to.
    const QStringList families = window->lblTaxNew->font().families();
#if defined(_WIN32)
    QCOMPARE(families, QStringList({QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma"),
                                    QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")}));
    for (QWidget* widget :
         {static_cast<QWidget*>(window->lblTaxNew), static_cast<QWidget*>(window->txtIncomeNew)}) {
      // QFontInfo gives the family actually matched on this system; requiring it to be smoothly
      // scalable rules out a bitmap font whichever entry of the list won.
      const QString resolved = QFontInfo(widget->font()).family();
      qInfo("%s resolves to %s", qPrintable(widget->objectName()), qPrintable(resolved));
      QVERIFY2(QFontDatabase::isSmoothlyScalable(resolved), qPrintable(resolved));
    }
    // The rate tables' body, drawn in Noto Serif CJK where it exists, falls
    // back to a CJK serif (Qt keeps the names in lower case).
    QCOMPARE(QFont::substitutes(QStringLiteral("Noto Serif CJK SC")).value(0),
             QStringLiteral("simsun"));
#else
    // Off Windows only the first two families are pinned, and no substitute may be registered for
    // the serif CJK family.
    QCOMPARE(families.value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(families.value(1), QStringLiteral("Noto Sans CJK SC"));
    QVERIFY(QFont::substitutes(QStringLiteral("Noto Serif CJK SC")).isEmpty());
#endif
  }

  void hasAFixedClientAreaBelowTheMenuBar() {
    QWidget* client = window->centralWidget();
    // The 574-pixel-high client splits into the 29-pixel toolbar at the top and the 545-pixel page
    // control below it, since 29 + 545 = 574.
    QCOMPARE(client->size(), QSize(840, 574));
    QCOMPARE(client->y(), window->menuMain->height());
    QCOMPARE(window->ToolBar1->geometry(), QRect(0, 0, 840, 29));
    QCOMPARE(window->pageMain->geometry(), QRect(0, 29, 840, 545));
    for (QWidget* page : {window->tabCalcNew, window->tabRateNew, window->tabCalcOld,
                          window->tabRateOld, window->tabRMB, window->tabContact}) {
      window->pageMain->setCurrentWidget(page);
      // Each page is 8 pixels narrower and 28 pixels shorter than the 840 by 545 page control; the
      // difference is taken up by the tab row and the frame.
      QCOMPARE(page->size(), QSize(832, 517));
      // Below the tabs and inside the page control's frame.
      const QRect placed(page->mapTo(window->pageMain, QPoint(0, 0)), page->size());
      QVERIFY2(placed.top() > window->pageMain->tabBar()->geometry().bottom(),
               qPrintable(QStringLiteral("page top %1, tabs %2")
                              .arg(placed.top())
                              .arg(window->pageMain->tabBar()->geometry().bottom())));
      // Shrinking the rect by one pixel on every side means the page must not overlap the
      // outermost pixel of the frame.
      QVERIFY(window->pageMain->rect().adjusted(1, 1, -1, -1).contains(placed));
    }
    // Fixed single border: the window cannot be resized, and it has no
    // maximise button but can be minimised.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
  }

  void isCentredOnTheScreen() {
    // availableGeometry leaves out areas such as a taskbar; the two-pixel tolerance allows for
    // rounding when an odd difference in size is halved.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint offset = window->geometry().center() - screenCentre;
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("window centre %1,%2")
                            .arg(window->geometry().center().x())
                            .arg(window->geometry().center().y())));
  }

  void offersTheMenusWithAccessKeys() {
    // Exactly three top-level menus, each with an ampersand access key that ChooseFromMenu reaches
    // with Alt.
    const QList<QAction*> menus = window->menuMain->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("文件(&F)"));
    QCOMPARE(menus[1]->text(), QStringLiteral("工具(&T)"));
    QCOMPARE(menus[2]->text(), QStringLiteral("帮助(&H)"));
    QCOMPARE(window->menuFile->actions(), QList<QAction*>({window->menuFile_Exit}));
    QCOMPARE(window->menuTools->actions(),
             QList<QAction*>({window->menuTools_RMB, window->N9, window->menuTools_Calc,
                              window->menuTools_note}));
    QVERIFY(window->N9->isSeparator());
    QCOMPARE(window->menuHelp->actions(),
             QList<QAction*>({window->menuHelp_Homepage, window->menuHelp_Contact}));
    QCOMPARE(window->menuTools_RMB->text(), QStringLiteral("人民币大小写转换(&R)"));
    QCOMPARE(window->menuTools_Calc->text(), QStringLiteral("计算器(&C)"));
    QCOMPARE(window->menuTools_note->text(), QStringLiteral("记事本(&N)"));
    QCOMPARE(window->menuHelp_Homepage->text(), QStringLiteral("官方网站(&W)"));
    QCOMPARE(window->menuHelp_Contact->text(), QStringLiteral("联系方式(&C)..."));
    QCOMPARE(window->menuFile_Exit->text(), QStringLiteral("退出(&X)"));
    // No action anywhere in the window has a shortcut, so menu entries are reachable only through
    // their access keys.
    for (QAction* entry : window->findChildren<QAction*>()) QVERIFY(entry->shortcut().isEmpty());
  }

  void hasTheCoinButtonWithItsTooltip() {
    // The toolbar holds a single action, and the widget shown for it must be the coin button
    // itself.
    QCOMPARE(window->ToolBar1->actions().size(), 1);
    QCOMPARE(window->ToolBar1->widgetForAction(window->ToolBar1->actions()[0]),
             window->ToolButton2);
    QCOMPARE(window->ToolButton2->toolTip(), QStringLiteral("人民币大小写转换"));
    QVERIFY(!window->ToolButton2->icon().isNull());
    QCOMPARE(window->ToolBar1->iconSize(), QSize(16, 16));
  }

  // Every route to a page ends in the page switch: the page comes to the
  // front, its show event is raised once, and the focus lands as the page's
  // show behaviour or the focus rule puts it.
  void switchesPages_data() {
    // Each row gives the input steps, the page that must end up current, and a function returning
    // the widget that must have focus, or nullptr when focus is not checked, as with anyFocus.
    QTest::addColumn<Route>("route");
    QTest::addColumn<PageOf>("target");
    QTest::addColumn<PageOf>("expectedFocus");

    const PageOf calcNew = [](TFrmMain& w) { return w.tabCalcNew; };
    const PageOf rateNew = [](TFrmMain& w) { return w.tabRateNew; };
    const PageOf calcOld = [](TFrmMain& w) { return w.tabCalcOld; };
    const PageOf rateOld = [](TFrmMain& w) { return w.tabRateOld; };
    const PageOf rmb = [](TFrmMain& w) { return w.tabRMB; };
    const PageOf contact = [](TFrmMain& w) { return w.tabContact; };
    const PageOf anyFocus = [](TFrmMain&) -> QWidget* { return nullptr; };

    QTest::newRow("tab to the previous calculator")
        << Route([](TFrmMain& w) { ClickTab(w, w.tabCalcOld); }) << calcOld
        << PageOf([](TFrmMain& w) -> QWidget* { return w.txtIncome; });
    // For a rate table the expected focus widget is the page itself.
    QTest::newRow("tab to a rate table leaves the focus on the page")
        << Route([](TFrmMain& w) { ClickTab(w, w.tabRateOld); }) << rateOld << rateOld;
    QTest::newRow("rate link of the current calculator")
        << Route([](TFrmMain& w) { Click(w.txtLinkRateNew); }) << rateNew << rateNew;
    QTest::newRow("rate link of the previous calculator") << Route([](TFrmMain& w) {
      ClickTab(w, w.tabCalcOld);
      Click(w.txtLinkRateOld);
    }) << rateOld << rateOld;
    QTest::newRow("toolbar coin button")
        << Route([](TFrmMain& w) { Click(w.ToolButton2); }) << rmb << anyFocus;
    QTest::newRow("Tools menu conversion entry")
        << Route([](TFrmMain& w) { ChooseFromMenu(w, Qt::Key_T, w.menuTools, Qt::Key_R); }) << rmb
        << anyFocus;
    QTest::newRow("Help menu contact entry")
        << Route([](TFrmMain& w) { ChooseFromMenu(w, Qt::Key_H, w.menuHelp, Qt::Key_C); })
        << contact << anyFocus;
    // At start the focus is in txtIncomeNew, so Ctrl+Tab sent there moves from the first page to
    // the second.
    QTest::newRow("Ctrl+Tab to the next page") << Route([](TFrmMain&) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }) << rateNew << rateNew;
    // The detour through a rate table makes the return a real page change, so the calculator's
    // show behaviour runs and puts the focus back in its box.
    QTest::newRow("back to the current calculator from a rate table") << Route([](TFrmMain& w) {
      ClickTab(w, w.tabRateNew);
      ClickTab(w, w.tabCalcNew);
    }) << calcNew << PageOf([](TFrmMain& w) -> QWidget* { return w.txtIncomeNew; });
  }

  void switchesPages() {
    QFETCH(Route, route);
    QFETCH(PageOf, target);
    QFETCH(PageOf, expectedFocus);
    // The spy is created before the route runs, so every pageShown raised along the way is
    // recorded; its first argument is the page shown.
    QSignalSpy shown(window.get(), &TFrmMain::pageShown);

    route(*window);

    QWidget* page = target(*window);
    QCOMPARE(window->pageMain->currentWidget(), page);
    QVERIFY(!shown.isEmpty());
    // Two-step routes may show an intermediate page first, for example the previous calculator
    // before its rate link is clicked, so only the last emission must be the target, and the
    // target may appear exactly once.
    QCOMPARE(shown.last().at(0).value<QWidget*>(), page);
    int timesShown = 0;
    for (const QList<QVariant>& event : shown) {
      if (event.at(0).value<QWidget*>() == page) ++timesShown;
    }
    QCOMPARE(timesShown, 1);
    // A null expected focus skips the focus check.
    if (QWidget* focus = expectedFocus(*window)) QCOMPARE(QApplication::focusWidget(), focus);
  }

  void showingTheActivePageChangesNothing() {
    Click(window->ToolButton2);
    QCOMPARE(window->pageMain->currentWidget(), window->tabRMB);
    window->txtIncomeNew->setFocus();  // hidden, so the focus goes nowhere new
    QWidget* focusBefore = QApplication::focusWidget();
    QSignalSpy shown(window.get(), &TFrmMain::pageShown);

    // Three different routes to the page that is already current; none of them may raise pageShown
    // or move the focus.
    Click(window->ToolButton2);
    ChooseFromMenu(*window, Qt::Key_T, window->menuTools, Qt::Key_R);
    ClickTab(*window, window->tabRMB);

    QCOMPARE(shown.size(), 0);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
  }

  void showingTheActiveCalculatorKeepsTheFocusOnItsButton() {
    // Clicking the button gives it focus; clicking the current calculator's tab must not rerun its
    // show behaviour, which would move the focus into the box.
    Click(window->btnCalcNew);
    QCOMPARE(QApplication::focusWidget(), window->btnCalcNew);
    QSignalSpy shown(window.get(), &TFrmMain::pageShown);

    ClickTab(*window, window->tabCalcNew);

    QCOMPARE(shown.size(), 0);
    QCOMPARE(QApplication::focusWidget(), window->btnCalcNew);
  }

  void returningToAPageRunsItsShowBehaviourAgain() {
    // Typing and calculating leaves "5000" in the box; after leaving and returning, the show
    // behaviour must both focus the box and select its whole text.
    Type(window->txtIncomeNew, QStringLiteral("5000"));
    Click(window->btnCalcNew);
    ClickTab(*window, window->tabCalcOld);
    QCOMPARE(QApplication::focusWidget(), window->txtIncome);

    ClickTab(*window, window->tabCalcNew);

    QCOMPARE(QApplication::focusWidget(), window->txtIncomeNew);
    QCOMPARE(window->txtIncomeNew->selectedText(), QStringLiteral("5000"));
  }

  void ctrlTabWrapsBothWays() {
    QSignalSpy shown(window.get(), &TFrmMain::pageShown);
    QList<QWidget*> visited;
    // Six presses from the first page visit pages two to six and then wrap back to the first, each
    // press raising pageShown once, so the spy counts 6.
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      visited << window->pageMain->currentWidget();
    }
    QCOMPARE(visited, QList<QWidget*>({window->tabRateNew, window->tabCalcOld, window->tabRateOld,
                                       window->tabRMB, window->tabContact, window->tabCalcNew}));
    QCOMPARE(shown.size(), 6);
    QCOMPARE(QApplication::focusWidget(), window->txtIncomeNew);

    // Ctrl+Shift+Backtab from the first page wraps backwards to the last, and Ctrl+Tab from there
    // wraps forwards to the first again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->pageMain->currentWidget(), window->tabContact);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->pageMain->currentWidget(), window->tabCalcNew);
  }

  // Every home-page link hands the shell the same request.
  void homePageLinksOpenTheHomePage_data() {
    // One row for each of the five home-page links: the menu entry, and the logo and the slogan on
    // both calculators.
    QTest::addColumn<Route>("route");
    QTest::newRow("Help menu entry")
        << Route([](TFrmMain& w) { ChooseFromMenu(w, Qt::Key_H, w.menuHelp, Qt::Key_W); });
    QTest::newRow("logo, current calculator") << Route([](TFrmMain& w) { Click(w.imgLinkFeniko); });
    QTest::newRow("slogan, current calculator")
        << Route([](TFrmMain& w) { Click(w.txtLinkFeniko); });
    QTest::newRow("logo, previous calculator") << Route([](TFrmMain& w) {
      ClickTab(w, w.tabCalcOld);
      Click(w.Image2);
    });
    QTest::newRow("slogan, previous calculator") << Route([](TFrmMain& w) {
      ClickTab(w, w.tabCalcOld);
      Click(w.StaticText7);
    });
  }

  void homePageLinksOpenTheHomePage() {
    QFETCH(Route, route);
    route(*window);
    // Each link must produce exactly one request, equal to HomePageRequest's.
    QCOMPARE(shell->requests.size(), std::size_t{1});
    QVERIFY(shell->requests[0] == HomePageRequest(*window));
  }

  void programEntriesStartACopyEachTime_data() {
    QTest::addColumn<Qt::Key>("entryKey");
    QTest::addColumn<QString>("program");
    QTest::newRow("Calculator") << Qt::Key_C << QStringLiteral("calc.exe");
    QTest::newRow("Notepad") << Qt::Key_N << QStringLiteral("notepad.exe");
  }

  void programEntriesStartACopyEachTime() {
    QFETCH(Qt::Key, entryKey);
    QFETCH(QString, program);
    ChooseFromMenu(*window, Qt::Key_T, window->menuTools, entryKey);
    // The entry is chosen twice, and each choice must produce its own identical request, so the
    // window starts a new copy every time.
    ChooseFromMenu(*window, Qt::Key_T, window->menuTools, entryKey);
    const ShellRequest expected{static_cast<std::uintptr_t>(window->winId()),
                                "open",
                                program.toStdString(),
                                std::nullopt,
                                std::nullopt,
                                1};
    QCOMPARE(shell->requests.size(), std::size_t{2});
    QVERIFY(shell->requests[0] == expected);
    QVERIFY(shell->requests[1] == expected);
  }

  void aHomePageThatCannotOpenShowsNothing() {
    // Setting failure makes the shell request fail; for the home page that failure is silent, with
    // no message box and the typed text untouched.
    shell->failure = "no browser";
    MessageBoxCatcher catcher;
    Type(window->txtIncomeNew, QStringLiteral("42"));
    Click(window->imgLinkFeniko);
    // Flushes queued events so that a message box shown later through the event loop would still
    // be caught before the checks.
    QApplication::processEvents();
    QCOMPARE(shell->requests.size(), std::size_t{1});
    QVERIFY(catcher.Seen().empty());
    QCOMPARE(window->txtIncomeNew->text(), QStringLiteral("42"));
  }

  void aFailingHandlerShowsTheGeneralErrorDisplayAndTheWindowGoesOn() {
    // When a handler fails, the general error display shows one modal critical box titled like the
    // window, with the failure text followed by a full stop and a single OK button.
    shell->failure = "No calculator found";
    MessageBoxCatcher catcher;
    ChooseFromMenu(*window, Qt::Key_T, window->menuTools, Qt::Key_C);

    QCOMPARE(catcher.Seen().size(), std::size_t{1});
    const SeenMessageBox& box = catcher.Seen()[0];
    QCOMPARE(box.title, QStringLiteral("Feniko"));
    QCOMPARE(box.text, QStringLiteral("No calculator found."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList({QStringLiteral("OK")}));
    QVERIFY(box.modal);

    // Still running: the calculator page works as before.
    Type(window->txtIncomeNew, QStringLiteral("5000"));
    // The same calculation as before still works after the error, so the failure did not leave the
    // window unusable.
    Click(window->btnCalcNew);
    QCOMPARE(window->lblTaxNew->text(), QStringLiteral("应纳税额：45 元"));
  }

  // The separator is set to "," and the announcement must bring back the
  // "." of the C locale the tests run under; a message that announces
  // nothing must leave the "," in place.
  void rereadsTheDecimalSeparatorWhenTheSystemAnnouncesAChange_data() {
    QTest::addColumn<Route>("announce");
    QTest::addColumn<QString>("expected");
#if defined(_WIN32)
    // Windows announces it in native messages to the window. The system
    // sends WM_SETTINGCHANGE (it cannot be posted), which needs the window's
    // native handle of the windows platform; Explorer's TaskbarCreated is
    // posted, and on the offscreen platform, whose windows are not native
    // ones, it goes to the thread's queue, which passes the same filter.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    // post builds a route that posts a message to the native handle; on the offscreen platform
    // that handle is null, so PostMessageW puts it on the thread's queue, and processEvents
    // delivers it before the check.
    const auto post = [](UINT message) {
      return Route([message](TFrmMain& w) {
        QVERIFY(PostMessageW(NativeHandle(w), message, 0, 0));
        QCoreApplication::processEvents();
      });
    };
    QTest::newRow("TaskbarCreated posted") << post(taskbarCreated) << QStringLiteral(".");
    // WM_NULL announces nothing, so the "," set by the test must remain.
    QTest::newRow("another message posted") << post(WM_NULL) << QStringLiteral(",");
    // This row is added only on the windows platform, where a native handle exists; SendMessageW
    // delivers synchronously, so the route needs no processEvents.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
      QTest::newRow("WM_SETTINGCHANGE sent") << Route([](TFrmMain& w) {
        SendMessageW(NativeHandle(w), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
      }) << QStringLiteral(".");
    }
#else
    // Elsewhere the announcement is a LocaleChange event, sent synchronously either to the
    // application or to the window, and both must restore ".".
    const auto send = [](bool toTheApplication) {
      return Route([toTheApplication](TFrmMain& w) {
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(toTheApplication ? static_cast<QObject*>(qApp) : &w, &change);
      });
    };
    QTest::newRow("announced to the application") << send(true) << QStringLiteral(".");
    QTest::newRow("announced to the window") << send(false) << QStringLiteral(".");
#endif
  }

  void rereadsTheDecimalSeparatorWhenTheSystemAnnouncesAChange() {
    QFETCH(Route, announce);
    QFETCH(QString, expected);
    // Constructed before the separator is changed, and held until the end of the test.
    const feniko::SavedDecimalSeparator saved;
    feniko::SetDecimalSeparator(",");
    announce(*window);
    // DecimalSeparator's result is copied into a std::string before it is turned into a QString
    // for the comparison.
    QCOMPARE(QString::fromStdString(std::string(feniko::DecimalSeparator())), expected);
  }

  void exitEndsTheApplicationAtOnce() {
    Type(window->txtIncomeNew, QStringLiteral("5000"));
    Click(window->btnCalcNew);
    MessageBoxCatcher catcher;
    // A zero-delay timer fires only once exec has started the event loop, so the menu is driven
    // from inside it; Exit must then end exec with code 0 without showing any message box, even
    // with a calculation on screen.
    QTimer::singleShot(0, window.get(),
                       [this] { ChooseFromMenu(*window, Qt::Key_F, window->menuFile, Qt::Key_X); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(catcher.Seen().empty());
  }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot; the moc
// include is needed because this Q_OBJECT class is defined in the source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
