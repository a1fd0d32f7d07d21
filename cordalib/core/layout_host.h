// What the document queries need of the host: one record at a time through
// the record compatibility layer, the host's layout computation of a page,
// and the host's year.  The library binds it to the host's FX_ functions;
// native tests and benchmarks bind it to a record store.  Also the byte
// helpers the queries share.  Portable.
#pragma once

#include <cstdint>
#include <cstring>

#include "record_tags.h"

namespace corda {

// The version word the library passes with its record calls.
constexpr uint32_t kLibraryVersionWord = 0x0B000000;

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // FX_LoadEData of (tag, first, second) with a buffer of `size` bytes; a null
  // buffer only asks whether the record exists.
  virtual bool loadRecord(uint32_t tag, int16_t first, int16_t second, void* buffer, uint32_t size,
                          uint32_t version) = 0;
  virtual bool saveRecord(uint32_t tag, int16_t first, int16_t second, const void* buffer, uint32_t size,
                          uint32_t version) = 0;
  // FX_UpdateLayout (page, 0): the host lays out a page whose systems are not computed yet.
  virtual bool updateLayout(int16_t page) = 0;
  virtual int hostYear() const = 0;
  // The raw host version given to the library at start-up.
  virtual uint32_t rawHostVersion() const = 0;
  // Whether the handshake found the host's old-layout system records sound.
  virtual bool hostVerified() const = 0;

  bool load(uint32_t tag, int16_t first, int16_t second, void* buffer, uint32_t size,
            uint32_t version = kLibraryVersionWord) {
    return loadRecord(tag, first, second, buffer, size, version);
  }
  bool save(uint32_t tag, int16_t first, int16_t second, const void* buffer, uint32_t size,
            uint32_t version = kLibraryVersionWord) {
    return saveRecord(tag, first, second, buffer, size, version);
  }
  bool exists(uint32_t tag, int16_t first, int16_t second, uint32_t size) {
    return loadRecord(tag, first, second, nullptr, size, kLibraryVersionWord);
  }
};

// Layout versions of the staff-system record, and the compatibility versions
// the old and new records are read with.
constexpr uint32_t kNewSystemLayout = 0x06000200;
constexpr uint32_t kOldSystemVersion = 0x05000005;

constexpr uint32_t kOldSystemSize = 20;
constexpr uint32_t kNewSystemSize = 24;
constexpr uint32_t kPageSize = 22;
constexpr uint32_t kListEntrySize = 24;
constexpr uint32_t kStaffSize = 66;

// Little-endian fields of host records, by byte offset.
inline int16_t wordAt(const uint8_t* p, size_t offset) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[offset] | (p[offset + 1] << 8)));
}
inline void putWord(uint8_t* p, size_t offset, int32_t value) {
  const auto v = static_cast<uint16_t>(value);
  p[offset] = static_cast<uint8_t>(v & 0xFF);
  p[offset + 1] = static_cast<uint8_t>(v >> 8);
}
inline int32_t dwordAt(const uint8_t* p, size_t offset) {
  const uint32_t v = static_cast<uint32_t>(p[offset]) | (static_cast<uint32_t>(p[offset + 1]) << 8) |
                     (static_cast<uint32_t>(p[offset + 2]) << 16) | (static_cast<uint32_t>(p[offset + 3]) << 24);
  return static_cast<int32_t>(v);
}
inline void putDword(uint8_t* p, size_t offset, int64_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[offset + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace corda
