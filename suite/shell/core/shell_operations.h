// The shell operations the tool windows call: TriggerReentry, the five
// host-context requests, OpenToolAt, NudgeHost and ExecuteHostFontCommand,
// over ShellHost, the ways the shell reaches the host.  Portable.
//
// A request sets its flag and parameters, re-enters the host and returns what
// the invocation left in PendingRequests::result.  Whatever the re-entry did,
// every request is cleared when it returns; NudgeHost's skip flag and
// OpenToolAt's sub-item likewise once their command has come back.
#pragma once

#include <cstdint>

#include "core/shell_requests.h"

namespace suite {

class ShellHost {
 public:
  virtual ~ShellHost() = default;
  virtual bool GantryLoaded() = 0;                // the Gantry probe, asked at every use
  virtual int InvokeDirectly() = 0;               // FinaleExtensionInvoke(host main window, 0, 0, 0)
  virtual int ExecuteMenuItem(int command) = 0;   // FX_ExecuteMenuItem
  virtual int SendCommand(int command) = 0;       // WM_COMMAND (lParam 0) sent to the host main window
  virtual int TranslateCommand(int command) = 0;  // TranslateHostCommand for the running host
};

constexpr int kHostFontCommand = 11708;  // "Select Default Fonts", reference numbering
constexpr int kLastSentCommandYear = 2003;  // up to this year commands are sent as WM_COMMAND

class ShellOperations {
 public:
  ShellOperations(ShellState& state, ShellHost& host) : state_(state), host_(host) {}

  int TriggerReentry();
  int32_t RequestSelectionDialog(int16_t kind);
  int32_t RequestExpressionDialog(void* record);
  int32_t RequestFontDialog(const FontDialogRequest& request);
  void RequestDefaultFonts(bool open);
  int32_t RequestTransfer(int16_t action);
  int OpenToolAt(int16_t toolIndex, int16_t subItem);
  int NudgeHost();
  int ExecuteHostFontCommand();

 private:
  template <class Set>
  int32_t request(Set set);
  int executeCommand(int command);  // FX_ExecuteMenuItem after 2003, else WM_COMMAND

  ShellState& state_;
  ShellHost& host_;
};

}  // namespace suite
