// The shell's state, its operations for the tool windows and the host side
// of serving an invocation.  Win32.
#include "vxtools_shell.h"

#include <string>

#include "core/shell_operations.h"
#include "corda_binding.h"
#include "fx_host.h"
#include "host_commands.h"
#include "plugin_entry.h"
#include "vxtools_sharedframe.h"
#include "vxtools_shellnotify.h"
#include "vxtools_toolregistry.h"

namespace suite {

namespace {

// Ties the core shell logic to the real host and windows. Requests from tool windows go through
// g_operations, which reaches the host by way of Win32ShellHost. Invocations from the host arrive
// in ServeShellInvocation, which runs the core's ServeInvocation with Win32ShellServices. Both
// paths work on the same g_state, which is how a request made on one can be served on the other.
// Start-up must store the host window and version word first, since the adapters pass them on as
// they stand.
ShellState g_state;
HWND g_hostWindow = nullptr;
uint32_t g_hostVersionWord = 0;

// How the shell reaches the host from a tool window.
class Win32ShellHost : public ShellHost {
 public:
  bool GantryLoaded() override { return LoadedByGantry(); }
  // Enters the plug-in's own entry point straight away, without a round trip through the host's
  // menu.
  int InvokeDirectly() override { return FinaleExtensionInvoke(g_hostWindow, 0, 0, 0); }
  int ExecuteMenuItem(int command) override { return hostapi::FX_ExecuteMenuItem(command); }
  int SendCommand(int command) override {
    // SendMessage returns only after the host has handled the command. The mask keeps the
    // identifier in the low word and leaves the high word zero, which marks a menu command:
    // 0x12345 is sent as 0x2345.
    return static_cast<int>(SendMessageA(g_hostWindow, WM_COMMAND, static_cast<WPARAM>(command & 0xFFFF), 0));
  }
  int TranslateCommand(int command) override { return hostapi::translateHostCommand(command, g_hostVersionWord); }
};

// What serving an invocation needs, on the real host and windows.
class Win32ShellServices : public ShellServices {
 public:
  bool Handshake() override { return CordaHandshake(kCordaRequestedMajor, kCordaRequestedMinor); }
  void RegisterNotify() override { cordalink::pCORDA_SetNotifyHook(ShellNotify, 1); }
  int FinaleYear() override { return cordalink::pFTX_FinaleVersion(); }
  // Called only for its effect of building the frame; the reference is not needed.
  void EnsureSharedFrame() override { SharedFrame(); }
  int16_t SelectionDialog(int16_t kind, int32_t* value, int32_t* changed) override {
    return hostapi::FX_SelectionDialog(g_hostWindow, kind, value, changed);
  }
  int16_t ExpressionDialog(int32_t* value, int32_t* changed, void* record) override {
    return hostapi::FX_SelectExpressionDialog(g_hostWindow, value, changed, record);
  }
  int16_t FontDialog(const FontDialogRequest& r) override {
    // The core's record carries the window as an untyped pointer, so it is cast back here.
    return hostapi::FX_FontDialog(static_cast<HWND>(r.window), r.font, r.sample, r.minimumSize, r.maximumSize);
  }
  void RedrawMusic() override { hostapi::FX_RedrawMusic(); }
  void OpenDefaultFonts(void* parent) override {
    ToolRegistry::Instance().Open(ToolId::DefaultFonts, static_cast<HWND>(parent), 0);
  }
  int32_t RunPendingTransfer() override { return ToolRegistry::Instance().RunPendingTransfer(); }
  void OpenTool(int index, void* parent, int16_t subItem) override {
    ToolRegistry::Instance().Open(static_cast<ToolId>(index), static_cast<HWND>(parent), subItem);
  }
  void ShowVersionError(void* parent) override { ToolRegistry::ShowVersionError(static_cast<HWND>(parent)); }
};

Win32ShellHost g_host;
// Must stay below g_state and g_host: globals in one source file are constructed in the order of
// their definitions.
ShellOperations g_operations(g_state, g_host);

std::string folderOf(HMODULE module) {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
  // Zero means failure and a full buffer means a truncated path; both give an empty string.
  if (n == 0 || n >= MAX_PATH) return "";
  std::string folder(path, n);
  const size_t slash = folder.find_last_of("\\/");
  // Keeps the trailing separator, so a file name can be appended directly: "C:\Suite\a.dll" gives
  // "C:\Suite\".
  return slash == std::string::npos ? "" : folder.substr(0, slash + 1);
}

}  // namespace

void SetHostVersionWord(uint32_t versionWord) { g_hostVersionWord = versionWord; }
void SetHostMainWindow(HWND hostWindow) { g_hostWindow = hostWindow; }
HWND HostMainWindow() { return g_hostWindow; }
uint32_t HostVersionWord() { return g_hostVersionWord; }
int HostYear() { return g_state.hostYear; }
ShellState& Shell() { return g_state; }
bool ShellTerminating() { return g_state.terminating; }
void SetShellTerminating() { g_state.terminating = true; }

HINSTANCE ShellModule() {
  static HMODULE module = nullptr;
  if (!module) {
    // Finds the library through the address of a function inside it, so its file name does not
    // matter. The reference count is left alone, so there is nothing to free. A failed lookup
    // leaves null and is tried again on the next call.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ShellModule), &module);
  }
  return module;
}

bool LoadedByGantry() {
  HMODULE gantry = nullptr;
  // By module name only among the modules already loaded: no search path is walked.
  if (!GetModuleHandleExA(0, "Gantry.fxt", &gantry)) {
    const std::string besideUs = folderOf(ShellModule());
    // Without a folder the name would be relative and the loader would search for it, so the probe
    // gives up.
    if (besideUs.empty()) return false;
    const std::string path = besideUs + "Gantry.fxt";
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    // With a full path, this flag makes the loader look for the module's own dependencies beside
    // it.
    gantry = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!gantry) return false;
  }
  using QueryGantry = HMODULE(WINAPI*)();
  auto query = reinterpret_cast<QueryGantry>(reinterpret_cast<void*>(GetProcAddress(gantry, "QueryGantryDLL")));
  const HMODULE loaded = query ? query() : nullptr;
  // Balances the reference taken by either branch above. It must follow the query, whose code has
  // to stay loaded while it runs; afterwards only the handle's value is compared.
  FreeLibrary(gantry);
  // The null test keeps a failed query from matching a failed ShellModule lookup.
  return loaded != nullptr && loaded == ShellModule();
}

int32_t ServeShellInvocation(HWND parent, int16_t itemIndex) {
  // Holds no data of its own, so a fresh one for each call, nested calls included, is enough.
  Win32ShellServices services;
  return ServeInvocation(g_state, services, itemIndex, parent);
}

int TriggerReentry() { return g_operations.TriggerReentry(); }
int32_t RequestSelectionDialog(int16_t kind) { return g_operations.RequestSelectionDialog(kind); }
int32_t RequestExpressionDialog(void* callerRecord) { return g_operations.RequestExpressionDialog(callerRecord); }
int32_t RequestFontDialog(HWND window, void* font, const char* sample, int16_t minimumSize, int16_t maximumSize) {
  return g_operations.RequestFontDialog(FontDialogRequest{window, font, sample, minimumSize, maximumSize});
}
void RequestDefaultFonts(bool open) { g_operations.RequestDefaultFonts(open); }
int32_t RequestTransfer(int16_t action) { return g_operations.RequestTransfer(action); }
int OpenToolAt(int16_t toolIndex, int16_t subItem) { return g_operations.OpenToolAt(toolIndex, subItem); }
int NudgeHost() { return g_operations.NudgeHost(); }
int ExecuteHostFontCommand() { return g_operations.ExecuteHostFontCommand(); }
void CloseAllTools(bool keepDialogEnhancer) { ToolRegistry::Instance().CloseAll(keepDialogEnhancer); }

}  // namespace suite
