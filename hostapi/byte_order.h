// Little-endian 16- and 32-bit fields in byte buffers, the order the host
// stores its records and numbers blocks in.  Every read and write of a field
// goes through these: (buffer, byte offset[, value]).  Portable.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostapi {

inline uint16_t readUword(const uint8_t* p, size_t offset) {
  return static_cast<uint16_t>(p[offset] | (p[offset + 1] << 8));
}
inline int16_t readWord(const uint8_t* p, size_t offset) { return static_cast<int16_t>(readUword(p, offset)); }
inline int32_t readDword(const uint8_t* p, size_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(readUword(p, offset)) |
                              (static_cast<uint32_t>(readUword(p, offset + 2)) << 16));
}

// Writes the low 16 (32) bits of the value.
inline void writeWord(uint8_t* p, size_t offset, int64_t value) {
  const auto v = static_cast<uint16_t>(value);
  p[offset] = static_cast<uint8_t>(v & 0xFF);
  p[offset + 1] = static_cast<uint8_t>(v >> 8);
}
inline void writeDword(uint8_t* p, size_t offset, int64_t value) {
  const auto v = static_cast<uint32_t>(value);
  writeWord(p, offset, v & 0xFFFF);
  writeWord(p, offset + 2, v >> 16);
}

}  // namespace hostapi
