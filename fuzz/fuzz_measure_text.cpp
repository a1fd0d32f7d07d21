// Typed measure texts (cordalib/core/measure_text.h), as pFTX_StringToMeasure
// reads them under a document's measure-number regions.
// Input: one byte n (0..3 regions are used), then n records of 88 bytes each
// (missing bytes are zero), then the typed text (up to the first zero byte).
// The text lives in a heap block of exactly its size, the region records are
// read as the host delivers them (prefix and suffix need not be terminated).
// Checks: a style reading that matches lies within the length limit and
// between the region's prefix and suffix; "#n" reads n; every measure text
// fits its documented room and its "#" form reads back to the measure.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/measure_text.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = data[0] % 4;
  size_t at = 1;
  std::vector<corda::MeasureRegion> regions;
  for (size_t i = 0; i < count; ++i) {
    hostapi::RegionRecord record;
    const size_t n = at < size ? std::min(size - at, size_t{hostapi::RegionRecord::kSize}) : 0;
    if (n) std::memcpy(record.data(), data + at, n);
    at += n;
    regions.push_back(corda::measureRegionOf(record));
  }
  std::string typed(reinterpret_cast<const char*>(data + at), size - at);
  typed = typed.c_str();
  std::unique_ptr<char[]> text(new char[typed.size() + 1]);
  std::memcpy(text.get(), typed.c_str(), typed.size() + 1);

  for (const corda::MeasureRegion& region : regions) {
    if (corda::readInRegionStyle(text.get(), region) == 0) continue;
    const size_t prefix = std::strlen(region.prefix), suffix = std::strlen(region.suffix);
    require(typed.size() <= corda::kStyledTextMax);
    require(typed.size() > prefix + suffix);  // at least one symbol
    require(typed.compare(0, prefix, region.prefix) == 0);
    require(typed.compare(typed.size() - suffix, suffix, region.suffix) == 0);
  }
  const int32_t measure = corda::measureOfText(text.get(), regions);
  if (typed.size() >= 2 && typed[0] == '#' && typed[1] >= '1' && typed[1] <= '9' && typed.size() <= 5 &&
      typed.find_first_not_of("0123456789", 1) == std::string::npos)
    require(measure == std::atoi(typed.c_str() + 1));

  for (int32_t m : {1, 2, 17, 99, 32767, measure}) {
    std::unique_ptr<char[]> shown(new char[corda::kMeasureTextMax + 1]);
    corda::measureText(m, regions, shown.get());
    require(std::strlen(shown.get()) <= corda::kMeasureTextMax);
    if (shown[0] == '#') require(corda::measureOfText(shown.get(), regions) == m);
  }
  return 0;
}
