// The framework's error codes (TF_EXCEPTIONS) with their texts, the error
// they are thrown as, and the one guard that turns any error of a framework
// operation into the text a message box shows.  Portable.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace framework {

enum TF_EXCEPTIONS : int {
  TF_NO_DATA_TO_ASSIGN = 0,
  TF_NO_TARGET_COLLECTION = 1,
  TF_NOT_SUPPORTED = 2,
  TF_LOAD_FAILED = 3,
  TF_SAVE_FAILED = 4,
  TF_NULL_OBJECT = 5,
  TF_INDEX_OUT_OF_RANGE = 7,
  TF_NOT_LOADED = 9,
  TF_RESERVED_OPERATION = 12,
};

// The text of a code; the empty text for any other code.
const char* TF_ErrorText(int code);

struct TF_Error : std::exception {
  explicit TF_Error(int c) : code(c) {}
  const char* what() const noexcept override { return TF_ErrorText(code); }
  int code;
};

// Runs a whole framework operation; false when it failed, with the text for
// the user in *message ("Could not save a record to the document. (code 4)").
// Catches everything, so a caller inside a window procedure, hook or export
// lets nothing through.
bool TF_Guarded(const std::function<void()>& operation, std::string* message) noexcept;

}  // namespace framework
