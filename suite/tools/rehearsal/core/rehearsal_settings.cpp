// The tool's stored settings blocks and position presets: fixed-size
// little-endian images read over defaults (fields past a short image keep
// them), the custom sequence text bounded by its field.  Portable.
#include "rehearsal_settings.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"

namespace suite::rehearsal {
namespace {

using hostapi::readDword;
using hostapi::readWord;
using hostapi::writeDword;
using hostapi::writeWord;

// Turns the general settings, the window settings and the position presets into fixed-size byte
// images and back. The encoders fill a zeroed image at literal offsets and the decoders read the
// same offsets through a bounds-checked Reader, so an offset changed on one side must change on
// the other. Decoders write into the object the caller passes, which should therefore hold the
// defaults beforehand. Their result tells whether the size matched exactly, not whether something
// was read: false can still come with fields filled in.
constexpr std::size_t kCustomSequenceOffset = 32;

// Reads the fields that lie wholly inside an image of `size` bytes.
struct Reader {
  // Borrowed, not copied, so the image must outlive the reader. Offsets count from here, which
  // lets DecodePresets start a reader in the middle of its image.
  const uint8_t* p;
  std::size_t size;
  void word(std::size_t offset, int16_t* value) const {
    // A field cut by the end is skipped whole: with size 31, the word at 30 would need bytes 30
    // and 31, so the target keeps its value.
    if (offset + 2 <= size) *value = readWord(p, offset);
  }
  void dword(std::size_t offset, int32_t* value) const {
    if (offset + 4 <= size) *value = readDword(p, offset);
  }
  void flag(std::size_t offset, bool* value) const {
    if (offset < size) *value = p[offset] != 0;
  }
};

// The same five characters as kCustomSequenceDelimiters; if the two sets drift apart,
// FitCustomSequence can cut inside a token.
bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

// The search starts at index 399, the first character that does not fit: a separator there means
// the token before it is complete and stays. With "120" at 397 to 399 it goes back to the
// separator at 396 and drops the whole token; a plain cut would leave "12", a different measure.
bool FitCustomSequence(std::string* text) {
  const std::size_t limit = kCustomSequenceField - 1;
  if (text->size() <= limit) return false;
  // The last token that ends at or before the limit ends the text.
  std::size_t end = limit;
  while (end > 0 && !IsSeparator((*text)[end])) --end;
  while (end > 0 && IsSeparator((*text)[end - 1])) --end;
  text->resize(end);
  return true;
}

std::vector<uint8_t> EncodeGeneral(const GeneralSettings& s) {
  std::vector<uint8_t> image(kGeneralBlockSize, 0);
  uint8_t* p = image.data();
  p[0] = s.askOnFolderDelete ? 1 : 0;
  p[1] = s.askOnMultipleDelete ? 1 : 0;
  writeWord(p, 2, s.positionRelative);
  writeWord(p, 4, s.positionAffectIndependent);
  writeWord(p, 6, static_cast<int16_t>(s.sequenceMethod));
  writeWord(p, 8, s.firstFigureIndex);
  writeWord(p, 10, s.lastMeasuresWithout);
  writeWord(p, 12, s.appendToExisting);
  // Six styles fill bytes 14 to 25, right up to the word at 26, so the array cannot grow without
  // moving what follows.
  for (std::size_t i = 0; i < s.barlineStyles.size(); ++i) writeWord(p, 14 + 2 * i, s.barlineStyles[i]);
  writeWord(p, 26, s.reoccurring);
  writeWord(p, 28, s.reoccurringStart);
  writeWord(p, 30, s.reoccurringEach);
  // The cut is made on a copy, so the caller's settings keep their full text even when the image
  // holds less.
  std::string custom = s.customSequence;
  FitCustomSequence(&custom);
  // At most 399 bytes are copied, so byte 431 stays 0 and ends the text before the word at 432.
  std::memcpy(p + kCustomSequenceOffset, custom.data(), custom.size());
  writeWord(p, 432, s.afterBreakRest);
  writeWord(p, 434, s.afterTimeChange);
  writeWord(p, 436, s.afterKeyChange);
  writeWord(p, 438, s.tempoChanges);
  writeWord(p, 440, s.tempoFromMeasureExpressions);
  writeWord(p, 442, s.tempoFromNoteExpressions);
  writeWord(p, 444, s.tempoFromTempoTool);
  writeWord(p, 446, s.staffBranchExpanded);
  writeWord(p, 448, s.staffListBranchExpanded);
  writeWord(p, 450, s.renumberRearrange);
  writeWord(p, 452, s.pointAtMode);
  writeWord(p, 454, s.gapLessThan);
  writeWord(p, 456, s.gapLargerThan);
  writeWord(p, 458, s.autotrack);
  writeWord(p, 460, s.askOnActiveStyleDelete);
  return image;
}

bool DecodeGeneral(const uint8_t* data, std::size_t size, GeneralSettings* s) {
  if (data == nullptr) return false;
  // Bytes past the block's size are ignored: a longer image fills the fields but still returns
  // false.
  const Reader r{data, std::min(size, kGeneralBlockSize)};
  r.flag(0, &s->askOnFolderDelete);
  r.flag(1, &s->askOnMultipleDelete);
  r.word(2, &s->positionRelative);
  r.word(4, &s->positionAffectIndependent);
  // Read into a local so that a number outside the enum, say 7, is dropped before the cast.
  // Starting from the current value makes an image too short for this word change nothing either.
  int16_t method = static_cast<int16_t>(s->sequenceMethod);
  r.word(6, &method);
  if (method >= 0 && method <= 2) s->sequenceMethod = static_cast<SequenceMethod>(method);
  r.word(8, &s->firstFigureIndex);
  r.word(10, &s->lastMeasuresWithout);
  r.word(12, &s->appendToExisting);
  for (std::size_t i = 0; i < s->barlineStyles.size(); ++i) r.word(14 + 2 * i, &s->barlineStyles[i]);
  r.word(26, &s->reoccurring);
  r.word(28, &s->reoccurringStart);
  r.word(30, &s->reoccurringEach);
  if (r.size > kCustomSequenceOffset) {
    // The text ends at its NUL, at the image's end, or before the field's last byte.
    const char* text = reinterpret_cast<const char*>(data + kCustomSequenceOffset);
    // Unlike the numbers, a partly present text is accepted: an image of 40 bytes gives up to 8
    // characters.
    const std::size_t room = std::min(r.size - kCustomSequenceOffset, kCustomSequenceField - 1);
    s->customSequence.assign(text, std::find(text, text + room, '\0'));
  }
  r.word(432, &s->afterBreakRest);
  r.word(434, &s->afterTimeChange);
  r.word(436, &s->afterKeyChange);
  r.word(438, &s->tempoChanges);
  r.word(440, &s->tempoFromMeasureExpressions);
  r.word(442, &s->tempoFromNoteExpressions);
  r.word(444, &s->tempoFromTempoTool);
  r.word(446, &s->staffBranchExpanded);
  r.word(448, &s->staffListBranchExpanded);
  r.word(450, &s->renumberRearrange);
  int16_t mode = s->pointAtMode;
  r.word(452, &mode);
  if (mode >= 0 && mode <= 10) s->pointAtMode = mode;
  r.word(454, &s->gapLessThan);
  r.word(456, &s->gapLargerThan);
  r.word(458, &s->autotrack);
  r.word(460, &s->askOnActiveStyleDelete);
  return size == kGeneralBlockSize;
}

std::vector<uint8_t> EncodeWindow(const WindowSettings& s) {
  std::vector<uint8_t> image(kWindowBlockSize, 0);
  uint8_t* p = image.data();
  writeDword(p, 0, s.left);
  writeDword(p, 4, s.top);
  writeDword(p, 8, s.width);
  writeDword(p, 12, s.height);
  // The three widths take bytes 16 to 27, just before the word at 28.
  for (std::size_t i = 0; i < s.columnWidths.size(); ++i) writeDword(p, 16 + 4 * i, s.columnWidths[i]);
  writeWord(p, 28, s.showHints);
  return image;
}

bool DecodeWindow(const uint8_t* data, std::size_t size, WindowSettings* s) {
  if (data == nullptr) return false;
  const Reader r{data, std::min(size, kWindowBlockSize)};
  r.dword(0, &s->left);
  r.dword(4, &s->top);
  r.dword(8, &s->width);
  r.dword(12, &s->height);
  for (std::size_t i = 0; i < s->columnWidths.size(); ++i) r.dword(16 + 4 * i, &s->columnWidths[i]);
  r.word(28, &s->showHints);
  return size == kWindowBlockSize;
}

PositionPresets DefaultPresets() {
  PositionPresets presets;
  for (std::size_t i = 0; i < kPresetCount; ++i) {
    presets[i].horizontal = i < 5 ? -24 : 0;
    // Two runs of five share the same vertical steps 0, 24, 48, 72, 96 and differ in the
    // horizontal value: index 2 gives -24 and 48, index 7 gives 0 and 48.
    presets[i].vertical = static_cast<int32_t>(24 * (i % 5));
    presets[i].absolute = true;
  }
  return presets;
}

std::vector<uint8_t> EncodePresets(const PositionPresets& presets) {
  std::vector<uint8_t> image(kPresetsSize, 0);
  for (std::size_t i = 0; i < kPresetCount; ++i) {
    // Each preset is packed into 9 bytes, two dwords and a flag, so ten of them fill the 90 bytes
    // exactly.
    uint8_t* p = image.data() + 9 * i;
    writeDword(p, 0, presets[i].horizontal);
    writeDword(p, 4, presets[i].vertical);
    p[8] = presets[i].absolute ? 1 : 0;
  }
  return image;
}

bool DecodePresets(const uint8_t* data, std::size_t size, PositionPresets* presets) {
  if (data == nullptr) return false;
  const std::size_t used = std::min(size, kPresetsSize);
  for (std::size_t i = 0; i < kPresetCount; ++i) {
    // Clamping keeps the start inside the image and the subtraction below from wrapping around.
    // With 25 bytes, preset 2 starts at 18 with 7 bytes left and gets just its horizontal value;
    // presets 3 to 9 get an empty reader and keep theirs.
    const std::size_t start = std::min(9 * i, used);
    const Reader r{data + start, used - start};
    r.dword(0, &(*presets)[i].horizontal);
    r.dword(4, &(*presets)[i].vertical);
    r.flag(8, &(*presets)[i].absolute);
  }
  return size == kPresetsSize;
}

}  // namespace suite::rehearsal
