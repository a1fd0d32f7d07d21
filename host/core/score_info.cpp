// The score-information record's texts at their offsets (score_info.h).
// Portable.
#include "score_info.h"

#include <algorithm>

namespace zhost {

namespace {

struct Field {
  size_t offset, capacity;  // capacity includes the terminating zero
  std::string ScoreInfo::*text;
};

// Both decoding and encoding loop over this table, so an offset changed here moves the text in
// both directions. Each field begins where the one before it ends (64 + 118 = 182, 182 + 64 =
// 246), and the last ends at 278, inside the 384 bytes that encoding allocates.
constexpr Field kFields[] = {
    {0, 64, &ScoreInfo::copyright},
    {64, 118, &ScoreInfo::description},
    {182, 64, &ScoreInfo::title},
    {246, 32, &ScoreInfo::composer},
};

}  // namespace

ScoreInfo decodeScoreInfo(const Bytes& record) {
  ScoreInfo info;
  for (const Field& f : kFields) {
    if (record.size() <= f.offset) continue;
    // Stops one byte short of the capacity, so a 64-byte field gives at most 63 characters even
    // when its last byte is not zero.
    const size_t end = std::min(record.size(), f.offset + f.capacity - 1);
    std::string& text = info.*f.text;
    for (size_t i = f.offset; i < end && record[i] != 0; ++i) text.push_back(static_cast<char>(record[i]));
  }
  return info;
}

Bytes encodeScoreInfo(const ScoreInfo& info) {
  Bytes record(kScoreInfoSize, 0);
  for (const Field& f : kFields) {
    const std::string& text = info.*f.text;
    // The record starts zero-filled, so holding back one byte is enough to keep every text
    // terminated.
    const size_t n = std::min(text.size(), f.capacity - 1);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), record.begin() + static_cast<std::ptrdiff_t>(f.offset));
  }
  return record;
}

RecordNumbers scoreInfoNumbers() { return RecordNumbers::of(1, 0); }

}  // namespace zhost
