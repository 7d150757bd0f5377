// The shell on Windows: the request goes to ShellExecuteA exactly as given;
// its result is not looked at.

// <shellapi.h> needs the types of <windows.h> declared before it.
#include <windows.h>

#include <shellapi.h>

#include "platform/Shell.h"
#include "platform/ShellExecuteCall.h"

namespace feniko::platform {

void CallShellExecute(const ShellRequest& request, ShellExecuteFunction shellExecute) {
  shellExecute(reinterpret_cast<HWND>(request.ownerWindow), request.operation.c_str(),
               request.file.c_str(), request.parameters ? request.parameters->c_str() : nullptr,
               request.directory ? request.directory->c_str() : nullptr, request.showCommand);
}

namespace {

class WindowsShell final : public Shell {
 public:
  void Execute(const ShellRequest& request) override { CallShellExecute(request, ShellExecuteA); }
};

}  // namespace

Shell& SystemShell() {
  static WindowsShell shell;
  return shell;
}

}  // namespace feniko::platform
