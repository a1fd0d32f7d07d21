// The thread hooks' portable decisions.  Portable.
#include "core/winhooks_rules.h"

namespace suite {

bool RoutesKeys(const KeyRoutingState& state, uint32_t keyData) {
  const bool keyUp = (keyData & 0x80000000u) != 0;
  const bool alt = (keyData & 0x20000000u) != 0;
  return state.hasActiveForm && !state.modal && !state.inMenuLoop && !state.inSizeMoveLoop && !keyUp && !alt &&
         state.formIsActiveWindow;
}

bool ControlKeepsKey(bool droppedDownComboBox, intptr_t tag, unsigned key) {
  const bool escape = key == kKeyCancel || key == kKeyEscape;
  const bool enter = key == kKeyReturn || key == kKeyExecute;
  // Tested before the single-purpose tags, so a dropped-down combo box with Tag 9998 still keeps
  // Escape too, not just Return and Execute.
  if ((droppedDownComboBox || tag == kTagKeepsEscAndReturn) && (escape || enter)) return true;
  if (tag == kTagKeepsReturn && enter) return true;
  if (tag == kTagKeepsEsc && escape) return true;
  return false;
}

RoutedKey RouteKey(unsigned key, bool controlKeepsKey, bool activeControlIsButton) {
  switch (key) {
    case kKeyCancel:
    case kKeyEscape:
      return controlKeepsKey ? RoutedKey::PassOn : RoutedKey::CloseForm;
    case kKeyTab:
    case kKeyReturn:
    case kKeyExecute:
      // ControlKeepsKey does not claim Tab, so with its answer passed in, Tab always becomes a
      // dialog key.
      return controlKeepsKey ? RoutedKey::PassOn : RoutedKey::DialogKey;
    default:
      // The range 0x25 to 0x28 is the four arrow keys. They move between controls only from a
      // button; other controls need them for themselves.
      if (key >= kKeyLeft && key <= kKeyDown) return activeControlIsButton ? RoutedKey::DialogKey : RoutedKey::PassOn;
      return RoutedKey::PassOn;
  }
}

unsigned ShortcutFunctionKey(const ShortcutSetting& setting) {
  if (setting.functionKey < 1 || setting.functionKey > 12) return 0;
  // F12 gives 0x70 + 11 = 0x7B.
  return kKeyF1 + static_cast<unsigned>(setting.functionKey - 1);
}

bool ShortcutMatches(const ShortcutSetting& setting, const ModifierKeys& now, bool functionKeyDown) {
  if (setting.allThreeModifiers) return now.shift && now.ctrl && now.alt;
  // The modifiers must match exactly: with Ctrl+F12 set, Ctrl+Shift+F12 does not match. The test
  // for 0 rejects a number outside 1..12 whatever functionKeyDown says.
  return ShortcutFunctionKey(setting) != 0 && functionKeyDown && now.ctrl == setting.ctrl &&
         now.alt == setting.alt && now.shift == setting.shift;
}

}  // namespace suite
