// Record pass-throughs: one host record call each, through the compatibility
// layer with the library's version word.  Each returns the host's success
// value; the size is the buffer's capacity, and the record size the host
// reports is not passed back.  A null buffer asks only whether the record
// exists.  A negative size and null number pointers are refused (0).
#include <windows.h>

#include <cstdint>

#include "cordalib_exports.h"
#include "fx_host.h"
#include "library_state.h"
#include "record_numbers.h"

namespace {

using hostapi::RecordNumbers;

// The host takes the size by pointer and may change it, so it gets the address of a local copy.
int16_t load(uint32_t tag, const RecordNumbers& numbers, void* buffer, int32_t size) {
  // Must come before the cast: a size of -1 would turn into 4294967295 and tell the host that the
  // buffer holds almost 4 GB.
  if (size < 0) return 0;
  uint32_t capacity = static_cast<uint32_t>(size);
  return hostapi::FX_LoadEData(tag, numbers.bytes, buffer, &capacity);
}

// Unlike load, the size goes by value and the numbers are const, so nothing but the success value
// comes back.
int16_t save(uint32_t tag, const RecordNumbers& numbers, const void* buffer, int32_t size) {
  if (size < 0) return 0;
  return hostapi::FX_SaveEData(tag, numbers.bytes, buffer, static_cast<uint32_t>(size));
}

// Takes the numbers by pointer because the host can replace them with those of the new record. The
// pointer is not checked; both callers pass the address of a local copy.
int16_t create(uint32_t tag, RecordNumbers* numbers, const void* buffer, int32_t size) {
  if (size < 0) return 0;
  return hostapi::FX_CreateEData(tag, numbers->bytes, buffer, static_cast<uint32_t>(size));
}

// Create, Next and Previous of (first, second) records, numbers written back.
template <class Call>
int16_t withNumbers(int16_t* first, int16_t* second, Call&& call) {
  // Tested before the numbers are read, since both pointers serve as input and output.
  if (!first || !second) return 0;
  // The host works on this copy, so whatever it does to the bytes during a failed call never
  // reaches the caller.
  RecordNumbers numbers = RecordNumbers::of(*first, *second);
  const int16_t ok = call(&numbers);
  // Numbers are copied back only on success. A walk with pFTX_NextOther that gets 0 at its end
  // therefore still holds the numbers of the last record it found.
  if (ok) {
    *first = numbers.cmper();
    *second = numbers.inci();
  }
  return ok;
}

}  // namespace

CORDA_EXPORT int16_t WINAPI pFTX_LoadDetail(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size) {
  return load(tag, RecordNumbers::of(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveDetail(uint32_t tag, int16_t first, int16_t second, const void* buffer,
                                            int32_t size) {
  return save(tag, RecordNumbers::of(first, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateDetail(uint32_t tag, int16_t* first, int16_t* second, const void* buffer,
                                              int32_t size) {
  // n points at the copy inside withNumbers, which checks the caller's pointers first and returns
  // the new numbers afterwards.
  return withNumbers(first, second, [&](RecordNumbers* n) { return create(tag, n, buffer, size); });
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteDetail(uint32_t tag, int16_t first, int16_t second) {
  return hostapi::FX_DeleteEData(tag, RecordNumbers::of(first, second).bytes);
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadEntryDetail(uint32_t tag, int32_t entry, int16_t second, void* buffer,
                                                 int32_t size) {
  // Same path as pFTX_LoadDetail; only the key differs, being built from a 32-bit entry number and
  // a 16-bit second number in place of two 16-bit ones.
  return load(tag, RecordNumbers::entry(entry, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveEntryDetail(uint32_t tag, int32_t entry, int16_t second, const void* buffer,
                                                 int32_t size) {
  return save(tag, RecordNumbers::entry(entry, second), buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateEntryDetail(uint32_t tag, int32_t* entry, int16_t* second, const void* buffer,
                                                   int32_t size) {
  // withNumbers takes two int16_t pointers and cannot hold a 32-bit entry number, so its steps are
  // repeated here: check, copy, call, write back on success. A change to one belongs in the other
  // too.
  if (!entry || !second) return 0;
  RecordNumbers numbers = RecordNumbers::entry(*entry, *second);
  const int16_t ok = create(tag, &numbers, buffer, size);
  // On failure both caller values stay as they were, as in withNumbers.
  if (ok) {
    *entry = numbers.entryNumber();
    *second = numbers.entryIndex();
  }
  return ok;
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteEntryDetail(uint32_t tag, int32_t entry, int16_t second) {
  return hostapi::FX_DeleteEData(tag, RecordNumbers::entry(entry, second).bytes);
}

// Other records pass through exactly as detail records do.
CORDA_EXPORT int16_t WINAPI pFTX_LoadOther(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size) {
  // Goes through the detail export itself, so any change to the size check or the key there
  // applies to other records as well.
  return pFTX_LoadDetail(tag, first, second, buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_SaveOther(uint32_t tag, int16_t first, int16_t second, const void* buffer,
                                           int32_t size) {
  return pFTX_SaveDetail(tag, first, second, buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_CreateOther(uint32_t tag, int16_t* first, int16_t* second, const void* buffer,
                                             int32_t size) {
  // Null number pointers are refused further down, in withNumbers.
  return pFTX_CreateDetail(tag, first, second, buffer, size);
}
CORDA_EXPORT int16_t WINAPI pFTX_DeleteOther(uint32_t tag, int16_t first, int16_t second) {
  return pFTX_DeleteDetail(tag, first, second);
}

// The record after (first, second), which need not exist.
CORDA_EXPORT int16_t WINAPI pFTX_NextOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer, int32_t size) {
  // The numbers are the starting point on entry and the found record's position on success.
  // Passing the results back in unchanged continues the walk.
  return withNumbers(first, second, [&](RecordNumbers* n) {
    // Returning 0 counts as a failed call, so withNumbers leaves the caller's numbers alone. The
    // braces give int16_t: a plain 0 would be an int, and the lambda's two returns would no longer
    // deduce one type.
    if (size < 0) return int16_t{0};
    uint32_t capacity = static_cast<uint32_t>(size);
    return hostapi::FX_NextEData(tag, n->bytes, buffer, &capacity);
  });
}

// The record before (first, second): the walk of pFTX_NextOther, backwards.
CORDA_EXPORT int16_t WINAPI pFTX_PreviousOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer,
                                               int32_t size) {
  return withNumbers(first, second, [&](RecordNumbers* n) {
    if (size < 0) return int16_t{0};
    // Set up afresh on each call, so a size the host writes here never limits the next step of a
    // walk.
    uint32_t capacity = static_cast<uint32_t>(size);
    return hostapi::FX_PreviousEData(tag, n->bytes, buffer, &capacity);
  });
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadGlobal(uint32_t tag, int16_t first, void* buffer, int32_t size) {
  // The second number is fixed at 0, so first = 5 loads the record (5, 0).
  return load(tag, RecordNumbers::of(first, 0), buffer, size);
}
