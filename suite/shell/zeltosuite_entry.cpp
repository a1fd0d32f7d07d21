// zeltosuite.fxt's six host entry points and the order of start-up and
// shutdown.  What they do lives in the shell's units: the menu table and the
// enumeration record (core/menu_table.h), the serving of an invocation
// (vxtools_shell.h), the tool windows (vxtools_toolregistry.h) and the hooks
// (vxtools_winhooks.h).  No exception leaves an entry point.  Win32.
#include <windows.h>

#include <cstdint>
#include <string>

#include "core/export_guard.h"
#include "core/menu_table.h"
#include "corda_binding.h"
#include "fx_host.h"
#include "plugin_entry.h"
#include "ui.h"
#include "vxtools_baseform.h"
#include "vxtools_dialogenhancerform.h"
#include "vxtools_sharedframe.h"
#include "vxtools_shell.h"
#include "vxtools_shellnotify.h"
#include "vxtools_splash.h"
#include "vxtools_toolregistry.h"
#include "vxtools_winhooks.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

using suite::ToolRegistry;

// Whether cordalib is still loaded: its single-copy mutex "FinCorda<year>" exists.
bool cordaStillLoaded() {
  const std::string name = "FinCorda" + std::to_string(suite::HostYear());
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
  if (!mutex) return false;
  CloseHandle(mutex);
  return true;
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  return corda::guarded(-1, [&] {
    const uint32_t word = static_cast<uint32_t>(rawVersion);
    suite::SetHostVersionWord(word);
    const int32_t answer = suite::VersionAnswer(word);
    if (answer == -1) {
      const std::string text = suite::CompatibilityMessage();
      MessageBoxA(GetActiveWindow(), text.c_str(), "Compatibility error", MB_OK | MB_ICONERROR);
    }
    return answer;
  });
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND hostWindow, int32_t) {
  corda::guarded([] {}, [&] {
    suite::SetHostMainWindow(hostWindow);                                  // 1
    suite::InstallDialogHooks(hostWindow, suite::ShellModule());            // 2
    ToolRegistry::Instance().ClearWindows();                                // 3
    // 4: the report settings file is read here, once per process.
    suite::LoadEnhancerSettings(suite::HostVersionWord(), hostWindow);     // 5
    ToolRegistry::Instance().LoadToolSettings();
    suite::ShowSplash(hostWindow, suite::ShellModule());                    // 6
    // 7: the framework's progress indicator gets the host window and this module here.
  });
  return 1;                                                                 // 8
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (!record) return 0;
  return corda::guarded(static_cast<int16_t>(0), [&] {
    return static_cast<int16_t>(suite::FillEnumeration(index, suite::HostVersionWord(), suite::LoadedByGantry(), *record));
  });
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND parent, int16_t index, int32_t, int32_t) {
  return corda::guarded(0, [&] { return suite::ServeShellInvocation(parent, index); });
}

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  corda::guarded([] {}, [&] {
    suite::SetShellTerminating();                                           // 1
    suite::TBaseForm::ShellTerminating = true;
    if (suite::Shell().notifyRegistered && cordaStillLoaded())              // 2
      suite::cordalink::pCORDA_SetNotifyHook(suite::ShellNotify, 0);
    suite::SaveEnhancerSettings();                                          // 3
    ToolRegistry::Instance().SaveToolSettings();
    // 4: the report settings file is written here.
    suite::RemoveDialogHooks();                                             // 5
    suite::FreeEnhancerData();                                              // 6
    // The Quick Navigator's window and collections go here, with the Quick Navigator.
    suite::RemoveSplash();                                                  // 7
    suite::CloseAllTools(false);                                            // 8
    ToolRegistry::Instance().DestroyAll();                                  // 9
    suite::DestroySharedFrame();
    // Then the class library's classes, fonts and hint window, before the host unloads us.
    ui::Application::Shutdown();
  });
}

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
