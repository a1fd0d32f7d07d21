// The one test adapter over the test host's record store (host/core): the
// plug-ins' record access (hostapi/record_access.h) and the compatibility
// layer's table of host calls (hostapi/host_record_calls.h), both served by
// the test host's own record semantics, so unit tests, fuzz targets and
// benchmarks meet the host the plug-ins meet under Wine, not a copy of it.
// Portable.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "call_log.h"
#include "host_record_calls.h"
#include "note_entries.h"
#include "record_access.h"
#include "record_calls.h"
#include "record_compat.h"
#include "record_store.h"
#include "record_tags.h"

namespace testsupport {

class StoreRecordAccess : public hostapi::RecordAccess {
 public:
  // One call made through the record access.
  struct Call {
    char op;  // 'L' load, 'S' save, 'C' create, 'D' delete, 'N' next, 'P' previous
    uint32_t tag;
    int16_t first, second;
    uint32_t version;
    bool withBuffer;
  };
  // How the record access reaches the store.
  enum class Path {
    Store,  // straight to the store, unlogged
    Layer,  // through the compatibility layer over the host's record calls, as in the plug-ins
  };

  // callerVersion: the library's version word unless told otherwise.
  explicit StoreRecordAccess(uint32_t callerVersion = 0x0B000000, Path path = Path::Store)
      : RecordAccess(callerVersion), path_(path) {}
  StoreRecordAccess(const StoreRecordAccess&) = delete;
  StoreRecordAccess& operator=(const StoreRecordAccess&) = delete;

  zhost::RecordStore store;
  // The host's log of the record calls made through hostCalls() (and the Layer path).
  zhost::CallLog log;
  std::vector<std::string> alerts;  // texts of FX_AlertMessage
  // Calls made through the record access, in order.
  std::vector<Call> calls;
  // What the host is.
  int year = 2005;
  uint32_t version = 0x0A000000;
  bool verified = true;
  // Pages given to updateLayout, and what the host does then.
  std::vector<int16_t> layouts;
  std::function<void(StoreRecordAccess&, int16_t)> onLayout;
  // false: hostCalls() load and save straight from the store, unlogged, and
  // count them here (benchmarks that leave the host's logging out).
  bool logHostCalls = true;
  size_t directLoads = 0, directSaves = 0;

  // ---- Documents ------------------------------------------------------------
  void put(uint32_t tag, int16_t first, int16_t second, const std::vector<uint8_t>& bytes) {
    store.save(tag, zhost::RecordNumbers::of(first, second), bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  const std::vector<uint8_t>& at(uint32_t tag, int16_t first, int16_t second) const {
    return *store.find(tag, zhost::RecordNumbers::of(first, second));
  }
  void erase(uint32_t tag, int16_t first, int16_t second) { store.remove(tag, zhost::RecordNumbers::of(first, second)); }

  // Loads made through the record access.
  int loads() const { return count('L'); }
  // Numbers of the records of one tag the calls asked for, in order (the
  // position for list entries, else the first number).
  std::vector<int16_t> asked(uint32_t tag, char op = 'L') const {
    std::vector<int16_t> n;
    for (const Call& c : calls)
      if (c.tag == tag && c.op == op) n.push_back(c.tag == hostapi::kListEntryTag ? c.second : c.first);
    return n;
  }
  // Host calls whose log line starts with the prefix ("FX_SaveEData ot22").
  int callsStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
  }

  // ---- The compatibility layer's table of host calls --------------------------
  hostapi::HostRecordCalls hostCalls() {
    hostapi::HostRecordCalls t;
    t.context = this;
    t.load = [](void* c, uint32_t tag, const void* n, void* b, uint32_t* s, uint32_t v) -> int16_t {
      auto* self = static_cast<StoreRecordAccess*>(c);
      if (self->logHostCalls) return self->hostRecordCalls_.load(tag, n, b, s, v);
      ++self->directLoads;
      return self->store.load(tag, storeNumbers(n), b, s) ? 1 : 0;
    };
    t.save = [](void* c, uint32_t tag, const void* n, const void* b, uint32_t s, uint32_t v) -> int16_t {
      auto* self = static_cast<StoreRecordAccess*>(c);
      if (self->logHostCalls) return self->hostRecordCalls_.save(tag, n, b, s, v);
      ++self->directSaves;
      return self->store.save(tag, storeNumbers(n), b, s) ? 1 : 0;
    };
    t.create = [](void* c, uint32_t tag, void* n, const void* b, uint32_t s, uint32_t v) {
      return static_cast<StoreRecordAccess*>(c)->hostRecordCalls_.create(tag, n, b, s, v);
    };
    t.next = [](void* c, uint32_t tag, void* n, void* b, uint32_t* s, uint32_t v) {
      return static_cast<StoreRecordAccess*>(c)->hostRecordCalls_.next(tag, n, b, s, v);
    };
    t.alert = [](void* c, const char* text) {
      auto* self = static_cast<StoreRecordAccess*>(c);
      self->alerts.push_back(text);
      self->log.add(std::string("FX_AlertMessage \"") + text + "\"");
    };
    return t;
  }

  // ---- Record access ----------------------------------------------------------
  bool loadRecord(uint32_t tag, const hostapi::RecordNumbers& n, void* buffer, uint32_t* size,
                  uint32_t v) override {
    note('L', tag, n, v, buffer != nullptr);
    if (path_ == Path::Layer) return layer_.load(tag, n.bytes, buffer, size, v) != 0;
    return store.load(tag, storeNumbers(n.bytes), buffer, size);
  }
  bool saveRecord(uint32_t tag, const hostapi::RecordNumbers& n, const void* data, uint32_t size,
                  uint32_t v) override {
    note('S', tag, n, v, true);
    if (path_ == Path::Layer) return layer_.save(tag, n.bytes, data, size, v) != 0;
    return store.save(tag, storeNumbers(n.bytes), data, size);
  }
  bool createRecord(uint32_t tag, hostapi::RecordNumbers* n, const void* data, uint32_t size, uint32_t v) override {
    note('C', tag, *n, v, data != nullptr);
    if (path_ == Path::Layer) return layer_.create(tag, n->bytes, data, size, v) != 0;
    zhost::RecordNumbers numbers = storeNumbers(n->bytes);
    const bool ok = store.create(tag, &numbers, data, size);
    if (ok) std::memcpy(n->bytes, numbers.bytes, sizeof n->bytes);
    return ok;
  }
  bool deleteRecord(uint32_t tag, const hostapi::RecordNumbers& n, uint32_t v) override {
    note('D', tag, n, v, false);
    if (path_ == Path::Layer) return hostRecordCalls_.remove(tag, n.bytes, v) != 0;
    return store.remove(tag, storeNumbers(n.bytes));
  }
  bool nextRecord(uint32_t tag, hostapi::RecordNumbers* n, void* buffer, uint32_t* size, uint32_t v) override {
    note('N', tag, *n, v, buffer != nullptr);
    if (path_ == Path::Layer) return layer_.next(tag, n->bytes, buffer, size, v) != 0;
    return step(true, tag, n, buffer, size);
  }
  bool previousRecord(uint32_t tag, hostapi::RecordNumbers* n, void* buffer, uint32_t* size, uint32_t v) override {
    note('P', tag, *n, v, buffer != nullptr);
    if (path_ == Path::Layer) return hostRecordCalls_.previous(tag, n->bytes, buffer, size, v) != 0;
    return step(false, tag, n, buffer, size);
  }
  int hostYear() const override { return year; }
  uint32_t hostVersion() const override { return version; }
  bool hostVerified() const override { return verified; }
  bool updateLayout(int16_t page) override {
    layouts.push_back(page);
    if (onLayout) onLayout(*this, page);
    return true;
  }
  // The music, as the test host's FX_LoadTGF, FX_GetMeasureDuration and
  // FX_GetShowLayer serve it; `frames` counts the frames loaded.
  bool loadFrame(int16_t staff, int16_t measure, int16_t layer, std::vector<hostapi::EntryRecord>* entries) override {
    entries->clear();
    ++frames;
    zhost::Bytes image;
    int count = 0;
    if (!zhost::frameEntries(store, staff, measure, layer, &image, &count)) return false;
    for (int i = 0; i < count; ++i)
      entries->push_back(hostapi::recordFrom<hostapi::EntryRecord>(image.data() + zhost::kFrameEntrySize * static_cast<size_t>(i)));
    return true;
  }
  int32_t measureDuration(int16_t staff, int16_t measure) override {
    (void)staff;
    return zhost::measureDuration(store, measure);
  }
  bool showsLayer(int16_t layer) override { return layer >= 1 && layer <= 4 && layerShown[layer - 1]; }
  size_t frames = 0;
  bool layerShown[4] = {true, true, true, true};

 private:
  static zhost::RecordNumbers storeNumbers(const void* bytes) {
    zhost::RecordNumbers n;
    std::memcpy(n.bytes, bytes, sizeof n.bytes);
    return n;
  }
  int count(char op) const {
    int n = 0;
    for (const Call& c : calls) n += c.op == op;
    return n;
  }
  void note(char op, uint32_t tag, const hostapi::RecordNumbers& n, uint32_t v, bool withBuffer) {
    calls.push_back({op, tag, n.cmper(), n.inci(), v, withBuffer});
  }
  bool step(bool forward, uint32_t tag, hostapi::RecordNumbers* n, void* buffer, uint32_t* size) {
    zhost::RecordNumbers numbers = storeNumbers(n->bytes);
    const bool ok = forward ? store.next(tag, &numbers, buffer, size) : store.previous(tag, &numbers, buffer, size);
    if (ok) std::memcpy(n->bytes, numbers.bytes, sizeof n->bytes);
    return ok;
  }

  Path path_;
  zhost::RecordCalls hostRecordCalls_{log, [this]() -> zhost::RecordStore* { return &store; }};
  hostapi::RecordCompat layer_{hostCalls()};
};

}  // namespace testsupport
