#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace feniko::ui {

// Reads the regional decimal separator again when the system announces a
// settings change in a native message. Windows announces it that way only
// (Qt passes no LocaleChange on to the window there); on other desktops the
// window's LocaleChange event does the same job. Looks only; every message
// goes on to Qt as usual.
class SettingsChangeFilter final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// Installs the filter on the application, once, for the rest of its life.
void WatchForSettingsChanges();

}  // namespace feniko::ui
