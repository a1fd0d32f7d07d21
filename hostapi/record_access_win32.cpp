// Record access over the host's FX_ functions.  Win32.
#include "record_access_win32.h"

#include "fx_host.h"

namespace hostapi {

// Passes record calls on to the host's FX_ functions and turns their integer results into bools,
// non-zero being success. Tag, numbers block, buffer and version travel unchanged, and the base
// class is given kCallerVersionWord at construction. Loading a frame does more: it borrows host
// memory, copies the entries out and gives the frame back.
FxRecordAccess::FxRecordAccess() : RecordAccess(kCallerVersionWord) {}

bool FxRecordAccess::loadRecord(uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size,
                                uint32_t version) {
  return FX_LoadEData(tag, numbers.bytes, buffer, size, version) != 0;
}
bool FxRecordAccess::saveRecord(uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size,
                                uint32_t version) {
  return FX_SaveEData(tag, numbers.bytes, data, size, version) != 0;
}
bool FxRecordAccess::createRecord(uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size,
                                  uint32_t version) {
  return FX_CreateEData(tag, numbers->bytes, data, size, version) != 0;
}
bool FxRecordAccess::deleteRecord(uint32_t tag, const RecordNumbers& numbers, uint32_t version) {
  return FX_DeleteEData(tag, numbers.bytes, version) != 0;
}
bool FxRecordAccess::nextRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                                uint32_t version) {
  return FX_NextEData(tag, numbers->bytes, buffer, size, version) != 0;
}
bool FxRecordAccess::previousRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                                    uint32_t version) {
  return FX_PreviousEData(tag, numbers->bytes, buffer, size, version) != 0;
}
bool FxRecordAccess::updateLayout(int16_t page) { return FX_UpdateLayout(page) != 0; }

bool FxRecordAccess::loadFrame(int16_t staff, int16_t measure, int16_t layer, std::vector<EntryRecord>* entries) {
  // Cleared before the host is asked, so a failed load leaves an empty list instead of the
  // previous frame's entries.
  entries->clear();
  const void* frame = FX_LoadTGF(staff, measure, layer);
  if (!frame) return false;
  const FrameRecord header = recordFrom<FrameRecord>(frame);
  const uint8_t* entry = frameEntryArray(header);
  const int count = header.get(FrameRecord::entryCount);
  // Entries are copied because the frame is the host's again after FX_FreeTGF. They lie 146 bytes
  // apart, so entry 2 starts at byte 292. A null array or a count of zero or less adds nothing,
  // and the call still succeeds.
  for (int i = 0; entry && i < count; ++i) entries->push_back(recordFrom<EntryRecord>(entry + EntryRecord::kSize * i));
  FX_FreeTGF(frame);
  return true;
}
int32_t FxRecordAccess::measureDuration(int16_t staff, int16_t measure) { return FX_GetMeasureDuration(staff, measure); }
bool FxRecordAccess::showsLayer(int16_t layer) { return FX_GetShowLayer(layer) != 0; }

}  // namespace hostapi
