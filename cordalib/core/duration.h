// Durations in EDU (a quarter note is 1024): splitting into a note value,
// dots and a remainder, building them back, and their names in the word
// table's languages.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/translation.h"

namespace corda {

// 12 bytes, as callers pass it.
struct DurationParts {
  int32_t base;       // 8192, 4096, ..., 32, or 0
  int16_t index;      // 1 = 8192 (double whole) ... 9 = 32 (128th); 0 = none
  int16_t dots;
  int32_t remainder;
};
static_assert(sizeof(DurationParts) == 12, "DurationParts is a 12-byte record");
static_assert(offsetof(DurationParts, index) == 4 && offsetof(DurationParts, dots) == 6 &&
                  offsetof(DurationParts, remainder) == 8,
              "DurationParts layout");

constexpr int32_t kMaxSplitEdu = 16383;
constexpr size_t kDurationBufferSize = 100;

// pFTX_SplitEDU: 0, 4 (value outside 0..16383), 2 (null), 13 (size not 12).
int16_t splitEdu(int32_t value, DurationParts* parts, int32_t size);

// pFTX_MakeEDU: the value of the parts; code 0, 2, 13 or 20 (no note value).
int32_t makeEdu(const DurationParts* parts, int32_t size, int16_t* code);

// pFTX_DurationString.  Types 1..3 name the value with the count written in
// front ("3 quarters"), 4..6 in the count's form, 7..9 singular, 10..12
// plural, 13..15 combined; within each group: abbreviation, name, name with
// "note".  A dots word ("dotted", "double-dotted") goes in front of the name,
// or after it in Italiano, Français, Español and Português.
TextResult durationString(int type, int32_t edu, int count, int language, const TranslationContext& context);

}  // namespace corda
