/*
 * Tells whether a native message may mean the user's settings changed; only Windows messages ever
 * do.
 */
#include "platform/SettingsAnnouncement.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace feniko::platform {

#if defined(_WIN32)

bool AnnouncesSettingsChange(const void* nativeMessage) {
  // A failed registration gives 0 and is excluded, so it never matches message 0.
  static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  const UINT message = static_cast<const MSG*>(nativeMessage)->message;
  return message == WM_SETTINGCHANGE || (taskbarCreated != 0 && message == taskbarCreated);
}

#else

bool AnnouncesSettingsChange(const void*) {
  return false;
}

#endif

}  // namespace feniko::platform
