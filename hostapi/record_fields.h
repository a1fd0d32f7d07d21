// Records with named fields: a fixed-size byte image of one record kind whose
// fields are declared once, each with its byte offset and width, and checked
// against the record's size at compile time.  The codecs of the records the
// plug-ins read and write (record_layouts.h) are built from these.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "byte_order.h"

namespace hostapi {

// A signed 16-bit field at a byte offset.
template <size_t Offset>
struct Word {
  static constexpr size_t kOffset = Offset, kEnd = Offset + 2;
};
// A signed 32-bit field, low word first.
template <size_t Offset>
struct Dword {
  static constexpr size_t kOffset = Offset, kEnd = Offset + 4;
};
// Bytes of text at an offset: the field holds at most Length bytes and need
// not be terminated.
template <size_t Offset, size_t Length>
struct Chars {
  static constexpr size_t kOffset = Offset, kEnd = Offset + Length, kLength = Length;
};
// Bits of the 16-bit word at a byte offset; set when any of them is set.
template <size_t Offset, uint16_t Mask>
struct WordBits {
  static constexpr size_t kOffset = Offset, kEnd = Offset + 2;
  static constexpr uint16_t kMask = Mask;
};

template <size_t Size>
class FixedRecord {
 public:
  static constexpr uint32_t kSize = Size;

  uint8_t* data() { return bytes_; }
  const uint8_t* data() const { return bytes_; }

  template <size_t O>
  int16_t get(Word<O>) const {
    static_assert(Word<O>::kEnd <= Size, "field past the end of the record");
    return readWord(bytes_, O);
  }
  template <size_t O>
  int32_t get(Dword<O>) const {
    static_assert(Dword<O>::kEnd <= Size, "field past the end of the record");
    return readDword(bytes_, O);
  }
  template <size_t O, uint16_t M>
  bool get(WordBits<O, M>) const {
    static_assert(WordBits<O, M>::kEnd <= Size, "field past the end of the record");
    return (readUword(bytes_, O) & M) != 0;
  }

  // The field's bytes (Chars<O, L>::kLength of them).
  template <size_t O, size_t L>
  const char* get(Chars<O, L>) const {
    static_assert(Chars<O, L>::kEnd <= Size, "field past the end of the record");
    return reinterpret_cast<const char*>(bytes_ + O);
  }

  // Stores the low 16 (32) bits of the value.
  template <size_t O>
  void set(Word<O>, int64_t value) {
    static_assert(Word<O>::kEnd <= Size, "field past the end of the record");
    writeWord(bytes_, O, value);
  }
  template <size_t O>
  void set(Dword<O>, int64_t value) {
    static_assert(Dword<O>::kEnd <= Size, "field past the end of the record");
    writeDword(bytes_, O, value);
  }

 private:
  uint8_t bytes_[Size] = {};
};

// The record of kind R whose first R::kSize bytes are given.
template <class R>
R recordFrom(const void* bytes) {
  R record;
  std::memcpy(record.data(), bytes, R::kSize);
  return record;
}

}  // namespace hostapi
