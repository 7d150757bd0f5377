#include "ui/AppSetup.h"

#include <QApplication>

#include "pages/ErrorDisplay.h"
#include "platform/RegionalSettings.h"
#include "ui/AppIcon.h"
#include "ui/SettingsChangeFilter.h"
#include "ui/widgets/PageBuilding.h"
#include "ui/widgets/UiFont.h"

namespace feniko::ui {

void ConfigureApplication() {
  QApplication::setApplicationName(FromUtf8(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral(FENIKO_APP_ID));
  QApplication::setWindowIcon(AppIcon());
  // Menus and message boxes are windows of their own and take this font.
  QApplication::setFont(UiFont());
  platform::RefreshDecimalSeparator();
  WatchForSettingsChanges();
}

}  // namespace feniko::ui
