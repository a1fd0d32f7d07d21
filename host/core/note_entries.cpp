// Note entries of the store and the frames made of them.
#include "note_entries.h"

#include <algorithm>
#include <cstddef>

namespace zhost {

namespace {

// Checks the shape of entry records, lays the entries of one layer out in fixed-size frame slots,
// and works out how long a measure lasts. All of it reads and writes little-endian 16-bit words in
// record bytes. A frame is made in two halves: frameEntries gives the entry array and its count,
// and frameHeader takes a count and leaves the array's address for the caller to fill in.
constexpr uint32_t kMeasureTag = makeTag('S', 'O', 'M', 'S');

// Does no bounds check, so the size must be tested first. The result is signed: bytes FF FF give
// -1.
int16_t wordAt(const Bytes& b, size_t offset) {
  return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8));
}
void putWord(Bytes& b, size_t offset, int32_t value) {
  b[offset] = static_cast<uint8_t>(value & 0xFF);
  b[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::string entryRecordProblem(const Bytes& data) {
  // Must come before the note count is read, since the count sits in bytes 14-15.
  if (data.size() < kEntryNotesOffset)
    return "an entry needs at least " + std::to_string(kEntryNotesOffset / 2) + " words";
  const int notes = wordAt(data, kEntryNoteCountOffset);
  if (notes < 0 || notes > kMaxNotes) return "an entry holds 0 to 12 notes, not " + std::to_string(notes);
  // Three notes need 16 + 3 * 10 = 46 bytes, reported as 23 words.
  const size_t expected = kEntryNotesOffset + kNoteSize * static_cast<size_t>(notes);
  if (data.size() != expected)
    return "an entry of " + std::to_string(notes) + " notes has " + std::to_string(expected / 2) + " words, not " +
           std::to_string(data.size() / 2) + (data.size() % 2 ? " and a byte" : "");
  return "";
}

bool frameEntries(const RecordStore& records, int16_t staff, int16_t measure, int16_t layer, Bytes* entries,
                  int* count) {
  entries->clear();
  *count = 0;
  if (layer < 0 || layer >= kLayers) return false;
  // The frame's entries are consecutive in walk order from (staff, measure, layer, index 0).
  records.visitFrom(kEntryTag, RecordNumbers::of(staff, measure, layer, 0),
                    [&](const RecordNumbers& at, const Bytes& data) {
                      // The first record outside the frame returns false, so nothing of the next
                      // layer or measure is copied.
                      if (at.word(0) != staff || at.word(1) != measure || at.word(2) != layer) return false;
                      const size_t start = entries->size();
                      // The slot is zeroed before the copy, so a shorter record leaves zeros
                      // behind its last note. Twelve notes take 136 of the 146 bytes; a longer
                      // record is cut at the slot's end.
                      entries->resize(start + kFrameEntrySize, 0);
                      std::copy_n(data.begin(), std::min(data.size(), kFrameEntrySize),
                                  entries->begin() + static_cast<std::ptrdiff_t>(start));
                      ++*count;
                      return true;
                    });
  return *count > 0;
}

Bytes frameHeader(int16_t staff, int16_t measure, int16_t layer, int16_t first, int count) {
  Bytes header(kFrameSize, 0);
  putWord(header, 0, staff);
  putWord(header, 2, measure);
  putWord(header, 4, layer);
  putWord(header, 6, first);
  putWord(header, kFrameCountOffset, count);
  return header;
}

int32_t measureDuration(const RecordStore& records, int16_t measure) {
  const Bytes* m = records.find(kMeasureTag, RecordNumbers::of(measure, 0));
  if (!m || m->size() < 10) return 0;
  const int32_t beats = wordAt(*m, 4);
  // With the flag set, the word at byte 6 is ignored: 4 beats give 4 * 1024 = 4096.
  const int32_t beat = ((*m)[8] & 0x40) ? 1024 : wordAt(*m, 6);
  return beats * beat;
}

}  // namespace zhost
