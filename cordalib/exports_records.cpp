// Record pass-throughs: one host record call each, through the compatibility
// layer with the library's version word.  Each returns the host's success
// value; the size is the buffer's capacity, and the record size the host
// reports is not passed back.  A null buffer asks only whether the record
// exists.  A negative size and null number pointers are refused (0).
#include <windows.h>

#include <cstdint>

#include "cordalib_exports.h"
#include "core/layout_host.h"
#include "fx_host.h"
#include "library_state.h"

namespace {

using corda::putWord;
using corda::wordAt;

struct Numbers {
  uint8_t bytes[8] = {};
  Numbers(int16_t first, int16_t second) {
    putWord(bytes, 0, first);
    putWord(bytes, 2, second);
  }
  // Entry-numbered records: the 32-bit entry, then the second number.
  static Numbers entry(int32_t entry, int16_t second) {
    Numbers n(0, 0);
    corda::putDword(n.bytes, 0, entry);
    putWord(n.bytes, 4, second);
    return n;
  }
};

int16_t load(uint32_t tag, const Numbers& numbers, void* buffer, int32_t size) {
  if (size < 0) return 0;
  uint32_t capacity = static_cast<uint32_t>(size);
  return hostapi::FX_LoadEData(tag, numbers.bytes, buffer, &capacity);
}

int16_t save(uint32_t tag, const Numbers& numbers, const void* buffer, int32_t size) {
  if (size < 0) return 0;
  return hostapi::FX_SaveEData(tag, numbers.bytes, buffer, static_cast<uint32_t>(size));
}

int16_t create(uint32_t tag, Numbers* numbers, const void* buffer, int32_t size) {
  if (size < 0) return 0;
  return hostapi::FX_CreateEData(tag, numbers->bytes, buffer, static_cast<uint32_t>(size));
}

// Create, Next and Previous of (first, second) records, numbers written back.
template <class Call>
int16_t withNumbers(int16_t* first, int16_t* second, Call&& call) {
  if (!first || !second) return 0;
  Numbers numbers(*first, *second);
  const int16_t ok = call(&numbers);
  if (ok) {
    *first = wordAt(numbers.bytes, 0);
    *second = wordAt(numbers.bytes, 2);
  }
  return ok;
}

}  // namespace

CORDA_EXPORT int16_t WINAPI pFTX_LoadDetail(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size) {
  return load(tag, Numbers(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveDetail(uint32_t tag, int16_t first, int16_t second, const void* buffer,
                                            int32_t size) {
  return save(tag, Numbers(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateDetail(uint32_t tag, int16_t* first, int16_t* second, const void* buffer,
                                              int32_t size) {
  return withNumbers(first, second, [&](Numbers* n) { return create(tag, n, buffer, size); });
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteDetail(uint32_t tag, int16_t first, int16_t second) {
  return hostapi::FX_DeleteEData(tag, Numbers(first, second).bytes);
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadEntryDetail(uint32_t tag, int32_t entry, int16_t second, void* buffer,
                                                 int32_t size) {
  return load(tag, Numbers::entry(entry, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveEntryDetail(uint32_t tag, int32_t entry, int16_t second, const void* buffer,
                                                 int32_t size) {
  return save(tag, Numbers::entry(entry, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateEntryDetail(uint32_t tag, int32_t* entry, int16_t* second, const void* buffer,
                                                   int32_t size) {
  if (!entry || !second) return 0;
  Numbers numbers = Numbers::entry(*entry, *second);
  const int16_t ok = create(tag, &numbers, buffer, size);
  if (ok) {
    *entry = corda::dwordAt(numbers.bytes, 0);
    *second = wordAt(numbers.bytes, 4);
  }
  return ok;
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteEntryDetail(uint32_t tag, int32_t entry, int16_t second) {
  return hostapi::FX_DeleteEData(tag, Numbers::entry(entry, second).bytes);
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadOther(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size) {
  return load(tag, Numbers(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveOther(uint32_t tag, int16_t first, int16_t second, const void* buffer,
                                           int32_t size) {
  return save(tag, Numbers(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateOther(uint32_t tag, int16_t* first, int16_t* second, const void* buffer,
                                             int32_t size) {
  return withNumbers(first, second, [&](Numbers* n) { return create(tag, n, buffer, size); });
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteOther(uint32_t tag, int16_t first, int16_t second) {
  return hostapi::FX_DeleteEData(tag, Numbers(first, second).bytes);
}

// The record after (first, second), which need not exist.
CORDA_EXPORT int16_t WINAPI pFTX_NextOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer, int32_t size) {
  return withNumbers(first, second, [&](Numbers* n) {
    if (size < 0) return int16_t{0};
    uint32_t capacity = static_cast<uint32_t>(size);
    return hostapi::FX_NextEData(tag, n->bytes, buffer, &capacity);
  });
}

// The record before (first, second): the walk of pFTX_NextOther, backwards.
CORDA_EXPORT int16_t WINAPI pFTX_PreviousOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer,
                                               int32_t size) {
  return withNumbers(first, second, [&](Numbers* n) {
    if (size < 0) return int16_t{0};
    uint32_t capacity = static_cast<uint32_t>(size);
    return hostapi::FX_PreviousEData(tag, n->bytes, buffer, &capacity);
  });
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadGlobal(uint32_t tag, int16_t first, void* buffer, int32_t size) {
  return load(tag, Numbers(first, 0), buffer, size);
}
