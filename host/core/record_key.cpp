// Record numbering: which tags are index lists, and the walk order.
#include "record_key.h"

#include <algorithm>
#include <cstdio>

namespace zhost {

RecordNumbers RecordNumbers::of(int16_t cmper, int16_t inci, int16_t more0, int16_t more1) {
  RecordNumbers n;
  n.setWord(0, cmper);
  n.setWord(1, inci);
  n.setWord(2, more0);
  n.setWord(3, more1);
  return n;
}

RecordNumbers RecordNumbers::ofEntry(int32_t entry, int16_t index) {
  RecordNumbers n;
  uint32_t e = static_cast<uint32_t>(entry);
  for (int i = 0; i < 4; ++i) n.bytes[i] = static_cast<uint8_t>(e >> (8 * i));
  n.setWord(2, index);
  return n;
}

namespace {

// Lists whose members are addressed by position: a delete closes the gap.
constexpr uint32_t kIndexListTags[] = {
    makeTag('o', 't', 'D', 'Y'),  // expression assignments per measure
    makeTag('o', 't', 'D', 'I'),  // assignment offsets per staff
    makeTag('o', 't', 'A', 'C'),  // tempo changes per measure
    0x4F027054u,                  // page text assignments per page
    makeTag('S', 'O', 'I', 'u'),  // staff lists
    makeTag('o', 't', 'G', 'U'),  // guides
    makeTag('o', 't', 'T', 'U'),  // metatool chains
    makeTag('o', 't', 'T', 'L'),
};

// Records that hang off a note entry, addressed by (int32 entry, int16 index).
constexpr uint32_t kEntryIndexTags[] = {
    makeTag('e', 'd', 'E', 'D'),  // entry expression details
};

uint64_t bias16(int16_t v) { return static_cast<uint16_t>(static_cast<uint16_t>(v) ^ 0x8000u); }

bool isTagChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '&';
}

}  // namespace

Numbering numberingOf(uint32_t tag) {
  if (std::find(std::begin(kEntryIndexTags), std::end(kEntryIndexTags), tag) != std::end(kEntryIndexTags))
    return Numbering::EntryIndex;
  if (std::find(std::begin(kIndexListTags), std::end(kIndexListTags), tag) != std::end(kIndexListTags))
    return Numbering::IndexList;
  return Numbering::Plain;
}

uint64_t orderOf(Numbering numbering, const RecordNumbers& n) {
  if (numbering == Numbering::EntryIndex) {
    uint64_t entry = static_cast<uint32_t>(n.entry()) ^ 0x80000000u;
    return (entry << 32) | (bias16(n.word(2)) << 16) | bias16(n.word(3));
  }
  return (bias16(n.word(0)) << 48) | (bias16(n.word(1)) << 32) | (bias16(n.word(2)) << 16) | bias16(n.word(3));
}

std::string tagText(uint32_t tag) {
  char letters[5] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                     static_cast<char>(tag), 0};
  if (std::all_of(letters, letters + 4, isTagChar)) return letters;
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08X", tag);
  return hex;
}

std::string numbersText(uint32_t tag, const RecordNumbers& n) {
  std::string out;
  if (numberingOf(tag) == Numbering::EntryIndex) {
    out = std::to_string(n.entry()) + " " + std::to_string(n.word(2));
    if (n.word(3) != 0) out += " " + std::to_string(n.word(3));
    return out;
  }
  out = std::to_string(n.cmper()) + " " + std::to_string(n.inci());
  if (n.word(2) != 0 || n.word(3) != 0) out += " " + std::to_string(n.word(2)) + " " + std::to_string(n.word(3));
  return out;
}

bool parseTagText(const std::string& text, uint32_t* tag) {
  if (text.size() == 4 && std::all_of(text.begin(), text.end(), isTagChar)) {
    *tag = makeTag(text[0], text[1], text[2], text[3]);
    return true;
  }
  if (text.size() != 10 || text[0] != '0' || text[1] != 'x') return false;
  uint32_t v = 0;
  for (size_t i = 2; i < 10; ++i) {
    char c = text[i];
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return false;  // canonical form: upper-case hex digits only
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  // A tag that has a letter form must be written in it, so each tag has one spelling.
  if (tagText(v) != text) return false;
  *tag = v;
  return true;
}

}  // namespace zhost
