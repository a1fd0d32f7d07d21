// Record access bound to the host's FX_ functions (fx_host.h): records go
// through the record compatibility layer, Delete and Previous straight to the
// host.  What the host is (year, version, verified) stays for the plug-in to
// tell.  Win32.
#pragma once

#include "record_access.h"

namespace hostapi {

class FxRecordAccess : public RecordAccess {
 public:
  FxRecordAccess();

  bool loadRecord(uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size,
                  uint32_t version) override;
  bool saveRecord(uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size,
                  uint32_t version) override;
  bool createRecord(uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size,
                    uint32_t version) override;
  bool deleteRecord(uint32_t tag, const RecordNumbers& numbers, uint32_t version) override;
  bool nextRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size, uint32_t version) override;
  bool previousRecord(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                      uint32_t version) override;
  bool updateLayout(int16_t page) override;
  bool loadFrame(int16_t staff, int16_t measure, int16_t layer, std::vector<EntryRecord>* entries) override;
  int32_t measureDuration(int16_t staff, int16_t measure) override;
  bool showsLayer(int16_t layer) override;
};

}  // namespace hostapi
