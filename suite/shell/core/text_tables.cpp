// The registered text tables and the entries built from them.  Portable.
#include "text_tables.h"

#include <cstring>
#include <utility>

namespace suite {
namespace {

// Collects the tools' text tables and looks up an English text in them, in order of registration.
// The list is a function-local static, so it exists even when a table registers during static
// initialization.
std::vector<std::pair<const TextRow*, std::size_t>>& Tables() {
  static std::vector<std::pair<const TextRow*, std::size_t>> tables;
  return tables;
}

}  // namespace

void RegisterTextTable(const TextRow* rows, std::size_t count) {
  // Tables are told apart by address, not content.
  for (const auto& table : Tables())
    if (table.first == rows) return;
  Tables().emplace_back(rows, count);
}

std::vector<corda::TranslationEntry> TranslationEntriesFor(const char* english) {
  std::vector<corda::TranslationEntry> entries{{english, corda::kEnglishAmerican},
                                               {english, corda::kEnglishInternational}};
  for (const auto& [rows, count] : Tables()) {
    for (std::size_t i = 0; i < count; ++i) {
      if (std::strcmp(rows[i].english, english) != 0) continue;
      for (const corda::TranslationEntry& other : rows[i].others)
        if (other.text) entries.push_back(other);
      // The first matching row wins; later rows or tables with the same English text are not
      // merged.
      return entries;
    }
  }
  return entries;
}

bool SplitEllipsis(const std::string& caption, std::string* base) {
  // "Open..." gives "Open" and true; "..." alone gives an empty base.
  const bool dots = caption.size() >= 3 && caption.compare(caption.size() - 3, 3, "...") == 0;
  *base = dots ? caption.substr(0, caption.size() - 3) : caption;
  return dots;
}

}  // namespace suite
