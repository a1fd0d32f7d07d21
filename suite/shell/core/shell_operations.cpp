// The shell operations the tool windows call.  Portable.
#include "core/shell_operations.h"

namespace suite {

// Carries a tool window's call to the host and back: the call leaves its parameters in the shared
// ShellState, makes the host invoke the suite again, and reads the answer once that nested
// invocation has returned. Both sides meet only in that state, so flags are set before the host is
// called and reset after. While hostYear is still 0, commands go through SendCommand.
int ShellOperations::executeCommand(int command) {
  return state_.hostYear > kLastSentCommandYear ? host_.ExecuteMenuItem(command) : host_.SendCommand(command);
}

// Any of the suite's menu commands would do here, because ServeInvocation looks at pending
// requests before the item index.
int ShellOperations::TriggerReentry() {
  if (host_.GantryLoaded()) return host_.InvokeDirectly();
  return executeCommand(state_.menuCommands[0]);
}

template <class Set>
int32_t ShellOperations::request(Set set) {
  PendingRequests& requests = state_.requests;
  set(requests);
  // Zeroed first, so a re-entry that serves nothing yields 0.
  requests.result = 0;
  TriggerReentry();
  const int32_t result = requests.result;
  // Served or not, nothing of this request may wait for a later invocation.
  requests.ClearRequests();
  // ClearRequests leaves result alone, hence the separate reset.
  requests.result = 0;
  return result;
}

int32_t ShellOperations::RequestSelectionDialog(int16_t kind) {
  return request([&](PendingRequests& r) {
    r.selection = true;
    r.selectionKind = kind;
  });
}

int32_t ShellOperations::RequestExpressionDialog(void* record) {
  return request([&](PendingRequests& r) {
    r.expression = true;
    r.expressionRecord = record;
  });
}

int32_t ShellOperations::RequestFontDialog(const FontDialogRequest& args) {
  return request([&](PendingRequests& r) {
    r.font = true;
    r.fontArgs = args;
  });
}

void ShellOperations::RequestDefaultFonts(bool open) {
  if (!open) return;
  request([](PendingRequests& r) { r.pendingCommand = kDefaultFontsPendingCommand; });
}

int32_t ShellOperations::RequestTransfer(int16_t action) {
  if (action != 1) return 0;
  return request([](PendingRequests& r) { r.transfer = true; });
}

int ShellOperations::OpenToolAt(int16_t toolIndex, int16_t subItem) {
  // menuCommands has 13 entries, but only 0..5 open tools: index 6 returns 0 without reaching the
  // host.
  if (toolIndex < 0 || toolIndex >= 6) return 0;
  state_.requests.openAtSubItem = subItem;
  const int result = executeCommand(state_.menuCommands[toolIndex]);
  state_.requests.openAtSubItem = 0;  // a command that never came back leaves no sub-item behind
  return result;
}

int ShellOperations::NudgeHost() {
  if (state_.hostYear > kLastSentCommandYear) return 0;
  // Must be set before sending, as the invocation it suppresses arrives inside SendCommand.
  state_.requests.skipNextInvocation = true;
  const int result = host_.SendCommand(state_.menuCommands[0]);
  state_.requests.skipNextInvocation = false;  // never swallows the user's next choice
  return result;
}

int ShellOperations::ExecuteHostFontCommand() {
  state_.fontPassThrough = true;
  const int result = executeCommand(host_.TranslateCommand(kHostFontCommand));
  state_.fontPassThrough = false;
  return result;
}

}  // namespace suite
