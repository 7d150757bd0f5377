#include "ui/AppSetup.h"

#include <QApplication>

#include "platform/RegionalSettings.h"
#include "ui/AppIcon.h"
#include "ui/SettingsChangeFilter.h"
#include "ui/widgets/UiFont.h"

namespace feniko::ui {

void ConfigureApplication() {
  QApplication::setApplicationName(QStringLiteral("Feniko"));
  QGuiApplication::setDesktopFileName(QStringLiteral(FENIKO_APP_ID));
  QApplication::setWindowIcon(AppIcon());
  // Menus and message boxes are windows of their own and take this font.
  QApplication::setFont(UiFont());
  platform::RefreshDecimalSeparator();
  WatchForSettingsChanges();
}

}  // namespace feniko::ui
