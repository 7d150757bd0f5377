#pragma once

// What the window tests share: a shell that records instead of starting
// programs, a catcher for modal message boxes, and the shown window.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "numtext/DecimalSeparator.h"
#include "platform/Shell.h"
#include "ui/UMain.h"

namespace feniko::ui::testing {

class RecordingShell final : public platform::Shell {
 public:
  void Execute(const platform::ShellRequest& request) override;

  std::vector<platform::ShellRequest> requests;
  // When set, every request fails with this message after being recorded.
  std::optional<std::string> failure;
};

// A message box as the user saw it.
struct SeenMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
};

// Watches for application-modal message boxes while it lives, records each
// one and closes it, so that a handler that shows one returns: with a click
// on its OK button, or as a keyboard user does, with the press of Enter (the
// release is then the test's to send, wherever the focus has gone). A test
// asserts on what was seen (an expected box that never showed is simply
// missing from the list).
class MessageBoxCatcher {
 public:
  enum class Close { OkButton, EnterPress };

  explicit MessageBoxCatcher(Close close = Close::OkButton);
  ~MessageBoxCatcher();
  const std::vector<SeenMessageBox>& Seen() const { return seen_; }

 private:
  void Poll();

  Close close_;
  QTimer timer_;
  std::vector<SeenMessageBox> seen_;
};

// The window with the recording shell, shown, active and with its first
// page's show behaviour done.
std::unique_ptr<TFrmMain> ShowWindow(RecordingShell& shell);

// The fixture of a test of the whole window: the application set up once,
// and for each test function a window of its own with a recording shell,
// shown and active before it, gone after it. A test class that needs more
// around each function defines the slot and calls this one's.
class WindowTest : public QObject {
  Q_OBJECT

 protected slots:
  void initTestCase();
  void init();
  void cleanup();

 protected:
  std::unique_ptr<RecordingShell> shell;
  std::unique_ptr<TFrmMain> window;

 private:
  // The separator each test function found, put back by cleanup(), which
  // Qt Test runs after a failed function too.
  std::optional<SavedDecimalSeparator> separator_;
};

// What a desktop's window manager does when a dialog closes and the offscreen
// platform leaves undone: the main window becomes the active one again.
void ReactivateWindow(TFrmMain& window);

// Shows a page by clicking its tab.
void ClickTab(TFrmMain& window, QWidget* page);

// Left click in the middle of a widget.
void Click(QWidget* widget);

// Types a text into an edit box that has the focus.
void Type(QWidget* box, const QString& text);

// Presses and releases a key in a widget; `autoRepeat` sends the events of a
// held key's repetition.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           bool autoRepeat = false);
void Release(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false);

// Presses or releases a key the way the platform delivers it: to the window
// that has the keyboard (a message box, an open menu's window, the main
// window), whose focus widget receives it after the shortcut check.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace feniko::ui::testing
