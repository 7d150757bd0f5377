#pragma once

// How a shell request is handed to ShellExecuteA, kept apart from the real
// call so that a test can check the arguments it would get.

#include <windows.h>

#include "platform/Shell.h"

namespace feniko::platform {

// The signature of ShellExecuteA.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND owner, LPCSTR operation, LPCSTR file,
                                                LPCSTR parameters, LPCSTR directory, INT show);

// Calls `shellExecute` with the request's arguments as they are: a missing
// parameter or directory as a null pointer, an empty one as an empty text.
// The result is not looked at.
void CallShellExecute(const ShellRequest& request, ShellExecuteFunction shellExecute);

}  // namespace feniko::platform
