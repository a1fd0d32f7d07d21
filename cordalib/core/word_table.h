// The built-in word table: 108 rows, each a word number and one text per
// language.  Portable.
//
// Texts are code page 1252.  A number may occupy several consecutive rows
// (occurrences 0, 1, 2 in row order); rows numbered -1 separate such groups
// and have no text.  Singular and plural forms are encoded in the texts
// themselves (word_forms.h).  An empty text means "none in this language":
// the lookup then falls back to neighbouring rows and other languages
// (translation.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace corda {

constexpr int kLanguageCount = 13;
constexpr int kWordRowCount = 108;

// Languages 0..12, named in row 0 of the table.
enum Language : int {
  kEnglishAmerican = 0,
  kEnglishInternational = 1,
  kDeutsch = 2,
  kItaliano = 3,
  kFrancais = 4,
  kEspanol = 5,
  kPortugues = 6,
  kSvenska = 7,
  kSuomi = 8,
  kNederlands = 9,
  kVlaams = 10,
  kDansk = 11,
  kNorsk = 12,
};

// Language arguments beyond 0..12.
constexpr int kUserLanguageArgument = 10000;
constexpr int kWidestLanguageArgument = 20000;

struct WordRow {
  int16_t number;
  const char* texts[kLanguageCount];  // never null; "" when the language has none
};

// Row 0..107 (callers check the range).
const WordRow& wordRow(int row);

inline std::string_view wordText(int row, int language) { return wordRow(row).texts[language]; }

}  // namespace corda
