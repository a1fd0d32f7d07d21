/*
 * Parses font annotation files from memory into a table and answers queries on it. reset sets the
 * state and empties the table, and addFile then appends the fonts of one file after another. The
 * three query functions first turn the table's state into a result code, so nothing is looked up
 * unless that code is kOk. Queries by host font number go through the font's name, while queries
 * by entry index address the table directly.
 */
#include "core/font_annotations.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "byte_order.h"

namespace corda {

namespace {

constexpr int16_t kOk = 0;
constexpr int16_t kNullPointer = 2;
constexpr int16_t kUnsupported = 3;
constexpr int16_t kOutOfRange = 4;
constexpr int16_t kPathNotFound = 7;
constexpr int16_t kBadSize = 13;
constexpr int16_t kNotFound = 17;
constexpr int16_t kSlotNotInFile = 18;

constexpr size_t kHeaderLengthAt = 96;
constexpr size_t kByteOrderAt = 98;
constexpr uint8_t kBigEndian = 1;
constexpr uint8_t kLittleEndian = 2;
constexpr size_t kChunkHead = 6;
constexpr int16_t kFontChunk = 14;
constexpr size_t kFontHead = 36;
constexpr size_t kEntryHead = 4;
constexpr uint16_t kSlotEntry = 2;
constexpr size_t kSlotData = 26;

// Values of a file in its byte order.
struct Reader {
  // The reads do not check bounds; callers compare the offset with the end of the data first.
  const uint8_t* data;
  bool bigEndian;

  uint16_t u16(size_t at) const {
    return bigEndian ? static_cast<uint16_t>(data[at] << 8 | data[at + 1]) : hostapi::readUword(data, at);
  }
  uint32_t u32(size_t at) const {
    return bigEndian ? static_cast<uint32_t>(u16(at)) << 16 | u16(at + 2)
                     : static_cast<uint32_t>(hostapi::readDword(data, at));
  }
};

// Copies at most capacity - 1 bytes of a text that ends at a NUL or at the
// end of the source, and terminates it.
void copyName(char* target, size_t capacity, const char* source, size_t sourceSize) {
  // The capacity must be at least 1, since capacity - 1 would wrap around for 0.
  const size_t length = std::min({static_cast<size_t>(std::find(source, source + sourceSize, '\0') - source),
                                  sourceSize, capacity - 1});
  // An empty source may come with a null pointer, which memcpy must not be given even for 0 bytes.
  if (length > 0) std::memcpy(target, source, length);
  // Clears the whole tail, not just one byte, because fontAnnotationText hands out the complete
  // field.
  std::memset(target + length, 0, capacity - length);
}

// The slot records of a font chunk's entries [from, end).
std::vector<FontAnnotationSlot> readSlots(const Reader& file, size_t from, size_t end) {
  std::vector<FontAnnotationSlot> slots;
  size_t at = from;
  // The subtraction cannot wrap, because at moves on only by lengths that were checked against end
  // - at.
  while (end - at >= kEntryHead) {
    const uint16_t type = file.u16(at);
    const uint16_t length = file.u16(at + 2);
    // A length below 4 would not even cover the entry's own head, and 0 would keep the loop in
    // place for good.
    if (length < kEntryHead || length > end - at) break;
    // Other types and short slot entries are stepped over. A longer slot entry is accepted and its
    // extra bytes are ignored.
    if (type == kSlotEntry && length >= kEntryHead + kSlotData) {
      FontAnnotationSlot slot;
      slot.slot = static_cast<int16_t>(file.u16(at + kEntryHead));
      // The six values sit at entry offsets 6, 10, 14, 18, 22 and 26, so the last ends at byte 30,
      // the smallest length accepted above.
      for (int i = 0; i < 6; ++i) slot.values[i] = static_cast<int32_t>(file.u32(at + kEntryHead + 2 + 4 * i));
      slots.push_back(slot);
    }
    at += length;
  }
  return slots;
}

int16_t stateCode(AnnotationState state) {
  switch (state) {
    case AnnotationState::kNotSupported: return kUnsupported;
    case AnnotationState::kNoFolder: return kPathNotFound;
    default: return kOk;
  }
}

// The entry annotating the host font of that number, or -1 with the code.
int entryOfFont(const FontAnnotationTable& table, const HostFonts& host, int font, int16_t& code) {
  std::string name;
  // The range is checked before the cast, as 65537 would otherwise be taken for font 1.
  if (font < INT16_MIN || font > INT16_MAX || !host.nameOf(static_cast<int16_t>(font), name)) {
    code = kOutOfRange;
    return -1;
  }
  const auto& fonts = table.fonts();
  for (size_t i = 0; i < fonts.size(); ++i) {
    // Fonts are matched by exact name. If several entries carry the same name, the first one added
    // answers.
    if (name == fonts[i].info.fontName) {
      code = kOk;
      return static_cast<int>(i);
    }
  }
  code = kNotFound;
  return -1;
}

}  // namespace

void FontAnnotationTable::reset(AnnotationState state) {
  state_ = state;
  fonts_.clear();
}

size_t FontAnnotationTable::addFile(const uint8_t* data, size_t size, std::string_view fileName) {
  // The size test also covers the header fields read below, at 96 and 98.
  if (!data || size < kHeaderSize) return 0;
  // The order mark is a single byte, so it can be read before the byte order is known.
  const uint8_t order = data[kByteOrderAt];
  if (order != kBigEndian && order != kLittleEndian) return 0;
  const Reader file{data, order == kBigEndian};
  const size_t headerLength = file.u16(kHeaderLengthAt);
  if (headerLength < kHeaderSize) return 0;

  size_t added = 0;
  size_t at = headerLength;
  // at <= size has to come first: a header length beyond the file would make size - at wrap to a
  // huge number.
  while (at <= size && size - at >= kChunkHead && fonts_.size() < kMaxFonts) {
    const int16_t type = static_cast<int16_t>(file.u16(at));
    const int32_t length = static_cast<int32_t>(file.u32(at + 2));
    // The length is signed, so a negative one is refused here too. One below 6 would stall the
    // loop or move it backwards.
    if (length < static_cast<int32_t>(kChunkHead) || static_cast<size_t>(length) > size - at) break;
    const size_t end = at + static_cast<size_t>(length);
    if (type == kFontChunk && static_cast<size_t>(length) >= kChunkHead + kFontHead) {
      const size_t head = at + kChunkHead;
      // A font chunk with an unexpected head ends the file, while chunks of other types are merely
      // skipped. Fonts added before it stay.
      if (file.u16(head) != 1 || file.u16(head + 2) != kFontHead) break;
      std::vector<FontAnnotationSlot> slots = readSlots(file, head + kFontHead, end);
      // A font without one complete slot record gets no entry, so slotCount is at least 1 in the
      // table.
      if (!slots.empty()) {
        AnnotatedFont font{};
        // Taken before the vector is moved into the font below.
        font.info.slotCount = static_cast<int32_t>(slots.size());
        // The name area is 32 bytes, the size of the target, so a name that fills it loses its
        // last byte to the terminator.
        copyName(font.info.fontName, sizeof font.info.fontName, reinterpret_cast<const char*>(data + head + 4),
                 kFontHead - 4);
        copyName(font.info.fileName, sizeof font.info.fileName, fileName.data(), fileName.size());
        font.slots = std::move(slots);
        fonts_.push_back(std::move(font));
        ++added;
      }
    }
    // Goes by the chunk's length, not by how far readSlots came, so a broken entry does not cost
    // the chunks after it.
    at = end;
  }
  return added;
}

int32_t fontAnnotationInfo(const FontAnnotationTable& table, const HostFonts& host, int request, int argument,
                           int16_t* code) {
  int16_t ignored;
  int16_t& result = code ? *code : ignored;
  result = stateCode(table.state());
  if (result != kOk) return -1;
  const auto& fonts = table.fonts();
  // Computed for each request but used by 2 and 4 alone, where the argument is an entry index
  // rather than a font number.
  const bool indexInTable = argument >= 0 && static_cast<size_t>(argument) < fonts.size();
  switch (request) {
    case 0:
      return static_cast<int32_t>(fonts.size());
    case 1:
    case 3: {
      // entryOfFont writes the caller's code through result, either kOk or the reason for the -1.
      const int entry = entryOfFont(table, host, argument, result);
      if (entry < 0) return -1;
      return request == 1 ? entry : fonts[entry].info.slotCount;
    }
    case 2:
    case 4:
      if (!indexInTable) return result = kOutOfRange, -1;
      return request == 2 ? host.numberOf(fonts[argument].info.fontName) : fonts[argument].info.slotCount;
    default:
      return result = kUnsupported, -1;
  }
}

int16_t fontAnnotationSlot(const FontAnnotationTable& table, const HostFonts& host, int font, int slot,
                           FontAnnotationSlot* record, int size) {
  if (const int16_t state = stateCode(table.state())) return state;
  if (!record) return kNullPointer;
  if (size != static_cast<int>(sizeof(FontAnnotationSlot))) return kBadSize;
  int16_t code;
  const int entry = entryOfFont(table, host, font, code);
  if (entry < 0) return code;
  for (const FontAnnotationSlot& candidate : table.fonts()[entry].slots) {
    // The first record with the slot number wins.
    if (candidate.slot == slot) {
      std::memcpy(record, &candidate, sizeof candidate);
      return kOk;
    }
  }
  // Distinct from kNotFound: here the font has an entry but no record for this slot.
  return kSlotNotInFile;
}

int16_t fontAnnotationText(const FontAnnotationTable& table, int request, char* buffer, int32_t size, int index) {
  if (const int16_t state = stateCode(table.state())) return state;
  if (request != 1 && request != 2) return kUnsupported;
  const auto& fonts = table.fonts();
  if (index < 0 || static_cast<size_t>(index) >= fonts.size()) return kOutOfRange;
  const FontAnnotationInfo& info = fonts[index].info;
  const char* text = request == 1 ? info.fileName : info.fontName;
  const int32_t needed = request == 1 ? sizeof info.fileName : sizeof info.fontName;
  // The full field of 80 or 32 bytes is copied whatever the text's length, so the buffer must hold
  // all of it.
  if (size < needed) return kBadSize;
  if (!buffer) return kNullPointer;
  std::memcpy(buffer, text, static_cast<size_t>(needed));
  return kOk;
}

}  // namespace corda
