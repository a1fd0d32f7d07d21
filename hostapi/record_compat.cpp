// Record compatibility layer: version adjustment, the 'pf' emulation and the
// load special cases.
#include "record_compat.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"
#include "pf_records.h"
#include "record_numbers.h"
#include "record_tags.h"

namespace hostapi {

namespace {

// Translates record calls before they reach the host table. The version word is settled first,
// since the choice of path on save and the option record calls use the adjusted value. Load and
// save then look up the tag and cmper: a field-mapped record is gathered from or spread over
// 12-byte option records field by field, a split record is a run of whole option records, and what
// matches neither goes on to the host under its own tag. Nothing is cached between calls, so
// saving a field-mapped record reads its option records again before changing them.
constexpr uint32_t kVersion2003 = 0x08000000;
constexpr uint32_t kVersion2004 = 0x09000000;

// A record kind with two layouts told apart by byte size; size and caller's version together
// decide whether to lower the version, warn or do nothing.
struct LayoutChange {
  uint32_t tag;
  uint32_t oldSize, newSize;
  const char* warning;
};

constexpr LayoutChange kLayoutChanges[] = {
    {kGfholdTag, 12, 10, "Warning to plug-in developer: EDTGfhold2004 used with wrong version parameter"},
    {kTextBlockTag, 48, 26, "Warning to plug-in developer: EDTTextBlock2004 used with wrong version parameter"},
    {kShapeExpressionTag, 12, 34, "Warning to plug-in developer: EDTShapeExpression2004 used with wrong version parameter"},
};

constexpr uint32_t kShapeSize = 66;

int16_t cmperOf(const void* numbers) { return readWord(static_cast<const uint8_t*>(numbers), 0); }

// Option words -> record bytes.
void fieldFromComponent(const PfField& f, const uint8_t* component, uint8_t* record) {
  const uint8_t* w = component + 2 * f.word;
  uint8_t* r = record + f.offset;
  switch (f.conversion) {
    // The two halves of a 32-bit value lie in opposite order on the two sides: option words
    // 0x1111, 0x2222 become record words 0x2222, 0x1111.
    case Conversion::SwapHalves:
      writeWord(r, 0, readUword(w + 2, 0));
      writeWord(r + 2, 0, readUword(w, 0));
      break;
    case Conversion::Inverse:
      writeWord(r, 0, readUword(w, 0) == 0 ? 1 : 0);
      break;
    case Conversion::LowByte:
      writeWord(r, 0, readUword(w, 0) & 0xFF);
      break;
    case Conversion::Copy:
      writeWord(r, 0, readUword(w, 0));
      break;
  }
}

// Record bytes -> option words; true when a word changed.
bool fieldIntoComponent(const PfField& f, const uint8_t* record, uint8_t* component) {
  uint8_t* w = component + 2 * f.word;
  const uint8_t* r = record + f.offset;
  uint16_t words[2];
  int count = 1;
  switch (f.conversion) {
    case Conversion::SwapHalves:
      words[0] = readUword(r + 2, 0);
      words[1] = readUword(r, 0);
      count = 2;
      break;
    case Conversion::Inverse:
      words[0] = readUword(r, 0) == 0 ? 1 : 0;
      break;
    case Conversion::LowByte:
      // Sign-extended here although the load masks: record byte 0x81 is stored as 0xFF81 and loads
      // again as 0x0081.
      words[0] = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(r[0])));
      break;
    case Conversion::Copy:
      words[0] = readUword(r, 0);
      break;
  }
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    // Comparing first lets the caller skip the write-back when the component already holds these
    // words.
    if (readUword(w + 2 * i, 0) != words[i]) {
      writeWord(w + 2 * i, 0, words[i]);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

void RecordCompat::loadOption(uint32_t tag, int16_t cmper, int16_t inci, uint8_t* out, uint32_t version) {
  // Cleared first, so a missing option record reads as zeros and never lends
  // the words of the one loaded before it.
  std::memset(out, 0, kOptionComponentSize);
  const RecordNumbers numbers = RecordNumbers::of(cmper, inci);
  uint32_t size = kOptionComponentSize;
  host_.load(host_.context, tag, numbers.bytes, out, &size, version);
}

void RecordCompat::saveOption(uint32_t tag, int16_t cmper, int16_t inci, const uint8_t* data, uint32_t version) {
  const RecordNumbers numbers = RecordNumbers::of(cmper, inci);
  host_.save(host_.context, tag, numbers.bytes, data, kOptionComponentSize, version);
}

// A text block of 48 bytes sent with 0x0A010000 goes out as 0x08000000, to match its old layout.
// With 26 bytes and 0x08000000 the caller is warned, but the version stays as given. Other sizes
// pass untouched.
uint32_t RecordCompat::adjustVersion(uint32_t tag, uint32_t size, uint32_t version) {
  // A size of zero, as in a size query, does not tell which layout is meant.
  if (size == 0) return version;
  for (const LayoutChange& c : kLayoutChanges) {
    if (c.tag != tag) continue;
    if (size == c.oldSize && version > kVersion2003) return kVersion2003;
    if (size == c.newSize && version < kVersion2004 && host_.alert) host_.alert(host_.context, c.warning);
    return version;
  }
  return version;
}

int16_t RecordCompat::loadPatternFilled(uint32_t tag, const void* numbers, void* buffer, uint32_t* size,
                                        uint32_t version, uint32_t patternBytes) {
  // The host fills these records even when it reports failure; zeroing the
  // start first shows whether it did.  Never more than the caller's buffer.
  const uint32_t zeroed = std::min(patternBytes, *size);
  std::memset(buffer, 0, zeroed);
  if (host_.load(host_.context, tag, numbers, buffer, size, version)) return 1;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // Looks at the length fixed before the load, as the host may have changed *size. A failed load
  // that left zeros is reported as absent.
  return std::any_of(bytes, bytes + zeroed, [](uint8_t b) { return b != 0; }) ? 1 : 0;
}

int16_t RecordCompat::loadShape(const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  if (host_.load(host_.context, kShapeTag, numbers, buffer, size, version)) return 1;
  // A shape whose record is gone but whose option record exists is present and empty.
  RecordNumbers optionNumbers;
  // Works on a copy, so the caller's numbers keep their inci while the option record is looked up
  // at inci 0.
  std::memcpy(optionNumbers.bytes, numbers, sizeof optionNumbers.bytes);
  writeWord(optionNumbers.bytes, 2, 0);
  uint8_t option[kOptionComponentSize];
  uint32_t optionSize = sizeof option;
  if (!size || !host_.load(host_.context, kShapeOptionTag, optionNumbers.bytes, option, &optionSize, version)) return 0;
  // Must precede the assignment to *size, which still holds the caller's capacity here: with 20
  // bytes, 20 are zeroed and 66 is reported.
  if (buffer) std::memset(buffer, 0, std::min(kShapeSize, *size));
  *size = kShapeSize;
  return 1;
}

int16_t RecordCompat::load(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  version = adjustVersion(tag, size ? *size : 0, version);
  // Without numbers there is no cmper to choose an emulation by.
  if (!numbers) return host_.load(host_.context, tag, numbers, buffer, size, version);

  if (tag == kArticulationTag && buffer && size) return loadPatternFilled(tag, numbers, buffer, size, version, 48);
  if (tag == kTablatureTag && buffer && size) return loadPatternFilled(tag, numbers, buffer, size, version, 108);
  if (tag == kShapeTag) return loadShape(numbers, buffer, size, version);

  const int16_t cmper = cmperOf(numbers);
  if (const FieldMappedRecord* rec = findFieldMappedRecord(tag, cmper)) {
    if (!size) return 0;
    if (buffer && *size < rec->size) return 0;  // the caller's buffer must hold the whole record
    *size = rec->size;
    if (!buffer) return 1;
    auto* out = static_cast<uint8_t*>(buffer);
    // Grouped by option record, so one host call serves all the fields that a component feeds.
    for (const ComponentGroup& group : componentGroups(*rec)) {
      uint8_t component[kOptionComponentSize];
      loadOption(group.tag, group.cmper, group.inci, component, version);
      for (const PfField* field : group.fields) fieldFromComponent(*field, component, out);
    }
    return 1;
  }

  if (const SplitRecord* rec = findSplitRecord(tag, cmper)) {
    const uint32_t total = static_cast<uint32_t>(rec->count) * kOptionComponentSize;
    if (!size || (buffer && *size < total)) return 0;
    if (buffer) {
      auto* out = static_cast<uint8_t*>(buffer);
      // Split records with this flag count cmper from 1 and option records from 0: cmper 3 reads
      // inci 2. Otherwise the run starts at inci 0.
      const int16_t start = rec->startFromCmper ? static_cast<int16_t>(cmper - 1) : 0;
      for (int16_t k = 0; k < rec->count; ++k)
        loadOption(rec->componentTag, -2, static_cast<int16_t>(start + k), out + k * kOptionComponentSize, version);
    }
    *size = total;
    return 1;
  }
  return host_.load(host_.context, tag, numbers, buffer, size, version);
}

int16_t RecordCompat::save(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  version = adjustVersion(tag, size, version);
  // Callers below 0x08000000 have their record passed whole to the host, without emulation;
  // 0x08000000 itself is emulated. Load has no such limit.
  if (version < kVersion2003 || !numbers) return host_.save(host_.context, tag, numbers, buffer, size, version);

  const int16_t cmper = cmperOf(numbers);
  if (const FieldMappedRecord* rec = findFieldMappedRecord(tag, cmper)) {
    if (!buffer || size < rec->size) return 0;
    const auto* in = static_cast<const uint8_t*>(buffer);
    for (const ComponentGroup& group : componentGroups(*rec)) {
      uint8_t component[kOptionComponentSize];
      // Read before write: the component is saved whole, so words that no field of this record
      // covers must come from the host.
      loadOption(group.tag, group.cmper, group.inci, component, version);
      bool changed = false;
      for (const PfField* field : group.fields) changed |= fieldIntoComponent(*field, in, component);
      // Only option records whose words changed are written back.
      if (changed) saveOption(group.tag, group.cmper, group.inci, component, version);
    }
    return 1;
  }

  if (const SplitRecord* rec = findSplitRecord(tag, cmper)) {
    const uint32_t total = static_cast<uint32_t>(rec->count) * kOptionComponentSize;
    if (!buffer || size < total) return 0;
    const auto* in = static_cast<const uint8_t*>(buffer);
    const int16_t start = rec->startFromCmper ? static_cast<int16_t>(cmper - 1) : 0;
    // Components are written whole and unconditionally, since the record supplies all 12 bytes of
    // each and no earlier contents need keeping.
    for (int16_t k = 0; k < rec->count; ++k)
      saveOption(rec->componentTag, -2, static_cast<int16_t>(start + k), in + k * kOptionComponentSize, version);
    return 1;
  }
  return host_.save(host_.context, tag, numbers, buffer, size, version);
}

int16_t RecordCompat::create(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  return host_.create(host_.context, tag, numbers, buffer, size, adjustVersion(tag, size, version));
}

int16_t RecordCompat::next(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return host_.next(host_.context, tag, numbers, buffer, size, adjustVersion(tag, size ? *size : 0, version));
}

}  // namespace hostapi
