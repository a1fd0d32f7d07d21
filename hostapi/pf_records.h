// The older preference ('pf') records that later hosts keep as 12-byte
// option ('ot') records: field-mapped records, assembled field by field from
// words of several option records, and split records, which are runs of
// consecutive option records.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hostapi {

enum class Conversion : uint8_t {
  Copy,        // the word as it is
  SwapHalves,  // 4-byte field: its two 16-bit halves are option words w+1 and w
  Inverse,     // logical inverse: 0 <-> 1, any other value -> 0
  LowByte,     // the word's low byte: zero-extended on load, sign-extended on save
};

struct PfField {
  uint16_t offset;      // byte offset in the emulated record
  char component[2];    // last two characters of the option record tag ('ot' + these)
  int16_t cmper;        // option record cmper; 0 stands for -2
  int16_t inci;         // option record inci
  uint8_t word;         // word 0..5 of the option record
  uint8_t width;        // 2 or 4 bytes
  Conversion conversion;
};

struct FieldMappedRecord {
  uint32_t tag;
  uint16_t size;  // the sum of the field widths
  const PfField* fields;
  size_t fieldCount;
  bool onlyCmperZero;  // applies only to numbers with cmper 0
};

struct SplitRecord {
  uint32_t tag;
  uint32_t componentTag;  // the option record
  int16_t count;          // consecutive option records, 12 bytes each
  int16_t firstCmper, lastCmper;  // the cmpers it applies to
  bool startFromCmper;    // start inci = cmper - 1 (else 0)
};

constexpr uint32_t kOptionComponentSize = 12;
constexpr size_t kMaxFields = 64;  // fields of the largest record, with room

// The emulation that applies to (tag, cmper), or null: the record goes to the host.
const FieldMappedRecord* findFieldMappedRecord(uint32_t tag, int16_t cmper);
const SplitRecord* findSplitRecord(uint32_t tag, int16_t cmper);

// The fields of a field-mapped record grouped by the option record they come
// from, in the order the option records are first named; worked out once.
struct ComponentGroup {
  uint32_t tag;      // the option record
  int16_t cmper;     // its numbers (-2 for the usual cmper 0)
  int16_t inci;
  std::vector<const PfField*> fields;
};
const std::vector<ComponentGroup>& componentGroups(const FieldMappedRecord& record);

// All tables, for tests.
const FieldMappedRecord* fieldMappedRecords(size_t* count);
const SplitRecord* splitRecords(size_t* count);

constexpr uint32_t optionTag(char a, char b) {
  return 0x6F740000u | (static_cast<uint32_t>(static_cast<uint8_t>(a)) << 8) | static_cast<uint8_t>(b);
}

}  // namespace hostapi
