// The host's selection: the script's words, the region record callers read,
// and the score's staff slots.  Portable.
#include "selection.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zhost;

namespace {

// Builds small record stores by hand and checks what the selection code reads from them: staff
// slots, measure lengths, pages, parsed regions and the 20-byte region record. The tests of slots
// and of parsing share score(), while the page test fills its own store through putWords. Each tag
// is four ASCII characters with the first in the high byte, so 0x53 0x4F 0x49 0x75 spells SOIu.
constexpr uint32_t kSOIu = 0x534F4975, kSOMS = 0x534F4D53;

// Stores the words low byte first under (cmper, inci); 1024, which is 0x0400, becomes the bytes 00
// 04.
void putWords(RecordStore& store, uint32_t tag, int16_t cmper, int16_t inci, std::vector<int16_t> words) {
  Bytes data;
  for (int16_t w : words) {
    data.push_back(static_cast<uint8_t>(w & 0xFF));
    data.push_back(static_cast<uint8_t>((w >> 8) & 0xFF));
  }
  store.save(tag, RecordNumbers::of(cmper, inci), data.data(), static_cast<uint32_t>(data.size()));
}

// Three slots holding staves 4, 2, 7 (a staff set elsewhere must not count);
// measures 1-6, 4/4 then 3/4 from measure 5.
RecordStore score() {
  RecordStore s;
  const int16_t staves[] = {4, 2, 7};
  // The staff is word 0 and inci is the slot less one, so slot 3 is read from inci 2.
  for (int16_t i = 0; i < 3; ++i) putWords(s, kSOIu, 0, i, {staves[i], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // In list -36 this is slot 4, next after the score's own three, so a count that ignored the list
  // would give 4.
  putWords(s, kSOIu, -36, 3, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Word 2 is the number of beats and word 3 the length of one: 4 * 1024 = 4096, and from measure
  // 5 on 3 * 1024 = 3072.
  for (int16_t m = 1; m <= 6; ++m) putWords(s, kSOMS, m, 0, {0, 0, int16_t(m < 5 ? 4 : 3), 1024, 0, 0, 0, 0, 0, 0, 0, 0});
  return s;
}

}  // namespace

TEST(Selection, SlotsAreTheScoreListInOrder) {
  const RecordStore s = score();
  EXPECT_EQ(slotCount(s), 3);
  EXPECT_EQ(staffOfSlot(s, 1), 4);
  EXPECT_EQ(staffOfSlot(s, 3), 7);
  EXPECT_EQ(staffOfSlot(s, 0), 0);
  EXPECT_EQ(staffOfSlot(s, 4), 0);
  EXPECT_EQ(staffOfSlot(s, 4, -36), 9);
  EXPECT_EQ(measureLength(s, 5), 3072);
  // Measure 40 has no record and gets the length of a 4/4 measure.
  EXPECT_EQ(measureLength(s, 40), 4096);
}

TEST(Selection, AMeasureIsOnThePageOfItsSystem) {
  RecordStore s;
  constexpr uint32_t kSystem = 0x4F025353, kSOPS = 0x534F5053;
  // Systems of measures 1-4, 5-8, 9-12, 13-16; page 1 systems 1-2, page 2 not
  // laid out (0), page 3 systems 3-4.
  for (int16_t n = 1; n <= 4; ++n) putWords(s, kSystem, n, 0, {0, 0, 0, 0, int16_t(4 * n - 3), 0, int16_t(4 * n + 1)});
  // Word 4 is the page's first system. Measure 8 is in system 2, which comes before page 3's first
  // system 3, and page 2 with its 0 is passed over, so the answer is page 1.
  putWords(s, kSOPS, 1, 0, {0, 0, 0, 0, 1});
  putWords(s, kSOPS, 2, 0, {0, 0, 0, 0, 0});
  putWords(s, kSOPS, 3, 0, {0, 0, 0, 0, 3});
  // The last system stops before measure 17, so 17, like 0, is on no page.
  const int16_t pages[][2] = {{1, 1}, {8, 1}, {9, 3}, {16, 3}, {17, 0}, {0, 0}};
  for (const auto& p : pages) EXPECT_EQ(pageOfMeasure(s, p[0]), p[1]) << p[0];
}

TEST(Selection, TheScriptWordsGiveTheRegion) {
  const RecordStore s = score();
  const struct {
    std::vector<std::string> words;
    const char* region;  // selectionText, or the error
    bool ok;
  } cases[] = {
      {{"3:512", "5:256"}, "3:512 5:256 staves 1-3", true},
      {{"2", "5"}, "2:0 5:3072 staves 1-3", true},  // whole measures: the end is the last measure's end
      {{"4:0", "4:0", "staves", "2"}, "4:0 4:0 staves 2-2", true},
      {{"1", "6", "staves", "2-3"}, "1:0 6:3072 staves 2-3", true},
      {{"none"}, "none", true},
      {{"5", "3"}, "the end 3 lies before the start 5", false},
      {{"4:600", "4:500"}, "the end 4:500 lies before the start 4:600", false},
      {{"1", "7"}, "the document has no measure 7", false},
      {{"0", "2"}, "bad start '0'", false},
      {{"1:-5", "2"}, "bad start '1:-5'", false},
      {{"1", "2", "staves", "3-2"}, "bad staves 'staves 3-2' (staves <slot>[-<slot>])", false},
      {{"1", "2", "staffs", "1"}, "bad staves 'staffs 1' (staves <slot>[-<slot>])", false},
      {{"1", "2", "staves", "2-4"}, "the score has 3 staff slots", false},
      {{"1"}, "expected: none, or <measure>[:<position>] <measure>[:<position>] [staves <slot>[-<slot>]]", false},
  };
  for (const auto& c : cases) {
    Selection sel;
    sel.endMeasure = 99;  // a failed parse keeps what was selected
    std::string error;
    EXPECT_EQ(parseSelection(c.words, s, &sel, &error), c.ok) << c.region;
    // One column serves both outcomes: the text of the selection after a good parse, the error
    // after a bad one.
    EXPECT_EQ(c.ok ? selectionText(sel) : error, c.region);
    if (!c.ok) {
      EXPECT_EQ(sel.endMeasure, 99);
    }
  }
}

TEST(Selection, TheRegionRecordHoldsBothEndsAtFixedOffsets) {
  Selection sel;
  sel.startSlot = 2;
  sel.startMeasure = 3;
  sel.startPosition = 512;
  sel.endSlot = 9;
  sel.endMeasure = 300;
  sel.endPosition = 0x12345;
  uint8_t record[kRegionRecordSize];
  // The filler makes any byte the writer leaves out show up in the comparison.
  std::memset(record, 0xEE, sizeof record);
  writeRegionRecord(sel, record);
  // Each end takes ten bytes: the slot from 0, the measure from 4 and the position from 6, low
  // byte first. So 300 (0x12C) is 2C 01 and 0x12345 is 45 23 01 00.
  const uint8_t expected[kRegionRecordSize] = {2, 0, 0, 0, 3, 0, 0, 2, 0, 0,  //
                                               9, 0, 0, 0, 0x2C, 1, 0x45, 0x23, 1, 0};
  EXPECT_EQ(0, std::memcmp(record, expected, sizeof record));

  std::memset(record, 0xEE, sizeof record);
  writeRegionRecord(Selection{}, record);
  for (uint8_t b : record) EXPECT_EQ(b, 0);  // end measure 0: nothing selected
}
