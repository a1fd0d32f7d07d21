// Positions, the caption icon's geometry, the icon menu's states, modifier
// rules, the colour-coding match and the harvest's texts.
#include "enhancer_rules.h"

#include <gtest/gtest.h>

namespace dialogenhancer {
namespace {

TEST(EnhancerRules, StoredPositionsAndCentring) {
  struct Case {
    int x, y;
    bool applies;
  } cases[] = {{0, 0, true},          {1024, 768, true}, {1025, 0, false},  {0, 769, false},
               {-1, 10, false},       {10, -1, false},   {kNoPosition, 10, false},
               {10, kNoPosition, false}};
  // The far edge still counts: 1024 applies on a screen 1024 wide and 1025 does not. One bad
  // coordinate, negative or kNoPosition, rejects the pair.
  for (const Case& c : cases) EXPECT_EQ(StoredPositionApplies(c.x, c.y, 1024, 768), c.applies) << c.x << "," << c.y;

  // Half the free space, fraction dropped: (1024 - 301) / 2 = 361.5 gives 361, and (768 - 201) / 2
  // = 283.5 gives 283.
  const Point p = CentredPosition(1024, 768, 301, 201);
  EXPECT_EQ(p.x, 361);
  EXPECT_EQ(p.y, 283);
  const Point big = CentredPosition(1024, 768, 1101, 900);  // larger than the screen: toward zero
  // (1024 - 1101) / 2 = -38.5 becomes -38; rounding down would give -39.
  EXPECT_EQ(big.x, -38);
  EXPECT_EQ(big.y, -66);
}

TEST(EnhancerRules, IconPlaceHitAndMenuPoint) {
  CaptionMetrics m;
  m.cxBorder = 1;
  m.cxSize = 18;
  m.cxDlgFrame = 3;
  m.cyDlgFrame = 3;
  m.cySize = 18;
  const Box icon = IconRect(300, m);
  // With these metrics the icon spans 263 to 276 across and 5 to 18 down, in window coordinates.
  EXPECT_EQ(icon.right, 300 - 1 - 18 - 3 - 2);
  EXPECT_EQ(icon.left, icon.right - 13);
  EXPECT_EQ(icon.top, 3 + 2);
  EXPECT_EQ(icon.bottom, icon.top + 13);
  // A click at the icon's top-left pixel, given in client coordinates.
  EXPECT_TRUE(IconHit(Point{icon.left - 3, icon.top - 21}, icon, m));
  // Client coordinates start 3 right (cxDlgFrame) and 21 down (cyDlgFrame + cySize) of the
  // window's corner. Client x 273 is therefore window x 276, the first column past the icon.
  EXPECT_FALSE(IconHit(Point{icon.right - 3, icon.top - 21}, icon, m));  // right edge excluded
  EXPECT_FALSE(IconHit(Point{icon.left - 4, icon.top - 21}, icon, m));
  // The menu opens at the icon's centre, moved to client coordinates and then by the given origin:
  // x is 100 + 269 - 3 = 366, y is 200 + 11 - 21 = 190.
  const Point at = IconMenuPoint(icon, Point{100, 200}, m);
  EXPECT_EQ(at.x, 100 + (icon.left + icon.right) / 2 - 3);
  EXPECT_EQ(at.y, 200 + (icon.top + icon.bottom) / 2 - 21);
}

TEST(EnhancerRules, IconMenuStates) {
  const EnhancedDialogTable table = MakeEnhancedDialogTable();
  // Turns a menu into one character for each item: '-' for an item without a caption (a
  // separator), 'g' for grayed, 'e' for the rest. The expected strings can then be read from left
  // to right in menu order.
  auto states = [](const EnhancedDialog& d, bool atOpened) {
    std::string s;
    for (const IconMenuItem& item : IconMenuItems(d, atOpened))
      s += !item.caption ? '-' : item.state == ItemState::kGrayed ? 'g' : 'e';
    return s;
  };
  // Center, Restore, -, Revert, Original, -, Copy, Paste
  EXPECT_EQ(states(table[0], true), "eg-ee-eg");    // just opened: no restore; nothing copied yet
  EXPECT_EQ(states(table[0], false), "ee-ee-eg");   // moved
  EnhancedDialog copied = table[0];
  // Assigning an empty string makes the optional hold a value, and it is the presence of a value,
  // not its length, that enables Paste.
  copied.clipboardSettings = std::string();
  EXPECT_EQ(states(copied, false), "ee-ee-ee");     // an empty copied snapshot is still one
  EnhancedDialog positionOff = table[0];
  positionOff.positionMode = 0;
  // With position mode 0 Restore is grayed even though the dialog was moved; Center stays enabled.
  EXPECT_EQ(states(positionOff, false), "eg-ee-eg");
  EXPECT_EQ(states(table[1], false), "ee-eg-eg");   // Transpose: no original, revert and copy work
  EXPECT_EQ(states(table[20], false), "ee-gg-gg");  // Clef Designer: no snapshot at all
  EnhancedDialog noAlt = table[0];
  noAlt.altRevert = 0;
  // Turning off altRevert grays Revert alone; Copy does not depend on it.
  EXPECT_EQ(states(noAlt, false), "ee-ge-eg");
  const auto items = IconMenuItems(table[0], false);
  EXPECT_STREQ(items[0].caption, "Center dialog");
  EXPECT_EQ(items[0].item, 100003);
  EXPECT_EQ(items[7].item, 100006);
  // The item numbers are wider than 16 bits, so the constants match the low word: 100006 - 65536 =
  // 34470.
  EXPECT_EQ(items[7].item & 0xFFFF, kPasteSettings);
  EXPECT_EQ(items[3].item & 0xFFFF, kRevertSettings);
}

TEST(EnhancerRules, ModifierChords) {
  // The arguments are Shift, Ctrl, Alt. Shift must be held alone; either of the others cancels the
  // bypass.
  EXPECT_TRUE(ShiftBypassKeys(true, false, false));
  EXPECT_FALSE(ShiftBypassKeys(true, true, false));
  EXPECT_FALSE(ShiftBypassKeys(true, false, true));
  EXPECT_TRUE(AltRevertKeys(true, false, false));
  EXPECT_FALSE(AltRevertKeys(true, true, false));  // Alt+Shift: Cancel closes
  EXPECT_FALSE(AltRevertKeys(true, false, true));
  // The key is the space bar with Ctrl and Alt down and Shift up. In the key data bit 29 is the
  // Alt context and bit 31 marks a release, which is set in 0xE0390001.
  EXPECT_TRUE(IconMenuChord(0x20, 0x20390001, true, true, false));
  EXPECT_FALSE(IconMenuChord(0x20, 0xE0390001, true, true, false));  // key up
  EXPECT_FALSE(IconMenuChord(0x20, 0x20390001, true, true, true));
  EXPECT_FALSE(IconMenuChord(0x41, 0x20390001, true, true, false));
  EXPECT_TRUE(KeyHasAltContext(0x20380001));
  EXPECT_FALSE(KeyHasAltContext(0x00380001));
}

TEST(EnhancerRules, ColourCodingMatch) {
  // The literal is split after \xE7 because a hex escape takes in every hex digit that follows,
  // and the 'a' of "ais" is one. The byte F7 has no upper case and stays.
  EXPECT_EQ(UpperCp1252("Fran\xE7" "ais \xFF\x9A\xF7 a&b"), "FRAN\xC7" "AIS \x9F\x8A\xF7 A&B");
  EXPECT_EQ(WithoutLastAmpersand("&Save && &Close"), "&Save && Close");
  SearchWords search;
  // The words are given in upper case because a search that ignores case compares them with the
  // upper-cased caption.
  search.words = {"CUE", "NOTE"};
  EXPECT_TRUE(CaptionMatches("Cue &Notes", search));
  // This caption contains NOTE but not CUE, so one matching word is enough.
  EXPECT_TRUE(CaptionMatches("Use N&ote shapes", search));  // the & is gone before the match
  EXPECT_FALSE(CaptionMatches("Rests", search));
  EXPECT_TRUE(EntriesMatch({"Beam", "cue size"}, search));
  search.includeDropDowns = false;
  EXPECT_FALSE(EntriesMatch({"Beam", "cue size"}, search));
  SearchWords exact;
  exact.words = {"Cue"};
  exact.caseSensitive = true;
  EXPECT_TRUE(CaptionMatches("Cue notes", exact));
  EXPECT_FALSE(CaptionMatches("CUE NOTES", exact));
  SearchWords none;
  // A search without words matches nothing rather than everything.
  EXPECT_FALSE(CaptionMatches("anything", none));
}

TEST(EnhancerRules, HarvestKeepsTextsTwice) {
  HarvestTarget target;
  HarvestTitle(target, std::string(1200, 'a'));
  EXPECT_EQ(target.title.size(), 999u);
  EXPECT_EQ(target.titleUpper, std::string(999, 'A'));
  HarvestChildText(target, "Edit", "typed");         // skipped
  HarvestChildText(target, "Static", "");            // skipped
  HarvestChildText(target, "Static", "-- rule --");  // skipped
  HarvestChildText(target, "Button", "&Use dots");
  HarvestChildText(target, "Static", "Stem &length:");
  ASSERT_EQ(target.texts.size(), 2u);
  EXPECT_EQ(target.texts[0], "Use dots");
  // The upper-case list runs parallel to the plain one: the same index is the same text, with the
  // ampersand removed from both.
  EXPECT_EQ(target.textsUpper[1], "STEM LENGTH:");
  HarvestEntry(target, "");
  HarvestEntry(target, "Up");
  ASSERT_EQ(target.entries.size(), 1u);
  EXPECT_EQ(target.entriesUpper[0], "UP");
}

}  // namespace
}  // namespace dialogenhancer
