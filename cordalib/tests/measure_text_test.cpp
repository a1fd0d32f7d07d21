#include "core/measure_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corda;

MeasureRegion region(int16_t first, int16_t end, int16_t offset, int16_t base = '0', int16_t count = 10,
                     int16_t flags = kNoZeroAdjustment, const char* prefix = "", const char* suffix = "") {
  MeasureRegion r;
  r.first = first;
  r.end = end;
  r.offset = offset;
  r.symbolBase = base;
  r.symbolCount = count;
  r.flags = flags;
  std::strncpy(r.prefix, prefix, sizeof r.prefix - 1);
  std::strncpy(r.suffix, suffix, sizeof r.suffix - 1);
  return r;
}

std::string textOf(int32_t measure, const std::vector<MeasureRegion>& regions) {
  // Exactly the documented room, on the heap, so a longer write is caught.
  std::unique_ptr<char[]> text(new char[kMeasureTextMax + 1]);
  measureText(measure, regions, text.get());
  return text.get();
}

// The Sample Score: measures 1-16 shown as 1-16, 17-32 shown from 17 (offset 16).
const std::vector<MeasureRegion> kSampleRegions = {region(1, 17, 0), region(17, 33, 16)};
// The Second Score: two regions both counting from 1.
const std::vector<MeasureRegion> kTwoFromOne = {region(1, 11, 0), region(11, 21, 0)};
// One region whose numbers lie past every measure.
const std::vector<MeasureRegion> kHighOffset = {region(1, 11, 100)};

TEST(MeasureText, Forms) {
  struct Case {
    const std::vector<MeasureRegion>* regions;
    int32_t measure;
    const char* text;
  } cases[] = {
      {&kSampleRegions, 1, "1"},
      {&kSampleRegions, 20, "20"},
      {&kSampleRegions, 32, "32"},
      {&kSampleRegions, 40, "#40"},   // in no region
      {&kTwoFromOne, 15, "2:5"},      // 5 is shown by both regions
      {&kTwoFromOne, 5, "1:5"},
      {&kHighOffset, 1, "1:101"},     // unique, but 101 is no measure
      {&kHighOffset, 11, "#11"},
  };
  for (const Case& c : cases) EXPECT_EQ(textOf(c.measure, *c.regions), c.text) << c.measure;
  EXPECT_EQ(textOf(7, {}), "7");
}

TEST(MeasureText, LongestFormFitsTheDocumentedRoom) {
  const std::vector<MeasureRegion> regions = {region(1, 32767, 32767)};
  EXPECT_EQ(textOf(32766, regions), "1:65533");
  EXPECT_EQ(textOf(-2147483647 - 1, {}), "-2147483648");
}

TEST(ReadInRegionStyle, Styles) {
  const char kLetters = 'a';
  struct Case {
    MeasureRegion style;
    const char* text;
    int32_t value;
  } cases[] = {
      {region(1, 99, 0), "12", 12},                                   // decimal, read as written
      {region(1, 99, 0, '0', 10, 0), "12", 13},                       // decimal with the zero adjustment
      {region(1, 99, 0, '0', 10), ":", 10},                           // the bound admits one symbol more
      {region(1, 99, 0, '0', 10), "1a", 0},                           // not a symbol of the style
      {region(1, 99, 0, kLetters, 26, 0), "b", 1},
      {region(1, 99, 0, kLetters, 26, kSymbolsFromOne), "b", 2},
      {region(1, 99, 0, kLetters, 26, kSymbolsFromOne), "ab", 28},
      {region(1, 99, 0, kLetters, 26, kSymbolsFromOne | kNoZeroAdjustment), "ab", 27},
      {region(1, 99, 0, kLetters, 26, kRepeatedSymbols), "a", 1},
      {region(1, 99, 0, kLetters, 26, kRepeatedSymbols), "cc", 29},
      {region(1, 99, 0, '0', 10, kNoZeroAdjustment, "m.", ")"), "m.7)", 7},
      {region(1, 99, 0, '0', 10, kNoZeroAdjustment, "m.", ")"), "7)", 0},     // prefix missing
      {region(1, 99, 0, '0', 10, kNoZeroAdjustment, "m.", ")"), "m.7", 0},    // suffix missing
      {region(1, 99, 0, '0', 10, kNoZeroAdjustment, "", "long"), "ng", 0},   // suffix longer than the rest
      {region(1, 99, 0, '0', 10, 0, "m.", ")"), "m.)", 0},                   // no symbol: no number
      {region(1, 99, 0, '0', 10), "99999999999", 0},                          // past 32 bits
  };
  for (const Case& c : cases) EXPECT_EQ(readInRegionStyle(c.text, c.style), c.value) << c.text;

  const std::string longest(kStyledTextMax, '1');
  EXPECT_EQ(readInRegionStyle(longest.c_str(), region(1, 99, 0, '1', 0, 0)), 0);  // read, but value 0
  EXPECT_EQ(readInRegionStyle(longest.c_str(), region(1, 99, 0, '1', 0, kSymbolsFromOne)), 1);
  EXPECT_EQ(readInRegionStyle((longest + "1").c_str(), region(1, 99, 0, '1', 0, kSymbolsFromOne)), 0);
}

TEST(MeasureOfText, Forms) {
  struct Case {
    const std::vector<MeasureRegion>* regions;
    const char* text;
    int32_t measure;
  } cases[] = {
      {&kTwoFromOne, "2:5", 15},
      {&kTwoFromOne, "#15", 15},
      {&kTwoFromOne, "1:5", 5},
      {&kTwoFromOne, "5", 5},         // the first region that shows it
      {&kTwoFromOne, "3:1", 0},       // no region 3
      {&kTwoFromOne, "0:1", 0},
      {&kTwoFromOne, "1:11", 0},      // region 1 shows 1-10
      {&kTwoFromOne, "abc", 0},
      {&kTwoFromOne, "12345678901234567890123:5", 0},  // region part too long
      {&kSampleRegions, "20", 20},
      {&kHighOffset, "1:101", 1},
      {&kHighOffset, "105", 5},
      {&kHighOffset, "7", 7},         // shown by no region: taken as the number it is
      {&kHighOffset, " 12x", 12},
      {&kHighOffset, "-3", -3},
      {&kHighOffset, "#99999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(measureOfText(c.text, *c.regions), c.measure) << c.text;
  EXPECT_EQ(measureOfText(nullptr, kTwoFromOne), 0);

  const std::string huge(300, '7');
  EXPECT_EQ(measureOfText(huge.c_str(), kTwoFromOne), 0);
  EXPECT_EQ(measureOfText(("1:" + huge).c_str(), kTwoFromOne), 0);
}

TEST(MeasureOfText, ReadsBackEveryMeasureText) {
  for (const auto* regions : {&kSampleRegions, &kTwoFromOne, &kHighOffset})
    for (int32_t measure = 1; measure <= 40; ++measure)
      EXPECT_EQ(measureOfText(textOf(measure, *regions).c_str(), *regions), measure) << textOf(measure, *regions);
}

TEST(MeasureRegionOf, FieldsAreReadWithinTheRecord) {
  uint8_t record[hostapi::RegionRecord::kSize];
  std::memset(record, 'x', sizeof record);  // prefix and suffix without terminators
  record[6] = 5;
  record[8] = 9;
  record[12] = '0';
  record[14] = 10;
  record[16] = 4;
  record[82] = 0x80;
  record[83] = 0;
  const MeasureRegion r = measureRegionOf(hostapi::recordFrom<hostapi::RegionRecord>(record));
  EXPECT_EQ(r.first, 0x7805);
  EXPECT_EQ(r.offset, 0x7804);
  EXPECT_EQ(r.flags, 0x80);
  EXPECT_EQ(std::string(r.prefix), std::string(24, 'x'));
  EXPECT_EQ(std::string(r.suffix), std::string(36, 'x'));
}

}  // namespace
