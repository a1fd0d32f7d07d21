// The rehearsal figure style: its 164-byte stored image, the brand-new
// defaults, the demo styles and the starting values of a cloned style.
// Portable.
#include "rehearsal_style.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"

namespace suite::rehearsal {
namespace {

using hostapi::readDword;
using hostapi::readWord;
using hostapi::writeDword;
using hostapi::writeWord;

// Builds ready-made styles and converts a style to and from its stored image. The demo styles and
// the clone values both start from NewStyleDefaults and override some fields. EncodeStyle and
// DecodeStyle must agree on each offset, since the image carries no field names or version. The
// active flag travels beside the style, as a separate argument, because it is part of the image
// but not of the struct.
constexpr std::size_t kFontNameOffset = 10;

}  // namespace

// The builders below start from this value, so a changed default also reaches the demo styles and
// clones in the fields they do not set.
ZLSTRUCT_REHEARSALNUM_STYLE NewStyleDefaults() { return ZLSTRUCT_REHEARSALNUM_STYLE{}; }

std::vector<std::pair<std::string, ZLSTRUCT_REHEARSALNUM_STYLE>> DemoStyles() {
  ZLSTRUCT_REHEARSALNUM_STYLE square = NewStyleDefaults();
  square.fontName = "Arial";
  square.fontSize = 16;
  square.bold = 1;
  square.useEnclosure = 1;
  square.enclosureShape = 1;
  square.enclosureLineThickness = 256;
  square.enclosureWidth = 36;
  square.enclosureHeight = 36;
  square.enclosureOption = kEnforceMinimumWidth;

  // Bold is left alone here, so this style keeps the default weight, while the square one sets it.
  ZLSTRUCT_REHEARSALNUM_STYLE circle = NewStyleDefaults();
  circle.fontName = "Times New Roman";
  circle.fontSize = 16;
  circle.useEnclosure = 1;
  circle.enclosureShape = 2;
  circle.enclosureLineThickness = 192;
  circle.enclosureWidth = 36;
  circle.enclosureHeight = 36;
  circle.enclosureOption = kEnforceMinimumWidth;
  return {{"Arial Bold/Square", square}, {"Times/Circle", circle}};
}

// Takes no source style: fields not set here hold the brand-new defaults, and whatever a clone
// should inherit has to be copied in by the caller.
ZLSTRUCT_REHEARSALNUM_STYLE CloneStartValues() {
  ZLSTRUCT_REHEARSALNUM_STYLE style = NewStyleDefaults();
  style.enclosureShape = 0;
  style.enclosureLineThickness = 4;
  style.opaqueEnclosure = 1;
  style.enclosureWidth = 30;
  style.enclosureHeight = 30;
  style.enclosureCenterH = 0;
  style.enclosureCenterV = 0;
  style.enclosureOption = kEnclosureNone;
  style.fixedEnclosureSize = 1;
  return style;
}

// Fields are packed without padding, which puts dwords at offsets such as 134 that are not
// multiples of four. They are therefore written one by one instead of copying the struct.
StyleImage EncodeStyle(const ZLSTRUCT_REHEARSALNUM_STYLE& s, bool active) {
  StyleImage image{};
  uint8_t* p = image.data();
  writeWord(p, 0, active ? 1 : 0);
  writeWord(p, 2, s.numberingStyle);
  writeWord(p, 4, s.breakMultimeasureRest);
  writeWord(p, 6, s.allowIndividualPositioning);
  writeWord(p, 8, s.fontSize);
  // A longer name is cut to leave the field's last byte 0, the end mark DecodeStyle relies on.
  const std::size_t nameLength = std::min(s.fontName.size(), kStyleFontNameField - 1);
  std::memcpy(p + kFontNameOffset, s.fontName.data(), nameLength);  // the rest stays 0
  writeWord(p, 110, s.bold);
  writeWord(p, 112, s.italic);
  writeWord(p, 114, s.underline);
  writeWord(p, 116, s.outline);
  writeWord(p, 118, s.shadow);
  writeWord(p, 120, s.strikeout);
  writeWord(p, 122, s.absoluteFontSize);
  writeWord(p, 124, s.useEnclosure);
  writeWord(p, 126, s.enclosureShape);
  writeDword(p, 128, s.enclosureLineThickness);
  writeWord(p, 132, s.opaqueEnclosure);
  writeDword(p, 134, s.enclosureWidth);
  writeDword(p, 138, s.enclosureHeight);
  writeDword(p, 142, s.enclosureCenterH);
  writeDword(p, 146, s.enclosureCenterV);
  writeWord(p, 150, s.enclosureOption);
  writeWord(p, 152, s.fixedEnclosureSize);
  writeDword(p, 154, s.defaultHorizontal);
  writeDword(p, 158, s.defaultVertical);
  writeWord(p, 162, s.excludeJ);
  return image;
}

// Unlike the settings decoders, this one is all or nothing: a null pointer or any other size
// returns false with both the style and the flag untouched. The exact size is also what makes the
// unchecked reads below stay inside the image.
bool DecodeStyle(const uint8_t* p, std::size_t size, ZLSTRUCT_REHEARSALNUM_STYLE* s, bool* active) {
  if (p == nullptr || size != kStyleRecordSize) return false;
  // The flag is optional; callers that want just the style pass null.
  if (active) *active = readWord(p, 0) != 0;
  s->numberingStyle = readWord(p, 2);
  s->breakMultimeasureRest = readWord(p, 4);
  s->allowIndividualPositioning = readWord(p, 6);
  s->fontSize = readWord(p, 8);
  // The name ends inside its field: at its first NUL, at the latest before
  // the field's last byte.
  const char* name = reinterpret_cast<const char*>(p + kFontNameOffset);
  // If no NUL is found, the search returns its end position and the name takes the field's full
  // length less one byte.
  s->fontName.assign(name, std::find(name, name + kStyleFontNameField - 1, '\0'));
  s->bold = readWord(p, 110);
  s->italic = readWord(p, 112);
  s->underline = readWord(p, 114);
  s->outline = readWord(p, 116);
  s->shadow = readWord(p, 118);
  s->strikeout = readWord(p, 120);
  s->absoluteFontSize = readWord(p, 122);
  s->useEnclosure = readWord(p, 124);
  s->enclosureShape = readWord(p, 126);
  s->enclosureLineThickness = readDword(p, 128);
  s->opaqueEnclosure = readWord(p, 132);
  s->enclosureWidth = readDword(p, 134);
  s->enclosureHeight = readDword(p, 138);
  s->enclosureCenterH = readDword(p, 142);
  s->enclosureCenterV = readDword(p, 146);
  s->enclosureOption = readWord(p, 150);
  s->fixedEnclosureSize = readWord(p, 152);
  s->defaultHorizontal = readDword(p, 154);
  s->defaultVertical = readDword(p, 158);
  s->excludeJ = readWord(p, 162);
  return true;
}

}  // namespace suite::rehearsal
