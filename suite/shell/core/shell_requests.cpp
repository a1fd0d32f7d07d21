// Serving an invocation: the order of its steps and of the pending requests.  Portable.
#include "core/shell_requests.h"

#include "core/tool_order.h"

namespace suite {

// Decides what one invocation by the host does. ServeInvocation first honours the skip flag, then
// the handshake, then refreshes the state, and after that either serves a single pending request
// or opens the tool of the menu item. Requests are tried in a fixed order, and each leaves its
// value in result for the requester while the return value goes to the host.
void PendingRequests::ClearRequests() {
  selection = false;
  selectionKind = 0;
  expression = false;
  expressionRecord = nullptr;
  font = false;
  fontArgs = FontDialogRequest{};
  pendingCommand = 0;
  transfer = false;
}

// Index 5 gives VersionError for 2002 and Open for 2003; index 6, Default Fonts, is no menu item
// and gives Nothing.
ToolOpening ToolOpeningFor(int index, int hostYear) {
  if (index < 0 || index > static_cast<int>(ToolId::SettingsTransfer)) return ToolOpening::Nothing;
  if (index == static_cast<int>(ToolId::SettingsTransfer) && hostYear < kSettingsTransferFirstYear)
    return ToolOpening::VersionError;
  return ToolOpening::Open;
}

namespace {

// A chooser whose changed flag asks for a redraw; the requester gets the
// value when the host call succeeded, the host gets the changed flag.
template <class Call>
int32_t serveChooser(PendingRequests& requests, ShellServices& services, Call call) {
  // The two answers are independent: a call that returns 0 but sets changed to 1 still redraws and
  // returns 1 to the host, while the requester finds 0.
  int32_t value = 1, changed = 0;
  const bool ok = call(&value, &changed) != 0;
  if (changed != 0) services.RedrawMusic();
  requests.result = ok ? value : 0;
  return changed;
}

// Step 5: the first pending request, its flag cleared.  False when none is pending.
bool servePending(PendingRequests& requests, ShellServices& services, void* parent, int32_t& answer) {
  if (requests.selection) {
    // Parameters are copied and the flag cleared before the dialog runs, so an invocation arriving
    // while it is open does not serve the same request again.
    const int16_t kind = requests.selectionKind;
    requests.selection = false;
    requests.selectionKind = 0;
    answer = serveChooser(requests, services,
                          [&](int32_t* value, int32_t* changed) { return services.SelectionDialog(kind, value, changed); });
    return true;
  }
  if (requests.expression) {
    void* record = requests.expressionRecord;
    requests.expression = false;
    requests.expressionRecord = nullptr;
    answer = serveChooser(requests, services, [&](int32_t* value, int32_t* changed) {
      return services.ExpressionDialog(value, changed, record);
    });
    return true;
  }
  if (requests.font) {
    const FontDialogRequest args = requests.fontArgs;
    requests.font = false;
    requests.fontArgs = FontDialogRequest{};
    // The requester gets the dialog's value, the host 0; a transfer below gives both the same
    // value.
    requests.result = services.FontDialog(args);
    answer = 0;
    return true;
  }
  if (requests.pendingCommand != 0) {
    const int command = requests.pendingCommand;
    requests.pendingCommand = 0;
    if (command == kDefaultFontsPendingCommand) services.OpenDefaultFonts(parent);
    answer = 0;
    return true;
  }
  if (requests.transfer) {
    requests.transfer = false;
    requests.result = services.RunPendingTransfer();
    answer = requests.result;
    return true;
  }
  return false;
}

}  // namespace

int32_t ServeInvocation(ShellState& state, ShellServices& services, int16_t itemIndex, void* parent) {
  PendingRequests& requests = state.requests;
  // Tested before the handshake, so a skipped invocation calls no service and changes nothing but
  // this flag.
  if (requests.skipNextInvocation) {
    requests.skipNextInvocation = false;
    return 0;
  }
  if (!services.Handshake()) return 0;
  services.RegisterNotify();
  state.notifyRegistered = true;
  // Has to precede ToolOpeningFor, which judges Settings Transfer by this year.
  state.hostYear = services.FinaleYear();
  services.EnsureSharedFrame();

  int32_t answer = 0;
  if (servePending(requests, services, parent, answer)) return answer;

  switch (ToolOpeningFor(itemIndex, state.hostYear)) {
    case ToolOpening::Open:
      services.OpenTool(itemIndex, parent, requests.openAtSubItem);
      break;
    case ToolOpening::VersionError:
      services.ShowVersionError(parent);
      break;
    case ToolOpening::Nothing:
      break;
  }
  requests.openAtSubItem = 0;
  return 0;
}

}  // namespace suite
