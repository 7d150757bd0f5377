/*
 * A native event filter re-reads the decimal separator when a Windows message announces a settings
 * change. On other platforms the event type never matches, so the message is never inspected.
 */
#include "ui/SettingsChangeFilter.h"

#include <QByteArray>
#include <QCoreApplication>

#include "platform/RegionalSettings.h"
#include "platform/SettingsAnnouncement.h"

namespace feniko::ui {

bool SettingsChangeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType == "windows_generic_MSG" && platform::AnnouncesSettingsChange(message)) {
    platform::RefreshDecimalSeparator();
  }
  return false;
}

void WatchForSettingsChanges() {
  QCoreApplication* application = QCoreApplication::instance();
  // Finding an existing direct child first means a repeated call installs no second filter. A
  // QApplication must already exist, because instance() is dereferenced without a check.
  if (application->findChild<SettingsChangeFilter*>(QString(), Qt::FindDirectChildrenOnly)) return;
  // A child of the application, so it goes when the application goes.
  application->installNativeEventFilter(new SettingsChangeFilter(application));
}

}  // namespace feniko::ui
