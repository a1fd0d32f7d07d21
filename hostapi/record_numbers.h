// The 8-byte numbers block that addresses a host record (docs/host-abi.md):
// cmper, inci and two "more" words, 16-bit each; an entry-numbered tag
// ('edED' and the like) takes a 32-bit entry number and its index after it.
// Portable.
#pragma once

#include <cstdint>

#include "byte_order.h"

namespace hostapi {

struct RecordNumbers {
  uint8_t bytes[8] = {};

  // (cmper, inci, more words).
  static RecordNumbers of(int16_t cmper, int16_t inci = 0, int16_t more1 = 0, int16_t more2 = 0) {
    RecordNumbers n;
    writeWord(n.bytes, 0, cmper);
    writeWord(n.bytes, 2, inci);
    writeWord(n.bytes, 4, more1);
    writeWord(n.bytes, 6, more2);
    return n;
  }
  // (entry, index) of an entry-numbered tag.
  static RecordNumbers entry(int32_t entry, int16_t index) {
    RecordNumbers n;
    writeDword(n.bytes, 0, entry);
    writeWord(n.bytes, 4, index);
    return n;
  }

  int16_t cmper() const { return readWord(bytes, 0); }
  int16_t inci() const { return readWord(bytes, 2); }
  int16_t more1() const { return readWord(bytes, 4); }
  int16_t more2() const { return readWord(bytes, 6); }
  int32_t entryNumber() const { return readDword(bytes, 0); }
  int16_t entryIndex() const { return readWord(bytes, 4); }
};
static_assert(sizeof(RecordNumbers) == 8, "the host reads exactly 8 bytes of numbers");

}  // namespace hostapi
