// The decisions of the suite's thread hooks that need no window: when a key
// is routed to the suite's active tool window, which keys a control keeps for
// itself (dropped-down combo boxes, Tag 9997..9999), what a routed key does,
// and the Quick Navigator shortcut test.  Portable.
#pragma once

#include <cstdint>

namespace suite {

// Virtual keys the routing knows.
constexpr unsigned kKeyCancel = 0x03, kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B, kKeyExecute = 0x2B;
constexpr unsigned kKeyLeft = 0x25, kKeyDown = 0x28;
constexpr unsigned kKeyF1 = 0x70;

// The suite-wide Tag values of a control that keeps Esc and Return for itself.
constexpr intptr_t kTagKeepsEscAndReturn = 9997;
constexpr intptr_t kTagKeepsReturn = 9998;
constexpr intptr_t kTagKeepsEsc = 9999;

// What the keyboard hook knows of the suite's active form.
struct KeyRoutingState {
  bool hasActiveForm = false;       // the class library has an active form
  bool modal = false;               // it is shown modally (its own loop routes keys)
  bool inMenuLoop = false;          // the send-message hook's loop flags
  bool inSizeMoveLoop = false;
  bool formIsActiveWindow = false;  // its window is the active window
};

// Keys are routed only to a modeless active form that is the active window,
// outside menu and size-or-move loops, for a key going down (bit 31 of the
// key data 0) without Alt (bit 29 0).
bool RoutesKeys(const KeyRoutingState& state, uint32_t keyData);

// The active control keeps the key: a dropped-down combo box keeps Cancel,
// Return, Escape and Execute; Tag 9997 those four, 9998 Return and Execute,
// 9999 Cancel and Escape.
bool ControlKeepsKey(bool droppedDownComboBox, intptr_t tag, unsigned key);

enum class RoutedKey {
  PassOn,     // not the form's: the host and the control see it
  CloseForm,  // Cancel or Escape: the form closes, the key is consumed
  DialogKey,  // the form gets the dialog-key message; consumed when it took it
};
RoutedKey RouteKey(unsigned key, bool controlKeepsKey, bool activeControlIsButton);

// The Quick Navigator shortcut (general settings fields 12 to 16).
struct ShortcutSetting {
  bool allThreeModifiers = true;  // field 12: Shift, Ctrl and Alt held together
  int functionKey = 12;           // field 13: 1..12 for F1..F12
  bool ctrl = true, alt = false, shift = false;  // fields 14, 15, 16
};
struct ModifierKeys {
  bool shift = false, ctrl = false, alt = false;
};
// The virtual key of the setting's function key; 0 when its number is outside 1..12.
unsigned ShortcutFunctionKey(const ShortcutSetting& setting);
// functionKeyDown: whether ShortcutFunctionKey is down now.
bool ShortcutMatches(const ShortcutSetting& setting, const ModifierKeys& now, bool functionKeyDown);

}  // namespace suite
