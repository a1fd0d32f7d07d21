/*
 * Tests the questions asked of a document's records: counting items, finding the systems of a
 * page, filling the layout information, changing layout values, converting the staff-system record
 * and numbering measures. Each test fills an in-memory record store, mostly with sampleScore and
 * then a few changed records, and calls the functions on it. The store also logs the record calls,
 * so many tests check which records were asked for or saved as well as the result. Its year,
 * version and verified members select the kind of host. Most expected numbers follow from the
 * values in sampleScore, so a change there moves them.
 */
#include "core/document_queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/layout_staff_system.h"
#include "core/measure_text.h"
#include "core/result_codes.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "store_record_access.h"

namespace {

using namespace corda;
using namespace hostapi;
using Bytes = std::vector<uint8_t>;

// Builds a record from 16-bit words. Value i lands at byte 2 * i, which is how the offsets in the
// tests relate to the lists passed here.
Bytes words(std::initializer_list<int32_t> values) {
  Bytes b(2 * values.size());
  size_t offset = 0;
  for (int32_t v : values) {
    writeWord(b.data(), offset, v);
    offset += 2;
  }
  return b;
}

// A document in the test host's record store, with a log of the record calls
// made on it.
using Document = testsupport::StoreRecordAccess;

// The members s0 to s20 and w16 carry their byte offset in the new layout. The end measure is
// exclusive: first 1 and end 5 make four measures.
struct SystemValues {
  int16_t s0 = -96, s2 = 36, s4 = -24, s6 = -192, first = 1, flags = 0, end = 5, w16 = 0, percent = 100,
          s20 = -288, height = 96;
};

// A system in both layouts, as a host from 2001 on serves it.
void putSystem(Document& host, int16_t number, const SystemValues& v) {
  host.put(kNewSystemTag, number, 0,
           words({v.s0, v.s2, v.s4, v.s6, v.first, v.flags, v.end, 0, v.w16, v.percent, v.s20, v.height}));
  // The old layout starts with s20, has no s0 and no height, and moves the flags to byte 18. It
  // stores w16 in 32 bits, so a negative value needs -1 in the upper word.
  host.put(kOldSystemTag, number, 0,
           words({v.s20, v.s2, v.s4, v.s6, v.first, v.end, v.w16, v.w16 < 0 ? -1 : 0, v.percent, v.flags}));
}

// The page's two measurements, 3168 and 2448, are 32-bit values with a zero upper word. Page 1
// gets -288 in byte 12 where the others get -144. The first system is at byte 8, the percentage at
// byte 20.
void putPage(Document& host, int16_t number, int16_t firstSystem, int16_t flags = 0, int16_t percent = 100) {
  host.put(kPageTag, number, 0, words({3168, 0, 2448, 0, firstSystem, flags, number == 1 ? -288 : -144, 144, 144, -144, percent}));
}

// The full 32-bit place is split over bytes 8 to 11. The first entry of a list repeats it as a
// 16-bit word at byte 2, which one of the saving tests checks.
void putListEntry(Document& host, int16_t list, int16_t position, int16_t staff, int32_t place) {
  host.put(kListEntryTag, list, position,
           words({staff, position == 0 ? place : 0, 0, 0, place & 0xFFFF, place >> 16, 0, 0, 0, 0, 0, 0}));
}

// Bit 0x04 of byte 22 hides the staff. All other fields stay zero.
void putStaff(Document& host, int16_t staff, bool hidden) {
  Bytes record(StaffRecord::kSize, 0);
  record[22] = hidden ? 0x04 : 0;
  host.put(kStaffTag, staff, 0, record);
}

// Like the Sample Score: 32 measures, 8 systems of four measures on pages
// starting at systems 1, 4 and 7, nine staves with the first hidden.
void sampleScore(Document& host) {
  // Measure 5 alone gets 0x0800 in the word at byte 16, which is bit 0x08 of byte 17 in memory.
  for (int16_t m = 1; m <= 32; ++m) host.put(kMeasureTag, m, 0, words({0, 0, 4, 1024, 0, 0, 0, 0, m == 5 ? 0x0800 : 0, 0, 0, 0}));
  for (int16_t s = 1; s <= 8; ++s) {
    SystemValues v;
    v.s2 = s == 1 ? 144 : 36;
    // System 2 covers measures 5 to 8, written as first 5 and end 9. System 8 ends at 33, one past
    // the last measure.
    v.first = static_cast<int16_t>(4 * s - 3);
    v.end = static_cast<int16_t>(4 * s + 1);
    if (s == 7) v.percent = 85;
    putSystem(host, s, v);
  }
  putPage(host, 1, 1);
  putPage(host, 2, 4);
  putPage(host, 3, 7, 0x02, 90);
  // The first staff is hidden, so the visible staves reach from -384 to -2352, a span of 1968 that
  // returns in the expected heights.
  const int32_t places[9] = {-96, -384, -672, -960, -1248, -1536, -1824, -2112, -2352};
  for (int16_t i = 0; i < 9; ++i) {
    putListEntry(host, 0, i, static_cast<int16_t>(i + 1), places[i]);
    putStaff(host, static_cast<int16_t>(i + 1), i == 0);
  }
  // With all words zero the parts list counts as unused, and systems without their own list use
  // list 0.
  host.put(kPartListTag, -2, 0, words({0, 0, 0, 0, 0, 0}));
}

// The 0xEE filling makes a field that is not written show up as a wrong value instead of a
// plausible zero. The size word has to be set before the call, because a wrong size is refused.
Bytes layoutInfo(Document& host, ItemCounts& counts, int16_t system, bool withPage, int16_t* code) {
  Bytes info(kLayoutInfoSize, 0xEE);
  writeWord(info.data(), 0, kLayoutInfoSize);
  *code = getLayoutInfo(host, counts, system, info.data(), withPage);
  return info;
}

// ---- Counting ----------------------------------------------------------------

TEST(CountItems, ProbesInStepsThenOneByOneAndKeepsTheCount) {
  Document host;
  for (int16_t m = 1; m <= 23; ++m) host.put(kMeasureTag, m, 0, Bytes(24));
  ItemCounts counts;
  EXPECT_EQ(counts.count(host, kCountMeasures), 23);
  // Steps of ten run until 31 is missing, then single steps go on from 21 until 24 is missing.
  EXPECT_EQ(host.asked(kMeasureTag), (std::vector<int16_t>{0, 1, 11, 21, 31, 22, 23, 24}));
  for (const auto& c : host.calls) EXPECT_FALSE(c.withBuffer);

  host.calls.clear();
  EXPECT_EQ(counts.count(host, kCountMeasures), 23);
  // The kept 23 is only a starting point. It is confirmed, and the next number is tried to notice
  // a measure added since.
  EXPECT_EQ(host.asked(kMeasureTag), (std::vector<int16_t>{23, 24}));

  host.put(kMeasureTag, 24, 0, Bytes(24));  // the document changed
  EXPECT_EQ(counts.count(host, kCountMeasures), 24);
  // Now the kept number itself is gone, so the count must start afresh and not return the old
  // value.
  host.store.clear();
  EXPECT_EQ(counts.count(host, kCountMeasures), 0);
}

// The first step depends on the kind: 4 for systems, 2 for pages, 3 for staves, 10 for the rest. A
// number already found missing is not asked again: with 8 systems, 9 fails in the large steps and
// the single steps stop at 8.
TEST(CountItems, Kinds) {
  struct Case {
    int16_t kind;
    uint32_t tag;
    int16_t records;
    std::vector<int16_t> probes;  // of a first count
  } cases[] = {
      {kCountSystems, kOldSystemTag, 8, {0, 1, 5, 9, 6, 7, 8}},
      {kCountPages, kPageTag, 3, {0, 1, 3, 5, 4}},
      {kCountTextExpressions, kTextExpressionTag, 9, {0, 1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {kCountShapeExpressions, kShapeExpressionTag, 0, {0, 1}},
      {kCountArticulations, kArticulationTag, 10, {0, 1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {kCountStaves, kListEntryTag, 9, {0, 3, 6, 9, 7, 8}},  // list positions, from 0, never cached
  };
  for (const Case& c : cases) {
    Document host;
    for (int16_t n = 1; n <= c.records; ++n) {
      // Staves are the positions 0 to 8 of list 0, while the other kinds are numbered from 1 in
      // the record's first number.
      if (c.kind == kCountStaves) host.put(c.tag, 0, static_cast<int16_t>(n - 1), Bytes(24));
      else host.put(c.tag, n, 0, Bytes(48));
    }
    ItemCounts counts;
    EXPECT_EQ(counts.count(host, c.kind), c.records) << c.kind;
    EXPECT_EQ(host.asked(c.tag), c.probes) << c.kind;
    // Text expressions are the one kind read with a buffer. For the others the existence of the
    // record is enough.
    for (const auto& call : host.calls) EXPECT_EQ(call.withBuffer, c.kind == kCountTextExpressions) << c.kind;
  }
  Document host;
  ItemCounts counts;
  // Unknown kinds give -1 without a single call to the host.
  for (int16_t kind : {0, 8, -1}) EXPECT_EQ(counts.count(host, kind), -1);
  EXPECT_TRUE(host.calls.empty());
}

TEST(CountItems, StopsAtTheHighestRecordNumber) {
  Document host;
  // The loop variable is 32 bits wide because a 16-bit one could not pass 32767 to end the loop.
  for (int32_t p = 32700; p <= 32767; ++p) host.put(kPageTag, static_cast<int16_t>(p), 0, Bytes(22));
  ItemCounts counts;
  // Counting starts from number 1, so the 68 pages at the top of the range do not count while page
  // 1 is missing.
  EXPECT_EQ(counts.count(host, kCountPages), 0);  // no page 1
  for (int32_t p = 1; p < 32700; ++p) host.put(kPageTag, static_cast<int16_t>(p), 0, Bytes(22));
  EXPECT_EQ(counts.count(host, kCountPages), 32767);
  host.calls.clear();
  EXPECT_EQ(counts.count(host, kCountPages), 32767);
  EXPECT_EQ(host.calls.size(), 1u);  // 32768 is no record number
}

// ---- Systems on pages --------------------------------------------------------

TEST(SystemRangeOnPage, Pages) {
  Document host;
  sampleScore(host);
  // A first system of -1 marks a page without systems, whereas 0 on page 5 below means that the
  // host still has to lay the page out.
  putPage(host, 3, -1);  // page 3 holds no system
  putPage(host, 4, 7);
  putPage(host, 5, 0);   // not laid out yet: the host gives it system 9
  putSystem(host, 9, {});
  // Stands in for the host's layout calculation by storing a first system for page 5 when asked.
  host.onLayout = [](Document& h, int16_t page) {
    if (page == 5) putPage(h, 5, 9);
  };
  ItemCounts counts;
  // A page ends just before the first system of the next page that has one. Page 2 therefore runs
  // from 4 to 6, taking its end from page 4, which starts with 7.
  struct Case {
    int16_t page, code, first, last;
  } cases[] = {
      {1, kOk, 1, 3}, {2, kOk, 4, 6},  // page 3 is skipped
      {3, kOk, 0, 0}, {4, kOk, 7, 8}, {5, kOk, 9, 9},  // the last page ends with the last system
      {6, kPageNotLoaded, -5, -5},
  };
  for (const Case& c : cases) {
    // The -5 shows that a page without a record leaves both outputs untouched, while an empty page
    // sets them to 0.
    int16_t first = -5, last = -5;
    EXPECT_EQ(systemRangeOnPage(host, counts, c.page, &first, &last), c.code) << c.page;
    EXPECT_EQ(first, c.first) << c.page;
    EXPECT_EQ(last, c.last) << c.page;
  }
  EXPECT_EQ(host.layouts, (std::vector<int16_t>{5}));  // laid out once, then kept
  int16_t first = 0;
  EXPECT_EQ(systemRangeOnPage(host, counts, 1, &first, nullptr), kNullPointer);
}

TEST(SystemRangeOnPage, LayoutTheHostCannotCompute) {
  Document host;
  sampleScore(host);
  // No onLayout handler is set here, so page 2 still has first system 0 after the layout request.
  putPage(host, 2, 0);
  ItemCounts counts;
  int16_t first = 0, last = 0;
  EXPECT_EQ(systemRangeOnPage(host, counts, 2, &first, &last), kNoFirstSystem);
  EXPECT_EQ(systemRangeOnPage(host, counts, 1, &first, &last), kNoFirstSystem);  // the next page's
  // Page 1 needs the start of page 2 for its end, so both calls ask for the layout of page 2.
  EXPECT_EQ(host.layouts, (std::vector<int16_t>{2, 2}));
}

// ---- Layout information ----------------------------------------------------

TEST(GetLayoutInfo, SystemOnItsPage) {
  Document host;
  sampleScore(host);
  ItemCounts counts;
  int16_t code = -9;
  const Bytes info = layoutInfo(host, counts, 1, true, &code);
  ASSERT_EQ(code, kOk);
  const uint8_t* r = info.data();
  // Offset, width and expected value of each field. The height at 14 is 192 + 1968 + 192 = 2352,
  // and the width at 98 is 2448 - 144 - 144 - (144 + 24) = 1992, with page and system both at 100
  // percent.
  struct Field {
    size_t offset;
    int width;
    int32_t value;
  } fields[] = {
      {0, 2, 102},    {2, 4, 288},    {6, 4, 144},    {10, 4, -24},   {14, 4, 2352},  {18, 4, 192},
      {22, 4, 192},   {26, 4, 1968},  {30, 2, 100},   {32, 2, 0},     {34, 2, 0},     {36, 2, 0},
      {38, 2, 0},     {40, 2, 0},     {42, 2, 8},     {44, 2, 1},     {46, 2, 8},     {48, 2, 1},
      {50, 2, 4},     {52, 2, 4},     {54, 2, 1},     {56, 4, 2448},  {60, 4, 3168},  {64, 2, 100},
      {66, 2, 0},     {68, 4, -288},  {72, 4, 144},   {76, 4, -144},  {80, 4, 144},   {84, 4, 2160},
      {88, 4, 2736},  {92, 2, 1},     {94, 2, 3},     {96, 2, 3},     {98, 4, 1992},
  };
  for (const Field& f : fields) EXPECT_EQ(f.width == 2 ? readWord(r, f.offset) : readDword(r, f.offset), f.value) << f.offset;
}

TEST(GetLayoutInfo, ScaledPageAndMeasureFlag) {
  Document host;
  sampleScore(host);
  SystemValues v;
  // Gives system 8 the measures 5 to 8, so that it starts with the measure whose flag sampleScore
  // sets.
  v.first = 5;
  v.end = 9;
  v.percent = 85;
  v.flags = 0x0001;
  putSystem(host, 8, v);
  ItemCounts counts;
  int16_t code = -9;
  const Bytes info = layoutInfo(host, counts, 8, true, &code);
  ASSERT_EQ(code, kOk);
  EXPECT_EQ(readWord(info.data(), 38), 1);  // measure 5, byte 17 bit 0x08
  // System 8 stands on page 3, the page scaled to 90 percent, together with system 7.
  EXPECT_EQ(readWord(info.data(), 54), 3);
  EXPECT_EQ(readWord(info.data(), 66), 1);
  // 2448 - 144 - 144 - (36 + 24) * 90 / 100, not scaled by the system (flag 0x0001)
  EXPECT_EQ(readDword(info.data(), 98), 2106);
  EXPECT_EQ(readWord(info.data(), 94), 2);
}

// In these rows flag 2 applies the 85 percent on every host. A height of 1536 instead of 96
// applies it in 2005 as well, but not in 2001. Divisions drop the remainder: 2256 * 85 / 100 is
// 1917, and 1917 * 96 / 16 / 96 is 119, which with the unscaled 96 makes 215.
TEST(GetLayoutInfo, SystemHeightByHostYear) {
  struct Case {
    int year;
    int16_t flags, height, percent;
    int32_t systemHeight, top;
  } cases[] = {
      {2000, 0, 96, 85, 2256, 96},
      {2001, 0, 96, 85, 2352, 192},  // the list offset joins the top
      {2005, 0, 96, 85, 2352, 192},
      {2000, 2, 96, 85, 1917, 96},   // 2256 * 85 / 100
      {2001, 2, 96, 85, 2013, 96},   // (96 + 1968 + 192) * 85 / 100 + 96
      {2005, 2, 96, 85, 215, 96},    // 1917 * 96 / 16 / 96 + 96
      {2005, 0, 1536, 85, 2013, 96}, // 1917 * 1536 / 16 / 96 + 96
      {2001, 0, 1536, 85, 2352, 192},
  };
  for (const Case& c : cases) {
    Document host;
  sampleScore(host);
    host.year = c.year;
    SystemValues v;
    v.flags = c.flags;
    v.height = c.height;
    v.percent = c.percent;
    // Both layouts are stored, so the same document serves hosts of 2000, which read the old one
    // without a height, and later hosts.
    putSystem(host, 2, v);
    ItemCounts counts;
    int16_t code = -9;
    const Bytes info = layoutInfo(host, counts, 2, false, &code);
    ASSERT_EQ(code, kOk) << c.year;
    EXPECT_EQ(readDword(info.data(), 14), c.systemHeight) << c.year << " " << c.flags << " " << c.height;
    EXPECT_EQ(readDword(info.data(), 18), c.top) << c.year << " " << c.flags << " " << c.height;
    EXPECT_EQ(readDword(info.data(), 98), 0);  // no page asked for
  }
}

TEST(GetLayoutInfo, Refusals) {
  Document host;
  sampleScore(host);
  ItemCounts counts;
  Bytes info(kLayoutInfoSize, 0);
  // The size word is checked against kLayoutInfoSize, and 100 does not match it.
  writeWord(info.data(), 0, 100);
  EXPECT_EQ(getLayoutInfo(host, counts, 1, info.data(), false), kBadSize);
  EXPECT_EQ(getLayoutInfo(host, counts, 1, nullptr, false), kNullPointer);
  int16_t code = 0;
  layoutInfo(host, counts, 9, false, &code);
  EXPECT_EQ(code, kOutOfRange);
  layoutInfo(host, counts, -1, false, &code);
  EXPECT_EQ(code, kOutOfRange);

  // The flag says that the system has its own list, but no entry of list 2 is stored.
  putSystem(host, 2, SystemValues{-96, 36, -24, -192, 5, kSystemOwnList, 9, 0, 100, -288, 96});
  layoutInfo(host, counts, 2, false, &code);
  EXPECT_EQ(code, -1);  // its own list 2 does not exist
  // Staff 4 is in list 0, which system 1 uses. One missing staff record makes the whole request
  // fail.
  host.erase(kStaffTag, 4, 0);
  layoutInfo(host, counts, 1, false, &code);
  EXPECT_EQ(code, -1);  // a staff record is missing

  Document pageless;
  sampleScore(pageless);
  // With page 3 gone, page 2 is the last page and takes in the remaining systems, so systems 6 and
  // 7 are both found there.
  pageless.erase(kPageTag, 3, 0);
  layoutInfo(pageless, counts, 6, true, &code);
  EXPECT_EQ(code, kOk);  // page 2 holds systems 4 to the last
  layoutInfo(pageless, counts, 7, true, &code);
  EXPECT_EQ(code, kOk);
  pageless.erase(kPageTag, 2, 0);
  layoutInfo(pageless, counts, 7, true, &code);
  EXPECT_EQ(code, kOk);  // page 1 holds them all now
  pageless.erase(kPageTag, 1, 0);
  layoutInfo(pageless, counts, 7, true, &code);
  EXPECT_EQ(code, kNotOnPage);
}

TEST(GetLayoutInfo, ListWithoutVisibleStaves) {
  Document host;
  sampleScore(host);
  putSystem(host, 3, SystemValues{-120, 36, -24, -192, 9, kSystemOwnList, 13, 0, 100, -288, 96});
  // A system's own list has the number of the system, so list 3 belongs to system 3. Its one staff
  // is hidden by sampleScore.
  putListEntry(host, 3, 0, 1, -120);  // the hidden flute alone
  ItemCounts counts;
  int16_t code = -9;
  const Bytes info = layoutInfo(host, counts, 3, true, &code);
  // A list without visible staves is no error. The measurements that depend on staves come out as
  // zero.
  ASSERT_EQ(code, kOk);
  EXPECT_EQ(readWord(info.data(), 40), 3);
  EXPECT_EQ(readWord(info.data(), 42), 0);
  for (size_t offset : {14, 26, 98}) EXPECT_EQ(readDword(info.data(), offset), 0) << offset;
  for (size_t offset : {44, 46}) EXPECT_EQ(readWord(info.data(), offset), 0) << offset;
  // Word 36 is 1 for this system with its own list and 0 for system 1, which uses the shared list.
  EXPECT_EQ(readWord(info.data(), 36), 1);
}

TEST(GetLayoutInfo, PartsListWhenInUse) {
  Document host;
  sampleScore(host);
  // The -8 in the word at byte 8 names the list in use for the part, and it takes the place of
  // list 0 for systems without their own.
  host.put(kPartListTag, -2, 0, words({0, 0, 0, 0, -8, 0}));
  putListEntry(host, -8, 0, 2, -72);
  putListEntry(host, -8, 1, 3, -360);
  ItemCounts counts;
  int16_t code = -9;
  const Bytes info = layoutInfo(host, counts, 4, false, &code);
  ASSERT_EQ(code, kOk);
  EXPECT_EQ(readWord(info.data(), 40), -8);
  EXPECT_EQ(readWord(info.data(), 42), 2);
  // From -72 to -360, the distance between the list's two staves.
  EXPECT_EQ(readDword(info.data(), 26), 288);
  EXPECT_EQ(readDword(info.data(), 56), 0);  // no page asked for: zero
  EXPECT_EQ(readWord(info.data(), 92), 0);
  EXPECT_EQ(readWord(info.data(), 0), kLayoutInfoSize);  // the size word stays
}

// ---- Changing layout values --------------------------------------------------

TEST(ChangeLayoutInfo, SelectorsAndModes) {
  // Mode 0 sets the value, 1 adds it and 2 takes it as a percentage: 144 at 50 becomes 72.
  // Selectors 1 and 9 work on the negated number, so adding 10 to a stored -192 gives -202,
  // whereas selector 3 turns -288 into -278.
  struct Case {
    uint8_t selector;
    int32_t value;
    uint8_t mode;
    uint32_t tag;
    int16_t item;
    size_t offset;
    int32_t before, after;
  } cases[] = {
      {2, 50, 2, kPageTag, 2, 14, 144, 72},          // halves the page's word 14
      {3, 10, 1, kPageTag, 1, 12, -288, -278},
      {4, 7, 0, kPageTag, 1, 18, -144, 7},
      {5, 5, 9, kPageTag, 1, 16, 144, 144},          // unknown mode: written unchanged
      {6, 99, 0, kMeasureTag, 3, 0, 0, 99},
      {7, 200, 1, kPageTag, 1, 0, 3168, 3368},       // 32-bit value A
      {8, 50, 2, kPageTag, 1, 4, 2448, 1224},
      {1, 10, 1, kNewSystemTag, 2, 6, -192, -202},    // negated: 192 + 10
      {9, 200, 2, kNewSystemTag, 2, 20, -288, -576},
      {10, -6, 1, kNewSystemTag, 2, 2, 36, 30},
      {11, 3, 0, kNewSystemTag, 2, 4, -24, 3},
  };
  for (const Case& c : cases) {
    Document host;
  sampleScore(host);
    // Selectors 7 and 8 change 32-bit page values, the others 16-bit words.
    const bool dword = c.selector == 7 || c.selector == 8;
    // Fetches the record from the store on each call, so the same lambda shows the value before
    // and after the change.
    auto field = [&] {
      const Bytes& record = host.at(c.tag, c.item, 0);
      return dword ? readDword(record.data(), c.offset) : readWord(record.data(), c.offset);
    };
    ASSERT_EQ(field(), c.before) << int(c.selector);
    EXPECT_EQ(changeLayoutInfo(host, c.selector, c.value, c.item, c.mode), kOk) << int(c.selector);
    EXPECT_EQ(field(), c.after) << int(c.selector);
  }
  Document host;
  sampleScore(host);
  for (uint8_t selector : {0, 12, 255}) EXPECT_EQ(changeLayoutInfo(host, selector, 1, 1, 0), kUnsupported);
  EXPECT_EQ(changeLayoutInfo(host, 2, 1, 9, 0), kRecordError);  // no page 9
  EXPECT_EQ(changeLayoutInfo(host, 1, 1, 9, 0), kRecordError);  // no system 9
  // The refused calls must not have saved any page record.
  EXPECT_TRUE(host.asked(kPageTag, 'S').empty());
}

TEST(ChangeLayoutInfo, OldSystemLayoutOnHostsOf2000) {
  Document host;
  sampleScore(host);
  host.year = 2000;
  // Adds 10 to the negated value: 288 + 10 is stored as -298. The old layout has this word at byte
  // 0, the new one at byte 20.
  EXPECT_EQ(changeLayoutInfo(host, 9, 10, 2, 1), kOk);
  EXPECT_EQ(readWord(host.at(kOldSystemTag, 2, 0).data(), 0), -298);  // old word 0 is S20
  EXPECT_TRUE(host.asked(kNewSystemTag, 'S').empty());
}

// ---- The staff-system record in both layouts ---------------------------------

TEST(StaffSystem, OldLayoutIsTheSameReadDirectlyOrConverted) {
  Document host;
  sampleScore(host);
  SystemValues v;
  // A negative w16 tests the sign extension into the old layout's 32-bit field, and the flags test
  // the move from byte 10 to byte 18.
  v.w16 = -5;
  v.flags = 0x4003;
  putSystem(host, 4, v);
  uint8_t direct[20] = {}, converted[20] = {};
  ASSERT_EQ(loadStaffSystem(host, 4, direct, 20, kOldSystemVersion), 1);
  EXPECT_EQ(host.calls.back().version, kOldSystemVersion);
  // On an unverified host the old layout is not requested directly. The new record is read and
  // converted, and the result must be the same byte for byte.
  host.verified = false;
  ASSERT_EQ(loadStaffSystem(host, 4, converted, 20, kOldSystemVersion), 1);
  EXPECT_EQ(host.calls.back().tag, kNewSystemTag);
  EXPECT_EQ(host.calls.back().version, kNewSystemLayout);
  EXPECT_EQ(Bytes(direct, direct + 20), Bytes(converted, converted + 20));
  EXPECT_EQ(Bytes(direct, direct + 20), host.at(kOldSystemTag, 4, 0));
}

TEST(StaffSystem, NewLayoutReadWithTheRawHostVersion) {
  Document host;
  sampleScore(host);
  host.version = 0x09000000;
  uint8_t record[24] = {};
  ASSERT_EQ(loadStaffSystem(host, 1, record, 24, kNewSystemLayout), 1);
  EXPECT_EQ(host.calls.back().version, 0x09000000u);
  EXPECT_EQ(Bytes(record, record + 24), host.at(kNewSystemTag, 1, 0));
  // Without a buffer the call just tells whether the system exists.
  EXPECT_EQ(loadStaffSystem(host, 1, nullptr, 24, kNewSystemLayout), 1);
  EXPECT_EQ(loadStaffSystem(host, 9, nullptr, 24, kNewSystemLayout), 0);
  // The size must be the layout's.
  EXPECT_EQ(loadStaffSystem(host, 1, record, 20, kNewSystemLayout), 0);
  EXPECT_EQ(loadStaffSystem(host, 1, record, 24, kOldSystemVersion), 0);
  EXPECT_EQ(saveStaffSystem(host, 1, record, 22, kNewSystemLayout), 0);
  EXPECT_EQ(saveStaffSystem(host, 1, nullptr, 24, kNewSystemLayout), 0);
}

TEST(StaffSystem, NewLayoutOnHostsOf2000) {
  Document host;
  sampleScore(host);
  host.year = 2000;
  // Differs from the -96 that putSystem stores, so the check on word 0 proves that the value came
  // from the list entry.
  putListEntry(host, 0, 0, 1, -100);  // S0 lives in the list's first entry
  uint8_t record[24] = {};
  ASSERT_EQ(loadStaffSystem(host, 2, record, 24, kNewSystemLayout), 1);
  EXPECT_EQ(readWord(record, 0), -100);
  EXPECT_EQ(readWord(record, 8), 5);
  // The end measure comes from byte 10 of the old record and goes to byte 12 of the new one.
  EXPECT_EQ(readWord(record, 12), 9);
  EXPECT_EQ(readWord(record, 20), -288);
  // The old layout has no staff height, so the converted record gets 96.
  EXPECT_EQ(readWord(record, 22), 96);
  EXPECT_TRUE(host.asked(kNewSystemTag).empty());

  // Saving the new layout: only a system with its own list can keep S0.
  EXPECT_EQ(saveStaffSystem(host, 2, record, 24, kNewSystemLayout), 0);
  // Gives system 2 its own list, to which the S0 of the record can now be written.
  putListEntry(host, 2, 0, 4, -96);
  writeWord(record, 10, kSystemOwnList);
  writeWord(record, 0, -130);
  writeWord(record, 6, -200);
  ASSERT_EQ(saveStaffSystem(host, 2, record, 24, kNewSystemLayout), 1);
  // S0 goes into the 32-bit place of the list's first entry, and the other words go into the old
  // system record.
  EXPECT_EQ(readDword(host.at(kListEntryTag, 2, 0).data(), 8), -130);
  EXPECT_EQ(readWord(host.at(kOldSystemTag, 2, 0).data(), 6), -200);
  EXPECT_EQ(readWord(host.at(kOldSystemTag, 2, 0).data(), 18), kSystemOwnList);
  EXPECT_TRUE(host.asked(kNewSystemTag, 'S').empty());
}

TEST(StaffSystem, OldLayoutSavedOnAnUnverifiedHost) {
  Document host;
  sampleScore(host);
  host.verified = false;
  SystemValues v;
  v.height = 1536;
  putSystem(host, 2, v);
  // The list entry says -100 while the stored system says -96, so the test can tell which of them
  // the saved record uses.
  putListEntry(host, 0, 0, 1, -100);
  uint8_t old[20] = {};
  ASSERT_EQ(loadStaffSystem(host, 2, old, 20, kOldSystemVersion), 1);
  writeWord(old, 6, -210);
  Bytes entry = host.at(kListEntryTag, 0, 0);
  // Makes the entry's 16-bit place disagree with its 32-bit one. Saving the system has to bring it
  // back to -100.
  writeWord(entry.data(), 2, 7);
  host.put(kListEntryTag, 0, 0, entry);
  host.calls.clear();
  ASSERT_EQ(saveStaffSystem(host, 2, old, 20, kOldSystemVersion), 1);
  const Bytes& saved = host.at(kNewSystemTag, 2, 0);
  EXPECT_EQ(readWord(saved.data(), 6), -210);
  EXPECT_EQ(readWord(saved.data(), 0), -100);   // from the list entry
  EXPECT_EQ(readWord(saved.data(), 22), 1536);  // the staff height the old layout cannot hold is kept
  // One save of the new record, followed by the list entry as the last call.
  EXPECT_EQ(host.asked(kNewSystemTag, 'S'), (std::vector<int16_t>{2}));
  EXPECT_EQ(host.calls.back().tag, kListEntryTag);
  EXPECT_EQ(readWord(host.at(kListEntryTag, 0, 0).data(), 2), -100);

  // On a verified host the same save is a single call with the old layout, with no reading or
  // converting around it.
  host.verified = true;
  host.calls.clear();
  ASSERT_EQ(saveStaffSystem(host, 2, old, 20, kOldSystemVersion), 1);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].tag, kOldSystemTag);
  EXPECT_EQ(host.calls[0].version, kOldSystemVersion);
}

// ---- Measure texts over the document's regions -------------------------------

TEST(MeasureTextOfDocument, RegionsAndMeasureCount) {
  Document host;
  sampleScore(host);
  Bytes region(RegionRecord::kSize, 0);
  // The first region covers measures 1 to 10, its end 11 being exclusive. The second starts at 11,
  // so measure 15 is its fifth and reads "2:5".
  writeWord(region.data(), 6, 1);
  writeWord(region.data(), 8, 11);
  writeWord(region.data(), 12, '0');
  writeWord(region.data(), 14, 10);
  writeWord(region.data(), 82, kNoZeroAdjustment);
  host.put(kRegionTag, 1, 0, region);
  writeWord(region.data(), 6, 11);
  writeWord(region.data(), 8, 21);
  host.put(kRegionTag, 2, 0, region);
  ItemCounts counts;
  char text[kMeasureTextMax + 1] = {};
  EXPECT_EQ(measureToString(host, counts, 15, text), kOk);
  EXPECT_STREQ(text, "2:5");
  EXPECT_EQ(stringToMeasure(host, "2:5"), 15);
  // The score has 32 measures, so 33 is out of range, as is 0.
  EXPECT_EQ(measureToString(host, counts, 33, text), kOutOfRange);
  EXPECT_EQ(measureToString(host, counts, 0, text), kOutOfRange);
  EXPECT_EQ(measureToString(host, counts, 1, nullptr), kNullPointer);
  EXPECT_EQ(stringToMeasure(host, nullptr), 0);

  host.year = 2000;  // regions are option records there: none in this document
  EXPECT_EQ(measureToString(host, counts, 15, text), kOk);
  EXPECT_STREQ(text, "15");
  // The first region record is missing, so the search ends after one question and the measure gets
  // its plain number.
  EXPECT_EQ(host.asked(kRegionTag2000), (std::vector<int16_t>{1}));
}

TEST(StaffEnduction, RecordOrDefault) {
  Document host;
  host.put(kEnductionTag, 3, 1, words({75, 0, 0, 0, 0}));
  EXPECT_EQ(staffEnduction(host, 3, 1), 75);
  // Without a record for this staff and measure the result is 100.
  EXPECT_EQ(staffEnduction(host, 3, 2), 100);
}

}  // namespace
