/*
 * Builds small scores as raw host records and checks the names that InstrumentNames derives from
 * them. Document writes staff, list, group and text records at fixed byte offsets, and
 * InstrumentNames reads them back through the same store. A name takes two steps to reach: the
 * staff or group record holds a text block number, and that block holds the number of the raw
 * text. The fixture is built anew for each test, so records a test adds do not reach the next one.
 * Many expected values depend on the staff order and group spans set up in the fixture's
 * constructor.
 */
#include "core/names.h"

#include "byte_order.h"
#include "record_tags.h"
#include "store_record_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using corda::InstrumentNames;

// The sample-score-shaped document the tests build, in the host's record store.
class Document : public testsupport::StoreRecordAccess {
 public:
  // A text block with its raw text; returns the block number.
  int16_t text(const std::string& raw) {
    // Block number 0 stands for "no name" in staff and group records, so an empty string stores
    // nothing and real blocks are numbered from 1.
    if (raw.empty()) return 0;
    // The raw text gets a different number from its block (block 1 points to raw text 101), so a
    // reader that confused the two numbers would find nothing.
    const int16_t number = nextText_++;
    put(hostapi::kRawTextTag, number + 100, 0, std::vector<uint8_t>(raw.begin(), raw.end() + 1) /* with its zero */);
    put(hostapi::kTextBlockTag, number, 0, record(48, {{0, static_cast<int16_t>(number + 100)}}));
    return number;
  }
  void staff(int16_t staff, const std::string& full, const std::string& abbreviated = "", bool hidden = false) {
    // The full name's block number goes at offset 30 and the abbreviated one's at 32. Braced
    // initialisers run left to right, so the full name is numbered first: staff 1's becomes block
    // 1, which the TextBlocks test relies on.
    std::vector<uint8_t> r = record(66, {{30, text(full)}, {32, text(abbreviated)}});
    // Bit 0x04 of byte 22 is the hidden flag that countInstruments and the "(hidden)" suffix
    // respond to.
    if (hidden) r[22] |= 0x04;
    put(hostapi::kStaffTag, staff, 0, r);
  }
  void list(int16_t list, std::initializer_list<int16_t> staves) {
    int16_t position = 0;
    // Entries are keyed by list and position from 0, so the order of the arguments is the list
    // order that neighbours, ranges and spans follow.
    for (int16_t s : staves) put(hostapi::kListEntryTag, list, position++, record(24, {{0, s}}));
  }
  void group(int16_t list, int16_t number, int16_t first, int16_t last, const std::string& full,
             const std::string& abbreviated = "") {
    // The first and last words hold staff numbers, not list positions. Which staves lie between
    // them depends on the list in which the group is looked up.
    put(hostapi::kGroupTag, list, number, record(32, {{0, first}, {2, last}, {4, text(full)}, {22, text(abbreviated)}}));
  }
 private:
  static std::vector<uint8_t> record(size_t size, std::initializer_list<std::pair<size_t, int16_t>> words) {
    // The vector starts zeroed, so a field that is not named reads as 0. Offsets count bytes, and
    // each word needs two of them inside the given size.
    std::vector<uint8_t> r(size);
    for (const auto& [offset, value] : words) hostapi::writeWord(r.data(), offset, value);
    return r;
  }

  int16_t nextText_ = 1;
};

// An orchestra in the shape of the sample score: staves 1-3 winds (Flute
// hidden), 4-7 strings, 8-9 an unnamed piano; a few more for the rules.
class Names : public ::testing::Test {
 protected:
  Names() {
    doc.staff(1, "^font(Times New Roman,8192)^size(12)Flute", "Fl.", true);
    doc.staff(2, "Oboe", "Ob.");
    doc.staff(3, "Clarinet", "Cl.");
    doc.staff(4, "Violin 1");
    doc.staff(5, "Violin 2");
    doc.staff(6, "Violin 3");
    doc.staff(7, "Viola");
    doc.staff(8, "");
    doc.staff(9, "");
    doc.staff(10, "2");
    doc.staff(11, "", "", true);
    doc.list(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    doc.list(-8, {1, 2});
    // Staff set n is stored as list n - 37, as the expected numbers below show: set 1 is list -36
    // and set 4 is list -33.
    doc.list(corda::staffSetList(1), {1});
    doc.list(corda::staffSetList(2), {4, 5, 6, 7});
    doc.list(corda::staffSetList(3), {1, 2, 3});
    doc.list(corda::staffSetList(4), {2, 3});
    doc.list(3, {4, 5, 6, 7, 8, 9});
    doc.group(0, 1, 4, 6, "Violins", "Vlns.");
    doc.group(0, 2, 8, 9, "Piano");
    doc.group(0, 3, 4, 7, "");
    doc.group(0, 4, 9, 11, "^size(10)Keys");  // overlaps the piano: 9 is in both
    doc.group(3, 1, 5, 9, "");                  // system 3's own list: one unnamed group
  }

  std::string shown(int16_t staff, bool useGroups = true, int16_t list = 0, bool markHidden = false) {
    return names.instNameInList(staff, useGroups, list, markHidden).text;
  }

  Document doc;
  // Must stay declared after doc, which it is constructed from. The constructor body fills doc
  // only afterwards, so the tests also depend on records being read at the time of each call.
  InstrumentNames names{doc, 0};
};

TEST_F(Names, InstrumentLists) {
  struct Case {
    int kind, n;
    int16_t list;
  } cases[] = {
      {1, 0, 0},  {1, 99, 0},   {2, 3, 3},   {2, 4, -1}, {2, 0, -1}, {3, 0, -8},  {4, 1, -36},
      {4, 3, -34}, {4, 5, -1},  {4, 0, -1},  {4, 9, -1}, {0, 1, -1}, {5, 1, -1},
  };
  // A kind and number give a list only if that list has entries: system 3 has its own list, but
  // system 4 and staff set 5 give -1. For kind 1 the number does not matter, as 0 and 99 both give
  // list 0.
  for (const Case& c : cases) EXPECT_EQ(names.instrumentList(c.kind, c.n), c.list) << c.kind << " " << c.n;
}

TEST_F(Names, CountInstruments) {
  EXPECT_EQ(names.countInstruments(0, true), 11);
  EXPECT_EQ(names.countInstruments(0, false), 9);  // Flute and staff 11 are hidden
  EXPECT_EQ(names.countInstruments(-34, false), 2);
  EXPECT_EQ(names.countInstruments(-30, true), -1);  // no such list
  doc.list(5, {2, 42});                              // a staff without a staff record
  EXPECT_EQ(names.countInstruments(5, true), 2);
  // Counting every entry needs no staff records, so staff 42 was counted above. Leaving out hidden
  // staves means reading each record, and the missing one turns the whole count into -1 instead of
  // being skipped.
  EXPECT_EQ(names.countInstruments(5, false), -1);
}

TEST_F(Names, Neighbours) {
  struct Case {
    int16_t staff, list, next, previous;
  } cases[] = {
      {4, 0, 5, 3}, {1, 0, 2, 0}, {11, 0, 0, 10}, {4, 3, 5, 0}, {9, 3, 0, 8}, {1, 3, -1, -1}, {1, -36, 0, 0},
  };
  // The results tell two cases apart: 0 means the staff is listed but has no neighbour on that
  // side, and -1 means it is not in the list, like staff 1 in list 3.
  for (const Case& c : cases) {
    EXPECT_EQ(names.nextInstrument(c.staff, c.list), c.next) << c.staff << " in " << c.list;
    EXPECT_EQ(names.previousInstrument(c.staff, c.list), c.previous) << c.staff << " in " << c.list;
  }
}

TEST_F(Names, WithinRange) {
  struct Case {
    int16_t staff, first, last, list;
    bool within;
  } cases[] = {
      {5, 4, 6, 0, true},  {4, 4, 6, 0, true},   {6, 4, 6, 0, true},   {7, 4, 6, 0, false},
      {3, 4, 6, 0, false}, {5, 6, 4, 0, false},  // list order: 4 does not follow 6
      {9, 6, 4, 0, true},                         // ... so the range runs to the end
      {5, 42, 6, 0, false}, {4, 4, 4, 0, true},  {5, 4, 6, -35, true}, {5, 4, 6, -34, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names.isWithinRange(c.staff, c.first, c.last, c.list), c.within)
        << c.staff << " in " << c.first << ".." << c.last << " of " << c.list;
  }
  EXPECT_EQ(names.span(0, 4, 6), 3);
  // Staff 6 is at the sixth of eleven positions and 4 does not come after it, so positions 6 to 11
  // are counted, which makes 6.
  EXPECT_EQ(names.span(0, 6, 4), 6);  // to the end of the list
  EXPECT_EQ(names.span(0, 42, 4), 0);
  EXPECT_EQ(names.groupCount(0), 4);
  EXPECT_EQ(names.groupCount(3), 1);
  EXPECT_EQ(names.groupCount(-8), 0);
}

TEST_F(Names, OwnNames) {
  EXPECT_EQ(names.instName(1), "Flute");  // carets stripped
  EXPECT_EQ(names.instName(4), "Violin 1");
  EXPECT_EQ(names.instName(8), "");
  EXPECT_EQ(names.instName(42), "");
  doc.staff(12, "^size(12)", "Tba.");  // a full name of commands only is no name
  // The full name counts as empty only once its commands are stripped, and then the abbreviated
  // name takes its place.
  EXPECT_EQ(names.instName(12), "Tba.");
}

TEST_F(Names, ShownNames) {
  struct Case {
    int16_t staff;
    bool useGroups;
    int16_t list;
    bool markHidden;
    const char* text;
  } cases[] = {
      {8, true, 0, false, "Piano [upper staff]"},
      {9, true, 0, false, "Piano [lower staff]"},  // Piano (2 staves) is smaller than Keys (3)
      {11, true, 0, false, "Keys [3/3]"},
      {11, true, 0, true, "Keys [3/3] (hidden)"},
      {8, false, 0, false, "Staff #8"},
      {8, true, -8, false, "Piano [upper staff]"},  // no group in the parts list: the score's
      {8, true, 3, false, "Piano [upper staff]"},   // system 3's group has no name: the score's
      {10, true, 0, false, "Keys (2)"},             // a number-like name behind its group
      {10, false, 0, false, "2"},
      {5, true, 0, false, "Violin 2"},
      {1, true, 0, true, "Flute (hidden)"},
      {1, true, 0, false, "Flute"},
      {42, true, 0, true, ""},  // no such staff
  };
  // A staff's own name wins over its group's unless it looks like a number, as "2" does on staff
  // 10. In a group of two the position is worded as upper or lower staff; in a larger one it is
  // counted, so staff 11, third of 9 to 11, gives "[3/3]".
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.staff, c.useGroups, c.list, c.markHidden), c.text) << c.staff << " in " << c.list;
  }
  // The "(hidden)" suffix alone does not make a name composed; taking part of it from a group
  // does.
  EXPECT_FALSE(names.instNameInList(1, true, 0, true).composed);
  EXPECT_TRUE(names.instNameInList(8, true, 0, false).composed);
  EXPECT_TRUE(names.instNameInList(10, true, 0, false).composed);
}

TEST_F(Names, TheSmallestGroupNamesTheStaff) {
  Document d;
  for (int16_t s = 1; s <= 4; ++s) d.staff(s, "");
  d.list(0, {1, 2, 3, 4});
  d.group(0, 1, 1, 3, "Outer");
  d.group(0, 2, 2, 3, "");      // the smallest, no name
  d.group(0, 3, 2, 3, "Other");  // as small, later
  d.group(0, 4, 1, 4, "Piano");
  InstrumentNames n(d, 0);
  // Group 2 wins the span, is unnamed: the first named group containing the
  // staff gives the name, with its own numbering.
  EXPECT_EQ(n.instNameInList(2, true, 0, false).text, "Outer [2/3]");
  // Only group 4 reaches staff 4, so its larger span does not matter here.
  EXPECT_EQ(n.instNameInList(4, true, 0, false).text, "Piano [4/4]");
  // A single unnamed group gives no name.
  Document e;
  e.staff(1, "");
  e.staff(2, "");
  e.list(0, {1, 2});
  e.group(0, 1, 1, 2, "");
  InstrumentNames m(e, 0);
  EXPECT_EQ(m.instNameInList(2, true, 0, false).text, "Staff #2");
  // Equal spans: the lower number.
  d.group(0, 2, 2, 3, "Low");
  // Groups 2 and 3 both span two staves and the lower number wins, so "Other" is not used. The
  // object n was built before group 2 got its name, so this also shows that group records are not
  // kept from earlier calls.
  EXPECT_EQ(n.instNameInList(3, true, 0, false).text, "Low [lower staff]");
}

TEST_F(Names, GroupNames) {
  struct Case {
    int16_t group, list;
    const char* text;
    int16_t source;
  } cases[] = {
      {1, 0, "Violins", 1}, {4, 0, "Keys", 1}, {3, 0, "[Violin 1...Viola]", 3},
      {5, 0, "", 0},        {1, 3, "[Violin 2...Piano [lower staff]]", 3},
  };
  // The source tells where the text came from: 1 the full name, 2 the abbreviated one, 3 the shown
  // names of the first and last staff, 0 no such group. A bracketed text can therefore contain a
  // composed name, as "Piano [lower staff]" for staff 9.
  for (const Case& c : cases) {
    const auto name = names.groupName(c.group, c.list, nullptr);
    EXPECT_EQ(name.text, c.text) << c.group << " of " << c.list;
    EXPECT_EQ(name.source, c.source) << c.group << " of " << c.list;
  }
  // The caller's record instead of the document's: an abbreviated name alone.
  uint8_t record[32] = {4, 0, 6, 0};
  const int16_t block = doc.text("Vlns.");
  // The full name's word at offset 4 stays 0, which leaves the abbreviated name at 22 as the only
  // one.
  hostapi::writeWord(record, 22, block);
  // The document has no group 99 in a list 99, so the name can come only from the record passed
  // in.
  const auto name = names.groupName(99, 99, record);
  EXPECT_EQ(name.text, "Vlns.");
  EXPECT_EQ(name.source, 2);
}

TEST_F(Names, ListTexts) {
  using namespace corda;
  struct Case {
    int16_t list;
    int number, flags, width;
    const char* text;
    int16_t code;
  } cases[] = {
      {-34, 3, 0, 30, "#3. [Flute, Clarinet]", 0},
      {-34, 3, kListMode, 30, "#3. [Flute, Oboe, Clarinet]", 0},
      {-35, 2, kListMode | kMergeRuns, 40, "#2. [Violin (*2), Violin 3, Viola]", 0},
      {-35, 2, kListMode, 40, "#2. [Violin 1, Violin...Violin 3, Viola]", 0},
      {-35, 2, kListMode | kMergeRuns, 15, "#2. [Vio...ola]", 0},
      {-36, 1, 0, 30, "#1. [Flute (hidden)]", 0},
      {-36, 1, 0, 15, "#1. [Flute (hi]", 0},
      {-33, 4, 0, 30, "#4. [Oboe, Clarinet]", 0},
      {-33, 4, 0, 15, "#4. [Oboe, Cla]", 0},
      {-33, 4, kNoHash | kNoPeriod, 30, "4 [Oboe, Clarinet]", 0},
      {-33, 4, kNoNumber | kNoBrackets, 30, "Oboe, Clarinet", 0},
      {3, 3, kUseGroups, 40, "#3. [Violin 1, Piano [lower staff]]", 0},
      {3, 3, 0, 40, "#3. [Violin 1, Staff #9]", 0},
      {3, 3, kListMode | kMergeRuns | kUseGroups, 100, "#3. [Violin (*3), Viola, Piano [upper staff], Piano [lower staff]]", 0},
      {-34, 3, 0, 14, "", 4},
      {-34, 3, 0, 101, "", 4},
      {-30, 7, 0, 30, "", 17},
  };
  // Widths 15 to 100 are accepted; 14 and 101 give code 4, and a missing list gives 17. In list
  // mode the two halves of the list are named separately, so runs merge only within a half: set 2
  // splits into staves 4, 5 and 6, 7 and gives "Violin (*2)" and then "Violin 3". At width 15, the
  // number, brackets and dots take 9 characters, which leaves three each for "Vio" and "ola".
  for (const Case& c : cases) {
    const auto text = names.listText(c.list, c.number, c.flags, c.width);
    EXPECT_EQ(text.text, c.text) << c.list << " flags " << c.flags << " width " << c.width;
    EXPECT_EQ(text.code, c.code) << c.list << " flags " << c.flags << " width " << c.width;
    // The width limits the whole text, including number, brackets and dots.
    EXPECT_LE(text.text.size(), static_cast<size_t>(c.width)) << c.list;
  }
}

TEST_F(Names, TextBlocks) {
  uint8_t record[48];
  // The non-zero filler makes an untouched record visible: a block that is found must overwrite
  // it, and a missing one must clear all 48 bytes.
  std::memset(record, 0xAA, sizeof record);
  EXPECT_EQ(names.textBlock(1, false, record), "^font(Times New Roman,8192)^size(12)Flute");
  EXPECT_EQ(record[0], 101);
  EXPECT_EQ(names.textBlock(1, true, nullptr), "Flute");
  std::memset(record, 0xAA, sizeof record);
  EXPECT_EQ(names.textBlock(999, true, record), "");
  EXPECT_TRUE(std::all_of(record, record + 48, [](uint8_t b) { return b == 0; }));
}

TEST_F(Names, LongNamesAreCutToTheBuffers) {
  const std::string longName(1500, 'L');
  doc.staff(12, longName);
  doc.staff(13, "Tuba");
  doc.list(6, {12, 13, 2});
  doc.list(7, {13, 12, 2, 3});
  // 999 characters plus the terminating zero fill a 1000-byte buffer.
  EXPECT_EQ(names.textBlock(doc.text(longName), false, nullptr), longName.substr(0, 999));
  EXPECT_EQ(names.instName(12), longName.substr(0, 999));
  EXPECT_EQ(shown(12, true, 0, true).size(), 999u);
  // The width is used up exactly: 5 for "#6. [", 87 letters, 3 dots, 4 for "Oboe" and 1 for the
  // bracket make 100. The long head gives way while the short tail stays whole.
  EXPECT_EQ(names.listText(6, 6, 0, 100).text, "#6. [" + std::string(87, 'L') + "...Oboe]");
  EXPECT_EQ(names.listText(7, 7, corda::kListMode, 100).text,
            "#7. [Tuba, " + std::string(71, 'L') + "...Oboe, Clarinet]");
  doc.group(6, 1, 12, 13, longName);
  EXPECT_EQ(names.groupName(1, 6, nullptr).text.size(), 999u);
}

TEST_F(Names, RawTextWithoutTerminatorStaysTerminated) {
  // The zeroed block points to raw text 0, which the next line stores with 1200 characters and no
  // zero byte, so the reader has to end the string itself.
  doc.put(hostapi::kTextBlockTag, 77, 0, std::vector<uint8_t>(48, 0));
  doc.put(hostapi::kRawTextTag, 0, 0, std::vector<uint8_t>(1200, 'x'));
  EXPECT_EQ(names.textBlock(77, true, nullptr), std::string(999, 'x'));
}

}  // namespace
