// The host's record functions as callers see them: FX_LoadEData and its
// family over the current document's record store, each call written to the
// call log.  The test host's exports are thin __stdcall shims over this, and
// native tests of the layers above bind their table of host calls to it, so
// both see one host with one behaviour.  Portable.
#pragma once

#include <cstdint>
#include <functional>

#include "call_log.h"
#include "record_store.h"
#include "record_views.h"

namespace zhost {

class RecordCalls {
 public:
  // currentStore gives the current document's records, or null when none is open.
  // hostVersion gives the raw version word the host plays, which decides the
  // layout of year-dependent records (record_views.h); without it every
  // record is served as stored.
  RecordCalls(CallLog& log, std::function<RecordStore*()> currentStore, std::function<uint32_t()> hostVersion = {})
      : log_(log), currentStore_(std::move(currentStore)), views_(std::move(hostVersion)) {}

  // Records of the program rather than of a document (the general program
  // options 'pfgp'): calls for a tag that isProgramTag accepts go to this store.
  void setProgramRecords(std::function<RecordStore*()> store, std::function<bool(uint32_t tag)> isProgramTag) {
    programStore_ = std::move(store);
    isProgramTag_ = std::move(isProgramTag);
  }

  int16_t load(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version);
  int16_t save(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version);
  int16_t create(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version);
  int16_t remove(uint32_t tag, const void* numbers, uint32_t version);
  int16_t next(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version);
  int16_t previous(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version);

 private:
  int16_t step(const char* name, bool forward, uint32_t tag, void* numbers, void* buffer, uint32_t* size,
               uint32_t version);
  int16_t finish(std::string line, bool ok);
  RecordStore* storeFor(uint32_t tag) const {
    return programStore_ && isProgramTag_(tag) ? programStore_() : currentStore_();
  }

  CallLog& log_;
  std::function<RecordStore*()> currentStore_;
  std::function<RecordStore*()> programStore_;
  std::function<bool(uint32_t)> isProgramTag_;
  RecordViews views_;
};

// "0x0A010000"
std::string hexWord(uint32_t value);

}  // namespace zhost
