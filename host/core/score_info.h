// The score-information record behind File Info and the text inserts of
// title, composer, copyright and description: tag 0x4F204845, numbers (1, 0),
// 384 bytes of zero-terminated texts at fixed offsets.  Portable.
//
//   bytes   0..63    copyright    (at most 63 characters)
//   bytes  64..181   description  (at most 117)
//   bytes 182..245   title        (at most 63)
//   bytes 246..277   composer     (at most 31)
//   bytes 278..383   zero
#pragma once

#include <cstdint>
#include <string>

#include "record_store.h"

namespace zhost {

constexpr uint32_t kScoreInfoTag = 0x4F204845;
constexpr uint32_t kScoreInfoSize = 384;

struct ScoreInfo {
  std::string title, composer, copyright, description;
};

// Reads the texts of a record (a short or missing record gives what it holds).
ScoreInfo decodeScoreInfo(const Bytes& record);
// The record with these texts, each cut to its field.
Bytes encodeScoreInfo(const ScoreInfo& info);
// The record's numbers (1, 0).
RecordNumbers scoreInfoNumbers();

}  // namespace zhost
