// The reading of a stored control snapshot (suite/tools/dialogenhancer/core/
// control_snapshot.h) on any bytes, as a registry value may hold them.  The
// text lies in a heap block of exactly its size, so any read past it is
// caught.  Every entry kept has a recorded letter, an identifier in 1..20000,
// a text inside the input (an edit's at most 499 characters) and, but for
// edits, a number that reads back from its text; the kept entries written
// again as lines read back to the same entries.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "control_snapshot.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dialogenhancer;
  std::unique_ptr<char[]> bytes(new char[size ? size : 1]);
  if (size) std::memcpy(bytes.get(), data, size);
  const std::string_view text(bytes.get(), size);
  const auto entries = ParseControlSnapshot(text);
  std::string again;
  for (const SnapshotEntry& e : entries) {
    require(std::strchr("ECRBD", e.letter) != nullptr && e.letter != 0);
    require(e.id >= 1 && e.id <= kMaxControlId);
    require(e.text.data() >= text.data() && e.text.data() + e.text.size() <= text.data() + text.size());
    require(e.text.find('\n') == std::string_view::npos);
    if (e.letter == kEditLetter) {
      require(e.text.size() <= kMaxEditText);
    } else {
      int32_t number = 0;
      require(ParseSnapshotNumber(e.text, number) && number == e.number);
    }
    again += SnapshotLine(e.letter, e.enabled, e.id, e.text);
  }
  const auto reread = ParseControlSnapshot(again);
  require(reread.size() == entries.size() || again.size() > kMaxStoredSnapshot);
  for (size_t i = 0; i < reread.size() && again.size() <= kMaxStoredSnapshot; ++i) {
    require(reread[i].letter == entries[i].letter && reread[i].enabled == entries[i].enabled);
    require(reread[i].id == entries[i].id && reread[i].text == entries[i].text);
    require(reread[i].number == entries[i].number);
  }
  return 0;
}
