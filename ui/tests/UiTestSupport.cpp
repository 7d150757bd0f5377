/*
 * Implements the helpers that the window tests share. A shell records each request and can then
 * throw. A catcher polls on a zero-interval timer for the active modal message box, records it and
 * closes it. A per-test fixture shows a fresh window. Key helpers either send events straight to
 * one widget or route a press through whichever window holds the keyboard. WindowTest::init must
 * run before a test touches shell or window, and cleanup tears everything down in reverse order.
 */
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "ui/AppSetup.h"

namespace feniko::ui::testing {

void RecordingShell::Execute(const platform::ShellRequest& request) {
  requests.push_back(request);
  // The request is recorded before the throw, so a test can check a request that failed.
  if (failure) throw std::runtime_error(*failure);
}

MessageBoxCatcher::MessageBoxCatcher(Close close) : close_(close) {
  // A zero interval fires on every pass of the event loop, including the loop that a modal box's
  // exec runs, so the box is caught while the handler that showed it waits.
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

MessageBoxCatcher::~MessageBoxCatcher() {
  timer_.stop();
}

void MessageBoxCatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // A box that exists but is not yet visible is left for a later poll.
  if (box == nullptr || !box->isVisible()) return;
  SeenMessageBox seen;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  seen.modal = box->isModal();
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  seen_.push_back(seen);
  if (close_ == Close::EnterPress) {
    // The press goes through KeyboardWindow, which here yields the box's own window.
    PressKey(Qt::Key_Return);
    return;
  }
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    // A box with no OK button is closed by rejecting it.
    box->reject();
  }
}

std::unique_ptr<TFrmMain> ShowWindow(RecordingShell& shell) {
  auto window = std::make_unique<TFrmMain>(shell);
  window->show();
  window->activateWindow();
  // Fails loudly, since the keyboard helpers depend on the window that has the focus.
  if (!QTest::qWaitForWindowActive(window.get())) {
    throw std::runtime_error("the window did not become active");
  }
  return window;
}

void WindowTest::initTestCase() {
  ConfigureApplication();
}

void WindowTest::init() {
  // Saves the current separator before the window is built.
  separator_.emplace();
  shell = std::make_unique<RecordingShell>();
  window = ShowWindow(*shell);
}

void WindowTest::cleanup() {
  // The window goes before the shell it was built with, and the separator is restored last.
  window.reset();
  shell.reset();
  separator_.reset();
}

void ReactivateWindow(TFrmMain& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    throw std::runtime_error("the window did not become active again");
  }
}

void ClickTab(TFrmMain& window, QWidget* page) {
  QTabBar* tabs = window.pageMain->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                    tabs->tabRect(window.pageMain->indexOf(page)).center());
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Type(QWidget* box, const QString& text) {
  QTest::keyClicks(box, text);
}

namespace {

void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat) {
  QString text;
  // Only Return and Enter carry text; any other key is sent with empty text, so a letter sent this
  // way types nothing.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  QKeyEvent event(type, key, modifiers, text, autoRepeat);
  QApplication::sendEvent(widget, &event);
}

// A modal box takes the keyboard as soon as it shows; the offscreen platform
// may not have made it the focus window yet.
QWindow* KeyboardWindow() {
  // The active modal widget wins over the focus window.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal->windowHandle();
  return QGuiApplication::focusWindow();
}

}  // namespace

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(KeyboardWindow(), key, modifiers);
}

void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyRelease(KeyboardWindow(), key, modifiers);
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  SendKey(widget, QEvent::KeyPress, key, modifiers, autoRepeat);
}

void Release(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  SendKey(widget, QEvent::KeyRelease, key, modifiers, autoRepeat);
}

}  // namespace feniko::ui::testing
