// The staff-system record in both layouts.
#include "layout_staff_system.h"

#include <cstring>

#include "record_tags.h"

namespace corda {

using namespace hostapi;

namespace {

// Stands in when no staff height can be had: on loads from hosts up to 2000, and on old-layout
// saves when the system's current record cannot be read.
constexpr int16_t kStandardStaffHeight = 96;

bool isNewLayout(uint32_t layoutVersion) { return layoutVersion >= kNewSystemLayout; }

// The size must equal the layout's record size exactly. Load and save call this before touching
// the caller's buffer, so a size that disagrees with the layout version copies nothing.
bool sizeFits(int32_t size, bool newLayout) {
  return size == static_cast<int32_t>(newLayout ? NewSystemRecord::kSize : OldSystemRecord::kSize);
}

// Entry 0 of the list the system uses; false when there is none.
bool firstEntryOfSystemList(RecordAccess& records, bool ownList, int16_t system, int16_t* list,
                            ListEntryRecord* entry) {
  *list = instrumentListOfSystem(records, ownList, system);
  // A list of -1 means no usable list, so the test comes first and -1 is not looked up as a list
  // number.
  return *list != -1 && records.load(kListEntryTag, *list, 0, entry);
}

}  // namespace

namespace {

// The fields both layouts hold, as (new, old) pairs: the one map of the conversions.
template <class Visit>
void forSharedFields(Visit&& visit) {
  using N = NewSystemRecord;
  using O = OldSystemRecord;
  // Each pair is copied in both directions, so a field missing here is lost by both conversions.
  // The top, the reserved word and the staff height have no old partner; newSystemFromOld sets
  // them itself.
  visit(N::distance, O::distance);
  visit(N::left, O::left);
  visit(N::right, O::right);
  visit(N::bottom, O::bottom);
  visit(N::firstMeasure, O::firstMeasure);
  visit(N::flags, O::flags);
  visit(N::endMeasure, O::endMeasure);
  visit(N::word16, O::word16);  // 16 bits in the new layout, sign-extended to 32 in the old
  visit(N::percent, O::percent);
}

}  // namespace

// The new record's top and staff height are dropped here. A caller that must keep them stores them
// elsewhere, as saveStaffSystem does with the top.
OldSystemRecord oldSystemFromNew(const NewSystemRecord& system) {
  OldSystemRecord old;
  forSharedFields([&](auto newField, auto oldField) { old.set(oldField, system.get(newField)); });
  return old;
}

NewSystemRecord newSystemFromOld(const OldSystemRecord& system, int16_t top, int16_t staffHeight) {
  NewSystemRecord converted;
  forSharedFields([&](auto newField, auto oldField) { converted.set(newField, system.get(oldField)); });
  converted.set(NewSystemRecord::top, top);
  converted.set(NewSystemRecord::reserved, 0);
  converted.set(NewSystemRecord::staffHeight, staffHeight);
  return converted;
}

// A missing option record counts as not in use, and so does one that names a list other than -8.
bool extractedPartIsUsed(RecordAccess& records) {
  PartListOptionRecord record;
  return records.load(kPartListTag, -2, 0, &record) && record.get(PartListOptionRecord::list) == -8;
}

// There is no fallback between lists: a system 3 with its own list gets list 3, or -1 if that is
// empty, even when the score list has entries.
int16_t instrumentListOfSystem(RecordAccess& records, bool ownList, int16_t system) {
  const int16_t list = ownList ? system : extractedPartIsUsed(records) ? -8 : 0;
  return records.exists(kListEntryTag, list, 0, ListEntryRecord::kSize) ? list : -1;
}

// The host's year decides which record is read, and the result is converted only when the caller
// wants the other layout.
int16_t loadStaffSystem(RecordAccess& records, int16_t system, uint8_t* record, int32_t size, uint32_t layoutVersion) {
  const bool newLayout = isNewLayout(layoutVersion);
  if (!sizeFits(size, newLayout)) return 0;

  if (records.hostYear() <= 2000) {
    OldSystemRecord old;
    if (!records.load(kOldSystemTag, system, 0, &old)) return 0;
    if (!newLayout) {
      if (record) std::memcpy(record, old.data(), OldSystemRecord::kSize);
      return 1;
    }
    // The list entry is needed only to fill in the top, so a mere existence test ends here, before
    // anything is copied to the record.
    if (!record) return 1;
    int16_t list = 0;
    ListEntryRecord entry;
    if (!firstEntryOfSystemList(records, old.get(OldSystemRecord::ownList), system, &list, &entry)) return 0;
    const NewSystemRecord converted = newSystemFromOld(
        old, static_cast<int16_t>(entry.get(ListEntryRecord::staffPosition)), kStandardStaffHeight);
    std::memcpy(record, converted.data(), NewSystemRecord::kSize);
    return 1;
  }

  // From here on the host is later than 2000 and the new layout is its own, so it is read without
  // conversion.
  if (newLayout)
    return records.load(kNewSystemTag, system, 0, record, NewSystemRecord::kSize, records.hostVersion()) ? 1 : 0;
  // A verified host is asked for the old record directly, under the old compatibility version; for
  // others the new record is loaded below and converted here.
  if (records.hostVerified())
    return records.load(kOldSystemTag, system, 0, record, OldSystemRecord::kSize, kOldSystemVersion) ? 1 : 0;
  NewSystemRecord current;
  if (!records.load(kNewSystemTag, system, 0, current.data(), NewSystemRecord::kSize, kNewSystemLayout)) return 0;
  if (record) std::memcpy(record, oldSystemFromNew(current).data(), OldSystemRecord::kSize);
  return 1;
}

// Mirrors loadStaffSystem, but a null record is refused, and a conversion may also have to write
// the list entry that holds the top.
int16_t saveStaffSystem(RecordAccess& records, int16_t system, const uint8_t* record, int32_t size,
                        uint32_t layoutVersion) {
  const bool newLayout = isNewLayout(layoutVersion);
  if (!record || !sizeFits(size, newLayout)) return 0;

  if (records.hostYear() <= 2000) {
    if (!newLayout) return records.save(kOldSystemTag, system, 0, record, OldSystemRecord::kSize) ? 1 : 0;
    // The old layout keeps S0 only as the position of the first staff of the
    // system's own list, so only a system with its own list can take it.
    const auto given = recordFrom<NewSystemRecord>(record);
    if (!given.get(NewSystemRecord::ownList)) return 0;
    ListEntryRecord entry;
    if (!records.load(kListEntryTag, system, 0, &entry)) return 0;
    entry.set(ListEntryRecord::staffPosition, given.get(NewSystemRecord::top));
    if (!records.save(kListEntryTag, system, 0, entry)) return 0;
    return records.save(kOldSystemTag, system, 0, oldSystemFromNew(given)) ? 1 : 0;
  }

  if (newLayout)
    return records.save(kNewSystemTag, system, 0, record, NewSystemRecord::kSize, records.hostVersion()) ? 1 : 0;
  if (records.hostVerified())
    return records.save(kOldSystemTag, system, 0, record, OldSystemRecord::kSize, kOldSystemVersion) ? 1 : 0;

  const auto given = recordFrom<OldSystemRecord>(record);
  int16_t list = 0;
  ListEntryRecord entry;
  // Unlike the branch for older hosts, this one accepts a system without its own list: the old
  // layout brings no top, so the position already in the list is read and kept.
  if (!firstEntryOfSystemList(records, given.get(OldSystemRecord::ownList), system, &list, &entry)) return 0;
  const auto top = static_cast<int16_t>(entry.get(ListEntryRecord::staffPosition));
  // The old layout has no staff height: the system keeps the one it has.
  NewSystemRecord current;
  const int16_t height =
      records.load(kNewSystemTag, system, 0, current.data(), NewSystemRecord::kSize, kNewSystemLayout)
          ? current.get(NewSystemRecord::staffHeight)
          : kStandardStaffHeight;
  const NewSystemRecord updated = newSystemFromOld(given, top, height);
  if (!records.save(kNewSystemTag, system, 0, updated.data(), NewSystemRecord::kSize, kNewSystemLayout)) return 0;
  // Position and offset word both get the top that went into the system record, so the three
  // agree. The entry returns to the list it was read from, which may be the shared list 0 or -8.
  entry.set(ListEntryRecord::staffPosition, top);
  entry.set(ListEntryRecord::offsetWord, top);
  return records.save(kListEntryTag, list, 0, entry) ? 1 : 0;
}

}  // namespace corda
