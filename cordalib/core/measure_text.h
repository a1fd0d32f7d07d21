// Measure numbers as the user reads and types them.  A document divides its
// measures into measure-number regions; each shows its measures counted from
// its own offset, in its own symbols (decimal, letters, repeated letters),
// between a prefix and a suffix.  A measure's text is its displayed number
// when that names it unambiguously, else "region:number" or "#measure"; a
// typed text is read in each of those forms and in each region's style.
// Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "record_access.h"
#include "record_layouts.h"

namespace corda {

class ItemCounts;

// Style flags of a region.
constexpr int16_t kRepeatedSymbols = 0x20;   // a, b, ..., aa, bb, ...
constexpr int16_t kSymbolsFromOne = 0x40;    // the first symbol counts 1, not 0
constexpr int16_t kNoZeroAdjustment = 0x80;  // decimal numbers are read as written

using hostapi::RecordAccess;
using hostapi::RegionRecord;

// One measure-number region, as read from its record (RegionRecord).
struct MeasureRegion {
  int16_t first = 1;          // first measure
  int16_t end = 1;            // end measure (exclusive)
  int16_t symbolBase = '0';   // code of the first symbol
  int16_t symbolCount = 10;   // number of symbols (10: decimal)
  int16_t offset = 0;         // displayed number of the first measure, minus 1
  char prefix[decltype(RegionRecord::prefix)::kLength + 1] = {};  // terminated here even when the record is not
  char suffix[decltype(RegionRecord::suffix)::kLength + 1] = {};  // the same
  int16_t flags = 0;
};

MeasureRegion measureRegionOf(const RegionRecord& record);

// The longest text measureText gives ("32767:-32767"), without the terminator.
constexpr size_t kMeasureTextMax = 12;
// A measure's text under the regions (none: the measure itself), zero-terminated
// into `text`, which holds kMeasureTextMax + 1 bytes.
void measureText(int32_t measure, const std::vector<MeasureRegion>& regions, char* text);

// Longest region part of "region:number" and longest text read in a region's
// style; longer ones name no measure.
constexpr size_t kRegionPartMax = 19;
constexpr size_t kStyledTextMax = 99;
// The number a text shows in a region's style (prefix, symbols, suffix); 0: none.
int32_t readInRegionStyle(const char* text, const MeasureRegion& region);
// The measure a typed text names; 0: none.
int32_t measureOfText(const char* text, const std::vector<MeasureRegion>& regions);

// The document's regions, 1, 2, ... up to the first missing one (otMN on hosts of 2000).
std::vector<MeasureRegion> loadMeasureRegions(RecordAccess& records);

// pFTX_MeasureToString: code 0; 2 null text, 4 no such measure.
int16_t measureToString(RecordAccess& records, ItemCounts& counts, int16_t measure, char* text);
// pFTX_StringToMeasure: the measure, 0 when the text names none.
int32_t stringToMeasure(RecordAccess& records, const char* text);

}  // namespace corda
