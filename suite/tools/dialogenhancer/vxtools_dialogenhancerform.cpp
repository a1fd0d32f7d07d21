// The Dialog Enhancer's side of the host's own dialogs: its settings in the
// registry, the pending dialog and control, the recognition of a dialog as it
// initialises, the keys it watches, and opening host dialogs for the other
// tools.  The window procedures are in enhanced_dialog_proc.cpp and
// harvest_dialog_proc.cpp, the snapshots in dialog_snapshot.cpp.  Win32.
#include "vxtools_dialogenhancerform.h"

#include <cstring>
#include <exception>

#include "control_snapshot.h"
#include "corda_binding.h"
#include "enhancer_state.h"
#include "host_commands.h"
#include "vxtools_settings.h"

namespace suite {

using namespace dialogenhancer;

namespace enhancer {

// Built at the first call and shared by the hooks, the window procedures and the settings code, so
// all of them see the same pending and current dialog.
State& state() {
  static State instance;
  return instance;
}

// Depends on the version word that LoadEnhancerSettings stores, so that must run first. 0 means
// the running host has no such command.
int Translated(int command) { return hostapi::translateHostCommand(command, state().hostVersionWord); }

void ReleaseSyntheticCtrl() {
  State& s = state();
  // Makes the call harmless when nothing is held, which lets each possible end of the command call
  // it. A key-up that was missed would leave Ctrl down for the whole desktop.
  if (!s.syntheticCtrlHeld) return;
  keybd_event(VK_CONTROL, static_cast<BYTE>(MapVirtualKeyA(VK_CONTROL, 0)), KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  s.syntheticCtrlHeld = false;
  s.syntheticCtrlCommand = 0;
}

}  // namespace enhancer

using enhancer::state;

namespace {

// The settings store takes keys below the product key.
std::string belowProductKey(const std::string& fullKey) { return fullKey.substr(std::strlen(kProductKey) + 1); }

void readSnapshot(const std::string& subkey, const char* value, Snapshot& snapshot) {
  // A missing or oversized value leaves the snapshot as it was.
  std::string text;
  if (ReadSettingsText(subkey.c_str(), value, text) && text.size() <= kMaxStoredSnapshot) snapshot = std::move(text);
}

void writeSnapshot(const std::string& subkey, const char* value, const Snapshot& snapshot, bool keepUnread) {
  // A stored snapshot that was skipped at start-up looks like none here. Returning keeps such a
  // value from being overwritten by the null passed below.
  if (!snapshot && keepUnread) return;
  WriteSettingsText(snapshot ? snapshot->c_str() : nullptr, subkey.c_str(), value);
}

}  // namespace

void LoadEnhancerSettings(uint32_t hostVersionWord, HWND hostWindow) {
  enhancer::State& s = state();
  s.hostVersionWord = hostVersionWord;
  s.hostWindow = hostWindow;
  // The buffer starts with the present settings, so bytes that the read does not fill decode to
  // the values they already had. The layout and the preferences are read the same way.
  auto general = EncodeGeneral(s.general);
  if (ReadSettings(general.data(), general.size(), nullptr, kGeneralValue, false))
    DecodeGeneral(general.data(), general.size(), s.general);
  auto layout = EncodeLayout(s.layout);
  if (ReadSettings(layout.data(), layout.size(), nullptr, kLayoutValue, false))
    DecodeLayout(layout.data(), layout.size(), s.layout);
  for (int i = 0; i < kEnhancedDialogCount; ++i) {
    EnhancedDialog& record = s.records[i];
    const int command = enhancer::Translated(record.commandId);
    // The record keeps its table defaults, and SaveEnhancerSettings skips it by the same test.
    if (command == 0) continue;  // this host has no such dialog
    auto prefs = EncodePrefs(record);
    if (ReadSettings(prefs.data(), prefs.size(), belowProductKey(DialogPrefsKey(kProductKey, command)).c_str(),
                     kPrefsValue, false))
      DecodePrefs(prefs.data(), prefs.size(), record);
    const std::string snapshots = belowProductKey(DialogSnapshotKey(kProductKey, hostVersionWord, command));
    // Must follow DecodePrefs, which sets settingsMode from the stored value. With mode 0 the last
    // and paste snapshots are not read, and these flags tell the saving code so.
    s.lastUnread[i] = s.pasteUnread[i] = record.settingsMode == 0;
    if (record.settingsMode != 0) {
      readSnapshot(snapshots, kLastValue, record.lastSettings);
      readSnapshot(snapshots, kPasteValue, record.clipboardSettings);
    }
    // Read whatever the mode is, which is why its saving passes false for keepUnread.
    readSnapshot(snapshots, kOriginalValue, record.originalSettings);
  }
}

// Must run before FreeEnhancerData, which empties the snapshots; afterwards there would be none
// left to write.
void SaveEnhancerSettings() {
  enhancer::State& s = state();
  const auto general = EncodeGeneral(s.general);
  WriteSettings(general.data(), general.size(), nullptr, kGeneralValue);
  for (int i = 0; i < kEnhancedDialogCount; ++i) {
    const EnhancedDialog& record = s.records[i];
    const int command = enhancer::Translated(record.commandId);
    if (command == 0) continue;
    const auto prefs = EncodePrefs(record);
    WriteSettings(prefs.data(), prefs.size(), belowProductKey(DialogPrefsKey(kProductKey, command)).c_str(),
                  kPrefsValue);
    const std::string snapshots = belowProductKey(DialogSnapshotKey(kProductKey, s.hostVersionWord, command));
    writeSnapshot(snapshots, kLastValue, record.lastSettings, s.lastUnread[i]);
    writeSnapshot(snapshots, kOriginalValue, record.originalSettings, false);
    writeSnapshot(snapshots, kPasteValue, record.clipboardSettings, s.pasteUnread[i]);
  }
  // The layout block is written by the Dialog Enhancer window itself, when it exists.
}

// The handles are set to null after deletion so that no later code uses or deletes them again. The
// harvest target belongs to the caller of BeginHarvest and is only forgotten.
void FreeEnhancerData() {
  enhancer::State& s = state();
  for (EnhancedDialog& record : s.records) {
    record.lastSettings.reset();
    record.originalSettings.reset();
    record.clipboardSettings.reset();
  }
  s.current.openingSnapshot.reset();
  s.search = SearchWords{};
  s.harvestTarget = nullptr;
  if (s.brush) DeleteObject(s.brush);
  s.brush = nullptr;
  if (s.iconBitmap) DeleteObject(s.iconBitmap);
  s.iconBitmap = nullptr;
}

dialogenhancer::EnhancedDialogTable& EnhancerRecords() { return state().records; }
dialogenhancer::GeneralSettings& EnhancerGeneral() { return state().general; }
dialogenhancer::LayoutSettings& EnhancerLayout() { return state().layout; }
HWND CurrentEnhancedDialog() { return state().current.window; }

void NotePendingCommand(int command) {
  enhancer::State& s = state();
  // Only the low word of a WM_COMMAND parameter is the command; the high word tells menu,
  // accelerator or control notification apart.
  command &= 0xFFFF;
  // A command outside the table gives index -1 and still replaces the earlier note, so an old
  // pending dialog cannot be matched to this command.
  s.pending.note(command, FindEnhancedDialog(command, s.hostVersionWord, &hostapi::translateHostCommand));
  // A control chosen for another command's dialog is not this one's.
  if (s.pendingControlSet && command != s.pendingControlCommand) s.pendingControlSet = false;
  // The first command noted while the synthetic Ctrl is held becomes its owner; 0 means that none
  // has come yet.
  if (s.syntheticCtrlHeld && s.syntheticCtrlCommand == 0) s.syntheticCtrlCommand = command;
}

// Counterpart of NotePendingCommand for the end of a command's dispatch. If the command opened a
// dialog, recogniseDialog has already taken the note; otherwise the note, the chosen control and
// the held Ctrl are dropped here. Another command's number leaves them alone.
void DropPendingCommand(int command) {
  enhancer::State& s = state();
  command &= 0xFFFF;
  s.pending.drop(command);
  if (s.pendingControlSet && command == s.pendingControlCommand) s.pendingControlSet = false;
  if (s.syntheticCtrlHeld && command == s.syntheticCtrlCommand) enhancer::ReleaseSyntheticCtrl();
}

bool IsReplacedCommand(int command) {
  const int fonts = enhancer::Translated(11708);
  // The test for 0 matters on hosts without this command, where a command whose low word is 0
  // would otherwise compare equal.
  return fonts != 0 && (command & 0xFFFF) == fonts && state().general.on(kReplaceDefaultFonts);
}

void OpenHostDialogAt(int command, int value) {
  enhancer::State& s = state();
  const int translated = enhancer::Translated(command);
  s.pendingControlSet = true;
  s.pendingControl = value;
  // Compares the table's own number, not the translated one, so the test holds for each host
  // version.
  s.pendingFocus = command == 10023;
  // Stored translated, because NotePendingCommand compares it with the number the host really
  // dispatches.
  s.pendingControlCommand = translated;
  // Posted, not sent, so the caller returns before the dialog opens and is not held up by its
  // modal loop.
  if (translated != 0 && s.hostWindow) PostMessageA(s.hostWindow, WM_COMMAND, static_cast<WPARAM>(translated), 0);
}

void OpenFromHitList(int command) {
  enhancer::State& s = state();
  // Stays set until the next enhanced dialog is destroyed, when forgetDialog clears it and deletes
  // the brush.
  s.hitColoring = true;
  if (s.brush) DeleteObject(s.brush);
  s.brush = nullptr;
  // The linked function is called only when its export is present; without it, or when it returns
  // null, the window given at start-up is used.
  HWND host = cordaExports().pFTX_FinaleWindow ? cordalink::pFTX_FinaleWindow() : nullptr;
  if (!host) host = s.hostWindow;
  const int translated = enhancer::Translated(command);
  if (translated != 0 && host) PostMessageA(host, WM_COMMAND, static_cast<WPARAM>(translated), 0);
}

void HoldSyntheticCtrl(bool down) {
  enhancer::State& s = state();
  if (down) {
    keybd_event(VK_CONTROL, static_cast<BYTE>(MapVirtualKeyA(VK_CONTROL, 0)), KEYEVENTF_EXTENDEDKEY, 0);
    s.syntheticCtrlHeld = true;
    s.syntheticCtrlCommand = 0;
  } else {
    enhancer::ReleaseSyntheticCtrl();
  }
}

void SetColourCodingSearch(const SearchWords& search) { state().search = search; }

// The target must stay alive until EndHarvest. While it is set, recogniseDialog hands initialising
// dialogs to HarvestDialogProc instead of looking them up in the table.
void BeginHarvest(HarvestTarget* target) {
  state().harvestTarget = target;
  state().harvestDialog = nullptr;
}
// Leaves harvestDialog as it is, so a harvested dialog that is still open gets its procedure back
// at WM_DESTROY.
void EndHarvest() { state().harvestTarget = nullptr; }

QuickNavigatorShortcut EnhancerShortcut() {
  const GeneralSettings& g = state().general;
  QuickNavigatorShortcut shortcut;
  shortcut.allThreeModifiers = g.on(kQnAllThreeModifiers);
  // A stored number outside 1 to 12 falls back to F12; 0 and 13 both give 12.
  shortcut.functionKey = g[kQnFunctionKey] >= 1 && g[kQnFunctionKey] <= 12 ? g[kQnFunctionKey] : 12;
  shortcut.ctrl = g.on(kQnCtrl);
  shortcut.alt = g.on(kQnAlt);
  shortcut.shift = g.on(kQnShift);
  return shortcut;
}

namespace {

// GetKeyState reports the key as of the message being handled, not the instant of the call; the
// high bit means down.
bool keyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// A dialog initialises while no enhanced dialog is current.
void recogniseDialog(HWND dialog) {
  enhancer::State& s = state();
  // Done before the harvest test, so the synthetic Ctrl is released whichever kind of dialog
  // initialises.
  enhancer::ReleaseSyntheticCtrl();
  if (s.harvestTarget) {
    s.harvestDialog = dialog;
    s.harvestReplaced = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HarvestDialogProc)));
    return;
  }
  // Taking empties the note, so a further dialog opened by the same command gets -1 and is left
  // alone.
  const int index = s.pending.take();
  if (index < 0) {
    s.pendingControlSet = false;  // consumed by this dialog, which is no enhanced one
    return;
  }
  // Starts from a fresh record so that no snapshot, caption or flag of the previous dialog carries
  // over.
  s.current = enhancer::CurrentDialog{};
  s.current.window = dialog;
  s.current.index = index;
  s.current.replaced = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EnhancedDialogProc)));
  if (s.records[index].shiftBypass && dialogenhancer::ShiftBypassKeys(keyDown(VK_SHIFT), keyDown(VK_CONTROL),
                                                                      keyDown(VK_MENU)))
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void forgetDialog(HWND dialog) {
  enhancer::State& s = state();
  // The host's procedure goes back before the record is cleared, because the record holds the only
  // copy of it.
  SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.current.replaced));
  s.current = enhancer::CurrentDialog{};
  if (s.hitColoring) {
    s.hitColoring = false;
    if (s.brush) DeleteObject(s.brush);
    s.brush = nullptr;
  }
}

}  // namespace

// Watches for dialogs starting and ending. While an enhanced dialog is current, only its own
// WM_DESTROY matters, so dialogs opened on top of it are not enhanced. Otherwise a WM_INITDIALOG
// is recognised, and a harvested dialog gets its procedure back when destroyed.
void OnHostMessage(UINT message, WPARAM, LPARAM, HWND target) {
  try {
    enhancer::State& s = state();
    if (!s.current.window) {
      if (message == WM_DESTROY && target && target == s.harvestDialog) {
        SetWindowLongPtrA(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.harvestReplaced));
        s.harvestDialog = nullptr;
        s.harvestReplaced = nullptr;
      } else if (message == WM_INITDIALOG && target) {
        recogniseDialog(target);
      }
    } else if (message == WM_DESTROY && target == s.current.window) {
      forgetDialog(target);
    }
  } catch (...) {
    // Nothing may leave a hook; the dialog simply stays as the host made it.
  }
}

void OnHostKey(WPARAM virtualKey, LPARAM keyData) {
  try {
    enhancer::State& s = state();
    HWND dialog = s.current.window;
    if (!dialog) return;
    const auto data = static_cast<uint32_t>(keyData);
    // Tested before the revert conditions, so the icon menu also opens for dialogs that have no
    // Alt-revert or no snapshot.
    if (s.general.on(kShowIcon) &&
        IconMenuChord(static_cast<unsigned>(virtualKey), data, keyDown(VK_CONTROL), keyDown(VK_MENU), keyDown(VK_SHIFT))) {
      enhancer::OpenIconMenu(dialog, enhancer::IconMenuScreenPoint(dialog));
      return;
    }
    const EnhancedDialog& record = enhancer::currentRecord();
    if (!record.altRevert || record.noSnapshot) return;
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (!cancel) return;
    if (KeyHasAltContext(data)) {
      // Held keys repeat, so the caption is saved only at the first event; a second save would
      // store "Revert" as the original caption. The next key event without the Alt context puts
      // the saved one back.
      if (!s.current.cancelRelabelled) {
        char caption[101] = "";
        GetWindowTextA(cancel, caption, sizeof caption);
        s.current.savedCancelCaption = caption;
        s.current.cancelRelabelled = true;
        SetWindowTextA(cancel, "Revert");
      }
    } else if (s.current.cancelRelabelled) {
      SetWindowTextA(cancel, s.current.savedCancelCaption.c_str());
      s.current.cancelRelabelled = false;
    }
  } catch (...) {
  }
}

}  // namespace suite
