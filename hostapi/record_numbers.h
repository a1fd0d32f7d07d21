// The 8-byte numbers block that addresses a host record: cmper and inci as
// 16-bit words, zeros after them; an entry-numbered tag ('edED' and the like)
// takes a 32-bit entry number and its inci after it.  Portable.
#pragma once

#include <cstdint>

#include "byte_order.h"

namespace hostapi {

struct RecordNumbers {
  uint8_t bytes[8] = {};

  // (cmper, inci).
  static RecordNumbers of(int16_t cmper, int16_t inci = 0) {
    RecordNumbers n;
    writeWord(n.bytes, 0, cmper);
    writeWord(n.bytes, 2, inci);
    return n;
  }
  // (entry, inci) of an entry-numbered tag.
  static RecordNumbers entry(int32_t entry, int16_t inci) {
    RecordNumbers n;
    writeDword(n.bytes, 0, entry);
    writeWord(n.bytes, 4, inci);
    return n;
  }

  int16_t cmper() const { return readWord(bytes, 0); }
  int16_t inci() const { return readWord(bytes, 2); }
  int32_t entryNumber() const { return readDword(bytes, 0); }
  int16_t entryInci() const { return readWord(bytes, 4); }
};
static_assert(sizeof(RecordNumbers) == 8, "the host reads exactly 8 bytes of numbers");

}  // namespace hostapi
