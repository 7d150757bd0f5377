// A huge paste into the conversion page's amount box, and Enter after it,
// driven through the real window offscreen (the key events, the handler and
// the repaint that follows), at 100 KB, 1 MB and 10 MB of digits; and one
// repaint of the box after the paste, which its blinking caret asks for twice
// a second. Each is timed beside a plain QLineEdit doing the same (what Qt
// itself costs) and, for Enter, beside the page algorithm alone on the pasted
// text (what reading the number costs).

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <limits>
#include <string>

#include "PeerRatio.h"
#include "numtext/DecimalSeparator.h"
#include "pages/Conversion.h"
#include "ui/UMain.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/StaticText.h"

namespace {

class NoShell final : public feniko::platform::Shell {
 public:
  void Execute(const feniko::platform::ShellRequest&) override {}
};

struct Size {
  const char* name;
  int characters;
};
const Size kSizes[] = {{"100KB", 100'000}, {"1MB", 1'000'000}, {"10MB", 10'000'000}};

QString Digits(int characters) {
  QString digits(characters, QLatin1Char('0'));
  for (int i = 0; i < characters; ++i) digits[i] = QLatin1Char('0' + i % 10);
  return digits;
}

void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// The window on its conversion page, the focus in the amount box.
struct Window {
  NoShell shell;
  feniko::ui::TFrmMain window{shell};

  Window() {
    window.show();
    window.pageMain->setCurrentWidget(window.tabRMB);
    QApplication::processEvents();
  }
};

// A plain box as the peer: Qt's own line edit in a window of its own, with
// the window's font, and none of our handling.
struct PlainBox {
  QLineEdit box;

  explicit PlainBox(const QFont& font) {
    box.setFont(font);
    box.setMaxLength(std::numeric_limits<int>::max());
    box.resize(198, 28);
    box.show();
    QApplication::processEvents();
  }
};

// The box emptied and focused, the digits on the clipboard.
void PrepareToPaste(QLineEdit& box, int characters) {
  QGuiApplication::clipboard()->setText(Digits(characters));
  box.clear();
  box.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

// Ctrl+V, and the repaint.
void Paste(QLineEdit& box) {
  SendKey(&box, Qt::Key_V, Qt::ControlModifier, QString());
  QApplication::processEvents();
}

// How much of the paste the box took, as a counter beside the time.
void CountHeld(benchmark::State& state, const QLineEdit& box) {
  state.counters["held"] = static_cast<double>(box.text().size());
}

void PasteInto(benchmark::State& state, QLineEdit& box, int characters) {
  for (auto _ : state) {
    state.PauseTiming();
    PrepareToPaste(box, characters);
    state.ResumeTiming();
    Paste(box);
  }
  CountHeld(state, box);
}

void RepaintAfterPaste(benchmark::State& state, QLineEdit& box, int characters) {
  PrepareToPaste(box, characters);
  Paste(box);
  for (auto _ : state) box.repaint();
  CountHeld(state, box);
}

void Paste_window(benchmark::State& state, int characters) {
  Window w;
  PasteInto(state, *w.window.txtMoney, characters);
}

void Paste_QLineEdit(benchmark::State& state, int characters) {
  Window w;  // the same font and the same screen, but not the same box
  PlainBox plain(w.window.txtMoney->font());
  PasteInto(state, plain.box, characters);
}

void Repaint_window(benchmark::State& state, int characters) {
  Window w;
  RepaintAfterPaste(state, *w.window.txtMoney, characters);
}

void Repaint_QLineEdit(benchmark::State& state, int characters) {
  Window w;
  PlainBox plain(w.window.txtMoney->font());
  RepaintAfterPaste(state, plain.box, characters);
}

// Enter in the box after the paste: the conversion refuses an amount that
// large, shows its message and selects the whole text.
void Enter_window(benchmark::State& state, int characters) {
  Window w;
  feniko::ui::EditBox& box = *w.window.txtMoney;
  PrepareToPaste(box, characters);
  Paste(box);
  for (auto _ : state) {
    state.PauseTiming();
    box.setFocus(Qt::OtherFocusReason);
    box.deselect();
    QApplication::processEvents();
    state.ResumeTiming();
    SendKey(&box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::processEvents();
  }
  CountHeld(state, box);
  if (w.window.txtRMBMsg->text().isEmpty()) state.SkipWithError("no message: not converted");
}

// What the handler asks of Qt's box: its text, then the selection of all of
// it, and the repaint.
void Enter_QLineEdit(benchmark::State& state, int characters) {
  Window w;
  PlainBox plain(w.window.txtMoney->font());
  PrepareToPaste(plain.box, characters);
  Paste(plain.box);
  for (auto _ : state) {
    state.PauseTiming();
    plain.box.setFocus(Qt::OtherFocusReason);
    plain.box.deselect();
    QApplication::processEvents();
    state.ResumeTiming();
    benchmark::DoNotOptimize(plain.box.text().toStdString());
    plain.box.selectAll();
    QApplication::processEvents();
  }
  CountHeld(state, plain.box);
}

void Enter_engine(benchmark::State& state, int characters) {
  const std::string digits = Digits(characters).toStdString();
  for (auto _ : state) benchmark::DoNotOptimize(feniko::RunConversion(digits));
}

void Register(const std::string& name, void (*run)(benchmark::State&, int), int characters) {
  benchmark::RegisterBenchmark(name.c_str(), run, characters)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(characters >= 10'000'000 ? 1 : 3);
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless another platform is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  feniko::SetDecimalSeparator(".");
  for (const Size& size : kSizes) {
    const std::string paste = std::string("Paste") + size.name;
    Register(paste + "/window", Paste_window, size.characters);
    Register(paste + "/QLineEdit", Paste_QLineEdit, size.characters);
    const std::string repaint = std::string("Repaint") + size.name;
    Register(repaint + "/window", Repaint_window, size.characters);
    Register(repaint + "/QLineEdit", Repaint_QLineEdit, size.characters);
    const std::string enter = std::string("Enter") + size.name;
    Register(enter + "/window", Enter_window, size.characters);
    Register(enter + "/QLineEdit", Enter_QLineEdit, size.characters);
    Register(enter + "/engine", Enter_engine, size.characters);
  }
  return feniko::bench::RunWithPeerRatios(argc, argv);
}
