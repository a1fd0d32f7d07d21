// Counting, systems on pages, layout information and layout changes.
#include "layout_queries.h"

#include <algorithm>
#include <vector>

#include "layout_staff_system.h"
#include "result_codes.h"

namespace corda {

namespace {

constexpr int32_t kHighestNumber = 32767;  // record numbers are 16-bit

// The first number from `start` on whose record is missing: probes start,
// start + step, ... while records exist, then tests the numbers after the
// last probe found, one by one, up to the first probe that failed.
template <class Exists>
int32_t firstMissing(Exists&& exists, int32_t start, int32_t step) {
  // Relies on records numbered without gaps, since a hole between two successful probes goes
  // unnoticed. With records 1 to 25 and step 10, the probes 1, 11 and 21 succeed and 31 fails; 22
  // onwards are then tested and 26 is returned. The predicate must fail at some number, or the
  // probing does not end.
  if (!exists(start)) return start;
  int32_t last = start;
  int32_t probe = start + step;
  while (exists(probe)) {
    last = probe;
    probe += step;
  }
  for (int32_t n = last + 1; n < probe; ++n)
    if (!exists(n)) return n;
  return probe;
}

struct CountedRecord {
  uint32_t tag;
  uint32_t size;
  int32_t step;
};

// By kind; kind 2 (staves) is counted apart.
constexpr CountedRecord kCounted[8] = {
    {0, 0, 0},
    {kMeasureTag, 24, 10},
    {0, 0, 0},
    {kOldSystemTag, 22, 4},
    {kPageTag, kPageSize, 2},
    {kTextExpressionTag, 14, 10},
    {kShapeExpressionTag, 12, 10},
    {kArticulationTag, 48, 10},
};

// Text expression records are read with their text, into this much room.
constexpr size_t kTextExpressionScratch = 2000;

// Guards the casts to 16 bits: a probe at 32768 would otherwise wrap to -32768. It also makes the
// search in firstMissing end.
bool validNumber(int32_t n) { return n >= -32768 && n <= kHighestNumber; }

int64_t truncatingDivide(int64_t a, int64_t b) { return a / b; }  // C++ truncates toward zero

}  // namespace

int16_t ItemCounts::count(DocumentHost& host, int16_t kind) {
  if (kind == kCountStaves) {
    auto exists = [&](int32_t position) {
      return validNumber(position) && host.exists(kListEntryTag, 0, static_cast<int16_t>(position), kListEntrySize);
    };
    // Staves are the entries of list 0, numbered from 0, so the first missing position is itself
    // the count. This result is not cached.
    return static_cast<int16_t>(firstMissing(exists, 0, 3));
  }
  if (kind < kCountMeasures || kind > kCountArticulations) return -1;

  const CountedRecord& counted = kCounted[kind];
  std::vector<uint8_t> scratch(kind == kCountTextExpressions ? kTextExpressionScratch : 0);
  // With a null buffer the host only reports whether the record exists.
  void* buffer = scratch.empty() ? nullptr : scratch.data();
  auto exists = [&](int32_t n) {
    return validNumber(n) && host.load(counted.tag, static_cast<int16_t>(n), 0, buffer, counted.size);
  };
  int16_t& cached = cached_[kind];
  // Two lookups confirm the remembered count: its record exists and the next does not. If records
  // were added or removed since, the test fails and the full search runs.
  if (exists(cached) && !exists(cached + 1)) return cached;
  // These records are numbered from 1, so the count is one less than the first missing number, and
  // 0 if there are none.
  cached = static_cast<int16_t>(firstMissing(exists, 1, counted.step) - 1);
  return cached;
}

// A page record stores its first system but not its last, so the last is derived from the next
// page that has systems. The call can make the host lay out pages on the way.
int16_t systemRangeOnPage(DocumentHost& host, ItemCounts& counts, int16_t page, int16_t* first, int16_t* last) {
  if (!first || !last) return kNullPointer;
  uint8_t record[kPageSize] = {};
  auto load = [&](int32_t p) { return validNumber(p) && host.load(kPageTag, static_cast<int16_t>(p), 0, record, kPageSize); };
  auto firstSystem = [&] { return wordAt(record, 8); };

  if (!load(page)) return kPageNotLoaded;
  // 0 means that the page's systems are not computed yet. The record is a copy, so it has to be
  // loaded again after the layout.
  if (firstSystem() == 0) {
    host.updateLayout(page);
    if (!load(page)) return kPageNotLoaded;
  }
  const int16_t from = firstSystem();
  if (from < 0) {  // the page holds no system
    *first = *last = 0;
    return kOk;
  }
  if (from == 0) return kNoFirstSystem;

  // Pages without systems (negative) are passed over. If this page starts at system 7, the next
  // holds none and the one after starts at 10, the range is 7 to 9. When no later page has
  // systems, the range runs to the last system counted.
  for (int32_t next = page + 1; load(next); ++next) {
    if (firstSystem() == 0) {
      host.updateLayout(static_cast<int16_t>(next));
      if (!load(next)) break;
    }
    const int16_t nextFirst = firstSystem();
    if (nextFirst < 0) continue;
    if (nextFirst == 0) return kNoFirstSystem;
    *first = from;
    *last = static_cast<int16_t>(nextFirst - 1);
    return kOk;
  }
  *first = from;
  *last = counts.count(host, kCountSystems);
  return kOk;
}

// Gives -1 if the list has no first entry or if an entry's staff record cannot be loaded. Entries
// run from position 0 to the first missing one.
int16_t countVisibleStaves(DocumentHost& host, int16_t list) {
  int16_t visible = 0;
  uint8_t entry[kListEntrySize] = {};
  for (int32_t position = 0; position <= kHighestNumber; ++position) {
    if (!host.load(kListEntryTag, list, static_cast<int16_t>(position), entry, sizeof entry))
      return position == 0 ? -1 : visible;
    uint8_t staff[kStaffSize] = {};
    if (!host.load(kStaffTag, wordAt(entry, 0), 0, staff, sizeof staff)) return -1;
    // Bit 0x04 in byte 22 of the staff record takes the staff out of the count; getLayoutInfo
    // skips staves by the same bit.
    if (!(staff[22] & 0x04)) ++visible;
  }
  return visible;
}

// The caller puts the record size into the first word of info before the call. The page fields and
// the width at 98 are computed only when withPage is set; otherwise they are zeroed. After an
// error info may be partly filled.
int16_t getLayoutInfo(DocumentHost& host, ItemCounts& counts, int16_t system, uint8_t* info, bool withPage) {
  if (!info) return kNullPointer;
  if (wordAt(info, 0) != kLayoutInfoSize) return kBadSize;
  if (system < 0 || system > counts.count(host, kCountSystems)) return kOutOfRange;
  const int year = host.hostYear();

  int32_t pageWidth = 0, pagePercent = 100, d14 = 0, d18 = 0;
  bool pageScaled = false;
  if (withPage) {
    int32_t page = 1;
    int16_t first = 0, last = 0;
    // Tries the pages from 1 on; the first page whose range cannot be determined ends the search.
    for (;; ++page) {
      if (!validNumber(page) || systemRangeOnPage(host, counts, static_cast<int16_t>(page), &first, &last) != kOk)
        return kNotOnPage;
      // A page without systems reports 0 to 0, which would match system 0 without the first test.
      if (first != 0 && first <= system && system <= last) break;
    }
    uint8_t p[kPageSize] = {};
    if (!host.load(kPageTag, static_cast<int16_t>(page), 0, p, sizeof p)) return kNotOnPage;
    const int32_t a = dwordAt(p, 0), b = dwordAt(p, 4);
    const int32_t d12 = wordAt(p, 12), d16 = wordAt(p, 16);
    d14 = wordAt(p, 14);
    d18 = wordAt(p, 18);
    pageWidth = b;
    pagePercent = wordAt(p, 20);
    pageScaled = (p[10] & 0x02) != 0;
    putWord(info, 54, page);
    putDword(info, 56, b);
    putDword(info, 60, a);
    putWord(info, 64, pagePercent);
    putWord(info, 66, pageScaled ? 1 : 0);
    putDword(info, 68, d12);
    putDword(info, 72, d14);
    putDword(info, 76, d18);
    putDword(info, 80, d16);
    // Summed in 64 bits so that extreme record values cannot overflow; putDword then stores the
    // low 32 bits.
    putDword(info, 84, int64_t{b} - d14 + d18);
    putDword(info, 88, int64_t{d12} + a - d16);
    putWord(info, 92, first);
    putWord(info, 94, last - first + 1);
    putWord(info, 96, last);
  } else {
    // Everything but the caller's size word.
    std::memset(info + 2, 0, kLayoutInfoSize - 2);
  }

  uint8_t s[kNewSystemSize] = {};
  // Asks for the new layout in every host year, so the offsets below hold throughout.
  if (loadStaffSystem(host, system, s, kNewSystemSize, kNewSystemLayout) != 1) return kRecordError;
  const int32_t s0 = wordAt(s, 0), s2 = wordAt(s, 2), s4 = wordAt(s, 4), s6 = wordAt(s, 6);
  const int16_t firstMeasure = wordAt(s, 8), flags = wordAt(s, 10), endMeasure = wordAt(s, 12);
  const int32_t percent = wordAt(s, 18), s20 = wordAt(s, 20), staffHeight = wordAt(s, 22);
  const bool ownList = (flags & kSystemOwnList) != 0;
  // The words at 0, 6 and 20 go out with their sign reversed. changeLayoutInfo takes its values
  // for 6 and 20 in this reversed sense as well.
  putDword(info, 2, -s20);
  putDword(info, 6, s2);
  putDword(info, 10, s4);
  putDword(info, 18, -s0);
  putDword(info, 22, -s6);
  putWord(info, 30, percent);
  putWord(info, 32, flags & 0x0001 ? 1 : 0);
  putWord(info, 34, flags & 0x0002 ? 1 : 0);
  putWord(info, 36, ownList ? 1 : 0);
  putWord(info, 48, firstMeasure);
  // The system's end measure is exclusive: first 5 and end 9 give last measure 8 and 4 measures.
  putWord(info, 50, endMeasure - 1);
  putWord(info, 52, endMeasure - firstMeasure);

  const int16_t list = instrumentListOfSystem(host, ownList, system);
  const int16_t visible = countVisibleStaves(host, list);
  putWord(info, 40, list);
  putWord(info, 42, visible);
  uint8_t entry[kListEntrySize] = {};
  if (!host.load(kListEntryTag, list, 0, entry, sizeof entry)) return -1;
  const int32_t firstPosition = dwordAt(entry, 8);
  // Takes the low 16 bits of the entry's position as a signed number and reverses the sign, so
  // -200 becomes 200. If the position is 0, the word at offset 2 is used instead.
  const int32_t listOffset = firstPosition != 0 ? -static_cast<int32_t>(static_cast<int16_t>(firstPosition))
                                                : -static_cast<int32_t>(wordAt(entry, 2));

  int16_t measureFlag = 0;
  // For earlier years the measure is not read and the flag stays 0.
  if (year >= 2001) {
    uint8_t measure[66] = {};
    if (!host.load(kMeasureTag, firstMeasure, 0, measure, sizeof measure)) return kRecordError;
    measureFlag = measure[17] & 0x08 ? 1 : 0;
  }
  putWord(info, 38, measureFlag);

  // Clears what depends on visible staves and still reports success; the fields already written
  // stay valid.
  auto noVisibleStaff = [&] {
    putDword(info, 14, 0);
    putDword(info, 26, 0);
    putDword(info, 98, 0);
    putWord(info, 44, 0);
    putWord(info, 46, 0);
    return kOk;
  };
  if (visible == 0) return noVisibleStaff();

  // Positions are compared with their sign reversed: stored 0, -300 and -700 give 0, 300 and 700,
  // a spread of 700. Because highest starts at 0, it does not go below 0.
  int64_t highest = 0, lowest = 0x0FFFFFFF;
  int32_t firstVisible = -1, lastVisible = -1;
  for (int32_t position = 0; position <= kHighestNumber; ++position) {
    if (!host.load(kListEntryTag, list, static_cast<int16_t>(position), entry, sizeof entry)) {
      // A missing first entry is an error, while a later one is simply the end of the list.
      if (position == 0) return kRecordError;
      break;
    }
    uint8_t staff[kStaffSize] = {};
    if (!host.load(kStaffTag, wordAt(entry, 0), 0, staff, sizeof staff)) return -1;
    if (staff[22] & 0x04) continue;
    const int64_t negated = -int64_t{dwordAt(entry, 8)};
    highest = std::max(highest, negated);
    lowest = std::min(lowest, negated);
    if (firstVisible < 0) firstVisible = position;
    lastVisible = position;
  }
  if (firstVisible < 0) return noVisibleStaff();
  const int64_t spread = highest - lowest;
  putDword(info, 26, spread);

  const int64_t top = -int64_t{s0}, bottom = -int64_t{s6};
  int64_t height = 0;
  // The height stays unscaled if flag 0x0002 is clear and, from 2002 on, the staff height is also
  // 96. The list offset enters the height only from 2001 on.
  if (!(flags & 0x0002) && (year < 2002 || staffHeight == 96)) {
    if (year < 2001) {
      height = spread + top + bottom;
    } else {
      height = spread + top + bottom + listOffset;
      // Replaces the value written at 18 earlier, so this has to come after it.
      putDword(info, 18, top + listOffset);
    }
  } else if (year < 2001) {
    // Before 2001 the top is scaled with the rest; from 2001 it is added afterwards. With spread
    // 700, top 200, bottom 100, list offset 0 and 50 percent, this gives 500, and the 2001 formula
    // gives 400 + 200 = 600.
    height = truncatingDivide((spread + top + bottom) * percent, 100);
  } else {
    int64_t scaled = truncatingDivide((listOffset + spread + bottom) * percent, 100);
    if (year >= 2002) scaled = truncatingDivide(truncatingDivide(scaled * staffHeight, 16), 96);
    height = scaled + top;
  }
  putDword(info, 14, height);
  putWord(info, 44, firstVisible);
  putWord(info, 46, lastVisible);

  if (withPage) {
    const int64_t margins = int64_t{s2} - s4;
    // The system's margins shrink with the page percentage only if the page is marked as scaled:
    // 100 at 50 percent takes 50 off the width.
    const int64_t indent = pageScaled ? truncatingDivide(margins * pagePercent, 100) : margins;
    int64_t width = int64_t{pageWidth} - d14 + d18 - indent;
    // With flag 0x0001 set, the width is left unscaled.
    if (!(flags & 0x0001)) width = truncatingDivide(width * percent, 100);
    putDword(info, 98, width);
  }
  return kOk;
}

// Loads one record, changes one field and saves the whole record, so its other bytes go back as
// they were read. Mode 0 sets the value, 1 adds it and 2 takes it as a percentage.
int16_t changeLayoutInfo(DocumentHost& host, uint8_t selector, int32_t value, int16_t item, uint8_t mode) {
  enum Target { kSystem, kPage, kMeasure };
  struct Field {
    Target target;
    uint8_t offset;     // in the page or measure record, or in the new system layout
    uint8_t oldOffset;  // in the old system layout
    uint8_t width;
    bool negated;
  };
  static const Field kFields[12] = {
      {kPage, 0, 0, 0, false},    {kSystem, 6, 6, 2, true},   {kPage, 14, 14, 2, false},
      {kPage, 12, 12, 2, false},  {kPage, 18, 18, 2, false},  {kPage, 16, 16, 2, false},
      {kMeasure, 0, 0, 2, false}, {kPage, 0, 0, 4, false},    {kPage, 4, 4, 4, false},
      {kSystem, 20, 0, 2, true},  {kSystem, 2, 2, 2, false},  {kSystem, 4, 4, 2, false},
  };
  // Entry 0 of the table is filler, as selectors start at 1.
  if (selector < 1 || selector > 11) return kUnsupported;
  const Field& field = kFields[selector];

  // The host year picks size, version and offsets together. Load and save must use the same set,
  // or the field would land in the wrong place.
  const bool newSystem = host.hostYear() >= 2001;
  const int32_t systemSize = newSystem ? kNewSystemSize : kOldSystemSize;
  const uint32_t systemVersion = newSystem ? kNewSystemLayout : kOldSystemVersion;
  uint8_t record[kNewSystemSize] = {};
  size_t offset = field.offset;
  bool loaded = false;
  switch (field.target) {
    case kSystem:
      loaded = loadStaffSystem(host, item, record, systemSize, systemVersion) == 1;
      // Only selector 9 differs between the layouts: offset 20 in the new one, 0 in the old.
      if (!newSystem) offset = field.oldOffset;
      break;
    case kPage: loaded = host.load(kPageTag, item, 0, record, kPageSize); break;
    case kMeasure: loaded = host.load(kMeasureTag, item, 0, record, 24); break;
  }
  if (!loaded) return kRecordError;

  int64_t current = field.width == 4 ? dwordAt(record, offset) : wordAt(record, offset);
  // The value is applied in the caller's sense and then turned back: stored -200 reads as 200,
  // adding 50 gives 250, and -250 is saved.
  if (field.negated) current = -current;
  switch (mode) {
    case 0: current = value; break;
    case 1: current += value; break;
    // The product is formed in 64 bits and truncated toward zero: 150 percent of 200 gives 300.
    case 2: current = truncatingDivide(int64_t{value} * current, 100); break;
    default: break;  // written back unchanged
  }
  if (field.negated) current = -current;
  if (field.width == 4) putDword(record, offset, current);
  else putWord(record, offset, static_cast<int32_t>(current));

  bool saved = false;
  switch (field.target) {
    case kSystem: saved = saveStaffSystem(host, item, record, systemSize, systemVersion) == 1; break;
    case kPage: saved = host.save(kPageTag, item, 0, record, kPageSize); break;
    case kMeasure: saved = host.save(kMeasureTag, item, 0, record, 24); break;
  }
  return saved ? kOk : kRecordError;
}

int16_t staffEnduction(DocumentHost& host, int16_t first, int16_t second) {
  uint8_t record[10] = {};
  // Without a record the answer is 100, so a missing record is not reported as an error.
  return host.load(kEnductionTag, first, second, record, sizeof record) ? wordAt(record, 0) : 100;
}

}  // namespace corda
