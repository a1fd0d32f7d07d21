// The host's font annotation files (*.FAN) and the queries over the fonts
// they annotate.  Portable: files come in as bytes, host fonts through an
// interface.
//
// File layout (every 16- and 32-bit value in the file's byte order):
//   header      512 bytes or more: @96 u16 header length (>= 512),
//               @98 byte order (1 = big-endian values, 2 = little-endian)
//   chunks      u16 type, i32 length including this 6-byte head, data;
//               only type 14 (a font) is read
//   font        36-byte head (u16 1, u16 36, name from @4, NUL-terminated),
//               then entries: u16 type, u16 length including this 4-byte
//               head; type 2 with 26 data bytes is a slot record
//               (i16 slot number, six i32 values)
// Files are outside input: a chunk or entry whose length does not fit ends
// what it belongs to, and whatever was complete before it is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corda {

#pragma pack(push, 1)
struct FontAnnotationSlot {
  int16_t slot;
  int32_t values[6];  // passed through as read
};
#pragma pack(pop)
static_assert(sizeof(FontAnnotationSlot) == 26, "FontAnnotationSlot is a 26-byte record");

struct FontAnnotationInfo {
  int32_t slotCount;
  char fontName[32];   // NUL-terminated
  char fileName[80];   // without folder, NUL-terminated
};
static_assert(sizeof(FontAnnotationInfo) == 116, "FontAnnotationInfo is a 116-byte record");

struct AnnotatedFont {
  FontAnnotationInfo info;
  std::vector<FontAnnotationSlot> slots;
};

enum class AnnotationState : int16_t {
  kLoaded = 0,
  kNotSupported = 1,  // host year 2000 or earlier
  kNoFolder = 2,      // no annotation folder configured
};

class FontAnnotationTable {
 public:
  static constexpr size_t kMaxFonts = 999;
  static constexpr size_t kHeaderSize = 512;

  // Empties the table and sets its state.
  void reset(AnnotationState state);

  // Reads one file and adds its fonts (up to kMaxFonts in all); returns how
  // many were added.  A file that is not an annotation file adds nothing.
  size_t addFile(const uint8_t* data, size_t size, std::string_view fileName);

  AnnotationState state() const { return state_; }
  const std::vector<AnnotatedFont>& fonts() const { return fonts_; }

 private:
  AnnotationState state_ = AnnotationState::kNoFolder;
  std::vector<AnnotatedFont> fonts_;
};

// The host's fonts of the current document.
class HostFonts {
 public:
  virtual ~HostFonts() = default;
  // False for a number the document does not have.
  virtual bool nameOf(int16_t number, std::string& name) const = 0;
  virtual int16_t numberOf(const char* name) const = 0;
};

// pFTX_GetFANInfo: 0 the number of fonts; 1 the entry index of a host font
// number; 2 the host font number of an entry index; 3 the slot count of a
// host font number; 4 the slot count of an entry index.  -1 on failure.
int32_t fontAnnotationInfo(const FontAnnotationTable& table, const HostFonts& host, int request, int argument,
                           int16_t* code);

// pFTX_GetFANSlotInfo: copies the slot record of a host font's slot.
int16_t fontAnnotationSlot(const FontAnnotationTable& table, const HostFonts& host, int font, int slot,
                           FontAnnotationSlot* record, int size);

// pFTX_GetFANExtendedInfo: 1 the file name (buffer >= 80 bytes), 2 the font
// name (>= 32 bytes) of an entry index.
int16_t fontAnnotationText(const FontAnnotationTable& table, int request, char* buffer, int32_t size, int index);

}  // namespace corda
