// The record compatibility layer: sits between every record call of a plug-in
// and the host.  It adjusts the version word of records whose layout changed
// in 2004 (warning when a new layout comes with an old version word), emulates
// the older 'pf' preference records over the host's option records, and
// patches three tags on load.  Callers use the host functions' arguments; the
// layer is invisible to them.  Portable: it works over a table of host calls.
#pragma once

#include <cstdint>

#include "host_record_calls.h"

namespace hostapi {

class RecordCompat {
 public:
  explicit RecordCompat(const HostRecordCalls& host) : host_(host) {}

  int16_t load(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version);
  int16_t save(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version);
  // Create and Next only get the version adjustment.
  int16_t create(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version);
  int16_t next(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version);

 private:
  uint32_t adjustVersion(uint32_t tag, uint32_t size, uint32_t version);
  int16_t loadPatternFilled(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version,
                            uint32_t patternBytes);
  int16_t loadShape(const void* numbers, void* buffer, uint32_t* size, uint32_t version);
  // One 12-byte option record (cleared first) and its write-back.
  void loadOption(uint32_t tag, int16_t cmper, int16_t inci, uint8_t* out, uint32_t version);
  void saveOption(uint32_t tag, int16_t cmper, int16_t inci, const uint8_t* data, uint32_t version);

  HostRecordCalls host_;
};

}  // namespace hostapi
