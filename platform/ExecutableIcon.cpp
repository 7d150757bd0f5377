/*
 * On Windows, loads the running executable's icon resource IDI_ICON1 as an integer handle and
 * destroys it again; elsewhere both do nothing.
 */
#include "platform/ExecutableIcon.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace feniko::platform {

#if defined(_WIN32)

std::uintptr_t LoadExecutableIcon(int size) {
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, size, size, 0);
  return reinterpret_cast<std::uintptr_t>(icon);
}

void ReleaseExecutableIcon(std::uintptr_t icon) {
  // A 0 handle is skipped, so a failed load can be released without a check.
  if (icon != 0) DestroyIcon(reinterpret_cast<HICON>(icon));
}

#else

std::uintptr_t LoadExecutableIcon(int) {
  return 0;
}

void ReleaseExecutableIcon(std::uintptr_t) {}

#endif

}  // namespace feniko::platform
