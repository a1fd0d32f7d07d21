/*
 * Checks a store that keeps byte records under a tag and a set of numbers, ordered by signed
 * number within each tag. Tests fill a fresh store through save or create, then look at it with
 * load, find and the next and previous walks. The tag decides how records behave on removal: plain
 * ones leave a gap, while index lists and entry-numbered details close up. Create picks numbers
 * itself where -1 is passed and writes the chosen ones back. The last test covers the text form of
 * tags.
 */
#include "record_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zhost;

namespace {

// The three tags stand for the three kinds of numbering tested here: SOMS is plain, otDY is an
// index list under a cmper, and edED is an index list under a 32-bit entry number.
constexpr uint32_t kSOMS = makeTag('S', 'O', 'M', 'S');
constexpr uint32_t kOtDY = makeTag('o', 't', 'D', 'Y');
constexpr uint32_t kEdED = makeTag('e', 'd', 'E', 'D');

Bytes bytesOf(std::initializer_list<uint8_t> b) { return Bytes(b); }

// A failed ASSERT leaves only this helper; the calling test goes on without the record.
void put(RecordStore& s, uint32_t tag, RecordNumbers n, Bytes data) {
  ASSERT_TRUE(s.save(tag, n, data.data(), static_cast<uint32_t>(data.size())));
}

// Walks a tag with Next from (INT16_MIN...) and returns the numbers seen.
std::vector<std::pair<int, int>> walk(const RecordStore& s, uint32_t tag) {
  std::vector<std::pair<int, int>> seen;
  // Next returns the first record strictly after the given numbers, so starting from the lowest
  // values reaches all others. It also updates n, which carries the walk forward.
  RecordNumbers n = RecordNumbers::of(INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN);
  uint32_t size = 0;
  while (s.next(tag, &n, nullptr, &size)) seen.emplace_back(n.cmper(), n.inci());
  return seen;
}

}  // namespace

TEST(RecordStore, LoadCopiesQueriesSizeAndServesShortBuffers) {
  RecordStore s;
  put(s, kSOMS, RecordNumbers::of(1, 0), bytesOf({1, 2, 3, 4, 5, 6}));

  // With a null buffer, load only reports the size.
  uint32_t size = 0;
  EXPECT_TRUE(s.load(kSOMS, RecordNumbers::of(1, 0), nullptr, &size));
  EXPECT_EQ(size, 6u);

  uint8_t small[4] = {9, 9, 9, 9};
  // The size goes in as the buffer's capacity and comes back as the record's full size, so a
  // caller can compare the two to see that its copy was cut short.
  size = 3;
  EXPECT_TRUE(s.load(kSOMS, RecordNumbers::of(1, 0), small, &size));
  EXPECT_EQ(size, 6u) << "a short buffer learns the full size";
  EXPECT_EQ(std::vector<uint8_t>(small, small + 4), (std::vector<uint8_t>{1, 2, 3, 9})) << "only capacity bytes written";

  size = 77;
  EXPECT_FALSE(s.load(kSOMS, RecordNumbers::of(2, 0), small, &size));
  EXPECT_EQ(size, 77u) << "a failed load leaves the size alone";
  EXPECT_FALSE(s.load(kSOMS, RecordNumbers::of(1, 0), small, nullptr));
}

TEST(RecordStore, SaveUpsertsAndKeepsAnySize) {
  RecordStore s;
  put(s, kSOMS, RecordNumbers::of(5, 0), bytesOf({1}));
  // The second save replaces the whole record, growing it from 1 to 3000 bytes without adding
  // another.
  put(s, kSOMS, RecordNumbers::of(5, 0), Bytes(3000, 7));
  ASSERT_NE(s.find(kSOMS, RecordNumbers::of(5, 0)), nullptr);
  EXPECT_EQ(s.find(kSOMS, RecordNumbers::of(5, 0))->size(), 3000u);
  EXPECT_EQ(s.size(), 1u);
  EXPECT_TRUE(s.save(kSOMS, RecordNumbers::of(6, 0), nullptr, 0)) << "an empty record is a record";
  // A null pointer is accepted only together with size 0.
  EXPECT_FALSE(s.save(kSOMS, RecordNumbers::of(7, 0), nullptr, 4));
}

TEST(RecordStore, NextAndPreviousWalkSignedOrderWithinOneTag) {
  RecordStore s;
  // Saved out of order on purpose. An unsigned comparison would put -1 after 300 and the index -2
  // after 1.
  for (auto [c, i] : std::vector<std::pair<int16_t, int16_t>>{{2, 0}, {-1, 5}, {1, 1}, {1, -2}, {300, 0}})
    put(s, kSOMS, RecordNumbers::of(c, i), bytesOf({0}));
  put(s, kOtDY, RecordNumbers::of(0, 0), bytesOf({0}));  // another tag must not leak into the walk

  EXPECT_EQ(walk(s, kSOMS), (std::vector<std::pair<int, int>>{{-1, 5}, {1, -2}, {1, 1}, {2, 0}, {300, 0}}));

  RecordNumbers n = RecordNumbers::of(1, 0);  // need not exist
  uint32_t size = 0;
  ASSERT_TRUE(s.next(kSOMS, &n, nullptr, &size));
  EXPECT_EQ(n.inci(), 1);
  n = RecordNumbers::of(1, 0);
  ASSERT_TRUE(s.previous(kSOMS, &n, nullptr, &size));
  EXPECT_EQ(n.inci(), -2);
  n = RecordNumbers::of(-1, 5);
  EXPECT_FALSE(s.previous(kSOMS, &n, nullptr, &size));
  EXPECT_EQ(n.cmper(), -1) << "numbers untouched on failure";
  n = RecordNumbers::of(300, 0);
  EXPECT_FALSE(s.next(kSOMS, &n, nullptr, &size));
}

TEST(RecordStore, CreateAssignsNumbers) {
  RecordStore s;
  put(s, kSOMS, RecordNumbers::of(1, 0), bytesOf({0}));
  put(s, kSOMS, RecordNumbers::of(2, 0), bytesOf({0}));
  put(s, kSOMS, RecordNumbers::of(4, 0), bytesOf({0}));
  const Bytes data = bytesOf({1, 2});

  // The cases run in order on one store, and each create changes what the next one sees. Cmpers 1,
  // 2 and 4 are taken at first, so the first case gets 3 and the second 5. By the last case 1 to 5
  // and 9 are in use, which leaves 6.
  struct Case {
    RecordNumbers in;
    int cmper, inci;
  } cases[] = {
      {RecordNumbers::of(-1, 0), 3, 0},    // lowest free cmper >= 1
      {RecordNumbers::of(-1, -1), 5, 0},   // both -1: new cmper, inci 0
      {RecordNumbers::of(4, -1), 4, 1},    // explicit cmper: append to its list
      {RecordNumbers::of(4, -1), 4, 2},
      {RecordNumbers::of(9, -1), 9, 0},    // empty list starts at 0
      {RecordNumbers::of(-1, 0), 6, 0},
  };
  for (auto& c : cases) {
    // Create writes the numbers it chose into its argument, so it works on a copy of the case.
    RecordNumbers n = c.in;
    ASSERT_TRUE(s.create(kSOMS, &n, data.data(), 2));
    EXPECT_EQ(n.cmper(), c.cmper);
    EXPECT_EQ(n.inci(), c.inci);
  }
  RecordNumbers taken = RecordNumbers::of(4, 0);
  EXPECT_FALSE(s.create(kSOMS, &taken, data.data(), 2)) << "create never overwrites";

  // A freed cmper is handed out again only when no record of it is left.
  ASSERT_TRUE(s.remove(kSOMS, RecordNumbers::of(2, 0)));
  ASSERT_TRUE(s.remove(kSOMS, RecordNumbers::of(4, 0)));
  RecordNumbers n = RecordNumbers::of(-1, 0);
  ASSERT_TRUE(s.create(kSOMS, &n, data.data(), 2));
  EXPECT_EQ(n.cmper(), 2);
  n = RecordNumbers::of(-1, 0);
  // Cmper 2 has just been taken again, and 1 to 6 are all in use, 4 through its remaining records,
  // so the next free one is 7.
  ASSERT_TRUE(s.create(kSOMS, &n, data.data(), 2));
  EXPECT_EQ(n.cmper(), 7) << "cmper 4 still has inci 1 and 2";
}

// 128 is a multiple of 32 and of 64, so a search that scans used numbers in machine words must get
// the edge of a word right. Once 128 is filled again, the search has to run past all 200 to reach
// 201.
TEST(RecordStore, CreateFindsFreeCmpersAcrossWordBoundaries) {
  RecordStore s;
  const Bytes d = bytesOf({0});
  for (int16_t c = 1; c <= 200; ++c) put(s, kSOMS, RecordNumbers::of(c, 0), d);
  ASSERT_TRUE(s.remove(kSOMS, RecordNumbers::of(128, 0)));
  RecordNumbers n = RecordNumbers::of(-1, 0);
  ASSERT_TRUE(s.create(kSOMS, &n, d.data(), 1));
  EXPECT_EQ(n.cmper(), 128);
  n = RecordNumbers::of(-1, 0);
  ASSERT_TRUE(s.create(kSOMS, &n, d.data(), 1));
  EXPECT_EQ(n.cmper(), 201);
}

TEST(RecordStore, DeleteInIndexListShiftsLaterPositionsOfThatListOnly) {
  RecordStore s;
  // Each record's byte is 10 plus its starting index, which shows where it went. Removing index 1
  // moves 12 down to index 1 and 13 down to index 2.
  for (int16_t i = 0; i < 4; ++i) put(s, kOtDY, RecordNumbers::of(5, i), bytesOf({static_cast<uint8_t>(10 + i)}));
  put(s, kOtDY, RecordNumbers::of(6, 0), bytesOf({60}));
  put(s, kSOMS, RecordNumbers::of(5, 0), bytesOf({1}));
  put(s, kSOMS, RecordNumbers::of(5, 1), bytesOf({2}));

  ASSERT_TRUE(s.remove(kOtDY, RecordNumbers::of(5, 1)));
  EXPECT_EQ(walk(s, kOtDY), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}, {6, 0}}));
  EXPECT_EQ((*s.find(kOtDY, RecordNumbers::of(5, 1)))[0], 12);
  EXPECT_EQ((*s.find(kOtDY, RecordNumbers::of(5, 2)))[0], 13);
  EXPECT_EQ((*s.find(kOtDY, RecordNumbers::of(6, 0)))[0], 60);

  ASSERT_TRUE(s.remove(kSOMS, RecordNumbers::of(5, 0)));
  EXPECT_EQ(walk(s, kSOMS), (std::vector<std::pair<int, int>>{{5, 1}})) << "plain records never shift";
  EXPECT_FALSE(s.remove(kSOMS, RecordNumbers::of(5, 0)));
}

// Records that differ only in the third number share one list position. Later positions may move
// down only when the last record at a position is gone; moving sooner could put a record onto
// numbers still in use.
TEST(RecordStore, IndexListPositionIsTheIndexAloneSoNothingIsLostOnDelete) {
  RecordStore s;
  put(s, kOtDY, RecordNumbers::of(1, 2, 1, 0), bytesOf({21}));
  put(s, kOtDY, RecordNumbers::of(1, 3, 0, 0), bytesOf({30}));
  put(s, kOtDY, RecordNumbers::of(1, 3, 1, 0), bytesOf({31}));
  put(s, kOtDY, RecordNumbers::of(1, 4, 0, 0), bytesOf({40}));

  ASSERT_TRUE(s.remove(kOtDY, RecordNumbers::of(1, 3, 0, 0)));
  EXPECT_EQ(s.size(), 3u) << "position 3 still holds (1,3,1,0): nothing shifts";
  EXPECT_NE(s.find(kOtDY, RecordNumbers::of(1, 3, 1, 0)), nullptr);
  EXPECT_NE(s.find(kOtDY, RecordNumbers::of(1, 4, 0, 0)), nullptr);

  // Position 3 is now empty, so (1,4,0,0) becomes (1,3,0,0) and brings its byte 40 along. Position
  // 2 lies before the gap and stays.
  ASSERT_TRUE(s.remove(kOtDY, RecordNumbers::of(1, 3, 1, 0)));
  EXPECT_EQ(s.size(), 2u);
  EXPECT_EQ((*s.find(kOtDY, RecordNumbers::of(1, 3, 0, 0)))[0], 40) << "the emptied position closes";
  EXPECT_EQ((*s.find(kOtDY, RecordNumbers::of(1, 2, 1, 0)))[0], 21);
}

TEST(RecordStore, AppendingPastTheLastIndexIsRefused) {
  RecordStore s;
  const uint8_t b = 0;
  // The highest index is already taken in both lists, so appending has no number left to give,
  // although the lists hold just one record each.
  put(s, kOtDY, RecordNumbers::of(1, INT16_MAX), bytesOf({0}));
  put(s, kEdED, RecordNumbers::ofEntry(9, INT16_MAX), bytesOf({0}));
  RecordNumbers list = RecordNumbers::of(1, -1);
  EXPECT_FALSE(s.create(kOtDY, &list, &b, 1));
  RecordNumbers entry = RecordNumbers::ofEntry(9, -1);
  EXPECT_FALSE(s.create(kEdED, &entry, &b, 1)) << "would wrap to -32768 and sort first";
  EXPECT_EQ(s.size(), 2u);
}

TEST(RecordStore, EntryNumberedTagsOrderByEntryAndShiftIndices) {
  RecordStore s;
  // Entries above 32767 would sort wrongly as (cmper, inci) pairs.
  for (int32_t e : {70000, 3, 65535})
    for (int16_t i = 0; i < 3; ++i)
      put(s, kEdED, RecordNumbers::ofEntry(e, i), bytesOf({static_cast<uint8_t>(i)}));
  std::vector<std::pair<int32_t, int>> seen;
  RecordNumbers n = RecordNumbers::ofEntry(INT32_MIN, INT16_MIN);
  uint32_t size = 0;
  while (s.next(kEdED, &n, nullptr, &size)) seen.emplace_back(n.entry(), n.word(2));
  ASSERT_EQ(seen.size(), 9u);
  EXPECT_EQ(seen.front(), (std::pair<int32_t, int>{3, 0}));
  // Each entry has three indices, so element 3 of the walk is the first record of the second
  // entry.
  EXPECT_EQ(seen[3], (std::pair<int32_t, int>{65535, 0}));
  EXPECT_EQ(seen.back(), (std::pair<int32_t, int>{70000, 2}));

  // The bytes equal the starting indices. After index 0 goes, the record with byte 1 sits at index
  // 0 and index 2 is empty, while entry 70000 keeps all three of its records.
  ASSERT_TRUE(s.remove(kEdED, RecordNumbers::ofEntry(65535, 0)));
  EXPECT_EQ((*s.find(kEdED, RecordNumbers::ofEntry(65535, 0)))[0], 1);
  EXPECT_EQ(s.find(kEdED, RecordNumbers::ofEntry(65535, 2)), nullptr);
  EXPECT_NE(s.find(kEdED, RecordNumbers::ofEntry(70000, 2)), nullptr);

  // Index -1 appends: entry 3 holds 0, 1 and 2, so the new record gets 3 and the entry number
  // stays as given.
  RecordNumbers appended = RecordNumbers::ofEntry(3, -1);
  const uint8_t b = 0;
  ASSERT_TRUE(s.create(kEdED, &appended, &b, 1));
  EXPECT_EQ(appended.entry(), 3);
  EXPECT_EQ(appended.word(2), 3);
}

TEST(RecordKey, TagTextRoundTripsAndRejectsNonCanonicalSpellings) {
  for (uint32_t tag : {makeTag('S', 'O', 'M', 'S'), makeTag('o', 't', '&', 't'), 0x4F044958u, 0x00000000u, 0xFFFFFFFFu}) {
    // Starts at 1, which is none of the tested tags, so that even the all-zero tag must really be
    // written by the parser.
    uint32_t back = 1;
    ASSERT_TRUE(parseTagText(tagText(tag), &back)) << tagText(tag);
    EXPECT_EQ(back, tag);
  }
  // The bytes 02 and 7F-range neighbours aside, a tag with an unprintable byte such as 02 is
  // written as 0x and eight uppercase hex digits.
  EXPECT_EQ(tagText(0x4F027054u), "0x4F027054");
  uint32_t t;
  // Each tag has exactly one accepted spelling. These hex digits are the letters SOMS, so the hex
  // form is refused; lowercase hex digits, three letters and a space inside the tag are refused as
  // well.
  EXPECT_FALSE(parseTagText("0x534F4D53", &t)) << "a tag with letters is written as letters";
  EXPECT_FALSE(parseTagText("0x4f027054", &t));
  EXPECT_FALSE(parseTagText("SOM", &t));
  EXPECT_FALSE(parseTagText("SO S", &t));
}
