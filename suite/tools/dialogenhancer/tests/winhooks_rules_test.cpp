// The thread hooks' routing decisions and shortcut test, as tables of cases.
#include "core/winhooks_rules.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

// Keys are routed only when an active form is also the active window, is not modal and is in no
// menu or size/move loop. The key data must show a press without Alt: bit 31 marks a release
// (0xC0010001) and bit 29 the Alt context (0x20010001).
TEST(WinHooksRules, KeysAreRoutedOnlyToAnActiveModelessForm) {
  KeyRoutingState ready;
  ready.hasActiveForm = ready.formIsActiveWindow = true;
  struct Case {
    const char* what;
    KeyRoutingState state;
    uint32_t keyData;
    bool routed;
  } cases[] = {
      {"key down", ready, 0x00010001, true},
      {"key up", ready, 0xC0010001, false},
      {"Alt held", ready, 0x20010001, false},
      {"no active form", KeyRoutingState{}, 0x00010001, false},
  };
  for (const Case& c : cases) EXPECT_EQ(RoutesKeys(c.state, c.keyData), c.routed) << c.what;
  // Each check starts again from the ready state and changes one flag, so that flag alone must
  // stop the routing.
  KeyRoutingState s = ready;
  s.modal = true;
  EXPECT_FALSE(RoutesKeys(s, 1)) << "shown modally";
  s = ready;
  s.inMenuLoop = true;
  EXPECT_FALSE(RoutesKeys(s, 1)) << "menu open";
  s = ready;
  s.inSizeMoveLoop = true;
  EXPECT_FALSE(RoutesKeys(s, 1)) << "moved or sized";
  s = ready;
  s.formIsActiveWindow = false;
  EXPECT_FALSE(RoutesKeys(s, 1)) << "another window active";
}

// A dropped-down control keeps Escape, Cancel, Return and Execute whatever its tag. Otherwise the
// tag decides: 9998 keeps Return and Execute, 9999 keeps Escape and Cancel, and 9997 keeps both
// pairs. Tab is not kept in the cases listed.
TEST(WinHooksRules, WhichControlsKeepWhichKeys) {
  struct Case {
    bool dropped;
    intptr_t tag;
    unsigned key;
    bool keeps;
  } cases[] = {
      {true, 0, kKeyEscape, true},   {true, 0, kKeyReturn, true},    {true, 0, kKeyCancel, true},
      {true, 0, kKeyExecute, true},  {true, 0, kKeyTab, false},      {false, 0, kKeyEscape, false},
      {false, 9997, kKeyEscape, true}, {false, 9997, kKeyReturn, true}, {false, 9997, kKeyTab, false},
      {false, 9998, kKeyReturn, true}, {false, 9998, kKeyExecute, true}, {false, 9998, kKeyEscape, false},
      {false, 9999, kKeyEscape, true}, {false, 9999, kKeyCancel, true}, {false, 9999, kKeyReturn, false},
      {false, 9996, kKeyReturn, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ControlKeepsKey(c.dropped, c.tag, c.key), c.keeps)
        << (c.dropped ? "dropped " : "") << "tag " << c.tag << " key " << c.key;
}

TEST(WinHooksRules, WhatARoutedKeyDoes) {
  struct Case {
    unsigned key;
    bool keeps, button;
    RoutedKey action;
  } cases[] = {
      {kKeyEscape, false, false, RoutedKey::CloseForm}, {kKeyCancel, false, true, RoutedKey::CloseForm},
      {kKeyEscape, true, false, RoutedKey::PassOn},     {kKeyTab, false, false, RoutedKey::DialogKey},
      {kKeyReturn, false, false, RoutedKey::DialogKey}, {kKeyExecute, false, false, RoutedKey::DialogKey},
      {kKeyReturn, true, true, RoutedKey::PassOn},      {kKeyLeft, false, true, RoutedKey::DialogKey},
      {kKeyDown, false, true, RoutedKey::DialogKey},    {kKeyDown, false, false, RoutedKey::PassOn},
      {0x41, false, true, RoutedKey::PassOn},
  };
  // A key the control keeps is passed on before anything else is considered, so Escape closes the
  // form only when it is not kept. The focused button matters for the arrows: Down is a dialog key
  // on a button and passes on elsewhere.
  for (const Case& c : cases)
    EXPECT_EQ(RouteKey(c.key, c.keeps, c.button), c.action) << "key " << c.key << (c.button ? " on a button" : "");
}

TEST(WinHooksRules, QuickNavigatorShortcut) {
  ShortcutSetting three;  // the default: Shift, Ctrl and Alt together
  EXPECT_TRUE(ShortcutMatches(three, {true, true, true}, false));
  // The function key is reported down here and still does not help: in this mode all three
  // modifiers are needed and the function key is ignored.
  EXPECT_FALSE(ShortcutMatches(three, {true, true, false}, true));
  ShortcutSetting f5;
  f5.allThreeModifiers = false;
  f5.functionKey = 5;
  f5.ctrl = true;
  f5.alt = false;
  f5.shift = true;
  // Function keys are numbered without gaps from VK_F1 = 0x70, so F5 is 0x70 + 4 = 0x74.
  EXPECT_EQ(ShortcutFunctionKey(f5), 0x74u);
  struct Case {
    ModifierKeys now;
    bool fkey, matches;
  } cases[] = {
      {{true, true, false}, true, true},
      {{true, true, false}, false, false},  // the function key is not down
      {{false, true, false}, true, false},  // Shift missing
      {{true, true, true}, true, false},    // Alt is not asked for: exactly as set
  };
  // The modifiers are listed as Shift, Ctrl, Alt and must equal the setting exactly, so an extra
  // Alt fails just as a missing Shift does.
  for (const Case& c : cases) EXPECT_EQ(ShortcutMatches(f5, c.now, c.fkey), c.matches);
  f5.functionKey = 13;
  EXPECT_EQ(ShortcutFunctionKey(f5), 0u);
  // 13 is outside 1 to 12 and gives key code 0. Such a setting cannot match, even with the right
  // modifiers and the function key reported down.
  EXPECT_FALSE(ShortcutMatches(f5, {true, true, false}, true));
}

}  // namespace
}  // namespace suite
