// Record access: the one interface through which portable code reads and
// writes the open document's records (load, save, create, delete, next,
// previous) and learns what host it runs in.  The plug-ins bind it to the
// host's FX_ functions (record_access_win32.h); native tests, fuzz targets
// and benchmarks bind it to the test host's record store
// (tests/support/store_record_access.h).  Portable.
#pragma once

#include <cstdint>
#include <vector>

#include "record_layouts.h"
#include "record_numbers.h"

namespace hostapi {

class RecordAccess {
 public:
  // callerVersion: the version word the conveniences below pass.
  explicit RecordAccess(uint32_t callerVersion) : callerVersion_(callerVersion) {}
  virtual ~RecordAccess() = default;

  // The host's record calls with their arguments and meaning: *size in is the
  // buffer's capacity, out the record's size; a null buffer only asks whether
  // the record exists; a short buffer gets the first bytes.  Create, Next and
  // Previous write the numbers found back.
  virtual bool loadRecord(uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size,
                          uint32_t version) = 0;
  virtual bool saveRecord(uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size,
                          uint32_t version) = 0;
  virtual bool createRecord(uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size,
                            uint32_t version) = 0;
  virtual bool deleteRecord(uint32_t tag, const RecordNumbers& numbers, uint32_t version) = 0;
  virtual bool nextRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size, uint32_t version) = 0;
  virtual bool previousRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                              uint32_t version) = 0;

  // The host year (2000, 2001, ... 2005) and the raw version word the host
  // gave at start-up.
  virtual int hostYear() const = 0;
  virtual uint32_t hostVersion() const = 0;
  // Whether the host's old-layout staff-system records are sound (a faulty
  // host of 2001 serves them empty).
  virtual bool hostVerified() const = 0;
  // FX_UpdateLayout (page, 0): the host lays out a page whose systems are not
  // computed yet.
  virtual bool updateLayout(int16_t page) = 0;

  // The music.  The entries of the note-entry frame (staff, measure, layer
  // 0..3) in frame order, copied out of the host's frame (FX_LoadTGF, then
  // FX_FreeTGF); false when the host has no such frame.
  virtual bool loadFrame(int16_t staff, int16_t measure, int16_t layer, std::vector<EntryRecord>* entries) {
    (void)staff, (void)measure, (void)layer;
    entries->clear();
    return false;
  }
  // FX_GetMeasureDuration: the measure's duration in EDU, 0 when unknown.
  virtual int32_t measureDuration(int16_t staff, int16_t measure) {
    (void)staff, (void)measure;
    return 0;
  }
  // FX_GetShowLayer: whether the host shows layer 1..4.
  virtual bool showsLayer(int16_t layer) { return layer >= 1 && layer <= 4; }

  uint32_t callerVersion() const { return callerVersion_; }

  // (cmper, inci) records with a buffer of `size` bytes; a null buffer only
  // asks whether the record exists.
  bool load(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size) {
    return loadRecord(tag, RecordNumbers::of(cmper, inci), buffer, &size, callerVersion_);
  }
  bool load(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size, uint32_t version) {
    return loadRecord(tag, RecordNumbers::of(cmper, inci), buffer, &size, version);
  }
  bool save(uint32_t tag, int16_t cmper, int16_t inci, const void* data, uint32_t size) {
    return saveRecord(tag, RecordNumbers::of(cmper, inci), data, size, callerVersion_);
  }
  bool save(uint32_t tag, int16_t cmper, int16_t inci, const void* data, uint32_t size, uint32_t version) {
    return saveRecord(tag, RecordNumbers::of(cmper, inci), data, size, version);
  }
  bool exists(uint32_t tag, int16_t cmper, int16_t inci, uint32_t size) {
    return load(tag, cmper, inci, nullptr, size);
  }
  // A record with named fields (record_layouts.h), read or written whole.
  template <class Record>
  bool load(uint32_t tag, int16_t cmper, int16_t inci, Record* record) {
    return load(tag, cmper, inci, record->data(), Record::kSize);
  }
  template <class Record>
  bool save(uint32_t tag, int16_t cmper, int16_t inci, const Record& record) {
    return save(tag, cmper, inci, record.data(), Record::kSize);
  }
  // Moves (cmper, inci) to the record of the tag before it in the host's walk
  // order; false when there is none.
  bool previous(uint32_t tag, int16_t* cmper, int16_t* inci) {
    RecordNumbers numbers = RecordNumbers::of(*cmper, *inci);
    uint32_t size = 0;
    if (!previousRecord(tag, &numbers, nullptr, &size, callerVersion_)) return false;
    *cmper = numbers.cmper();
    *inci = numbers.inci();
    return true;
  }

 private:
  uint32_t callerVersion_;
};

}  // namespace hostapi
