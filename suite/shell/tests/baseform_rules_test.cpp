// The tool window base's portable rules: hint halves, sibling moves, undo
// labels at their limit, short paths with small lengths, font descriptions,
// EFIX rounding, short stored records and the code-range check.
#include "core/baseform_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace suite {
namespace {

// Pins down the rules of the tool window base by calling them as plain functions with literal
// values, without a window or a host. Most of the cases sit on a boundary: an exact middle, a
// label of just the permitted length, a number beyond the integer range, an address one byte
// outside a section. The tests share no state, so they may run in any order.
TEST(BaseFormRules, CaptionMinimumSizeAndKeys) {
  EXPECT_EQ(CaptionWithVersion("Razo VERI"), "Razo VERI v 0.17c");
  int w = 250, h = 500;
  ApplyMinimumSize(w, h, 400, 300);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 500);
  w = 10;
  ApplyMinimumSize(w, h, 0, 0);  // collapsed: no bound
  EXPECT_EQ(w, 10);

  EXPECT_TRUE(MenuCharIsAccelerator(0, true, 's'));
  EXPECT_TRUE(MenuCharIsAccelerator(kMenuFlagSysMenu, false, 's'));
  EXPECT_FALSE(MenuCharIsAccelerator(0, false, 's'));
  EXPECT_FALSE(MenuCharIsAccelerator(kMenuFlagSysMenu, true, 's'));
  EXPECT_FALSE(MenuCharIsAccelerator(kMenuFlagSysMenu, false, 0));

  EXPECT_EQ(HostUndoCommandForKey('Z', true), kHostUndoCommand);
  EXPECT_EQ(HostUndoCommandForKey('y', true), kHostRedoCommand);
  EXPECT_EQ(HostUndoCommandForKey('Z', false), 0);
  EXPECT_EQ(HostUndoCommandForKey('X', true), 0);
  // 25 and 26 are the control characters that Ctrl+Y and Ctrl+Z produce, so both forms of the keys
  // must be recognised.
  for (char ch : {char(25), char(26), 'Y', 'Z', 'y', 'z'}) EXPECT_TRUE(IsHostUndoChar(ch)) << int(ch);
  EXPECT_FALSE(IsHostUndoChar('a'));
}

TEST(BaseFormRules, HintGoesToTheSideOfTheMouseQuarter) {
  const HintRect control{100, 200, 300, 240};  // 200 x 40
  const HintRect hint{0, 0, 50, 20};
  // The control's middle is (200, 220). For a mouse at (290, 235) the 50 x 20 hint ends at the
  // control's right edge, so left is 300 - 50 = 250, and it starts at the bottom edge, 240.
  struct Case {
    int x, y;
    HintRect placed;
  } cases[] = {
      {120, 205, {100, 180, 150, 200}},  // upper left: above, left-aligned
      {290, 235, {250, 240, 300, 260}},  // lower right: below, right-aligned
      {200, 220, {250, 240, 300, 260}},  // the exact middle counts as lower right
      {199, 219, {100, 180, 150, 200}},
  };
  for (const Case& c : cases) {
    const HintRect placed = PlaceHint(control, c.x, c.y, hint);
    EXPECT_EQ(placed.left, c.placed.left) << c.x << "," << c.y;
    EXPECT_EQ(placed.top, c.placed.top) << c.x << "," << c.y;
    EXPECT_EQ(placed.right, c.placed.right);
    EXPECT_EQ(placed.bottom, c.placed.bottom);
  }
}

TEST(BaseFormRules, TreeMoveAmongSiblings) {
  // The result is the index of the sibling to insert before, counted while the moved item is still
  // in place. Moving 1 down therefore gives 3, past its neighbour 2; a result equal to count
  // appends, and -1 means no move, as for an item already at the end or an index out of range.
  struct Case {
    int index, count;
    bool up, toEnd;
    int before;
  } cases[] = {
      {2, 4, true, false, 1},  {2, 4, true, true, 0},   {0, 4, true, false, -1}, {0, 4, true, true, -1},
      {1, 4, false, false, 3}, {2, 4, false, false, 4}, {1, 4, false, true, 4},  {3, 4, false, false, -1},
      {0, 1, false, true, -1}, {5, 4, true, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TreeMoveInsertBefore(c.index, c.count, c.up, c.toEnd), c.before)
        << c.index << "/" << c.count << (c.up ? " up" : " down") << (c.toEnd ? " end" : "");
}

TEST(BaseFormRules, UndoLabelHoldsTheLongestLabelOfTheSuite) {
  // 24 characters before the name, 30 of name and the closing quote make 55; the 9 of the suffix
  // bring the label to 64.
  const std::string transfer = "Settings Transfer from '" + std::string(30, 'p') + "'";
  const UndoLabelResult fits = MakeUndoLabel(transfer);
  EXPECT_FALSE(fits.tooLong);
  EXPECT_EQ(fits.label.size(), 64u);
  EXPECT_EQ(fits.label.substr(55), " [Zelto!]");

  // A text that already fills the limit has no room for the suffix: it comes back without it and
  // flagged as too long.
  const UndoLabelResult cut = MakeUndoLabel(std::string(kUndoLabelMax, 'x'));
  EXPECT_TRUE(cut.tooLong);
  EXPECT_EQ(cut.label, std::string(kUndoLabelMax, 'x'));
  // Nine characters fewer leave exactly enough room for the suffix, so the limit itself is still
  // allowed.
  EXPECT_FALSE(MakeUndoLabel(std::string(kUndoLabelMax - 9, 'x')).tooLong);
  EXPECT_EQ(UndoLabelErrorText("ab"), "Zelto! bug: String 'ab' is too long for Undo! Please report this!");
}

TEST(BaseFormRules, ShortPathClampsSmallLengths) {
  const std::string path = "C:\\Scores\\Opus\\Final\\a1.mus";  // 27
  const std::string path28 = path + "x";
  // The drive and dots take 6 of the 20 characters, leaving 14 for the end of the path.
  EXPECT_EQ(ShortPath(path28, 20), "C:\\..." + path28.substr(28 - 14));
  EXPECT_EQ(ShortPath(path28, 20).size(), 20u);
  EXPECT_EQ(ShortPath(path28, 28), path28);
  // Lengths below 7 count as 7: the 6 characters of the prefix and one of the path.
  for (int n : {-5, 0, 3, 6, 7}) EXPECT_EQ(ShortPath(path28, n), "C:\\...x") << n;
  EXPECT_EQ(ShortPath("", 0), "");
  // Seven characters fit the smallest length, so nothing is shortened although 2 was asked.
  EXPECT_EQ(ShortPath("abcdefg", 2), "abcdefg");
}

TEST(BaseFormRules, FontDescriptionOrderAndCut) {
  // The double space is expected: the size is followed by a space, and the list of effects starts
  // with its own.
  EXPECT_EQ(FontDescription("Times", kEffectBold | kEffectItalic, 12, true, true, true, true),
            " (Times 12  bold, italic)");
  EXPECT_EQ(FontDescription("Times", 0, 12, false, false, true, false), " plain");
  // The third flag governs the effects: with it off, even 0xFF adds none, and with it on, 0 reads
  // "plain".
  EXPECT_EQ(FontDescription("Times", 0xFF, 9, false, true, false, true), "Times 9 ");
  const std::string all = FontDescription("", 0xFF, 0, false, false, true, false);
  // The cut is by length, not by word: 40 characters end after "out" of "outline".
  EXPECT_EQ(all, std::string(" bold, italic, underline, strikeout, outline, shadow, hidden, fixed").substr(0, 40));
}

TEST(BaseFormRules, EfixRoundsAndStaysInRange) {
  EXPECT_EQ(EfixFromEvpu(1.0), 64);
  // Half a unit rounds away from zero on both sides, giving 1 and -1.
  EXPECT_EQ(EfixFromEvpu(0.5 / 64), 1);
  EXPECT_EQ(EfixFromEvpu(-0.5 / 64), -1);
  // 1e12 times 64 is far outside 32 bits, so the result stops at the nearest limit instead of
  // wrapping.
  EXPECT_EQ(EfixFromEvpu(1e12), INT32_MAX);
  EXPECT_EQ(EfixFromEvpu(-1e12), INT32_MIN);
  EXPECT_EQ(EfixFromEvpu(std::nan("")), 0);
  EXPECT_DOUBLE_EQ(EvpuFromEfix(-96), -1.5);
}

TEST(BaseFormRules, ShortStoredRecordKeepsDefaultsUnlessZeroFilled) {
  const unsigned char stored[3] = {1, 2, 3};
  unsigned char record[6];
  // 0xEE marks bytes the call did not write, which tells kept defaults from zero filling.
  std::memset(record, 0xEE, sizeof record);
  EXPECT_EQ(ApplyStoredRecord(record, sizeof record, stored, sizeof stored, false), 3u);
  EXPECT_EQ(std::memcmp(record, "\x01\x02\x03\xEE\xEE\xEE", 6), 0);
  std::memset(record, 0xEE, sizeof record);
  ApplyStoredRecord(record, sizeof record, stored, sizeof stored, true);
  EXPECT_EQ(std::memcmp(record, "\x01\x02\x03\x00\x00\x00", 6), 0);
  unsigned char small[2] = {9, 9};
  EXPECT_EQ(ApplyStoredRecord(small, sizeof small, stored, sizeof stored, true), 2u);  // never past the record
  EXPECT_EQ(small[1], 2);
}

TEST(BaseFormRules, PublishedValueAndModuleCodeRange) {
  const unsigned char block[8] = {0x10, 0x20, 0x30, 0x40, 0x01, 0, 0, 0};
  // Bytes are read lowest first; with 8 of them the 0x01 at offset 4 lands just above the 32-bit
  // value.
  EXPECT_EQ(PublishedValue(block, 4), 0x40302010u);
  EXPECT_EQ(PublishedValue(block, 8), 0x140302010ull);

  const ModuleSection sections[] = {
      {0x1000, 0x2000, kSectionCode | kSectionExecute | 0x40000000},  // .text
      {0x3000, 0x1000, 0x40000040},                                  // .data
  };
  // The code section covers offsets 0x1000 up to, not including, 0x3000, so 0x2FFF is in and
  // 0x3000 out. Addresses below the base must not pass through unsigned wraparound.
  const uint64_t base = 0x10000000;
  struct Case {
    uint64_t address;
    bool inCode;
  } cases[] = {
      {base + 0x1000, true},  {base + 0x2FFF, true}, {base + 0x3000, false}, {base + 0xFFF, false},
      {base - 1, false},      {0, false},            {UINT64_MAX, false},    {base + 0x100000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AddressInModuleCode(c.address, base, 0x4000, sections, 2), c.inCode) << std::hex << c.address;
  // A section header claiming more than the image holds is bounded by the image.
  const ModuleSection lying[] = {{0x1000, 0xFFFFFFFF, kSectionExecute}};
  EXPECT_FALSE(AddressInModuleCode(base + 0x5000, base, 0x4000, lying, 1));
  // The offset is only 0x10, below the section's start at 0x1000. Base plus 0x1000 would overflow
  // 64 bits, so a check built on that sum could go wrong here.
  EXPECT_FALSE(AddressInModuleCode(UINT64_MAX, UINT64_MAX - 0x10, 0x4000, lying, 1));
}

}  // namespace
}  // namespace suite
