// The real shell behind the window, once, on Windows (under Wine in the
// Windows stage): the Notepad entry starts the system's Notepad through the
// shell, and the window goes on at once without waiting for it.

#include <windows.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "ui/AppSetup.h"
#include "ui/UMain.h"

using feniko::ui::TFrmMain;

namespace {

// Notepad's main window, if one is open.
HWND FindNotepad() {
  return FindWindowW(L"Notepad", nullptr);
}

}  // namespace

class ShellSmokeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    feniko::ui::ConfigureApplication();
    QVERIFY2(FindNotepad() == nullptr, "a Notepad is open already");
  }

  void theNotepadEntryStartsNotepadAndTheWindowGoesOn() {
    TFrmMain window;  // with the system's own shell
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.menuTools_note->trigger();

    // Back from the handler while Notepad starts and runs on its own.
    QVERIFY(window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(FindNotepad() != nullptr, 30000);
    PostMessageW(FindNotepad(), WM_CLOSE, 0, 0);
  }
};

QTEST_MAIN(ShellSmokeTest)
#include "ShellSmokeTest.moc"
