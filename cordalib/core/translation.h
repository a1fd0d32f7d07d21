// Word lookups in the word table: by number, by word, whole texts, and the
// callers' own tables.  Portable.
//
// Every language argument is 0..12, 10000 (the user's language) or 20000
// (the widest: the language whose text is widest in the caller's measure,
// the first of the greatest width winning).  Results carry the library's
// result code (0 ok, 2 null text, 3 bad language, 4 bad count, 17 not found,
// 19 no translation) and the text, which is empty on failure unless said
// otherwise.
#pragma once

#include "result_codes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/word_forms.h"
#include "core/word_table.h"

namespace corda {

// The width of a text for the widest-language choice.  Without a function
// the width is the number of characters.
struct TextWidth {
  using Function = int (*)(void* context, const char* text, size_t length);
  Function function = nullptr;
  void* context = nullptr;

  int operator()(std::string_view text) const {
    return function ? function(context, text.data(), text.size()) : static_cast<int>(text.size());
  }
};

struct TranslationContext {
  int userLanguage = kEnglishAmerican;  // what 10000 stands for (0..12)
  TextWidth width;
};

struct TextResult {
  int16_t code = 0;
  std::string text;
};


// Text limits of the library's result buffers (including the terminator).
constexpr size_t kTranslationBufferSize = 1000;

// 0..12 for a plain or user language, kWidestLanguageArgument for 20000,
// -1 for anything else.
int resolveLanguage(int language, const TranslationContext& context);

// The index of the first greatest width among texts (0 when all are 0 wide),
// and whether any text had a width.
struct Widest {
  int index = 0;
  bool anyWidth = false;
};
template <class TextOf>
Widest widestOf(int count, TextOf textOf, const TextWidth& width) {
  Widest best;
  int bestWidth = 0;
  for (int i = 0; i < count; ++i) {
    const int w = width(textOf(i));
    if (w > bestWidth) {
      bestWidth = w;
      best.index = i;
      best.anyWidth = true;
    }
  }
  return best;
}

// The stored text of a row in a language (0..12 or 20000), with the
// fallbacks: the nearest rows of the same number (earlier rows first, nearest
// first, then later ones), for Vlaams the same with Nederlands, then with
// English [American].  Empty when none of them has a text.
std::string_view rowText(int row, int language, const TranslationContext& context);

// The row of the occurrence-th row (from 0) holding the word number, or -1.
int rowOfNumber(int number, int occurrence);

// pFTX_TranslateID: the word number's occurrence (or, with numberIsRow, the
// row itself) in the language, in the count's form.
TextResult translateId(int number, int count, int language, int occurrence, bool numberIsRow,
                       const TranslationContext& context);

// pFTX_TranslateWord: finds the word in the source language (its form for the
// count, then for the counts 3, 2, 1, 0; count 0x7FFF tries only these and
// translates with the one that matched) and translates its row.  Unknown
// words give code 19 and the word itself.
TextResult translateWord(const char* word, int count, int language, int sourceLanguage,
                         const TranslationContext& context);

// pFTX_TranslateString: translates every word of a text (letters and digits
// of codes below 128), pairs of words separated by one blank first.  With
// englishOnly set, only a target of English [International] changes the text.
TextResult translateString(const char* text, int language, int sourceLanguage, bool englishOnly,
                           const TranslationContext& context);

// A caller's table entry: one text per language.
struct TranslationEntry {
  const char* text;  // may be null
  int16_t language;
};

// pFTX_TranslateFromTable.
TextResult translateFromTable(const TranslationEntry* entries, int count, const char* defaultText, int language,
                              const TranslationContext& context);

}  // namespace corda
