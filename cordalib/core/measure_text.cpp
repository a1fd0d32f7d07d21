// Measure numbers to text and back.
#include "measure_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "document_queries.h"
#include "record_tags.h"
#include "result_codes.h"

namespace corda {

using hostapi::kRegionTag;
using hostapi::kRegionTag2000;

namespace {

// Held in 64 bits so that adding 1 to it, as decimalValue does, does not overflow.
constexpr int64_t kInt32Max = 2147483647;

// The value of a leading decimal number, after blanks and a sign; 0 when the
// text does not begin with one or its value does not fit in 32 bits.
int32_t decimalValue(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t value = 0;
  // Reading stops at the first character that is not a digit, so "12abc" gives 12.
  for (; *s >= '0' && *s <= '9'; ++s) {
    value = value * 10 + (*s - '0');
    // One more than the maximum is let through because "-2147483648" is valid; the last line turns
    // the same digits without a minus into 0. Leaving early also keeps a long run of digits from
    // overflowing the 64-bit value.
    if (value > kInt32Max + 1) return 0;
  }
  if (negative) value = -value;
  return value > kInt32Max ? 0 : static_cast<int32_t>(value);
}

// The end is exclusive: a region with first 5 and end 9 holds measures 5 to 8.
bool holdsMeasure(const MeasureRegion& region, int64_t measure) {
  return region.first <= measure && measure < region.end;
}

// With first 5 and offset 0, measure 7 shows 7 - 5 + 0 + 1 = 3.
int64_t displayedNumber(const MeasureRegion& region, int64_t measure) {
  return measure - region.first + region.offset + 1;
}

// The numbers displayedNumber gives for the region's own measures: first 5, end 9 and offset 0
// show 1 to 4.
bool showsNumber(const MeasureRegion& region, int64_t number) {
  return region.offset + 1 <= number && number <= int64_t{region.offset} + region.end - region.first;
}

// The field's text up to its terminator or its end.
void copyField(const char* field, size_t width, char* out) {
  // A field may fill its whole width without a terminator, so the output needs one byte more than
  // the width.
  size_t n = 0;
  while (n < width && field[n]) ++n;
  std::memcpy(out, field, n);
  out[n] = '\0';
}

}  // namespace

MeasureRegion measureRegionOf(const RegionRecord& record) {
  using R = RegionRecord;
  MeasureRegion region;
  region.first = record.get(R::firstMeasure);
  region.end = record.get(R::endMeasure);
  region.symbolBase = record.get(R::symbolBase);
  region.symbolCount = record.get(R::symbolCount);
  region.offset = record.get(R::offset);
  copyField(record.get(R::prefix), decltype(R::prefix)::kLength, region.prefix);
  copyField(record.get(R::suffix), decltype(R::suffix)::kLength, region.suffix);
  region.flags = record.get(R::styleFlags);
  return region;
}

void measureText(int32_t measure, const std::vector<MeasureRegion>& regions, char* text) {
  char buffer[40];
  // This form remains when there are regions but none holds the measure.
  std::snprintf(buffer, sizeof buffer, "#%" PRId32, measure);
  if (regions.empty()) {
    std::snprintf(buffer, sizeof buffer, "%" PRId32, measure);
  } else {
    bool found = false;
    // The displayed number, when it names this measure and no other.
    for (const MeasureRegion& region : regions) {
      if (!holdsMeasure(region, measure)) continue;
      const int64_t number = displayedNumber(region, measure);
      int showing = 0;
      bool isMeasure = false;
      for (const MeasureRegion& other : regions) {
        showing += showsNumber(other, number);
        isMeasure = isMeasure || holdsMeasure(other, number);
      }
      // The region itself already accounts for one showing, so a second means the number is
      // ambiguous. Say regions 1-10 and 11-20 both have offset 0: measure 12 shows 2, region 1
      // shows a 2 as well, and the text becomes "2:2". The number must also be a measure that some
      // region holds.
      if (showing <= 1 && isMeasure) {
        std::snprintf(buffer, sizeof buffer, "%" PRId64, number);
        found = true;
        break;
      }
    }
    // The number before the colon is the region's place in the vector counted from 1, which
    // measureOfText turns back into an index.
    for (size_t i = 0; !found && i < regions.size(); ++i) {
      if (!holdsMeasure(regions[i], measure)) continue;
      std::snprintf(buffer, sizeof buffer, "%d:%" PRId64, static_cast<int>(i + 1), displayedNumber(regions[i], measure));
      found = true;
    }
  }
  const size_t length = std::min(std::strlen(buffer), kMeasureTextMax);
  std::memcpy(text, buffer, length);
  text[length] = '\0';
}

// Strips prefix and suffix, checks each remaining symbol, turns the symbols into a value and
// finally applies the zero adjustment. Since 0 means no number, a text whose adjusted value is 0
// is not read.
int32_t readInRegionStyle(const char* text, const MeasureRegion& region) {
  size_t length = 0;
  while (length <= kStyledTextMax && text[length]) ++length;
  if (length > kStyledTextMax) return 0;

  const size_t prefixLength = std::strlen(region.prefix), suffixLength = std::strlen(region.suffix);
  if (length < prefixLength || std::memcmp(text, region.prefix, prefixLength) != 0) return 0;
  // The suffix is measured against what the prefix leaves, so the two cannot share characters of a
  // short text.
  const size_t rest = length - prefixLength;
  if (suffixLength > rest || std::memcmp(text + length - suffixLength, region.suffix, suffixLength) != 0) return 0;
  const char* symbols = text + prefixLength;
  const size_t count = rest - suffixLength;
  if (count == 0) return 0;  // no symbol: no number

  const int64_t base = region.symbolBase, n = region.symbolCount;
  for (size_t i = 0; i < count; ++i) {
    const int c = static_cast<signed char>(symbols[i]);
    if (c < base || c > base + n) return 0;
  }
  int64_t value = 0;
  if (region.flags & kRepeatedSymbols) {
    // Only the first symbol and the length count here: with base 'a' and 26 symbols, "bb" gives 26
    // * 1 + 2 = 28.
    value = n * static_cast<int64_t>(count - 1) + (static_cast<signed char>(symbols[0]) + 1 - base);
  } else {
    const int64_t fromOne = region.flags & kSymbolsFromOne ? 1 : 0;
    for (size_t i = 0; i < count; ++i) {
      // Symbols are digits in base n. With 26 letters counted from one, "ab" gives 1 * 26 + 2 =
      // 28. The check after each digit keeps the product within 64 bits.
      value = value * n + (static_cast<signed char>(symbols[i]) + fromOne - base);
      if (value > kInt32Max) return 0;
    }
  }
  // The flag works in opposite ways: decimal "12" gives 13 without it and 12 with it, while in
  // other symbol sets the flag takes 1 away.
  if (n == 10) {
    if (!(region.flags & kNoZeroAdjustment)) ++value;
  } else if (region.flags & kNoZeroAdjustment) {
    --value;
  }
  return value > kInt32Max || value < -kInt32Max ? 0 : static_cast<int32_t>(value);
}

// The forms are tried in a fixed order: "#measure", "region:number", each region's style, then a
// plain decimal number. A '#' or a colon settles the form, and a failure there does not fall
// through to the next.
int32_t measureOfText(const char* text, const std::vector<MeasureRegion>& regions) {
  if (!text) return 0;
  if (text[0] == '#') return decimalValue(text + 1);

  if (const char* colon = std::strchr(text, ':')) {
    const size_t partLength = static_cast<size_t>(colon - text);
    if (partLength > kRegionPartMax) return 0;
    char part[kRegionPartMax + 1];
    std::memcpy(part, text, partLength);
    part[partLength] = '\0';
    const int32_t number = decimalValue(part);
    if (number < 1 || static_cast<size_t>(number) > regions.size()) return 0;
    const MeasureRegion& region = regions[static_cast<size_t>(number) - 1];
    const int32_t value = readInRegionStyle(colon + 1, region);
    if (value == 0 || !showsNumber(region, value)) return 0;
    // Inverts displayedNumber: with first 5 and offset 0, the number 3 gives 3 + 5 - 0 - 1 = 7.
    return static_cast<int32_t>(value + region.first - region.offset - 1);
  }

  // When several regions could show the text, the earliest one wins.
  for (const MeasureRegion& region : regions) {
    const int32_t value = readInRegionStyle(text, region);
    if (value != 0 && showsNumber(region, value)) return static_cast<int32_t>(value + region.first - region.offset - 1);
  }
  return decimalValue(text);
}

std::vector<MeasureRegion> loadMeasureRegions(RecordAccess& records) {
  const uint32_t tag = records.hostYear() == 2000 ? kRegionTag2000 : kRegionTag;
  std::vector<MeasureRegion> regions;
  // The counter is wider than the 16-bit record number so that it can pass 32767 and end the loop.
  for (int32_t number = 1; number <= 32767; ++number) {
    RegionRecord record;
    if (!records.load(tag, static_cast<int16_t>(number), 0, &record)) break;
    regions.push_back(measureRegionOf(record));
  }
  return regions;
}

int16_t measureToString(RecordAccess& records, ItemCounts& counts, int16_t measure, char* text) {
  if (!text) return kNullPointer;
  if (measure < 1 || measure > counts.count(records, kCountMeasures)) return kOutOfRange;
  measureText(measure, loadMeasureRegions(records), text);
  return kOk;
}

int32_t stringToMeasure(RecordAccess& records, const char* text) {
  if (!text) return 0;
  // This form does not depend on regions, so none are loaded.
  if (text[0] == '#') return measureOfText(text, {});
  return measureOfText(text, loadMeasureRegions(records));
}

}  // namespace corda
