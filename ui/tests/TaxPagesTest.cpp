// The two calculator pages as a user sees them: what each typed income shows,
// in which colour, where the focus and the selection are left; Reset; Enter
// acting on its release; the income box's limit and selection.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "UiTestSupport.h"
#include "numtext/DecimalSeparator.h"
#include "pages/ScheduleTexts.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/StaticText.h"
#include "ui/widgets/UiFont.h"
#include "ui/widgets/WhitePanel.h"

using feniko::ui::EditBox;
using feniko::ui::StaticText;
using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

namespace {

// One calculator page seen through its controls.
struct Page {
  // The page's tab in pageMain. It is clicked to show the page and searched for its focusable
  // children.
  QWidget* tab;
  EditBox* income;
  QPushButton* calculate;
  QPushButton* reset;
  StaticText* message;
  // The six result labels in the order of ResultLines: income, taxable income, rate, deduction,
  // tax, income after tax.
  QList<StaticText*> lines;
};

// Controls of tabCalcNew. In the data rows this page's tax-free limit is 3500.
Page CurrentPage(TFrmMain& w) {
  return {w.tabCalcNew,
          w.txtIncomeNew,
          w.btnCalcNew,
          w.btnResetNew,
          w.txtCalcMsgNew,
          {w.lblIncomeNew, w.lblTaxableIncomeNew, w.lblRateNew, w.lblDeductNew, w.lblTaxNew,
           w.lblIncomeAfterTaxNew}};
}

// Controls of tabCalcOld. In the data rows this page's tax-free limit is 2000, so 3500 is taxed
// there.
Page PreviousPage(TFrmMain& w) {
  return {w.tabCalcOld,
          w.txtIncome,
          w.btnCalc,
          w.btnReset,
          w.lblWarning,
          {w.lblIncome, w.lblTaxableIncome, w.lblRate, w.lblDeduct, w.lblTax, w.lblIncomeAfterTax}};
}

// What each page shows before any calculation and after Reset. These texts have no space before
// the unit, unlike ResultLines, so a calculated line can never match a zero line by chance.
const QStringList kZeroLines{
    QStringLiteral("收入金额：0.00元"), QStringLiteral("应纳税所得额：0.00元"),
    QStringLiteral("适用税率：0%"),     QStringLiteral("速算扣除数：0.00元"),
    QStringLiteral("应纳税额：0.00元"), QStringLiteral("税后收入：0.00元")};

// The colours of the window's layout, in RGB as the layout states them, not
// through the code's constants, so that a wrong constant shows.
const QColor kLayoutMaroon(128, 0, 0), kLayoutGrey(128, 128, 128), kLayoutRed(255, 0, 0),
    kLayoutBlue(0, 0, 255);

// Red message for input that is not an amount. Both pages use it.
const QString kInvalid = QStringLiteral("请输入有效的金额");
// Blue message for incomes up to the current page's limit, including zero and negative incomes.
const QString kTaxFreeCurrent = QStringLiteral("收入金额小于等于3500元，不必纳税!");
// The previous page's tax-free message. Its Reset keeps this message, as resetClearsThePage
// expects.
const QString kTaxFreePrevious = QStringLiteral("收入金额小于等于2000元，不必纳税!");

// A row for each calculator page: "previous" tells which.
void AddPageRows() {
  // Shared by the data functions that only need to run once per page.
  QTest::addColumn<bool>("previous");
  QTest::newRow("current") << false;
  QTest::newRow("previous") << true;
}

// Reads the six label texts in breakdown order so a whole page can be compared with one QCOMPARE.
QStringList Lines(const Page& page) {
  QStringList texts;
  for (StaticText* line : page.lines) texts << line->text();
  return texts;
}

// Builds the expected lines from plain number strings, each with a space before the unit. The
// rate's % sign follows the number directly.
QStringList ResultLines(const QString& income, const QString& taxable, const QString& rate,
                        const QString& deduct, const QString& tax, const QString& afterTax) {
  return {QStringLiteral("收入金额：%1 元").arg(income),
          QStringLiteral("应纳税所得额：%1 元").arg(taxable),
          QStringLiteral("适用税率：%1%").arg(rate),
          QStringLiteral("速算扣除数：%1 元").arg(deduct),
          QStringLiteral("应纳税额：%1 元").arg(tax),
          QStringLiteral("税后收入：%1 元").arg(afterTax)};
}

// How a calculation is started. The focus ends on the button after a click and stays in the box
// after Enter.
enum class Trigger { Button, Enter };
// None means the test does not check the message colour for that row.
enum class Colour { None, Red, Blue };

}  // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Colour)

class TaxPagesTest : public WindowTest {
  Q_OBJECT

 private slots:
  // The separator is set before WindowTest::init builds the window, so the page reads and writes
  // numbers with the point that every expected text here uses.
  void init() {
    feniko::SetDecimalSeparator(".");
    WindowTest::init();
  }

  // Both pages start with an empty box and message, zero lines, and a message label that has
  // shrunk to 4x4.
  void startsBlank() {
    for (const Page& page : {CurrentPage(*window), PreviousPage(*window)}) {
      QCOMPARE(page.income->text(), QString());
      QCOMPARE(page.message->text(), QString());
      QCOMPARE(page.message->size(), QSize(4, 4));
      QCOMPARE(Lines(page), kZeroLines);
    }
  }

  // An empty lines entry means that line is not checked. textSelected says whether the typed text
  // must be left selected.
  void calculates_data() {
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QStringList>("lines");  // an empty entry is not looked at
    QTest::addColumn<bool>("textSelected");

    // An alias that only shortens the rows.
    const auto result = ResultLines;
    // An empty box gives nothing to select, so textSelected is false. A box of spaces is refused
    // and its spaces are left selected.
    QTest::newRow("current, empty box, button")
        << false << QString() << Trigger::Button << kInvalid << Colour::Red << kZeroLines << false;
    QTest::newRow("current, spaces only, button")
        << false << QStringLiteral("   ") << Trigger::Button << kInvalid << Colour::Red
        << kZeroLines << true;
    QTest::newRow("previous, empty box, button")
        << true << QString() << Trigger::Button << kInvalid << Colour::Red << kZeroLines << false;
    QTest::newRow("previous, spaces only, button")
        << true << QStringLiteral("  ") << Trigger::Button << kInvalid << Colour::Red << kZeroLines
        << true;
    QTest::newRow("current, abc, Enter") << false << QStringLiteral("abc") << Trigger::Enter
                                         << kInvalid << Colour::Red << kZeroLines << true;
    QTest::newRow("previous, abc, Enter") << true << QStringLiteral("abc") << Trigger::Enter
                                          << kInvalid << Colour::Red << kZeroLines << true;
    // 1e400 is too large for a double, so it counts as invalid, not as a huge income.
    QTest::newRow("current, beyond the double range")
        << false << QStringLiteral("1e400") << Trigger::Button << kInvalid << Colour::Red
        << kZeroLines << true;
    // The limit itself is tax-free, and a button click leaves no selection.
    QTest::newRow("current, threshold") << false << QStringLiteral("3500") << Trigger::Button
                                        << kTaxFreeCurrent << Colour::Blue << kZeroLines << false;
    // 3500.004 is normalised to the limit and so shows the tax-free message.
    QTest::newRow("current, normalised to the threshold")
        << false << QStringLiteral("3500.004") << Trigger::Button << kTaxFreeCurrent << Colour::Blue
        << kZeroLines << false;
    QTest::newRow("current, zero") << false << QStringLiteral("0") << Trigger::Button
                                   << kTaxFreeCurrent << Colour::Blue << kZeroLines << false;
    // A negative income gets the tax-free message, not the invalid one.
    QTest::newRow("current, negative") << false << QStringLiteral("-100") << Trigger::Button
                                       << kTaxFreeCurrent << Colour::Blue << kZeroLines << false;
    QTest::newRow("previous, threshold") << true << QStringLiteral("2000") << Trigger::Button
                                         << kTaxFreePrevious << Colour::Blue << kZeroLines << false;
    // 3500 - 2000 = 1500 taxable at 10%, that is 150, minus a deduction of 25 gives 125, and 3500
    // - 125 = 3375.
    QTest::newRow("previous, 3500 is taxed there")
        << true << QStringLiteral("3500") << Trigger::Button << QString() << Colour::None
        << result("3500", "1500", "10", "25", "125", "3375") << false;
    // 5000 - 3500 = 1500 taxable at 3% with no deduction gives 45, so 4955 remains.
    QTest::newRow("current, 5000, Enter")
        << false << QStringLiteral("5000") << Trigger::Enter << QString() << Colour::None
        << result("5000", "1500", "3", "0", "45", "4955") << true;
    // Only the tax line is checked. It shows the computed double at full precision, not rounded to
    // cents.
    QTest::newRow("current, 5000.02 shows the tax unrounded")
        << false << QStringLiteral("5000.02") << Trigger::Button << QString() << Colour::None
        << QStringList({QString(), QString(), QString(), QString(),
                        QStringLiteral("应纳税额：45.0020000000001 元"), QString()})
        << false;
    // Only the income line is checked. It shows 5000.1 as normalised, with no trailing zero.
    QTest::newRow("current, 5000.1 shows the normalised income")
        << false << QStringLiteral("5000.1") << Trigger::Button << QString() << Colour::None
        << QStringList({QStringLiteral("收入金额：5000.1 元"), QString(), QString(), QString(),
                        QString(), QString()})
        << false;
    // Exponent input is accepted. 100000 - 3500 = 96500, and 96500 × 45% = 43425, minus 13505
    // gives 29920, leaving 70080.
    QTest::newRow("current, exponent form")
        << false << QStringLiteral("1e5") << Trigger::Enter << QString() << Colour::None
        << result("100000", "96500", "45", "13505", "29920", "70080") << true;
    // Ten nines fill the box. 9999996499 × 45% = 4499998424.55, minus 13505 gives 4499984919.55.
    QTest::newRow("current, longest plain number")
        << false << QStringLiteral("9999999999") << Trigger::Button << QString() << Colour::None
        << result("9999999999", "9999996499", "45", "13505", "4499984919.55", "5500015079.45")
        << false;
    // 9999999999 - 2000 = 9999997999, and × 45% = 4499999099.55, minus 15375 gives 4499983724.55.
    QTest::newRow("previous, longest plain number")
        << true << QStringLiteral("9999999999") << Trigger::Enter << QString() << Colour::None
        << result("9999999999", "9999997999", "45", "15375", "4499983724.55", "5500016274.45")
        << true;
  }

  // Runs one row on its page and checks the message, its colour when given, every non-empty
  // expected line, where the focus ended and what is selected.
  void calculates() {
    QFETCH(bool, previous);
    QFETCH(QString, typed);
    QFETCH(Trigger, trigger);
    QFETCH(QString, message);
    QFETCH(Colour, colour);
    QFETCH(QStringList, lines);
    QFETCH(bool, textSelected);
    const Page page = previous ? PreviousPage(*window) : CurrentPage(*window);
    ClickTab(*window, page.tab);
    Type(page.income, typed);

    if (trigger == Trigger::Button) {
      Click(page.calculate);
      QCOMPARE(QApplication::focusWidget(), page.calculate);
    } else {
      QTest::keyClick(page.income, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), page.income);
    }

    QCOMPARE(page.message->text(), message);
    // Colours are compared as rgba, so a difference in alpha would also fail.
    if (colour != Colour::None) {
      QCOMPARE(page.message->TextColour().rgba(),
               (colour == Colour::Red ? kLayoutRed : kLayoutBlue).rgba());
    }
    const QStringList shown = Lines(page);
    for (int i = 0; i < lines.size(); ++i) {
      if (!lines[i].isEmpty()) QCOMPARE(shown[i], lines[i]);
    }
    QCOMPARE(page.income->text(), typed);  // the normalised amount is not written back
    QCOMPARE(page.income->selectedText(), textSelected ? typed : QString());
  }

  // The colour follows each new message: blue, then red, then blue. A taxed result empties the
  // message and the label shrinks back to 4x4.
  void theMessageColourFollowsTheLastMessage() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("100"));
    QTest::keyClick(page.income, Qt::Key_Return);
    QCOMPARE(page.message->TextColour().rgba(), kLayoutBlue.rgba());
    Type(page.income, QStringLiteral("x"));  // replaces the selected text
    QTest::keyClick(page.income, Qt::Key_Return);
    QCOMPARE(page.message->text(), kInvalid);
    QCOMPARE(page.message->TextColour().rgba(), kLayoutRed.rgba());
    Type(page.income, QStringLiteral("3000"));
    QTest::keyClick(page.income, Qt::Key_Return);
    QCOMPARE(page.message->text(), kTaxFreeCurrent);
    QCOMPARE(page.message->TextColour().rgba(), kLayoutBlue.rgba());
    Type(page.income, QStringLiteral("5000"));
    QTest::keyClick(page.income, Qt::Key_Return);
    QCOMPARE(page.message->text(), QString());
    QCOMPARE(page.message->size(), QSize(4, 4));
  }

  // A second click recomputes the same lines. The last check makes sure the first click changed
  // the page at all.
  void calculatingTwiceShowsTheSameLines() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("12345.67"));
    Click(page.calculate);
    const QStringList first = Lines(page);
    Click(page.calculate);
    QCOMPARE(Lines(page), first);
    QVERIFY(first != kZeroLines);
  }

  // 1999 is under both limits, so each page shows its tax-free message before Reset. Only the
  // current page clears that message.
  void resetClearsThePage_data() {
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QString>("messageAfterReset");
    QTest::newRow("current page clears its message") << false << QString();
    QTest::newRow("previous page keeps its message") << true << kTaxFreePrevious;
  }

  // The second round calculates a taxed income and resets again, so Reset is shown to restore the
  // zero lines after a real result too.
  void resetClearsThePage() {
    QFETCH(bool, previous);
    QFETCH(QString, messageAfterReset);
    const Page page = previous ? PreviousPage(*window) : CurrentPage(*window);
    ClickTab(*window, page.tab);
    Type(page.income, QStringLiteral("1999"));
    Click(page.calculate);
    QVERIFY(!page.message->text().isEmpty());

    Click(page.reset);

    QCOMPARE(page.income->text(), QString());
    QCOMPARE(page.message->text(), messageAfterReset);
    QCOMPARE(Lines(page), kZeroLines);
    QCOMPARE(QApplication::focusWidget(), page.income);

    Type(page.income, QStringLiteral("8000"));
    Click(page.calculate);
    Click(page.reset);
    QCOMPARE(Lines(page), kZeroLines);
  }

  // Enter variants, including Ctrl with keypad Enter on the previous page.
  void enterActsOnItsRelease_data() {
    QTest::addColumn<bool>("previous");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("current, main Enter")
        << false << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("current, keypad Enter")
        << false << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("current, Shift+Enter")
        << false << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("previous, Ctrl+keypad Enter")
        << true << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
  }

  // Neither the first press nor the auto-repeated pairs calculate. Only the final release does,
  // and it leaves the focus and a full selection in the box.
  void enterActsOnItsRelease() {
    QFETCH(bool, previous);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const Page page = previous ? PreviousPage(*window) : CurrentPage(*window);
    ClickTab(*window, page.tab);
    Type(page.income, QStringLiteral("6000"));

    Press(page.income, key, modifiers);
    QCOMPARE(Lines(page), kZeroLines);
    // A held key repeats as releases and presses marked as repetition.
    for (int i = 0; i < 3; ++i) {
      Release(page.income, key, modifiers, true);
      Press(page.income, key, modifiers, true);
    }
    QCOMPARE(Lines(page), kZeroLines);
    Release(page.income, key, modifiers);

    QVERIFY(Lines(page) != kZeroLines);
    QCOMPARE(QApplication::focusWidget(), page.income);
    QCOMPARE(page.income->selectedText(), QStringLiteral("6000"));
  }

  // An Enter pressed in another window (here a message box, which the press
  // closes) whose release lands in the income box calculates nothing there.
  void anEnterPressedElsewhereDoesNotCalculate() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("6000"));
    {
      // The catcher closes the box with an Enter press only, so that key's release is still to
      // come.
      MessageBoxCatcher catcher(MessageBoxCatcher::Close::EnterPress);
      // information() runs its own event loop until the catcher closes the box, then returns.
      QMessageBox::information(window.get(), QStringLiteral("Feniko"), QStringLiteral("OK?"));
      QCOMPARE(catcher.Seen().size(), std::size_t{1});
    }
    // The main window is made active again so the pending release reaches the income box.
    ReactivateWindow(*window);
    QCOMPARE(QApplication::focusWidget(), page.income);
    // The release of an Enter that was pressed elsewhere is ignored.
    ReleaseKey(Qt::Key_Return);
    QCOMPARE(Lines(page), kZeroLines);

    // A full press and release in the box still calculates.
    PressKey(Qt::Key_Return);
    ReleaseKey(Qt::Key_Return);
    QVERIFY(Lines(page) != kZeroLines);
  }

  // Space, Backspace and Escape change no line and show no message.
  void otherKeysDoNotCalculate() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("6000"));
    QTest::keyClick(page.income, Qt::Key_Space);
    QTest::keyClick(page.income, Qt::Key_Backspace);
    QTest::keyClick(page.income, Qt::Key_Escape);
    QCOMPARE(Lines(page), kZeroLines);
    QCOMPARE(page.message->text(), QString());
  }

  // Typing stops at ten characters. A paste that would make 8 + 3 = 11 is refused whole, while 8 +
  // 2 = 10 fits exactly.
  void theIncomeBoxTakesAtMostTenCharacters() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("99999999999"));
    QCOMPARE(page.income->text(), QStringLiteral("9999999999"));

    page.income->clear();
    Type(page.income, QStringLiteral("12345678"));
    QApplication::clipboard()->setText(QStringLiteral("123"));
    QTest::keyClick(page.income, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(page.income->text(), QStringLiteral("12345678"));
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(page.income, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(page.income->text(), QStringLiteral("1234567812"));
  }

  // A valid result leaves no selection. Entering the box by Shift+Tab selects all, but a mouse
  // click does not.
  void theIncomeBoxSelectsAllUnlessClicked() {
    const Page page = PreviousPage(*window);
    ClickTab(*window, page.tab);
    Type(page.income, QStringLiteral("2500"));
    Click(page.calculate);
    QCOMPARE(page.income->selectedText(), QString());

    QTest::keyClick(page.calculate, Qt::Key_Backtab, Qt::ShiftModifier);  // back into the box
    QCOMPARE(QApplication::focusWidget(), page.income);
    QCOMPARE(page.income->selectedText(), QStringLiteral("2500"));

    Click(page.calculate);
    Click(page.income);
    QCOMPARE(QApplication::focusWidget(), page.income);
    QCOMPARE(page.income->selectedText(), QString());
  }

  // While the box lacks the focus its palette paints the selection in the base colour, which hides
  // it. It shows again once the focus returns.
  void aSelectionShowsOnlyWhileTheBoxHasTheFocus() {
    const Page page = CurrentPage(*window);
    Type(page.income, QStringLiteral("abc"));
    Click(page.calculate);  // invalid: selects the text without moving the focus
    QCOMPARE(page.income->selectedText(), QStringLiteral("abc"));
    const QPalette unfocused = page.income->palette();
    QCOMPARE(unfocused.color(QPalette::Highlight), unfocused.color(QPalette::Base));

    QTest::keyClick(page.calculate, Qt::Key_Backtab, Qt::ShiftModifier);
    const QPalette focused = page.income->palette();
    QVERIFY(focused.color(QPalette::Highlight) != focused.color(QPalette::Base));
    QCOMPARE(page.income->selectedText(), QStringLiteral("abc"));
  }

  void onlyTheBoxAndTheButtonsTakeTheFocusInThatOrder_data() {
    AddPageRows();
  }

  // findChildren searches the whole tab. Only three controls may take the focus, and Tab and
  // Shift+Tab must go box, Calculate, Reset and back.
  void onlyTheBoxAndTheButtonsTakeTheFocusInThatOrder() {
    QFETCH(bool, previous);
    const Page page = previous ? PreviousPage(*window) : CurrentPage(*window);
    QList<QWidget*> focusable;
    for (QWidget* control : page.tab->findChildren<QWidget*>()) {
      if (control->focusPolicy() != Qt::NoFocus) focusable << control;
    }
    QCOMPARE(focusable.size(), 3);
    QVERIFY(focusable.contains(page.income));
    ClickTab(*window, page.tab);
    QCOMPARE(QApplication::focusWidget(), page.income);
    QTest::keyClick(page.income, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.calculate);
    QTest::keyClick(page.calculate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.reset);
    QTest::keyClick(page.reset, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(page.calculate, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), page.income);
  }

  // The look that tells the pages' parts apart: fonts, colours and places.
  // The places, the character heights and the colours are the window's fixed
  // layout, stated as the layout gives them; the notes and formulas are the
  // engine's texts for each schedule. Every text fits its label.
  void showsTheTextsInTheirFontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");  // invalid: the window text colour
    // An invalid colour stands for the palette's window text colour, which the test method
    // substitutes.
    const QColor plain;
    // One set of rows for each schedule. The labels' places, sizes and colours are the same on
    // both pages, and only the object names and the engine texts differ.
    for (const auto& [schedule, title, caption, note, formula, link, slogan] :
         {std::tuple{feniko::Schedule::Current, "StaticText19", "StaticText20", "StaticText24",
                     "StaticText31", "txtLinkRateNew", "txtLinkFeniko"},
          std::tuple{feniko::Schedule::Previous, "StaticText4", "StaticText6", "StaticText13",
                     "StaticText10", "txtLinkRateOld", "StaticText7"}}) {
      // The "%s" row name is the label's object name, so a failure names the label.
      QTest::addRow("%s", title) << title << QStringLiteral("工资、薪金所得") << QPoint(80, 44)
                                 << 19 << true << kLayoutMaroon;
      QTest::addRow("%s", caption)
          << caption << QStringLiteral("收入金额：") << QPoint(80, 88) << 11 << true << plain;
      QTest::addRow("%s", note) << note << QString::fromStdString(feniko::ThresholdNote(schedule))
                                << QPoint(80, 140) << 11 << false << kLayoutGrey;
      QTest::addRow("%s", formula)
          << formula << QString::fromStdString(feniko::TaxableIncomeFormula(schedule))
          << QPoint(30, 39) << 11 << false << plain;
      QTest::addRow("%s", link) << link << QStringLiteral("查看税率表") << QPoint(440, 312) << 15
                                << false << kLayoutBlue;
      QTest::addRow("%s", slogan) << slogan << QStringLiteral("Feniko - 我的个人所得税专家！")
                                  << QPoint(590, 89) << 11 << false << plain;
    }
    // Labels found on only one of the pages, with their starting texts.
    QTest::newRow("lblTaxNew") << "lblTaxNew" << QStringLiteral("应纳税额：0.00元")
                               << QPoint(30, 181) << 11 << true << kLayoutRed;
    QTest::newRow("lblIncomeAfterTax") << "lblIncomeAfterTax" << QStringLiteral("税后收入：0.00元")
                                       << QPoint(30, 207) << 11 << true << kLayoutRed;
    QTest::newRow("lblDeduct") << "lblDeduct" << QStringLiteral("速算扣除数：0.00元")
                               << QPoint(30, 137) << 11 << false << plain;
  }

  // Each label is looked up by object name. Its text, place, pixel size, weight and colour must
  // match, and its width must hold the whole text advance so nothing is clipped.
  void showsTheTextsInTheirFontsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    auto* label = window->findChild<StaticText*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->TextColour().rgba(),
             (colour.isValid() ? colour : window->palette().color(QPalette::WindowText)).rgba());
    QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text));
  }

  // After the longest result the box can give, every line shows its whole
  // text inside its group box, and the lines read from top to bottom in the
  // order of the breakdown.
  void resultLinesShowWholeAndInOrder_data() {
    AddPageRows();
  }

  // The largest income gives the longest lines. Each line must share the first line's parent,
  // start below the one before, be wide enough for its text and fit inside the box.
  void resultLinesShowWholeAndInOrder() {
    QFETCH(bool, previous);
    const Page page = previous ? PreviousPage(*window) : CurrentPage(*window);
    ClickTab(*window, page.tab);
    Type(page.income, QStringLiteral("9999999999"));
    Click(page.calculate);
    QVERIFY(Lines(page) != kZeroLines);
    const QWidget* box = page.lines.front()->parentWidget();
    int above = -1;
    for (const StaticText* line : page.lines) {
      QVERIFY2(line->parentWidget() == box, qPrintable(line->objectName()));
      QVERIFY2(line->y() > above, qPrintable(line->objectName()));
      // Records the previous label's last pixel row, so the next label must start strictly below
      // it and no two lines overlap.
      above = line->y() + line->height() - 1;
      QVERIFY2(line->width() >= QFontMetrics(line->font()).horizontalAdvance(line->text()),
               qPrintable(line->text()));
      QVERIFY2(line->x() + line->width() <= box->width(), qPrintable(line->text()));
      QVERIFY2(line->y() + line->height() <= box->height(), qPrintable(line->text()));
    }
  }

  // The current page's panel is raised and its group boxes etched, while the previous page's are
  // flat.
  void thePreviousPageIsFlatAndTheCurrentOneThreeDimensional() {
    using feniko::ui::GroupBox;
    using feniko::ui::WhitePanel;
    QCOMPARE(window->Panel5->EdgeStyle(), WhitePanel::Edge::Raised);
    QCOMPARE(window->GroupBox8->EdgeStyle(), GroupBox::Edge::Etched);
    QCOMPARE(window->GroupBox9->EdgeStyle(), GroupBox::Edge::Etched);
    QCOMPARE(window->Panel4->EdgeStyle(), WhitePanel::Edge::Flat);
    QCOMPARE(window->GroupBox2->EdgeStyle(), GroupBox::Edge::Flat);
    QCOMPARE(window->GroupBox1->EdgeStyle(), GroupBox::Edge::Flat);
    QCOMPARE(window->GroupBox1->width(), 337);
    QCOMPARE(window->GroupBox8->Caption(), QStringLiteral("详细计算结果："));
    QCOMPARE(window->GroupBox9->Caption(), QStringLiteral("计算公式："));
  }

  // Changes on one page must not reach the other. The previous page's invalid input leaves the
  // current page's result and empty message as they were.
  void thePagesAreIndependent() {
    const Page current = CurrentPage(*window);
    const Page previous = PreviousPage(*window);
    Type(current.income, QStringLiteral("5000"));
    Click(current.calculate);
    ClickTab(*window, previous.tab);
    Type(previous.income, QStringLiteral("abc"));
    Click(previous.calculate);
    ClickTab(*window, current.tab);
    // The tax on 5000 is 45, as in the calculates row for that income.
    QCOMPARE(current.lines[4]->text(), QStringLiteral("应纳税额：45 元"));
    QCOMPARE(current.message->text(), QString());
    QCOMPARE(previous.message->text(), kInvalid);
  }
};

QTEST_MAIN(TaxPagesTest)
#include "TaxPagesTest.moc"
