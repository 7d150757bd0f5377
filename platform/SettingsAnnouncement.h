#pragma once

namespace feniko::platform {

// Whether a native window message announces that the user's settings may have
// changed: on Windows WM_SETTINGCHANGE, or the registered "TaskbarCreated"
// message that Explorer sends when it starts anew (after a restart the user
// may come back with other regional settings). `nativeMessage` points to the
// system's message record (a MSG on Windows); elsewhere no native message is
// such an announcement and the answer is always false.
bool AnnouncesSettingsChange(const void* nativeMessage);

}  // namespace feniko::platform
