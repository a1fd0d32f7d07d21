// Texts of the framework's error codes and the guard around whole operations.
// Portable.
#include "framework_errors.h"

#include <new>

#include "block_stream.h"

namespace framework {

// The numbering has gaps (6, 8, 10 and 11), and an unlisted code gives the empty text, not null,
// so callers can build a std::string from it directly. The texts are literals, so the pointer
// outlives the exception it came from.
const char* TF_ErrorText(int code) {
  switch (code) {
    case TF_NO_DATA_TO_ASSIGN: return "Copying an object that holds no data";
    case TF_NO_TARGET_COLLECTION: return "A definition was copied without the collection its parts go to";
    case TF_NOT_SUPPORTED: return "Operation not supported";
    case TF_LOAD_FAILED: return "Could not load a record from the document";
    case TF_SAVE_FAILED: return "Could not save a record to the document";
    case TF_NULL_OBJECT: return "A required object is missing";
    case TF_INDEX_OUT_OF_RANGE: return "Item index out of range";
    case TF_NOT_LOADED: return "Record data used before it was loaded";
    case TF_RESERVED_OPERATION: return "Reserved operation called";
    default: return "";
  }
}

// The inner try turns an error into text, and the outer one catches a failure while that text is
// built, which would otherwise end the program because the function is noexcept. On success the
// message is left untouched; on failure it is written through, so the pointer must not be null.
bool TF_Guarded(const std::function<void()>& operation, std::string* message) noexcept {
  try {
    try {
      operation();
      return true;
    } catch (const TF_Error& e) {
      *message = std::string(TF_ErrorText(e.code)) + ". (code " + std::to_string(e.code) + ")";
    } catch (const TF_StreamError& e) {
      *message = std::string(TFS_ErrorText(e.code)) + ". (stream code " + std::to_string(e.code) + ")";
    } catch (const std::bad_alloc&) {
      *message = "Not enough memory.";
    } catch (...) {
      *message = "Unexpected error.";
    }
  } catch (...) {
    // Building the text itself failed (no memory left).
  }
  return false;
}

}  // namespace framework
