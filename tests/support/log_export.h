// The log a test plug-in keeps for the scripts' "sequence <module> <export>"
// tables (docs/automation.md): entries in the order they happened, taken by
// an export of the form int32 __stdcall (char* buffer, int32 size).  Portable.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zelto_test {

// Writes the entries one a line into the buffer and clears them; returns the
// text's length.  A missing or too small buffer gets nothing and the log is
// kept, so a caller can ask for the length first.
inline int32_t takeLog(std::vector<std::string>& entries, char* buffer, int32_t size) {
  std::string text;
  for (const std::string& e : entries) text += (text.empty() ? "" : "\n") + e;
  const int32_t length = static_cast<int32_t>(text.size());
  if (!buffer || length >= size) return length;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  entries.clear();
  return length;
}

}  // namespace zelto_test
