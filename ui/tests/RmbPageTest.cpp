// The amount conversion page, driven through its real controls: typing,
// Enter, the buttons, the clipboard and the message boxes.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "UiTestSupport.h"
#include "convert/UConvert.h"
#include "pages/ErrorDisplay.h"
#include "ui/UMain.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/StaticText.h"
#include "ui/widgets/UiFont.h"

using feniko::ui::TFrmMain;
using namespace feniko::ui::testing;

namespace {

// Text the page writes into txtRMBMsg when it cannot read the amount at all. The tests compare
// against it to tell this inline refusal apart from the modal error display, which leaves
// txtRMBMsg empty.
const QString kInvalidAmount = QStringLiteral("请检查输入的小写金额是否有效。");
// Expected result for 105.30. Most tests convert this amount first as a baseline, so a later step
// can be seen either to keep this result or to clear it.
const QString k105_30 = QStringLiteral("壹佰零伍元叁角");

// Uses the view's explicit size, so the text needs no terminating null. It turns the std::string
// error text into the QString the failure rows compare against.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What an input method hands over when a Chinese character is typed.
void Commit(QWidget* box, const QString& text) {
  // Only a commit string is set, with no preedit text, so the box takes the text as finished
  // input. The event goes straight to the widget, not through QTest's key simulation.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

// The three routes back to the amount page that pageShownAgainFocusesTheAmount tries after it has
// left the page.
enum class Way { Tab, Menu, ToolBar };
// State of the result box when Copy is clicked: never filled, filled by a conversion, or a
// conversion then changed by hand.
enum class ResultBox { Empty, Converted, EditedByHand };

}  // namespace

// QFETCH needs a metatype for every column type, so these registrations let the enums be columns
// of the data tables.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(ResultBox)

class RmbPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void enterConvertsAndKeepsTheAmountSelected_data();
  void enterConvertsAndKeepsTheAmountSelected();
  void heldEnterConvertsOnceOnRelease();
  void enterThatClosesTheErrorBoxDoesNotBringItBack();
  void menuEntryChosenWithEnterDoesNotConvert();
  void zeroAmountEmptiesTheResult_data();
  void zeroAmountEmptiesTheResult();
  void unusableAmountShowsTheMessageAndKeepsTheResult_data();
  void unusableAmountShowsTheMessageAndKeepsTheResult();
  void converterFailureReachesTheGeneralErrorDisplay_data();
  void converterFailureReachesTheGeneralErrorDisplay();
  void clickOnConvertLeavesTheFocusOnTheButton();
  void enterInTheResultBoxOnlyEdits();
  void copyReplacesTheClipboardWithThePlainText_data();
  void copyReplacesTheClipboardWithThePlainText();
  void clearEmptiesThePage();
  void pageShownAgainFocusesTheAmount_data();
  void pageShownAgainFocusesTheAmount();
  void tabOrderRunsThroughThePage();
  void boxesTakeLongTextsAndRefuseHugePastes();

 private:
  // Replaces the amount box's text as a user would and presses Enter.
  void ConvertWithEnter(const QString& amount);

  // init empties the recorded requests and resets the injected failure before each window is built
  // on it, so no test sees another test's state.
  RecordingShell shell_;
  // Rebuilt in init and destroyed in cleanup, so every test function starts on a fresh window.
  std::unique_ptr<TFrmMain> w_;
};

// Every test starts on the amount page with the focus in the amount box. The two checks stop the
// test at once if a tab click no longer brings that about.
void RmbPageTest::init() {
  shell_.requests.clear();
  shell_.failure.reset();
  w_ = ShowWindow(shell_);
  ClickTab(*w_, w_->tabRMB);
  QCOMPARE(w_->pageMain->currentWidget(), w_->tabRMB);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
}

void RmbPageTest::cleanup() {
  // Destroying the window here, rather than at the next init, closes it before the next test
  // builds its own, so only one window is shown at a time.
  w_.reset();
}

// The focus is set first so the keys reach the amount box even when another control holds the
// focus. Ctrl+A then Delete empties the box, whatever selection an earlier conversion left, before
// the new amount is typed. With an empty amount only Enter is sent.
void RmbPageTest::ConvertWithEnter(const QString& amount) {
  QWidget* box = w_->txtMoney;
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, amount);
  QTest::keyClick(box, Qt::Key_Return);
}

// Three forms of Enter that must all convert the same way: the main key, the keypad key with its
// modifier, and the main key with Shift.
void RmbPageTest::enterConvertsAndKeepsTheAmountSelected_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
  QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// After a conversion the amount stays selected and the focus stays in the box. The second half
// shows that the selection is real: typing "10" replaces "105.30" instead of being added to it.
void RmbPageTest::enterConvertsAndKeepsTheAmountSelected() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QTest::keyClicks(w_->txtMoney, QStringLiteral("105.30"));
  QTest::keyClick(w_->txtMoney, Qt::Key(key), modifiers);

  QCOMPARE(w_->txtBigMoney->text(), k105_30);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
  QCOMPARE(w_->txtMoney->selectedText(), QStringLiteral("105.30"));
  QCOMPARE(w_->txtRMBMsg->text(), QString());

  // The next amount typed replaces the selected one.
  QTest::keyClicks(w_->txtMoney, QStringLiteral("10"));
  QTest::keyClick(w_->txtMoney, Qt::Key(key), modifiers);
  QCOMPARE(w_->txtMoney->text(), QStringLiteral("10"));
  QCOMPARE(w_->txtBigMoney->text(), QStringLiteral("壹拾元整"));
}

// A held Enter sends auto-repeated presses and releases; only the final
// release converts, so a refused amount brings up one error box, not many.
void RmbPageTest::heldEnterConvertsOnceOnRelease() {
  // The converter refuses -5 with an error box, so each conversion shows up as exactly one box the
  // catcher can count.
  QTest::keyClicks(w_->txtMoney, QStringLiteral("-5"));
  MessageBoxCatcher catcher;
  Press(w_->txtMoney, Qt::Key_Return);
  for (int i = 0; i < 3; ++i) {
    Release(w_->txtMoney, Qt::Key_Return, Qt::NoModifier, true);
    Press(w_->txtMoney, Qt::Key_Return, Qt::NoModifier, true);
  }
  // Neither the first press nor the repeated press and release pairs converted anything. The last
  // argument, true, marks the repeated events as auto-repeat.
  QCOMPARE(catcher.Seen().size(), std::size_t{0});
  Release(w_->txtMoney, Qt::Key_Return);
  QCOMPARE(catcher.Seen().size(), std::size_t{1});

  // Ctrl+A alone selects the refused amount, so the typed 105.30 replaces it.
  QTest::keyClick(w_->txtMoney, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w_->txtMoney, QStringLiteral("105.30"));
  Press(w_->txtMoney, Qt::Key_Return);
  // After the press alone the result is still empty, because conversion waits for the release.
  QCOMPARE(w_->txtBigMoney->text(), QString());
  Release(w_->txtMoney, Qt::Key_Return);
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
}

// -5 and Enter bring up the general error display. The keyboard user closes
// it with Enter: the box goes on the press, and the release lands back in the
// amount box, which must not convert again and bring the box back.
void RmbPageTest::enterThatClosesTheErrorBoxDoesNotBringItBack() {
  QTest::keyClicks(w_->txtMoney, QStringLiteral("-5"));
  // The catcher closes each box it sees with an Enter press only. That key's release is still to
  // come, as it would be after a user's keystroke.
  MessageBoxCatcher catcher(MessageBoxCatcher::Close::EnterPress);
  // The release converts -5, the error box appears, and the catcher's press closes it.
  PressKey(Qt::Key_Return);
  ReleaseKey(Qt::Key_Return);
  QCOMPARE(catcher.Seen().size(), std::size_t{1});
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // Once the modal box is gone, the main window is made active again so the focus, and the next
  // release, return to the amount box.
  ReactivateWindow(*w_);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);

  // This is the release that pairs with the catcher's closing press. processEvents lets any
  // conversion or box it would cause appear before the count is checked.
  ReleaseKey(Qt::Key_Return);
  QApplication::processEvents();
  QCOMPARE(catcher.Seen().size(), std::size_t{1});
  QCOMPARE(QApplication::activeModalWidget(), nullptr);

  // Enter typed in the box again converts again, once.
  PressKey(Qt::Key_Return);
  ReleaseKey(Qt::Key_Return);
  QCOMPARE(catcher.Seen().size(), std::size_t{2});
}

// Alt+T and Enter choose "人民币大小写转换(&R)": the press chooses the entry
// and the page puts the focus into the amount box, where the release lands.
void RmbPageTest::menuEntryChosenWithEnterDoesNotConvert() {
  // The amount is typed before the page is left, so a conversion caused by the stray release would
  // show up as a filled result.
  QTest::keyClicks(w_->txtMoney, QStringLiteral("105.30"));
  // Leaving the amount page makes the menu entry actually switch pages and move the focus.
  ClickTab(*w_, w_->tabCalcNew);
  PressKey(Qt::Key_T, Qt::AltModifier);
  ReleaseKey(Qt::Key_T, Qt::AltModifier);
  // QTRY_VERIFY keeps checking, because the menu opens through the event loop after the key
  // events.
  QTRY_VERIFY(w_->menuTools->isVisible());
  // The Enter press below chooses whichever entry is active, so this check makes sure it is the
  // amount page's entry.
  QCOMPARE(w_->menuTools->activeAction(), w_->menuTools_RMB);

  PressKey(Qt::Key_Return);
  QTRY_VERIFY(!w_->menuTools->isVisible());
  QCOMPARE(w_->pageMain->currentWidget(), w_->tabRMB);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
  ReleaseKey(Qt::Key_Return);
  // The result is still empty: the release that followed the menu's Enter did not convert.
  QCOMPARE(w_->txtBigMoney->text(), QString());

  // A fresh press and release in the box still converts, so ignoring the stray release did not
  // leave the box deaf to Enter.
  PressKey(Qt::Key_Return);
  ReleaseKey(Qt::Key_Return);
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
}

// Two spellings of zero, both of which must clear the result rather than show a text or a message.
void RmbPageTest::zeroAmountEmptiesTheResult_data() {
  QTest::addColumn<QString>("amount");
  QTest::newRow("0") << QStringLiteral("0");
  QTest::newRow("0.00") << QStringLiteral("0.00");
}

// 105.30 is converted first, so an empty result shows that zero cleared the result, not that
// nothing was ever shown. No message appears, and the amount is still selected.
void RmbPageTest::zeroAmountEmptiesTheResult() {
  QFETCH(QString, amount);
  ConvertWithEnter(QStringLiteral("105.30"));
  ConvertWithEnter(amount);
  QCOMPARE(w_->txtBigMoney->text(), QString());
  QCOMPARE(w_->txtRMBMsg->text(), QString());
  QCOMPARE(w_->txtMoney->selectedText(), amount);
}

// Inputs the page cannot read as an amount. For the empty row ConvertWithEnter sends only Enter,
// and 1e500 is too large for a double.
void RmbPageTest::unusableAmountShowsTheMessageAndKeepsTheResult_data() {
  QTest::addColumn<QString>("amount");
  QTest::newRow("empty box") << QString();
  QTest::newRow("letters") << QStringLiteral("abc");
  QTest::newRow("beyond a double") << QStringLiteral("1e500");
}

// A refusal stays on the page: a red message, the earlier result kept, the amount selected, the
// focus unchanged, and no message box.
void RmbPageTest::unusableAmountShowsTheMessageAndKeepsTheResult() {
  QFETCH(QString, amount);
  ConvertWithEnter(QStringLiteral("105.30"));
  MessageBoxCatcher catcher;
  ConvertWithEnter(amount);

  QCOMPARE(w_->txtRMBMsg->text(), kInvalidAmount);
  QCOMPARE(w_->txtRMBMsg->TextColour(), feniko::ui::kRed);
  QVERIFY(w_->txtRMBMsg->isVisible());
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
  QCOMPARE(w_->txtMoney->text(), amount);
  QCOMPARE(w_->txtMoney->selectedText(), amount);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
  QVERIFY(catcher.Seen().empty());

  // A good amount after a refusal empties the message again.
  ConvertWithEnter(QStringLiteral("0.5"));
  QCOMPARE(w_->txtRMBMsg->text(), QString());
  QCOMPARE(w_->txtBigMoney->text(), QStringLiteral("伍角"));
}

// Amounts the page reads, but the converter rejects with an error, paired with the text the
// general error display must show. The last row builds its text from ErrorDisplayText applied to
// kAmountOutOfRangeMessage.
void RmbPageTest::converterFailureReachesTheGeneralErrorDisplay_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("shown");
  QTest::newRow("negative") << QStringLiteral("-5")
                            << QStringLiteral("'-' is not a valid integer value.");
  QTest::newRow("beyond the fen range")
      << QStringLiteral("1e17") << QStringLiteral("Invalid floating point operation.");
  QTest::newRow("beyond the capital field")
      << QStringLiteral("10000000000000")
      << FromUtf8(feniko::ErrorDisplayText(feniko::kAmountOutOfRangeMessage));
}

// Exactly one modal critical box with the expected title and text is shown. Then the inline
// message is emptied and the earlier result kept. Unlike an inline refusal, the amount is left
// unselected.
void RmbPageTest::converterFailureReachesTheGeneralErrorDisplay() {
  QFETCH(QString, amount);
  QFETCH(QString, shown);
  ConvertWithEnter(QStringLiteral("105.30"));
  ConvertWithEnter(QStringLiteral("abc"));  // a message that the next Convert must empty
  QCOMPARE(w_->txtRMBMsg->text(), kInvalidAmount);

  MessageBoxCatcher catcher;
  ConvertWithEnter(amount);

  QCOMPARE(catcher.Seen().size(), std::size_t{1});
  const SeenMessageBox& box = catcher.Seen().front();
  QCOMPARE(box.title, QStringLiteral("Feniko"));
  QCOMPARE(box.text, shown);
  QCOMPARE(box.icon, QMessageBox::Critical);
  QVERIFY(box.modal);
  QCOMPARE(w_->txtRMBMsg->text(), QString());
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
  QCOMPARE(w_->txtMoney->text(), amount);
  QVERIFY(!w_->txtMoney->hasSelectedText());

  // The window goes on working.
  ConvertWithEnter(QStringLiteral("0.01"));
  QCOMPARE(w_->txtBigMoney->text(), QStringLiteral("壹分"));
  // The count is still one, so the later good conversion raised no box.
  QCOMPARE(catcher.Seen().size(), std::size_t{1});
}

// A click on Convert gives the focus to the button. The result and the selection are the same as
// after Enter.
void RmbPageTest::clickOnConvertLeavesTheFocusOnTheButton() {
  QTest::keyClicks(w_->txtMoney, QStringLiteral("105.30"));
  Click(w_->btnConvert);
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
  QCOMPARE(QApplication::focusWidget(), w_->btnConvert);
  // The whole amount is selected, and shows so once the box has the focus.
  QCOMPARE(w_->txtMoney->selectedText(), QStringLiteral("105.30"));
}

// Enter in the result box neither converts nor moves the focus. The Backspace edit, which removed
// the last character, is kept.
void RmbPageTest::enterInTheResultBoxOnlyEdits() {
  ConvertWithEnter(QStringLiteral("105.30"));
  Click(w_->txtBigMoney);
  QTest::keyClick(w_->txtBigMoney, Qt::Key_End);
  QTest::keyClick(w_->txtBigMoney, Qt::Key_Backspace);
  QTest::keyClick(w_->txtBigMoney, Qt::Key_Return);
  QCOMPARE(w_->txtBigMoney->text(), QStringLiteral("壹佰零伍元叁"));
  QCOMPARE(QApplication::focusWidget(), w_->txtBigMoney);
}

// Each state of the result box, with the text Copy must put on the clipboard. An empty box copies
// an empty string.
void RmbPageTest::copyReplacesTheClipboardWithThePlainText_data() {
  QTest::addColumn<ResultBox>("result");
  QTest::addColumn<QString>("copied");
  QTest::newRow("empty result box") << ResultBox::Empty << QString();
  QTest::newRow("converted") << ResultBox::Converted << k105_30;
  QTest::newRow("edited by hand") << ResultBox::EditedByHand << QStringLiteral("壹佰零伍元整");
}

// In the hand-edited case two Backspaces drop the last two characters of 105.30's result, and a
// character is committed in their place. The copied text then differs from any conversion, which
// shows Copy takes the box's current text.
void RmbPageTest::copyReplacesTheClipboardWithThePlainText() {
  QFETCH(ResultBox, result);
  QFETCH(QString, copied);
  if (result != ResultBox::Empty) ConvertWithEnter(QStringLiteral("105.30"));
  if (result == ResultBox::EditedByHand) {
    Click(w_->txtBigMoney);
    QTest::keyClick(w_->txtBigMoney, Qt::Key_End);
    QTest::keyClick(w_->txtBigMoney, Qt::Key_Backspace);
    QTest::keyClick(w_->txtBigMoney, Qt::Key_Backspace);
    Commit(w_->txtBigMoney, QStringLiteral("整"));
  }
  QCOMPARE(w_->txtBigMoney->text(), copied);

  // Something else is on the clipboard, in more than one format.
  auto* earlier = new QMimeData;
  earlier->setText(QStringLiteral("earlier"));
  earlier->setHtml(QStringLiteral("<b>earlier</b>"));
  QGuiApplication::clipboard()->setMimeData(earlier);

  MessageBoxCatcher catcher;
  Click(w_->btnCopy);

  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  QVERIFY(now != nullptr);
  // Only text/plain is left, so the earlier HTML is gone.
  QCOMPARE(now->formats(), QStringList{QStringLiteral("text/plain")});
  QCOMPARE(QGuiApplication::clipboard()->text(), copied);

  // Copy also confirms with a single modal box that has no icon and one button, even when the
  // copied text is empty.
  QCOMPARE(catcher.Seen().size(), std::size_t{1});
  const SeenMessageBox& box = catcher.Seen().front();
  QCOMPARE(box.title, QStringLiteral("复制结果"));
  QCOMPARE(box.text, QStringLiteral("大写数字金额已经成功复制到剪贴板上了。"));
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.buttons.size(), 1);
  QVERIFY(box.modal);
  QCOMPARE(w_->txtBigMoney->text(), copied);
}

// Leaves both a result and the refusal message on the page, so Clear can be seen to empty all
// three boxes and put the focus back in the amount box.
void RmbPageTest::clearEmptiesThePage() {
  ConvertWithEnter(QStringLiteral("105.30"));
  ConvertWithEnter(QStringLiteral("abc"));
  QCOMPARE(w_->txtRMBMsg->text(), kInvalidAmount);

  Click(w_->btnClear);
  QCOMPARE(w_->txtMoney->text(), QString());
  QCOMPARE(w_->txtBigMoney->text(), QString());
  QCOMPARE(w_->txtRMBMsg->text(), QString());
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
}

void RmbPageTest::pageShownAgainFocusesTheAmount_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("tab") << Way::Tab;
  QTest::newRow("menu entry") << Way::Menu;
  QTest::newRow("toolbar button") << Way::ToolBar;
}

// The focus is left in the result box, the page is left and then reached again by the given route.
// Whatever the page stack remembered, the amount box must get the focus with its amount selected,
// and the result must be kept.
void RmbPageTest::pageShownAgainFocusesTheAmount() {
  QFETCH(Way, way);
  ConvertWithEnter(QStringLiteral("105.30"));
  // The focus last rested on the result box, which the page stack remembers.
  Click(w_->txtBigMoney);
  QCOMPARE(QApplication::focusWidget(), w_->txtBigMoney);

  ClickTab(*w_, w_->tabContact);
  QCOMPARE(w_->pageMain->currentWidget(), w_->tabContact);
  switch (way) {
    case Way::Tab:
      ClickTab(*w_, w_->tabRMB);
      break;
    case Way::Menu:
      // trigger() runs the menu entry's action directly, without opening the menu.
      w_->menuTools_RMB->trigger();
      break;
    case Way::ToolBar:
      Click(w_->ToolButton2);
      break;
  }
  QCOMPARE(w_->pageMain->currentWidget(), w_->tabRMB);
  QCOMPARE(QApplication::focusWidget(), w_->txtMoney);
  QCOMPARE(w_->txtMoney->selectedText(), QStringLiteral("105.30"));
  QCOMPARE(w_->txtBigMoney->text(), k105_30);
}

// After a conversion the focus is in the amount box. Four Tabs must visit these controls in this
// order, with the result box between Clear and Copy.
void RmbPageTest::tabOrderRunsThroughThePage() {
  ConvertWithEnter(QStringLiteral("105.30"));
  const QList<QWidget*> order{w_->btnConvert, w_->btnClear, w_->txtBigMoney, w_->btnCopy};
  for (QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
  }
  // Entering the result box from the keyboard selected its whole text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), w_->txtBigMoney);
  QCOMPARE(w_->txtBigMoney->selectedText(), k105_30);
}

// Both boxes take long texts, typed or pasted, up to 100 000 characters; a
// paste beyond that (a stray 10 MB of digits) is refused whole, leaving what
// was typed, so that the window stays responsive.
void RmbPageTest::boxesTakeLongTextsAndRefuseHugePastes() {
  // The length limit of both boxes, stated in the comment above the method.
  constexpr int kLongest = 100'000;
  for (feniko::ui::EditBox* box : {w_->txtMoney, w_->txtBigMoney}) {
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("12345678901234567890"));
    QCOMPARE(box->text().size(), 20);

    // Ten million digits is far over the limit. The paste is refused whole, not cut short, so the
    // 20 typed digits stay as they were.
    QGuiApplication::clipboard()->setText(QString(10'000'000, QLatin1Char('9')));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12345678901234567890"));

    // 99,980 nines plus the 20 typed digits come to exactly 100,000, which the box accepts.
    QGuiApplication::clipboard()->setText(QString(kLongest - 20, QLatin1Char('9')));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), kLongest);
    // A character typed at the limit is dropped. The Backspace that follows shows the box was
    // full, not frozen.
    QTest::keyClicks(box, QStringLiteral("1"));
    QCOMPARE(box->text().size(), kLongest);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text().size(), kLongest - 1);
  }
  // The longest amount still converts like any other.
  QGuiApplication::clipboard()->setText(
      QStringLiteral("0.") + QString(kLongest - 3, QLatin1Char('0')) + QStringLiteral("5"));
  // The clipboard holds "0.", 99,997 zeros and "5": 2 + 99,997 + 1 = 100,000 characters, exactly
  // the limit.
  w_->txtMoney->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w_->txtMoney, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(w_->txtMoney, Qt::Key_Return);
  QCOMPARE(w_->txtMoney->text().size(), kLongest);
  QCOMPARE(w_->txtRMBMsg->text(), QString());
  QCOMPARE(w_->txtBigMoney->text(), QString());  // 0.000…05 yuan is 0 fen
}

QTEST_MAIN(RmbPageTest)
#include "RmbPageTest.moc"
