// Record access over the host's FX_ functions.  Win32.
#include "record_access_win32.h"

#include "fx_host.h"

namespace hostapi {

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

}  // namespace hostapi
