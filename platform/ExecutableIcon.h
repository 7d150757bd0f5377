#pragma once

#include <cstdint>

namespace feniko::platform {

// The program's own icon as the system keeps it in the executable (on
// Windows the icon resource IDI_ICON1), at the image nearest to `size`
// pixels: a native icon handle that the caller gives back with
// ReleaseExecutableIcon, or 0 where the program carries no icon (a test
// program, or a system without icon resources).
std::uintptr_t LoadExecutableIcon(int size);
void ReleaseExecutableIcon(std::uintptr_t icon);

}  // namespace feniko::platform
