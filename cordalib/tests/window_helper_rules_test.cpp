/*
 * Checks the window helper rules as plain functions of numbers and a key table, so no window,
 * keyboard or shell call is needed. Each test feeds literal inputs and compares the exact result,
 * which pins the limits and fallback values.
 */
#include "core/window_helper_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The table has one byte per virtual key code, so the codes index it directly.
int32_t bitsWith(std::initializer_list<int> down, uint8_t downValue = 0x80) {
  uint8_t keys[256] = {};
  for (int vk : down) keys[vk] = downValue;
  return corda::keyStateBits(keys);
}

}  // namespace

TEST(KeyStateBits, ModifierCombinations) {
  using namespace corda;
  // Modifier combinations have their own values: Ctrl with Shift is 0x08, not 0x01 | 0x12. Escape
  // adds 0x20 to any of them.
  struct Case {
    std::initializer_list<int> down;
    int32_t bits;
  } cases[] = {
      {{}, 0x00},
      {{kVkShift}, 0x12},
      {{kVkControl}, 0x01},
      {{kVkAlt}, 0x04},
      {{kVkControl, kVkShift}, 0x08},
      {{kVkShift, kVkAlt}, 0x00},
      {{kVkControl, kVkAlt}, 0x00},
      {{kVkControl, kVkShift, kVkAlt}, 0x00},
      {{kVkEscape}, 0x20},
      {{kVkShift, kVkEscape}, 0x32},
      {{kVkControl, kVkShift, kVkEscape}, 0x28},
      {{kVkControl, kVkShift, kVkAlt, kVkEscape}, 0x20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bitsWith(c.down), c.bits) << "keys down: " << c.down.size();
  }
}

TEST(KeyStateBits, OnlyTheDownBitCounts) {
  // The toggle bit (0x01) of a key that is up does not make it down; any
  // value with 0x80 does.
  EXPECT_EQ(bitsWith({corda::kVkShift, corda::kVkControl}, 0x01), 0);
  EXPECT_EQ(bitsWith({corda::kVkShift}, 0xFF), 0x12);
}

TEST(CollapsedWindow, HeightAndOpacity) {
  EXPECT_EQ(corda::collapsedHeight(3, 18), 24);
  // Alpha is percent * 255 / 100 rounded down: 50 gives 127. Values outside 1..99 give 153, the
  // same as 60 percent.
  struct Case {
    int16_t percent;
    uint8_t alpha;
  } cases[] = {{50, 127}, {1, 2}, {99, 252}, {60, 153}, {0, 153}, {100, 153}, {-5, 153}};
  for (const Case& c : cases) EXPECT_EQ(corda::collapsedAlpha(c.percent), c.alpha) << c.percent;
}

TEST(DialogPosition, UsableOnlyWhenStoredAndOnScreen) {
  // The screen size itself still passes: x 1024 is usable, 1025 is not.
  struct Case {
    int16_t x, y;
    bool usable;
  } cases[] = {
      {0, 0, true},          {1024, 768, true},     {100, 200, true},
      {-32768, 10, false},   {10, -32768, false},   {-1, 10, false},
      {10, -1, false},       {1025, 10, false},     {10, 769, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(corda::dialogPositionUsable(c.x, c.y, 1024, 768), c.usable) << c.x << "," << c.y;
}

TEST(ShellOpenResult, MapsToLibraryCodes) {
  // Results above 32 mean success; 32 itself is still a failure.
  struct Case {
    intptr_t shell;
    int16_t code;
  } cases[] = {
      {33, 0}, {42, 0}, {0, 8}, {8, 8}, {2, 6}, {3, 7}, {27, 10}, {31, 10},
      {28, 9}, {29, 9}, {30, 9}, {5, 1}, {11, 1}, {26, 1}, {32, 1}, {-1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::shellOpenResultCode(c.shell), c.code) << c.shell;
}
