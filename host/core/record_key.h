// Addresses of host records: a 32-bit tag and the 8-byte numbers block, and the
// order in which Next/Previous walk them.  Portable: shared by the test host,
// the document format and native tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace zhost {

// The numbers block exactly as callers pass it (8 bytes, little-endian):
//   bytes 0-1 cmper (int16), 2-3 inci (int16), 4-7 "more" as the tag needs.
// Tags numbered by a 32-bit entry use bytes 0-3 as the entry (int32) and
// bytes 4-5 as the index within that entry (see entryNumberedTag).
struct RecordNumbers {
  uint8_t bytes[8] = {};

  static RecordNumbers of(int16_t cmper, int16_t inci, int16_t more0 = 0, int16_t more1 = 0);
  static RecordNumbers ofEntry(int32_t entry, int16_t index);

  int16_t word(int i) const { return static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); }
  void setWord(int i, int16_t v) {
    bytes[2 * i] = static_cast<uint8_t>(v & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
  }
  int16_t cmper() const { return word(0); }
  int16_t inci() const { return word(1); }
  int32_t entry() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(word(0))) |
                                                      (static_cast<uint32_t>(static_cast<uint16_t>(word(1))) << 16)); }
  bool operator==(const RecordNumbers& o) const { return std::memcmp(bytes, o.bytes, 8) == 0; }
};

// How a tag's numbers are ordered and which of them is a list index.
enum class Numbering : uint8_t {
  Plain,        // (cmper, inci, more) as signed 16-bit words; deleting shifts nothing
  IndexList,    // as Plain, but inci is a position in cmper's list: deleting shifts later incis down
  EntryIndex,   // int32 entry then int16 index; deleting shifts later indices of that entry down
};
Numbering numberingOf(uint32_t tag);

// A total order over one tag's numbers: (tag, order) sorts records the way
// Next/Previous walk them, lexicographically by signed components.
uint64_t orderOf(Numbering numbering, const RecordNumbers& numbers);

constexpr uint32_t makeTag(char a, char b, char c, char d) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(a)) << 24) | (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 8) | static_cast<uint32_t>(static_cast<uint8_t>(d));
}

// "SOMS" when all four bytes are letters, digits or '&' (high byte first), else "0x4F044958".
std::string tagText(uint32_t tag);
// Inverse of tagText; false when the text is neither form.
bool parseTagText(const std::string& text, uint32_t* tag);

// The numbers as documents and logs write them: "cmper inci", followed by the
// two "more" words when either is non-zero; entry-numbered tags give
// "entry index", followed by the last word when non-zero.
std::string numbersText(uint32_t tag, const RecordNumbers& numbers);

}  // namespace zhost
