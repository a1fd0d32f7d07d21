// The shell's host-context requests and the serving of an invocation: a tool
// window sets a request and has the host re-enter the suite (TriggerReentry);
// the invocation serves the first pending request, or opens the tool of its
// menu item.  The rules here see the host and the windows only through
// ShellServices, so they run natively too.  Portable.
//
// Every request flag, and the skip flag of NudgeHost, is cleared once the
// re-entry it asked for has returned, served or not: a request that the host
// never brought back (no menu command found, a refused handshake) cannot be
// served by a later, unrelated invocation.
#pragma once

#include <cstdint>

namespace suite {

constexpr int kDefaultFontsPendingCommand = 1726;

// The five parameters of the host's font dialog, passed through as given:
// the owner window, the font entry, the sample text, the size bounds.
struct FontDialogRequest {
  void* window = nullptr;
  void* font = nullptr;            // 6 bytes: font number, size, style
  const char* sample = nullptr;
  int16_t minimumSize = 0;
  int16_t maximumSize = 0;
};

struct PendingRequests {
  bool selection = false;
  int16_t selectionKind = 0;
  bool expression = false;
  void* expressionRecord = nullptr;
  bool font = false;
  FontDialogRequest fontArgs;
  int pendingCommand = 0;  // 1726: open Default Fonts; any other value is only cleared
  bool transfer = false;
  int32_t result = 0;      // what the served request leaves for its requester

  bool skipNextInvocation = false;  // NudgeHost
  int16_t openAtSubItem = 0;        // OpenToolAt

  // Clears every request and its parameters (not the skip flag, not the sub-item).
  void ClearRequests();
};

// What serving an invocation needs from the host, cordalib and the windows.
class ShellServices {
 public:
  virtual ~ShellServices() = default;
  virtual bool Handshake() = 0;       // CordaHandshake(2, 14)
  virtual void RegisterNotify() = 0;  // pCORDA_SetNotifyHook(ShellNotify, 1)
  virtual int FinaleYear() = 0;       // pFTX_FinaleVersion
  virtual void EnsureSharedFrame() = 0;
  // The host's choosers; value and changed are in/out as the host defines them.
  virtual int16_t SelectionDialog(int16_t kind, int32_t* value, int32_t* changed) = 0;
  virtual int16_t ExpressionDialog(int32_t* value, int32_t* changed, void* record) = 0;
  virtual int16_t FontDialog(const FontDialogRequest& request) = 0;
  virtual void RedrawMusic() = 0;
  // Opens (creates on first use, owner = parent) and shows Default Fonts.
  virtual void OpenDefaultFonts(void* parent) = 0;
  // The Settings Transfer window's pending transfer; 0 when the window does not exist.
  virtual int32_t RunPendingTransfer() = 0;
  // Opens the tool of menu item index 0..5 owned by parent, at the sub-item (0 none).
  virtual void OpenTool(int index, void* parent, int16_t subItem) = 0;
  // The "Version Error" box owned by parent.
  virtual void ShowVersionError(void* parent) = 0;
};

constexpr int kMenuCommandCount = 13;

// The shell's state (one per loaded library): what the invocations, the
// operations the tools call, the menu grouping and the hooks share.
struct ShellState {
  PendingRequests requests;
  int hostYear = 0;               // pFTX_FinaleVersion, refreshed on every served invocation
  bool notifyRegistered = false;  // ShellNotify registered with cordalib
  bool terminating = false;       // hooks and notifications do nothing
  bool fontPassThrough = false;   // ExecuteHostFontCommand is sending the host's font command
  bool menuGrouped = false;       // the grouping ran (once per process)
  int menuCommands[kMenuCommandCount] = {};  // MenuCommandTable: 0 = not found
};

// FinaleExtensionInvoke: skip, handshake, notify, year, shared frame, the
// first pending request, else the tool of the item.  Returns what the
// invocation returns to the host.
int32_t ServeInvocation(ShellState& state, ShellServices& services, int16_t itemIndex, void* parent);

}  // namespace suite
