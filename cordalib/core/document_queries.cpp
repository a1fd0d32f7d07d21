// Counting, systems on pages, layout information and layout changes.
#include "document_queries.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "layout_staff_system.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "result_codes.h"

namespace corda {

using namespace hostapi;

namespace {

constexpr int32_t kHighestNumber = 32767;  // record numbers are 16-bit

// The first number from `start` on whose record is missing: probes start,
// start + step, ... while records exist, then tests the numbers after the
// last probe found, one by one, up to the first probe that failed.
template <class Exists>
int32_t firstMissing(Exists&& exists, int32_t start, int32_t step) {
  if (!exists(start)) return start;
  int32_t last = start;
  int32_t probe = start + step;
  // The loop ends only when a probe fails, so exists must reject numbers past the 16-bit range.
  // Gaps between successful probes go unnoticed.
  while (exists(probe)) {
    last = probe;
    probe += step;
  }
  // With records 1 to 23, start 1 and step 10, the probes 11 and 21 succeed and 31 fails; 22 and
  // 23 are then found and 24 is returned.
  for (int32_t n = last + 1; n < probe; ++n)
    if (!exists(n)) return n;
  return probe;
}

// How one kind is counted: the tag and size go to the load call, and step is the probe distance
// for firstMissing.
struct CountedRecord {
  uint32_t tag;
  uint32_t size;
  int32_t step;
};

// By kind; kind 2 (staves) is counted apart.
constexpr CountedRecord kCounted[8] = {
    {0, 0, 0},
    {kMeasureTag, MeasureRecord::kSize, 10},
    {0, 0, 0},
    {kOldSystemTag, 22, 4},
    {kPageTag, PageRecord::kSize, 2},
    {kTextExpressionTag, 14, 10},
    {kShapeExpressionTag, 12, 10},
    {kArticulationTag, 48, 10},
};

// The room the layout information offers a measure record (more than the
// record holds, as the library has always done).
constexpr uint32_t kMeasureReadRoom = 66;

// Text expression records are read with their text, into this much room.
constexpr size_t kTextExpressionScratch = 2000;

// Probes are 32-bit and may run past 32767. Testing them here, before the cast to int16_t, keeps
// 32768 from wrapping round to a negative record number.
bool validNumber(int32_t n) { return n >= -32768 && n <= kHighestNumber; }

int64_t truncatingDivide(int64_t a, int64_t b) { return a / b; }  // C++ truncates toward zero

}  // namespace

int16_t ItemCounts::count(RecordAccess& records, int16_t kind) {
  if (kind == kCountStaves) {
    auto exists = [&](int32_t position) {
      return validNumber(position) &&
             records.exists(kListEntryTag, 0, static_cast<int16_t>(position), ListEntryRecord::kSize);
    };
    // List positions start at 0, so the first missing position is itself the count. The other
    // kinds are numbered from 1, hence the subtraction further down.
    return static_cast<int16_t>(firstMissing(exists, 0, 3));
  }
  if (kind < kCountMeasures || kind > kCountArticulations) return -1;

  const CountedRecord& counted = kCounted[kind];
  std::vector<uint8_t> scratch(kind == kCountTextExpressions ? kTextExpressionScratch : 0);
  void* buffer = scratch.empty() ? nullptr : scratch.data();
  auto exists = [&](int32_t n) {
    return validNumber(n) && records.load(counted.tag, static_cast<int16_t>(n), 0, buffer, counted.size);
  };
  int16_t& cached = cached_[kind];
  // The kept count stands if its record exists and the next does not. After 23, a new record 24
  // makes the second test fail and forces a fresh probe; so does the loss of record 23. A kept
  // count of 0 is probed again unless a record 0 exists.
  if (exists(cached) && !exists(cached + 1)) return cached;
  cached = static_cast<int16_t>(firstMissing(exists, 1, counted.step) - 1);
  return cached;
}

// A page record names only its first system, so the last one is derived from the next page that
// has systems. With first systems 1, none and 5 on pages 1 to 3, page 1 holds 1 to 4. The outputs
// are written only when the result is kOk.
int16_t systemRangeOnPage(RecordAccess& records, ItemCounts& counts, int16_t page, int16_t* first, int16_t* last) {
  if (!first || !last) return kNullPointer;
  PageRecord record;
  auto load = [&](int32_t p) { return validNumber(p) && records.load(kPageTag, static_cast<int16_t>(p), 0, &record); };
  auto firstSystem = [&] { return record.get(PageRecord::firstSystem); };

  if (!load(page)) return kPageNotLoaded;
  // Zero means that the layout is not computed yet, while a negative value means a page without
  // systems. The record must be loaded again after the update, because firstSystem reads the local
  // copy.
  if (firstSystem() == 0) {
    records.updateLayout(page);
    if (!load(page)) return kPageNotLoaded;
  }
  // Kept apart because the loop below loads later pages into the same record.
  const int16_t from = firstSystem();
  if (from < 0) {  // the page holds no system
    *first = *last = 0;
    return kOk;
  }
  if (from == 0) return kNoFirstSystem;

  // When no later page with systems can be loaded, the range runs to the last system of the
  // document, taken from the system count.
  for (int32_t next = page + 1; load(next); ++next) {
    if (firstSystem() == 0) {
      records.updateLayout(static_cast<int16_t>(next));
      if (!load(next)) break;
    }
    const int16_t nextFirst = firstSystem();
    // A page without systems says nothing about where this range ends, so the search goes on to
    // the next page.
    if (nextFirst < 0) continue;
    if (nextFirst == 0) return kNoFirstSystem;
    *first = from;
    *last = static_cast<int16_t>(nextFirst - 1);
    return kOk;
  }
  *first = from;
  *last = counts.count(records, kCountSystems);
  return kOk;
}

int16_t countVisibleStaves(RecordAccess& records, int16_t list) {
  int16_t visible = 0;
  ListEntryRecord entry;
  // The first missing position ends the list, so entries must be numbered without gaps from 0. The
  // index is 32-bit because an int16_t could not step past 32767 to end the loop.
  for (int32_t position = 0; position <= kHighestNumber; ++position) {
    if (!records.load(kListEntryTag, list, static_cast<int16_t>(position), &entry)) return position == 0 ? -1 : visible;
    StaffRecord staff;
    if (!records.load(kStaffTag, entry.get(ListEntryRecord::staff), 0, &staff)) return -1;
    if (!staff.get(StaffRecord::hidden)) ++visible;
  }
  return visible;
}

namespace {

// Works in stages: page values, the system's own values, its staff list, then the height and width
// derived from them. Fields are set as soon as they are known, so an error code can come with a
// partly filled record.
int16_t fillLayoutInfo(RecordAccess& records, ItemCounts& counts, int16_t system, LayoutInfo& info, bool withPage) {
  using I = LayoutInfo;
  if (info.get(I::size) != kLayoutInfoSize) return kBadSize;
  if (system < 0 || system > counts.count(records, kCountSystems)) return kOutOfRange;
  const int year = records.hostYear();

  int32_t pageWidth = 0, pagePercent = 100, pageLeft = 0, pageRight = 0;
  bool pageScaled = false;
  if (withPage) {
    int32_t number = 1;
    int16_t first = 0, last = 0;
    // Tries pages from 1 upward until one holds the system. A page whose range cannot be
    // determined, such as the one after the last, ends the search with kNotOnPage. A page without
    // systems reports 0 for first and is passed over.
    for (;; ++number) {
      if (!validNumber(number) ||
          systemRangeOnPage(records, counts, static_cast<int16_t>(number), &first, &last) != kOk)
        return kNotOnPage;
      if (first != 0 && first <= system && system <= last) break;
    }
    PageRecord page;
    if (!records.load(kPageTag, static_cast<int16_t>(number), 0, &page)) return kNotOnPage;
    const int32_t height = page.get(PageRecord::height), width = page.get(PageRecord::width);
    const int32_t top = page.get(PageRecord::top), bottom = page.get(PageRecord::bottom);
    pageLeft = page.get(PageRecord::left);
    pageRight = page.get(PageRecord::right);
    pageWidth = width;
    pagePercent = page.get(PageRecord::percent);
    pageScaled = page.get(PageRecord::scaled);
    info.set(I::page, number);
    info.set(I::pageWidth, width);
    info.set(I::pageHeight, height);
    info.set(I::pagePercent, pagePercent);
    info.set(I::pageScaled, pageScaled ? 1 : 0);
    info.set(I::pageTop, top);
    info.set(I::pageLeft, pageLeft);
    info.set(I::pageRight, pageRight);
    info.set(I::pageBottom, bottom);
    // The right and top values are signed offsets. A width of 2000 with left 100 and right -100
    // gives 1800; a height of 3000 with top -100 and bottom 100 gives 2800.
    info.set(I::printableWidth, int64_t{width} - pageLeft + pageRight);
    info.set(I::printableHeight, int64_t{top} + height - bottom);
    info.set(I::firstSystemOnPage, first);
    info.set(I::systemsOnPage, last - first + 1);
    info.set(I::lastSystemOnPage, last);
  } else {
    // Everything but the caller's size word.
    const int16_t size = info.get(I::size);
    // Clearing the record makes the page fields and the width read as zero instead of keeping what
    // the caller's buffer held.
    info = LayoutInfo();
    info.set(I::size, size);
  }

  using S = NewSystemRecord;
  NewSystemRecord s;
  if (loadStaffSystem(records, system, s.data(), S::kSize, kNewSystemLayout) != 1) return kRecordError;
  const int32_t s0 = s.get(S::top), s6 = s.get(S::bottom);
  const int16_t firstMeasure = s.get(S::firstMeasure), endMeasure = s.get(S::endMeasure);
  const int32_t percent = s.get(S::percent), staffHeight = s.get(S::staffHeight);
  const bool widthUnscaled = (s.get(S::flags) & kSystemWidthUnscaled) != 0;
  const bool heightScaled = (s.get(S::flags) & kSystemHeightScaled) != 0;
  const bool ownList = s.get(S::ownList);
  info.set(I::distance, -int64_t{s.get(S::distance)});
  info.set(I::left, s.get(S::left));
  info.set(I::right, s.get(S::right));
  info.set(I::top, -s0);
  info.set(I::bottom, -s6);
  info.set(I::percent, percent);
  info.set(I::widthUnscaled, widthUnscaled ? 1 : 0);
  info.set(I::heightScaled, heightScaled ? 1 : 0);
  info.set(I::ownList, ownList ? 1 : 0);
  info.set(I::firstMeasure, firstMeasure);
  // endMeasure is exclusive: a system with first measure 5 and end measure 9 has last measure 8
  // and a count of 4.
  info.set(I::lastMeasure, endMeasure - 1);
  info.set(I::measureCount, endMeasure - firstMeasure);

  const int16_t list = instrumentListOfSystem(records, ownList, system);
  // A result of -1 is stored as it is and does not match the zero test below; the later loads of
  // the list and its staves deal with the missing record.
  const int16_t visible = countVisibleStaves(records, list);
  info.set(I::list, list);
  info.set(I::visibleStaves, visible);
  ListEntryRecord entry;
  if (!records.load(kListEntryTag, list, 0, &entry)) return -1;
  // The offset comes from the list's first entry, hidden or not: its staff position if that is
  // nonzero, otherwise its offset word. Both are negated, so -80 becomes 80.
  const int32_t firstPosition = entry.get(ListEntryRecord::staffPosition);
  const int32_t listOffset = firstPosition != 0 ? -static_cast<int32_t>(static_cast<int16_t>(firstPosition))
                                                : -static_cast<int32_t>(entry.get(ListEntryRecord::offsetWord));

  int16_t measureFlag = 0;
  // For earlier hosts the measure is not read at all and the flag stays 0.
  if (year >= 2001) {
    // The library has always offered the measure this much room.
    uint8_t room[kMeasureReadRoom] = {};
    if (!records.load(kMeasureTag, firstMeasure, 0, room, sizeof room)) return kRecordError;
    measureFlag = recordFrom<MeasureRecord>(room).get(MeasureRecord::layoutFlag) ? 1 : 0;
  }
  info.set(I::measureFlag, measureFlag);

  // A system without a visible staff is a success with zero extents, not an error. The values
  // already set, such as the margins and measures, remain.
  auto noVisibleStaff = [&] {
    info.set(I::height, 0);
    info.set(I::staffSpread, 0);
    info.set(I::width, 0);
    info.set(I::firstVisible, 0);
    info.set(I::lastVisible, 0);
    return kOk;
  };
  if (visible == 0) return noVisibleStaff();

  // Positions are compared negated: 0, -200 and -400 become 0, 200 and 400, a spread of 400. The
  // large start value of lowest gives way to the first visible staff, while highest cannot fall
  // below 0.
  int64_t highest = 0, lowest = 0x0FFFFFFF;
  int32_t firstVisible = -1, lastVisible = -1;
  for (int32_t position = 0; position <= kHighestNumber; ++position) {
    if (!records.load(kListEntryTag, list, static_cast<int16_t>(position), &entry)) {
      if (position == 0) return kRecordError;
      break;
    }
    StaffRecord staff;
    if (!records.load(kStaffTag, entry.get(ListEntryRecord::staff), 0, &staff)) return -1;
    if (staff.get(StaffRecord::hidden)) continue;
    const int64_t negated = -int64_t{entry.get(ListEntryRecord::staffPosition)};
    highest = std::max(highest, negated);
    lowest = std::min(lowest, negated);
    // These are positions in the whole list, hidden staves included. For hidden, visible, visible,
    // hidden they are 1 and 2.
    if (firstVisible < 0) firstVisible = position;
    lastVisible = position;
  }
  if (firstVisible < 0) return noVisibleStaff();
  const int64_t spread = highest - lowest;
  info.set(I::staffSpread, spread);

  const int64_t top = -int64_t{s0}, bottom = -int64_t{s6};
  int64_t height = 0;
  if (!heightScaled && (year < 2002 || staffHeight == 96)) {
    if (year < 2001) {
      height = spread + top + bottom;
    } else {
      height = spread + top + bottom + listOffset;
      // Replaces the top stored earlier, so that it includes the same list offset as the height.
      info.set(I::top, top + listOffset);
    }
  } else if (year < 2001) {
    // Before 2001 the percentage applies to the whole sum, top included: spread 400, top 100 and
    // bottom 100 at 50 percent give 300. Multiplying before dividing keeps the precision.
    height = truncatingDivide((spread + top + bottom) * percent, 100);
  } else {
    // From 2001 on the top stays outside the scaling and is added afterwards. In 2001, offset 0,
    // spread 400 and bottom 100 at 50 percent give 250, and a top of 100 makes the height 350.
    int64_t scaled = truncatingDivide((listOffset + spread + bottom) * percent, 100);
    if (year >= 2002) scaled = truncatingDivide(truncatingDivide(scaled * staffHeight, 16), 96);
    height = scaled + top;
  }
  info.set(I::height, height);
  info.set(I::firstVisible, firstVisible);
  info.set(I::lastVisible, lastVisible);

  if (withPage) {
    // The system's margins come off the printable width, first reduced by the page percentage if
    // the page is scaled. A printable width of 1800 with left 100 and right 0 leaves 1700 on an
    // unscaled page; a system at 50 percent then gets 850.
    const int64_t margins = int64_t{s.get(S::left)} - s.get(S::right);
    const int64_t indent = pageScaled ? truncatingDivide(margins * pagePercent, 100) : margins;
    int64_t width = int64_t{pageWidth} - pageLeft + pageRight - indent;
    if (!widthUnscaled) width = truncatingDivide(width * percent, 100);
    info.set(I::width, width);
  }
  return kOk;
}

}  // namespace

int16_t getLayoutInfo(RecordAccess& records, ItemCounts& counts, int16_t system, uint8_t* info, bool withPage) {
  if (!info) return kNullPointer;
  // Filled in place: a failure leaves what was written before it, as it always has.
  LayoutInfo record = recordFrom<LayoutInfo>(info);
  const int16_t code = fillLayoutInfo(records, counts, system, record, withPage);
  // The full record is copied back whatever the code, even after kBadSize, so the buffer must have
  // room for all of it regardless of its size word.
  std::memcpy(info, record.data(), LayoutInfo::kSize);
  return code;
}

// Loads the one record that holds the value, changes a single field and saves the record whole, so
// its other fields go back as they were read. The range test also protects the index into
// kTargets, whose entry 0 is a filler.
int16_t changeLayoutInfo(RecordAccess& records, uint8_t selector, int32_t value, int16_t item, uint8_t mode) {
  if (selector < 1 || selector > 11) return kUnsupported;
  enum Target { kSystem, kPage, kMeasure };
  static const Target kTargets[12] = {kPage,    kSystem, kPage, kPage,   kPage,   kPage,
                                      kMeasure, kPage,   kPage, kSystem, kSystem, kSystem};
  const Target target = kTargets[selector];

  const bool newSystem = records.hostYear() >= 2001;
  const uint32_t systemSize = newSystem ? NewSystemRecord::kSize : OldSystemRecord::kSize;
  const uint32_t systemVersion = newSystem ? kNewSystemLayout : kOldSystemVersion;
  NewSystemRecord newLayout;
  OldSystemRecord oldLayout;
  // Points at whichever layout the host year selects. Load and save share this pointer, size and
  // version, and the field chosen below must belong to the same layout.
  uint8_t* system = newSystem ? newLayout.data() : oldLayout.data();
  PageRecord page;
  MeasureRecord measure;
  bool loaded = false;
  switch (target) {
    case kSystem: loaded = loadStaffSystem(records, item, system, systemSize, systemVersion) == 1; break;
    case kPage: loaded = records.load(kPageTag, item, 0, &page); break;
    case kMeasure: loaded = records.load(kMeasureTag, item, 0, &measure); break;
  }
  if (!loaded) return kRecordError;

  // The value as the caller sees it (negated fields are stored negative).
  const auto change = [&](auto& record, auto field, bool negated) {
    int64_t current = record.get(field);
    if (negated) current = -current;
    switch (mode) {
      case 0: current = value; break;
      case 1: current += value; break;
      case 2: current = truncatingDivide(int64_t{value} * current, 100); break;
      default: break;  // written back unchanged
    }
    record.set(field, negated ? -current : current);
  };
  using N = NewSystemRecord;
  using O = OldSystemRecord;
  // Each selector must change the record type that kTargets gives for it. Otherwise the change
  // would land in a record that was neither loaded nor saved.
  switch (selector) {
    case 1: newSystem ? change(newLayout, N::bottom, true) : change(oldLayout, O::bottom, true); break;
    case 2: change(page, PageRecord::left, false); break;
    case 3: change(page, PageRecord::top, false); break;
    case 4: change(page, PageRecord::right, false); break;
    case 5: change(page, PageRecord::bottom, false); break;
    case 6: change(measure, MeasureRecord::width, false); break;
    case 7: change(page, PageRecord::height, false); break;
    case 8: change(page, PageRecord::width, false); break;
    case 9: newSystem ? change(newLayout, N::distance, true) : change(oldLayout, O::distance, true); break;
    case 10: newSystem ? change(newLayout, N::left, false) : change(oldLayout, O::left, false); break;
    case 11: newSystem ? change(newLayout, N::right, false) : change(oldLayout, O::right, false); break;
    default: break;
  }

  bool saved = false;
  switch (target) {
    case kSystem: saved = saveStaffSystem(records, item, system, systemSize, systemVersion) == 1; break;
    case kPage: saved = records.save(kPageTag, item, 0, page); break;
    case kMeasure: saved = records.save(kMeasureTag, item, 0, measure); break;
  }
  return saved ? kOk : kRecordError;
}

// A failed load also yields 100, so callers cannot tell a missing record from a stored 100.
int16_t staffEnduction(RecordAccess& records, int16_t first, int16_t second) {
  EnductionRecord record;
  return records.load(kEnductionTag, first, second, &record) ? record.get(EnductionRecord::value) : 100;
}

}  // namespace corda
