// The rehearsal figure style (ZLSTRUCT_REHEARSALNUM_STYLE): its fields, its
// 164-byte stored image (an external format: the style library keeps it
// byte for byte in the registry), the brand-new defaults, the demo styles
// and the starting values of a style cloned from an expression.  Portable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace suite::rehearsal {

constexpr std::size_t kStyleRecordSize = 164;
constexpr std::size_t kStyleFontNameField = 100;  // bytes at offset 10, terminated inside

// Enclosure option (offset 150).
enum EnclosureOption : int16_t { kEnclosureNone = 0, kEnforceMinimumWidth = 1, kMatchHeightAndWidth = 2 };

struct ZLSTRUCT_REHEARSALNUM_STYLE {
  int16_t numberingStyle = 3;          // 0..7
  int16_t breakMultimeasureRest = 1;   // 0/1
  int16_t allowIndividualPositioning = 0;
  int16_t fontSize = 16;               // 6..100
  std::string fontName = "Arial";      // at most 99 bytes stored
  int16_t bold = 0, italic = 0, underline = 0, outline = 0, shadow = 0, strikeout = 0;
  int16_t absoluteFontSize = 0;
  int16_t useEnclosure = 0;
  int16_t enclosureShape = 1;          // 0..8
  int32_t enclosureLineThickness = 0;  // 0..5000
  int16_t opaqueEnclosure = 0;
  int32_t enclosureWidth = 0;          // full width 0..500 (the host record holds half)
  int32_t enclosureHeight = 0;
  int32_t enclosureCenterH = 0;        // 0..200
  int32_t enclosureCenterV = 0;
  int16_t enclosureOption = kEnclosureNone;
  int16_t fixedEnclosureSize = 0;
  int32_t defaultHorizontal = 0;       // -5000..5000 EVPU
  int32_t defaultVertical = 0;
  int16_t excludeJ = 0;                // 1: J is skipped in letter sequences

  auto fields() const {
    return std::tie(numberingStyle, breakMultimeasureRest, allowIndividualPositioning, fontSize, fontName, bold, italic,
                    underline, outline, shadow, strikeout, absoluteFontSize, useEnclosure, enclosureShape,
                    enclosureLineThickness, opaqueEnclosure, enclosureWidth, enclosureHeight, enclosureCenterH,
                    enclosureCenterV, enclosureOption, fixedEnclosureSize, defaultHorizontal, defaultVertical, excludeJ);
  }
  bool operator==(const ZLSTRUCT_REHEARSALNUM_STYLE& other) const { return fields() == other.fields(); }
  bool operator!=(const ZLSTRUCT_REHEARSALNUM_STYLE& other) const { return !(*this == other); }
};

using StyleImage = std::array<uint8_t, kStyleRecordSize>;

// A brand-new style made without a template (the members' initial values).
ZLSTRUCT_REHEARSALNUM_STYLE NewStyleDefaults();
// "Arial Bold/Square" and "Times/Circle", in that order.
std::vector<std::pair<std::string, ZLSTRUCT_REHEARSALNUM_STYLE>> DemoStyles();
// Starting values of a style cloned from an expression before its definition
// is read: the enclosure fields a definition without enclosure keeps.
ZLSTRUCT_REHEARSALNUM_STYLE CloneStartValues();

// The stored image; word 0 carries `active`.
StyleImage EncodeStyle(const ZLSTRUCT_REHEARSALNUM_STYLE& style, bool active);
// Reads an image of exactly kStyleRecordSize bytes (false otherwise).  The
// font name ends at its first NUL, at the latest before the field's last byte
// (99 bytes at most, as written).
bool DecodeStyle(const uint8_t* data, std::size_t size, ZLSTRUCT_REHEARSALNUM_STYLE* style, bool* active);

}  // namespace suite::rehearsal
