// Tr and TrMenu over pFTX_TranslateFromTable.  Win32.
#include "vxtools_translate.h"

#include <windows.h>

#include "core/text_tables.h"
#include "corda_binding.h"

namespace suite {

std::string Tr(const char* english) {
  if (!english || !*english) return {};
  const std::vector<corda::TranslationEntry> entries = TranslationEntriesFor(english);
  int16_t code = 0;
  const char* text = cordalink::pFTX_TranslateFromTableForUser(entries.data(), static_cast<int16_t>(entries.size()),
                                                               english, &code, nullptr);
  // A null or empty translation falls back to the English text, so a non-empty argument never
  // gives a blank caption.
  return text && *text ? std::string(text) : std::string(english);
}

std::string TrMenu(const char* english) {
  std::string base;
  // The dots come off before the lookup, so "Print..." is looked up as "Print"; a null argument
  // counts as empty text.
  const bool dots = SplitEllipsis(english ? english : "", &base);
  std::string text = Tr(base);
  if (dots) text += "...";
  return text;
}

}  // namespace suite
