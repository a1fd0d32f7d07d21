// The table of host record calls the compatibility layer works over: the
// host's FX_LoadEData, FX_SaveEData, FX_CreateEData, FX_NextEData and
// FX_AlertMessage.  In the plug-ins it is bound to the host's exports; in
// native tests to the test host's record store.  Portable.
#pragma once

#include <cstdint>

namespace hostapi {

struct HostRecordCalls {
  void* context = nullptr;
  int16_t (*load)(void* context, uint32_t tag, const void* numbers, void* buffer, uint32_t* size,
                  uint32_t version) = nullptr;
  int16_t (*save)(void* context, uint32_t tag, const void* numbers, const void* buffer, uint32_t size,
                  uint32_t version) = nullptr;
  int16_t (*create)(void* context, uint32_t tag, void* numbers, const void* buffer, uint32_t size,
                    uint32_t version) = nullptr;
  int16_t (*next)(void* context, uint32_t tag, void* numbers, void* buffer, uint32_t* size,
                  uint32_t version) = nullptr;
  // FX_AlertMessage (0, 0, 0, text).
  void (*alert)(void* context, const char* text) = nullptr;
};

}  // namespace hostapi
