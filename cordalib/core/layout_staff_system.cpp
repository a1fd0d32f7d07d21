// The staff-system record in both layouts.
#include "layout_staff_system.h"

namespace corda {

namespace {

constexpr int16_t kStandardStaffHeight = 96;

bool isNewLayout(uint32_t layoutVersion) { return layoutVersion >= kNewSystemLayout; }

bool sizeFits(int32_t size, bool newLayout) {
  return size == static_cast<int32_t>(newLayout ? kNewSystemSize : kOldSystemSize);
}

// Entry 0 of the list the system uses; false when there is none.
bool firstEntryOfSystemList(DocumentHost& host, bool ownList, int16_t system, int16_t* list, uint8_t* entry) {
  *list = instrumentListOfSystem(host, ownList, system);
  return *list != -1 && host.load(kListEntryTag, *list, 0, entry, kListEntrySize);
}

}  // namespace

void oldSystemFromNew(const uint8_t* n, uint8_t* o) {
  putWord(o, 0, wordAt(n, 20));
  for (size_t offset = 2; offset <= 8; offset += 2) putWord(o, offset, wordAt(n, offset));
  putWord(o, 10, wordAt(n, 12));
  putDword(o, 12, wordAt(n, 16));  // sign-extended
  putWord(o, 16, wordAt(n, 18));
  putWord(o, 18, wordAt(n, 10));
}

void newSystemFromOld(const uint8_t* o, int16_t top, int16_t staffHeight, uint8_t* n) {
  putWord(n, 0, top);
  for (size_t offset = 2; offset <= 8; offset += 2) putWord(n, offset, wordAt(o, offset));
  putWord(n, 10, wordAt(o, 18));
  putWord(n, 12, wordAt(o, 10));
  putWord(n, 14, 0);
  putWord(n, 16, dwordAt(o, 12));  // the low word
  putWord(n, 18, wordAt(o, 16));
  putWord(n, 20, wordAt(o, 0));
  putWord(n, 22, staffHeight);
}

bool extractedPartIsUsed(DocumentHost& host) {
  uint8_t record[12] = {};
  return host.load(kPartListTag, -2, 0, record, sizeof record) && wordAt(record, 8) == -8;
}

int16_t instrumentListOfSystem(DocumentHost& host, bool ownList, int16_t system) {
  const int16_t list = ownList ? system : extractedPartIsUsed(host) ? -8 : 0;
  return host.exists(kListEntryTag, list, 0, kListEntrySize) ? list : -1;
}

int16_t loadStaffSystem(DocumentHost& host, int16_t system, uint8_t* record, int32_t size, uint32_t layoutVersion) {
  const bool newLayout = isNewLayout(layoutVersion);
  if (!sizeFits(size, newLayout)) return 0;

  if (host.hostYear() <= 2000) {
    uint8_t old[kOldSystemSize] = {};
    if (!host.load(kOldSystemTag, system, 0, old, sizeof old)) return 0;
    if (!newLayout) {
      if (record) std::memcpy(record, old, sizeof old);
      return 1;
    }
    if (!record) return 1;
    int16_t list = 0;
    uint8_t entry[kListEntrySize] = {};
    if (!firstEntryOfSystemList(host, (old[19] & 0x40) != 0, system, &list, entry)) return 0;
    newSystemFromOld(old, static_cast<int16_t>(dwordAt(entry, 8)), kStandardStaffHeight, record);
    return 1;
  }

  if (newLayout) return host.load(kNewSystemTag, system, 0, record, kNewSystemSize, host.rawHostVersion()) ? 1 : 0;
  if (host.hostVerified())
    return host.load(kOldSystemTag, system, 0, record, kOldSystemSize, kOldSystemVersion) ? 1 : 0;
  uint8_t current[kNewSystemSize] = {};
  if (!host.load(kNewSystemTag, system, 0, current, sizeof current, kNewSystemLayout)) return 0;
  if (record) oldSystemFromNew(current, record);
  return 1;
}

int16_t saveStaffSystem(DocumentHost& host, int16_t system, const uint8_t* record, int32_t size,
                        uint32_t layoutVersion) {
  const bool newLayout = isNewLayout(layoutVersion);
  if (!record || !sizeFits(size, newLayout)) return 0;

  if (host.hostYear() <= 2000) {
    if (!newLayout) return host.save(kOldSystemTag, system, 0, record, kOldSystemSize) ? 1 : 0;
    // The old layout keeps S0 only as the position of the first staff of the
    // system's own list, so only a system with its own list can take it.
    if (!(record[11] & 0x40)) return 0;
    uint8_t entry[kListEntrySize] = {};
    if (!host.load(kListEntryTag, system, 0, entry, sizeof entry)) return 0;
    putDword(entry, 8, wordAt(record, 0));
    if (!host.save(kListEntryTag, system, 0, entry, sizeof entry)) return 0;
    uint8_t old[kOldSystemSize] = {};
    oldSystemFromNew(record, old);
    return host.save(kOldSystemTag, system, 0, old, sizeof old) ? 1 : 0;
  }

  if (newLayout) return host.save(kNewSystemTag, system, 0, record, kNewSystemSize, host.rawHostVersion()) ? 1 : 0;
  if (host.hostVerified())
    return host.save(kOldSystemTag, system, 0, record, kOldSystemSize, kOldSystemVersion) ? 1 : 0;

  int16_t list = 0;
  uint8_t entry[kListEntrySize] = {};
  if (!firstEntryOfSystemList(host, (record[19] & 0x40) != 0, system, &list, entry)) return 0;
  const auto top = static_cast<int16_t>(dwordAt(entry, 8));
  // The old layout has no staff height: the system keeps the one it has.
  uint8_t current[kNewSystemSize] = {};
  const int16_t height = host.load(kNewSystemTag, system, 0, current, sizeof current, kNewSystemLayout)
                             ? wordAt(current, 22)
                             : kStandardStaffHeight;
  uint8_t updated[kNewSystemSize] = {};
  newSystemFromOld(record, top, height, updated);
  if (!host.save(kNewSystemTag, system, 0, updated, sizeof updated, kNewSystemLayout)) return 0;
  putDword(entry, 8, top);
  putWord(entry, 2, top);
  return host.save(kListEntryTag, list, 0, entry, sizeof entry) ? 1 : 0;
}

}  // namespace corda
