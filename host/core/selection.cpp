// The host's selection and its region record.  Portable.
#include "selection.h"

#include <cstring>

namespace zhost {

namespace {

constexpr uint32_t kListEntryTag = 0x534F4975;  // SOIu (list, position): word 0 staff
constexpr uint32_t kMeasureTag = 0x534F4D53;    // SOMS (measure, 0): @4 beats, @6 beat EDU
constexpr uint32_t kSystemTag = 0x4F025353;     // (system, 0): @8 first measure, @12 next system's
constexpr uint32_t kPageTag = 0x534F5053;       // SOPS (page, 0): @8 first system

// Going through the unsigned type keeps the bit pattern of negative values: -2 becomes 0xFFFE and
// is stored as FE FF. Writing byte by byte gives little-endian order on any platform.
void putWord(uint8_t* at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  at[0] = static_cast<uint8_t>(u & 0xFF);
  at[1] = static_cast<uint8_t>(u >> 8);
}

void putDword(uint8_t* at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

// A record too short for the word reads as 0, so callers need no length check of their own. The
// cast back to int16_t makes stored values from 0x8000 up negative.
int16_t wordAt(const Bytes& data, size_t offset) {
  if (data.size() < offset + 2) return 0;
  return static_cast<int16_t>(data[offset] | (data[offset + 1] << 8));
}

// A decimal number in 1..limit (or 0..limit when zero is allowed).
bool parseBounded(const std::string& text, int64_t low, int64_t high, int64_t* value) {
  // Ten digits suffice for the largest bound used here, 2147483647, and cannot overflow the 64-bit
  // sum before the range check. A sign is refused as a non-digit.
  if (text.empty() || text.size() > 10) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  *value = v;
  return true;
}

// "<measure>[:<position>]"; *hasPosition tells whether the position was given.
bool parsePoint(const std::string& word, int16_t* measure, int32_t* position, bool* hasPosition) {
  const size_t colon = word.find(':');
  int64_t m = 0, p = 0;
  // Without a colon, find gives npos and substr(0, npos) is the whole word.
  if (!parseBounded(word.substr(0, colon), 1, 32767, &m)) return false;
  *hasPosition = colon != std::string::npos;
  // "3:" is refused, because the part after the colon is empty.
  if (*hasPosition && !parseBounded(word.substr(colon + 1), 0, 0x7FFFFFFF, &p)) return false;
  *measure = static_cast<int16_t>(m);
  *position = static_cast<int32_t>(p);
  return true;
}

// The constant false lets a caller set the message and leave in one return statement.
bool fail(std::string* error, const std::string& message) {
  *error = message;
  return false;
}

}  // namespace

// The caller provides all 20 bytes. Clearing them first produces the empty record and also the
// zero words at 2 and 12, which are not written below.
void writeRegionRecord(const Selection& s, uint8_t* record) {
  std::memset(record, 0, kRegionRecordSize);
  if (s.empty()) return;
  putWord(record + 0, s.startSlot);
  putWord(record + 4, s.startMeasure);
  putDword(record + 6, s.startPosition);
  putWord(record + 10, s.endSlot);
  putWord(record + 14, s.endMeasure);
  putDword(record + 16, s.endPosition);
}

// Counts by looking up positions 0, 1, 2 and so on until one is missing, so entries behind a gap
// do not count. The bound keeps n inside int16_t.
int16_t slotCount(const RecordStore& records) {
  int16_t n = 0;
  while (n < 32767 && records.find(kListEntryTag, RecordNumbers::of(0, n))) ++n;
  return n;
}

int16_t staffOfSlot(const RecordStore& records, int16_t slot, int16_t list) {
  if (slot < 1) return 0;
  // Slots count from 1 and list positions from 0: slot 3 is read at position 2.
  const Bytes* entry = records.find(kListEntryTag, RecordNumbers::of(list, static_cast<int16_t>(slot - 1)));
  return entry ? wordAt(*entry, 0) : 0;
}

// Works in two steps: finds the system that holds the measure, then the last page that starts at
// or before that system. Running out of system records before a match gives 0.
int16_t pageOfMeasure(const RecordStore& records, int16_t measure) {
  int16_t system = 0;
  for (int16_t s = 1; s < 32767 && !system; ++s) {
    const Bytes* r = records.find(kSystemTag, RecordNumbers::of(s, 0));
    if (!r) return 0;
    // Word 12 is the first measure of the next system, so the range excludes it: words 5 and 9
    // mean measures 5 to 8.
    if (wordAt(*r, 8) <= measure && measure < wordAt(*r, 12)) system = s;
  }
  int16_t page = 0;
  for (int16_t p = 1; p < 32767; ++p) {
    const Bytes* r = records.find(kPageTag, RecordNumbers::of(p, 0));
    if (!r) break;
    const int16_t first = wordAt(*r, 8);
    // Relies on pages being in ascending order of first system. With first systems 1, 4 and 7,
    // system 5 takes page 1, then page 2, and stops at page 3.
    if (first > system) break;
    // A page whose first system is 0 is passed over and the search goes on.
    if (first > 0) page = p;
  }
  return page;
}

int32_t measureLength(const RecordStore& records, int16_t measure) {
  const Bytes* m = records.find(kMeasureTag, RecordNumbers::of(measure, 0));
  if (!m) return 4096;
  // Four beats of 1024 EDU give 4096.
  return static_cast<int32_t>(wordAt(*m, 4)) * wordAt(*m, 6);
}

// The result is built in a local and copied out only after every check has passed, so a refused
// command leaves the caller's selection as it was.
bool parseSelection(const std::vector<std::string>& words, const RecordStore& records, Selection* selection,
                    std::string* error) {
  if (words.size() == 1 && words[0] == "none") {
    *selection = Selection{};
    return true;
  }
  if (words.size() != 2 && words.size() != 4)
    return fail(error, "expected: none, or <measure>[:<position>] <measure>[:<position>] [staves <slot>[-<slot>]]");
  Selection s;
  bool startGiven = false, endGiven = false;
  if (!parsePoint(words[0], &s.startMeasure, &s.startPosition, &startGiven))
    return fail(error, "bad start '" + words[0] + "'");
  if (!parsePoint(words[1], &s.endMeasure, &s.endPosition, &endGiven)) return fail(error, "bad end '" + words[1] + "'");
  // Must come before the end position is filled in, since measureLength answers 4096 for a measure
  // without a record instead of failing.
  for (int16_t m : {s.startMeasure, s.endMeasure})
    if (!records.find(kMeasureTag, RecordNumbers::of(m, 0)))
      return fail(error, "the document has no measure " + std::to_string(m));
  // Filled in before the order check, which would otherwise compare the default 0: "3:512 3" would
  // then be refused.
  if (!endGiven) s.endPosition = measureLength(records, s.endMeasure);
  if (s.endMeasure < s.startMeasure || (s.endMeasure == s.startMeasure && s.endPosition < s.startPosition))
    return fail(error, "the end " + words[1] + " lies before the start " + words[0]);

  const int16_t slots = slotCount(records);
  s.startSlot = 1;
  s.endSlot = slots;
  if (words.size() == 4) {
    const std::string& range = words[3];
    const size_t dash = range.find('-');
    int64_t first = 0, last = 0;
    // Without a dash the whole text serves as both ends, so "staves 4" means slots 4 to 4.
    if (words[2] != "staves" || !parseBounded(range.substr(0, dash), 1, 32767, &first) ||
        !parseBounded(dash == std::string::npos ? range.substr(0, dash) : range.substr(dash + 1), 1, 32767, &last) ||
        last < first)
      return fail(error, "bad staves '" + words[2] + " " + range + "' (staves <slot>[-<slot>])");
    s.startSlot = static_cast<int16_t>(first);
    s.endSlot = static_cast<int16_t>(last);
  }
  // The parser bounds slots only by 32767; here they meet the score's real count. Since last is
  // not below first, testing the end covers both.
  if (s.startSlot < 1 || s.endSlot > slots)
    return fail(error, "the score has " + std::to_string(slots) + " staff slots");
  *selection = s;
  return true;
}

// Positions and staves are always written out, in the four-word form parseSelection reads.
std::string selectionText(const Selection& s) {
  if (s.empty()) return "none";
  return std::to_string(s.startMeasure) + ":" + std::to_string(s.startPosition) + " " + std::to_string(s.endMeasure) +
         ":" + std::to_string(s.endPosition) + " staves " + std::to_string(s.startSlot) + "-" +
         std::to_string(s.endSlot);
}

}  // namespace zhost
