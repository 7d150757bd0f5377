// The two calculator pages: the current schedule (tabCalcNew) and the
// previous one (tabCalcOld). They are laid out alike; the previous page is
// drawn without three-dimensional borders and has no NEW badge.

#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>

#include "pages/ErrorDisplay.h"
#include "pages/PageLabels.h"
#include "pages/ScheduleTexts.h"
#include "pages/TaxCalculation.h"
#include "ui/UMain.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/PageBuilding.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/StaticText.h"
#include "ui/widgets/UiFont.h"
#include "ui/widgets/WhitePanel.h"

namespace feniko::ui {
namespace {

// Limits the income box through SetLengthLimit. QLineEdit's own maxLength stays at its default.
constexpr int kIncomeLengthLimit = 10;

// A member of TFrmMain that the builder fills in, with the name that the
// control carries (its objectName).
template <typename Control>
struct Slot {
  // A reference to the TFrmMain pointer member itself, so an assignment through the slot sets that
  // field. Each slot lives only as long as the BuildTaxPage call it is passed to.
  Control*& member;
  const char* name;
};

// The controls of one page.
struct TaxPageSlots {
  Slot<WhitePanel> panel;
  Slot<Picture> logo;
  Slot<StaticText> title;
  Slot<StaticText> incomeCaption;
  Slot<EditBox> income;
  Slot<StaticText> thresholdNote;
  Slot<QPushButton> calculate;
  Slot<QPushButton> reset;
  Slot<GroupBox> results;
  // The slots are in result-line order: income, taxable income, rate, deduction, tax, and income
  // after tax. CurrentPageView, PreviousPageView and the bold test in BuildTaxPage rely on that
  // same order.
  std::array<Slot<StaticText>, kResultLineCount> lines;
  Slot<GroupBox> formulaBox;
  Slot<StaticText> formula1;
  Slot<StaticText> formula2;
  Slot<StaticText> rateLink;
  Slot<StaticText> slogan;
  Slot<StaticText> message;
};

// What else differs between the two pages.
struct TaxPageLook {
  Schedule schedule;  // whose threshold the note and the formula state
  // 330 on the current page and 337 on the previous one.
  int formulaBoxWidth;
  // The top-left corner of the message line: (296, 112) on the current page and (288, 108) on the
  // previous one.
  QPoint messagePlace;
  // True only on the previous page. It selects a flat panel and flat group boxes instead of a
  // raised panel and etched group boxes.
  bool flat;
};

// Creates every control of one page in a fixed order and stores each pointer through its slot, so
// the caller's members are set when this returns. It binds no handlers; the callers connect clicks
// and key releases afterwards, so every member they bind must already have been filled here.
void BuildTaxPage(QWidget* page, const TaxPageSlots& c, const TaxPageLook& look) {
  const auto edge = look.flat ? WhitePanel::Edge::Flat : WhitePanel::Edge::Raised;
  const auto groupEdge = look.flat ? GroupBox::Edge::Flat : GroupBox::Edge::Etched;
  const QFont normal = UiFont(11);

  // The panel fills the page and is the parent of every other control. Both callers therefore
  // resize the page to kPageSize first.
  QWidget* panel = c.panel.member = Named(new WhitePanel(edge, page), c.panel.name);
  c.panel.member->setGeometry(QRect(QPoint(0, 0), kPageSize));

  Picture* logo = c.logo.member =
      Named(new Picture(QStringLiteral(":/art/logo.svg"), panel), c.logo.name);
  logo->setGeometry(545, 26, 207, 65);
  // Only the callers give the click a meaning, both binding it to imgLinkFenikoClick.
  logo->SetClickable(true);
  logo->setAccessibleName(FromUtf8(kApplicationTitle));  // the name that the logo shows

  c.title.member = MakeText(panel, c.title.name, FromUtf8(labels::kTaxTitle), {80, 44},
                            UiFont(19, true), kMaroon);
  c.incomeCaption.member = MakeText(panel, c.incomeCaption.name, FromUtf8(labels::kIncomeCaption),
                                    {80, 88}, UiFont(11, true));

  // The chained assignment sets the member and keeps a local pointer for the setup lines that
  // follow.
  EditBox* income = c.income.member = Named(new EditBox(panel), c.income.name);
  income->setFont(UiFont(16));
  income->setGeometry(80, 105, 198, 28);
  income->SetLengthLimit(kIncomeLengthLimit);
  c.incomeCaption.member->setBuddy(income);  // names the box for a screen reader

  c.thresholdNote.member =
      MakeText(panel, c.thresholdNote.name, FromUtf8(ThresholdNote(look.schedule)), {80, 140},
               normal, kGrey);
  c.calculate.member = MakeButton(panel, c.calculate.name, FromUtf8(labels::kCalculate), {80, 177});
  c.reset.member = MakeButton(panel, c.reset.name, FromUtf8(labels::kReset), {188, 177});

  GroupBox* results = c.results.member =
      Named(new GroupBox(FromUtf8(labels::kResultsCaption), groupEdge, panel), c.results.name);
  results->setFont(UiFont(15));
  results->setGeometry(80, 232, 330, 241);
  // Positions inside the results box, one per line. The larger step from 137 to 181 sets the two
  // tax lines apart from the first four.
  const std::array<QPoint, kResultLineCount> linePlaces{
      {{30, 40}, {30, 81}, {30, 110}, {30, 137}, {30, 181}, {30, 207}}};
  // Each page starts with the same zero texts that its reset button puts back.
  const ResultLines& zero = ZeroResultLines();
  for (std::size_t i = 0; i < kResultLineCount; ++i) {
    // With six lines, indices 4 and 5 get bold red text. The others pass a default-constructed
    // QColor.
    const bool taxLine = i >= 4;  // tax and income after tax stand out
    c.lines[i].member = MakeText(results, c.lines[i].name, FromUtf8(zero[i]), linePlaces[i],
                                 UiFont(11, taxLine), taxLine ? kRed : QColor());
  }

  GroupBox* formulaBox = c.formulaBox.member =
      Named(new GroupBox(FromUtf8(labels::kFormulaCaption), groupEdge, panel), c.formulaBox.name);
  formulaBox->setFont(normal);
  formulaBox->setGeometry(440, 352, look.formulaBoxWidth, 121);
  c.formula1.member = MakeText(formulaBox, c.formula1.name,
                               FromUtf8(TaxableIncomeFormula(look.schedule)), {30, 39}, normal);
  c.formula2.member =
      MakeText(formulaBox, c.formula2.name, FromUtf8(kTaxFormula), {55, 75}, normal);

  c.rateLink.member =
      MakeText(panel, c.rateLink.name, FromUtf8(labels::kRateLink), {440, 312}, UiFont(15), kBlue);
  c.rateLink.member->SetClickable(true);
  c.slogan.member = MakeText(panel, c.slogan.name, FromUtf8(labels::kSlogan), {590, 89}, normal);
  c.slogan.member->SetClickable(true);
  // Empty at first; only Calculate and the current page's reset change its text.
  c.message.member = MakeText(panel, c.message.name, QString(), look.messagePlace, normal, kRed);
  c.message.member->SetAnnounced(true);

  // Only the income box and the two buttons take the focus, in this order.
  QWidget::setTabOrder(c.income.member, c.calculate.member);
  // The result lines, the formulas and the links are left out of this chain.
  QWidget::setTabOrder(c.calculate.member, c.reset.member);
}

// The controls that Calculate and ShowLines write to, gathered from one page's members. lines[i]
// must be the control built for ResultLines index i.
struct TaxPageView {
  EditBox* income;
  StaticText* message;
  std::array<StaticText*, kResultLineCount> lines;
};

// Writes each of the six texts to its line. It serves both a finished calculation and the zero
// lines of a reset.
void ShowLines(const TaxPageView& view, const ResultLines& texts) {
  for (std::size_t i = 0; i < kResultLineCount; ++i) view.lines[i]->SetText(FromUtf8(texts[i]));
}

// The schedule has to match the view, and each button handler pairs them. The income text reaches
// the calculation as a UTF-8 std::string.
void Calculate(const TaxPageView& view, Schedule schedule) {
  // The page algorithm cannot fail, so the page goes straight to its final
  // state: the emptied message and zero lines that a calculation starts from
  // are never seen on their own.
  const TaxOutcome outcome = RunTaxCalculation(schedule, view.income->text().toStdString());
  // The colour stays as last set until the next message sets it.
  if (!outcome.message.empty())
    view.message->SetTextColour(outcome.Colour() == MessageColour::Blue ? kBlue : kRed);
  // Set even when empty, which clears whatever message the previous calculation left.
  view.message->SetText(FromUtf8(outcome.message));
  // Every line is rewritten on each calculation, so no figure from an earlier income survives.
  ShowLines(view, outcome.lines);
  // Selecting works without the focus too; the selection shows once the box
  // has it.
  if (outcome.SelectsIncome()) view.income->selectAll();
}

// The lines follow the slot order given in BuildCalcNewPage. This is only valid after that builder
// has filled the members; before then every pointer is still unset.
TaxPageView CurrentPageView(const TFrmMain& w) {
  return {w.txtIncomeNew,
          w.txtCalcMsgNew,
          {w.lblIncomeNew, w.lblTaxableIncomeNew, w.lblRateNew, w.lblDeductNew, w.lblTaxNew,
           w.lblIncomeAfterTaxNew}};
}

// The previous page's message line is lblWarning, the control built in its message slot.
TaxPageView PreviousPageView(const TFrmMain& w) {
  return {w.txtIncome,
          w.lblWarning,
          {w.lblIncome, w.lblTaxableIncome, w.lblRate, w.lblDeduct, w.lblTax, w.lblIncomeAfterTax}};
}

}  // namespace

// The page is resized before BuildTaxPage so that it matches the panel laid over it. Each slot
// pairs a member with the object name the control will carry.
void TFrmMain::BuildCalcNewPage() {
  tabCalcNew->resize(kPageSize);
  BuildTaxPage(tabCalcNew,
               {.panel = {Panel5, "Panel5"},
                .logo = {imgLinkFeniko, "imgLinkFeniko"},
                .title = {StaticText19, "StaticText19"},
                .incomeCaption = {StaticText20, "StaticText20"},
                .income = {txtIncomeNew, "txtIncomeNew"},
                .thresholdNote = {StaticText24, "StaticText24"},
                .calculate = {btnCalcNew, "btnCalcNew"},
                .reset = {btnResetNew, "btnResetNew"},
                .results = {GroupBox8, "GroupBox8"},
                .lines = {{{lblIncomeNew, "lblIncomeNew"},
                           {lblTaxableIncomeNew, "lblTaxableIncomeNew"},
                           {lblRateNew, "lblRateNew"},
                           {lblDeductNew, "lblDeductNew"},
                           {lblTaxNew, "lblTaxNew"},
                           {lblIncomeAfterTaxNew, "lblIncomeAfterTaxNew"}}},
                .formulaBox = {GroupBox9, "GroupBox9"},
                .formula1 = {StaticText31, "StaticText31"},
                .formula2 = {StaticText32, "StaticText32"},
                .rateLink = {txtLinkRateNew, "txtLinkRateNew"},
                .slogan = {txtLinkFeniko, "txtLinkFeniko"},
                .message = {txtCalcMsgNew, "txtCalcMsgNew"}},
               {.schedule = Schedule::Current,
                .formulaBoxWidth = 330,
                .messagePlace = {296, 112},
                .flat = false});

  // The badge exists only on this page. It is created after the panel's other children, so Qt
  // draws it above them.
  Image5 = Named(new Picture(QStringLiteral(":/art/new-badge.svg"), Panel5), "Image5");
  Image5->setGeometry(232, 21, 57, 52);

  // The logo and the slogan share one handler, as they do on the previous page.
  BindClick(imgLinkFeniko, &Picture::clicked, &TFrmMain::imgLinkFenikoClick);
  BindClick(txtLinkFeniko, &StaticText::clicked, &TFrmMain::imgLinkFenikoClick);
  BindClick(txtLinkRateNew, &StaticText::clicked, &TFrmMain::txtLinkRateNewClick);
  BindClick(btnCalcNew, &QPushButton::clicked, &TFrmMain::btnCalcNewClick);
  BindClick(btnResetNew, &QPushButton::clicked, &TFrmMain::btnResetNewClick);
  BindKeyUp(txtIncomeNew, &TFrmMain::txtIncomeNewKeyUp);
}

void TFrmMain::BuildCalcOldPage() {
  tabCalcOld->resize(kPageSize);
  // Flat, with a slightly wider formula box and a message placed a little higher and further left
  // than on the current page.
  BuildTaxPage(tabCalcOld,
               {.panel = {Panel4, "Panel4"},
                .logo = {Image2, "Image2"},
                .title = {StaticText4, "StaticText4"},
                .incomeCaption = {StaticText6, "StaticText6"},
                .income = {txtIncome, "txtIncome"},
                .thresholdNote = {StaticText13, "StaticText13"},
                .calculate = {btnCalc, "btnCalc"},
                .reset = {btnReset, "btnReset"},
                .results = {GroupBox2, "GroupBox2"},
                .lines = {{{lblIncome, "lblIncome"},
                           {lblTaxableIncome, "lblTaxableIncome"},
                           {lblRate, "lblRate"},
                           {lblDeduct, "lblDeduct"},
                           {lblTax, "lblTax"},
                           {lblIncomeAfterTax, "lblIncomeAfterTax"}}},
                .formulaBox = {GroupBox1, "GroupBox1"},
                .formula1 = {StaticText10, "StaticText10"},
                .formula2 = {StaticText11, "StaticText11"},
                .rateLink = {txtLinkRateOld, "txtLinkRateOld"},
                .slogan = {StaticText7, "StaticText7"},
                .message = {lblWarning, "lblWarning"}},
               {.schedule = Schedule::Previous,
                .formulaBoxWidth = 337,
                .messagePlace = {288, 108},
                .flat = true});

  // The same home-page handler as the current page's logo and slogan.
  BindClick(Image2, &Picture::clicked, &TFrmMain::imgLinkFenikoClick);
  BindClick(StaticText7, &StaticText::clicked, &TFrmMain::imgLinkFenikoClick);
  BindClick(txtLinkRateOld, &StaticText::clicked, &TFrmMain::txtLinkRateOldClick);
  BindClick(btnCalc, &QPushButton::clicked, &TFrmMain::btnCalcClick);
  BindClick(btnReset, &QPushButton::clicked, &TFrmMain::btnResetClick);
  BindKeyUp(txtIncome, &TFrmMain::txtIncomeKeyUp);
}

// Moves the focus only; unlike tabRMBShow, it leaves the income text unselected.
void TFrmMain::tabCalcNewShow() {
  txtIncomeNew->setFocus(Qt::OtherFocusReason);
}

void TFrmMain::tabCalcOldShow() {
  txtIncome->setFocus(Qt::OtherFocusReason);
}

// Reads and writes only the current page's controls, through CurrentPageView.
void TFrmMain::btnCalcNewClick() {
  Calculate(CurrentPageView(*this), Schedule::Current);
}

void TFrmMain::btnCalcClick() {
  Calculate(PreviousPageView(*this), Schedule::Previous);
}

// Also clears the message, which btnResetClick does not. The zero lines are the same ones the page
// was built with.
void TFrmMain::btnResetNewClick() {
  txtCalcMsgNew->SetText(QString());
  txtIncomeNew->clear();
  txtIncomeNew->setFocus(Qt::OtherFocusReason);
  ShowLines(CurrentPageView(*this), ZeroResultLines());
}

void TFrmMain::btnResetClick() {
  // The previous page leaves its message on screen.
  txtIncome->clear();
  txtIncome->setFocus(Qt::OtherFocusReason);
  ShowLines(PreviousPageView(*this), ZeroResultLines());
}

// Enter acts on its release, main keyboard or keypad, whatever modifiers are
// held; the releases of a held key's auto-repeat are skipped so that it
// calculates once.
void TFrmMain::txtIncomeNewKeyUp(int key, Qt::KeyboardModifiers /*modifiers*/, bool autoRepeat) {
  if (!IsEnterKey(key) || autoRepeat) return;
  btnCalcNewClick();
  // The focus is set again after the calculation, and the whole income is always selected here.
  // Calculate alone selects only when the outcome asks, so after Enter the next income typed
  // replaces the last one.
  txtIncomeNew->setFocus(Qt::OtherFocusReason);
  txtIncomeNew->selectAll();
}

void TFrmMain::txtIncomeKeyUp(int key, Qt::KeyboardModifiers /*modifiers*/, bool autoRepeat) {
  if (!IsEnterKey(key) || autoRepeat) return;
  // Runs exactly what the button does, then keeps the focus in the box with its text selected, as
  // the current page does.
  btnCalcClick();
  txtIncome->setFocus(Qt::OtherFocusReason);
  txtIncome->selectAll();
}

// Each calculator's rate link opens the table of its own schedule; the table's arrow leads back to
// this calculator.
void TFrmMain::txtLinkRateNewClick() {
  ShowPage(tabRateNew);
}

void TFrmMain::txtLinkRateOldClick() {
  ShowPage(tabRateOld);
}

}  // namespace feniko::ui
