// The result codes every export of the library shares.  Portable.
#pragma once

#include <cstdint>

namespace corda {

// Result codes of every export.
enum ResultCode : int16_t {
  kOk = 0,
  kFailure = 1,
  kNullPointer = 2,
  kUnsupported = 3,
  kOutOfRange = 4,
  kRecordError = 5,
  kFileNotFound = 6,
  kPathNotFound = 7,
  kOutOfMemory = 8,
  kDdeFailure = 9,
  kNoAssociation = 10,
  kPageNotLoaded = 11,
  kNoFirstSystem = 12,
  kBadSize = 13,
  kNotOnPage = 14,
  kZeroNumber = 15,
  kMinusOneNumber = 16,
  kNotFound = 17,
  kSlotNotInFile = 18,
  kNoTranslation = 19,
  kInvalidValue = 20,
};

}  // namespace corda
