// The name rules' record reads served by the test host's own record store,
// so tests and fuzz targets meet the host's behaviour (short-buffer loads,
// Previous in walk order) rather than a copy of it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/names.h"
#include "record_store.h"

class StoreRecords : public corda::NameRecords {
 public:
  bool load(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size) override {
    ++loads;
    uint32_t capacity = size;
    return store.load(tag, zhost::RecordNumbers::of(cmper, inci), buffer, &capacity);
  }
  bool previous(uint32_t tag, int16_t* cmper, int16_t* inci) override {
    zhost::RecordNumbers n = zhost::RecordNumbers::of(*cmper, *inci);
    uint32_t size = 0;
    if (!store.previous(tag, &n, nullptr, &size)) return false;
    *cmper = n.cmper();
    *inci = n.inci();
    return true;
  }
  void put(uint32_t tag, int16_t cmper, int16_t inci, const std::vector<uint8_t>& bytes) {
    store.save(tag, zhost::RecordNumbers::of(cmper, inci), bytes.data(), static_cast<uint32_t>(bytes.size()));
  }

  zhost::RecordStore store;
  int loads = 0;
};
