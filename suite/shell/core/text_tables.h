// The suite's texts in languages besides English: each tool keeps a table of
// rows keyed by the English text (the text the code is written with), so a
// language is added by adding rows, never by touching the code that shows
// the text.  A text without a row stays English.  Portable.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/translation.h"  // corda::TranslationEntry, the library's table entry

namespace suite {

struct TextRow {
  const char* english;
  corda::TranslationEntry others[4];  // unused entries have a null text
};

// Registers a tool's table (static storage; registering twice is harmless).
void RegisterTextTable(const TextRow* rows, std::size_t count);
// The entries for the library's pFTX_TranslateFromTable: both Englishes,
// then the rows' other languages.
std::vector<corda::TranslationEntry> TranslationEntriesFor(const char* english);
// A menu caption ending in "..." is translated without its dots and gets them
// back; `base` receives the text to translate.
bool SplitEllipsis(const std::string& caption, std::string* base);

}  // namespace suite
