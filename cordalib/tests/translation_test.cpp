/*
 * Runs lookups by number, by word, by running text and in a caller's table, and compares the
 * returned codes and texts with literal expectations. Texts are code page 1252 bytes, hence
 * escapes such as \xE9. A TranslationContext carries the user's language and the width measure
 * into each call, so no setting passes from one test to the next. The expected words come from the
 * library's built-in word table, so editing a row there can break cases here.
 */
#include "core/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace corda;

// An argument, not a language: calls given it compare candidates by width and return the widest.
constexpr int kWidest = kWidestLanguageArgument;

// The width callback keeps its default, under which the widest-language tests expect widths
// counted in characters.
TranslationContext plain(int userLanguage = kEnglishAmerican) {
  TranslationContext context;
  context.userLanguage = userLanguage;
  return context;
}

TEST(WordTable, RowsAndLanguageNames) {
  // The literal is split after \xE7 because a hex escape swallows all hex digits that follow, and
  // the "a" of "ais" is one.
  EXPECT_EQ(wordText(0, kFrancais), "Fran\xE7" "ais");
  EXPECT_EQ(wordText(0, kNorsk), "Norsk");
  int separators = 0;
  for (int row = 0; row < kWordRowCount; ++row) {
    // Number -1 marks a separator row, which must be empty in all languages.
    if (wordRow(row).number != -1) continue;
    ++separators;
    for (int l = 0; l < kLanguageCount; ++l) EXPECT_EQ(wordText(row, l), "") << row;
  }
  EXPECT_EQ(separators, 9);
  // Durations 101..109 each have three occurrences.
  for (int number = 101; number <= 109; ++number) {
    // Occurrences count from zero, so 2 is the third row of a number and 3 is the first one
    // missing.
    EXPECT_GE(rowOfNumber(number, 2), 0) << number;
    EXPECT_EQ(rowOfNumber(number, 3), -1) << number;
  }
}

TEST(TranslateId, Lookups) {
  // The number is a word number, or a row index when numberIsRow is set: 303 and row 34 both reach
  // "measures". Count 1 asks for the singular, 0 for the combined form, kCompactCount for the
  // shortened combined form, and 2 or more for the plural. The flag also changes the error for -1:
  // as a row it is out of the table (kNotFound), as a number it finds a separator
  // (kNoTranslation).
  struct Case {
    int number, count, language, occurrence;
    bool numberIsRow;
    int16_t code;
    const char* text;
  } cases[] = {
      {303, 2, kEnglishAmerican, 0, false, 0, "measures"},
      {303, 1, kEnglishAmerican, 0, false, 0, "measure"},
      {303, 0, kEnglishAmerican, 0, false, 0, "measure(s)"},
      {303, 2, kEnglishInternational, 0, false, 0, "bars"},
      {303, 2, kDeutsch, 0, false, 0, "Takte"},
      {303, 1, kVlaams, 0, false, 0, "maat"},       // Vlaams falls back to Nederlands
      {315, 2, kVlaams, 0, false, 0, "alteraties"},
      {315, 2, kEnglishInternational, 0, false, 0, "accidentals"},  // then English [American]
      {1, 1, kDeutsch, 0, false, 0, "OK"},
      {304, kCompactCount, kEnglishAmerican, 0, false, 0, "staff/ves"},
      {304, 0, kEnglishAmerican, 0, false, 0, "staff/staves"},
      {304, 5, kEnglishAmerican, 0, false, 0, "staves"},
      {204, 1, kEnglishAmerican, 0, false, 0, "cm"},
      {204, 7, kEnglishAmerican, 0, false, 0, "cm"},
      {250, 1, kEnglishAmerican, 0, false, 0, "upper staff"},
      {102, 1, kEnglishAmerican, 0, false, 0, "whole"},      // empty: the next row of the number
      {102, 1, kEnglishInternational, 0, false, 0, "sembrv."},
      {102, 1, kEnglishInternational, 2, false, 0, "semibreve"},  // empty: the row before
      {104, 1, kDeutsch, 0, false, 0, "Viertel"},
      {104, 2, kEnglishAmerican, 2, false, 0, "quarter notes"},
      {34, 2, kEnglishAmerican, 99, true, 0, "measures"},  // a row; the occurrence does not matter
      {0, 1, kDansk, 0, true, 0, "Dansk"},
      {108, 1, kEnglishAmerican, 0, true, kNotFound, ""},
      {-1, 1, kEnglishAmerican, 0, true, kNotFound, ""},
      {999, 1, kEnglishAmerican, 0, false, kNotFound, ""},
      {104, 1, kEnglishAmerican, 3, false, kNotFound, ""},
      {104, 1, kEnglishAmerican, -1, false, kNotFound, ""},
      {-1, 1, kEnglishAmerican, 0, false, kNoTranslation, ""},  // a separator row
      {303, 1, 13, 0, false, kUnsupported, ""},
      {303, 1, 9999, 0, false, kUnsupported, ""},
  };
  const TranslationContext context = plain();
  for (const Case& c : cases) {
    const TextResult r = translateId(c.number, c.count, c.language, c.occurrence, c.numberIsRow, context);
    EXPECT_EQ(r.code, c.code) << c.number << " in " << c.language;
    // Failures must return an empty text too, not a leftover or a fallback word.
    EXPECT_EQ(r.text, c.text) << c.number << " in " << c.language;
  }
}

// Both calls are the same but for the context, so the differing texts show that the argument is
// resolved through userLanguage.
TEST(TranslateId, UserLanguage) {
  EXPECT_EQ(translateId(303, 2, kUserLanguageArgument, 0, false, plain(kDeutsch)).text, "Takte");
  EXPECT_EQ(translateId(303, 2, kUserLanguageArgument, 0, false, plain(kEnglishAmerican)).text, "measures");
}

// Widths of a fake device: every language's text is as wide as the number
// the test gives for its first character.
int widthByFirstLetter(void* context, const char* text, size_t length) {
  const auto* widths = static_cast<const std::string*>(context);
  // This test comes first because text[0] may not be read when the length is zero; width 0 also
  // marks a text that cannot win.
  if (length == 0) return 0;
  // With the string "bmT", "bars" measures 0 + 2 = 2, "measures" 3 and "Takte" 4. A first letter
  // not in the string measures 1, below all listed ones.
  const size_t at = widths->find(text[0]);
  return at == std::string::npos ? 1 : static_cast<int>(at) + 2;
}

// Width is judged on the stored text with both its forms, and the count picks the form afterwards.
// That is why count 1 returns the short "compás" although 18 characters won.
TEST(TranslateId, WidestLanguageOfTheRow) {
  // In characters: "compás / compases " (Español, 18) is the widest stored text of row 34.
  EXPECT_EQ(translateId(303, 1, kWidest, 0, false, plain()).text, "comp\xE1s");
  // Measured by the caller: the text whose first letter ranks last in "mbT" wins.
  std::string ranks = "bmT";
  TranslationContext measured;
  measured.width = {widthByFirstLetter, &ranks};
  EXPECT_EQ(translateId(303, 2, kWidest, 0, false, measured).text, "Takte");
  // No language has a width: English [American].
  measured.width = {[](void*, const char*, size_t) { return 0; }, nullptr};
  EXPECT_EQ(translateId(303, 2, kWidest, 0, false, measured).text, "measures");
}

TEST(TranslateWord, Lookups) {
  // The source is the language the word is in, and language is the target. kAnyCount keeps the
  // form that matched, so "measures" gives "bars" and "measure" gives "bar", while a real count
  // overrides it. A capital first letter carries over ("Quarter" gives "Noire"), but a small one
  // does not lower a German noun. Unknown words come back unchanged with kNoTranslation;
  // unsupported languages give an empty text.
  struct Case {
    const char* word;
    int count, language, source;
    int16_t code;
    const char* text;
  } cases[] = {
      {"Measure", 2, kDeutsch, kEnglishAmerican, 0, "Takte"},  // found as singular, translated with count 2
      {"measure", 5, kDeutsch, kEnglishAmerican, 0, "Takte"},
      {"measures", kAnyCount, kEnglishInternational, kEnglishAmerican, 0, "bars"},
      {"measure", kAnyCount, kEnglishInternational, kEnglishAmerican, 0, "bar"},
      {"measure(s)", kAnyCount, kItaliano, kEnglishAmerican, 0, "battuta/battute"},
      {"bar", 1, kEnglishAmerican, kEnglishInternational, 0, "measure"},
      {"Takte", kAnyCount, kEnglishAmerican, kDeutsch, 0, "Measures"},
      {"viertel", 1, kFrancais, kDeutsch, 0, "noire"},
      {"Quarter", 1, kFrancais, kEnglishAmerican, 0, "Noire"},
      {"maten", kAnyCount, kEnglishAmerican, kVlaams, 0, "measures"},
      {"ALT\xC9RATIONS", kAnyCount, kEnglishAmerican, kFrancais, 0, "Accidentals"},
      {"\xE9tude", 1, kDeutsch, kEnglishAmerican, kNoTranslation, "\xE9tude"},
      {"Unknown", 1, kDeutsch, kEnglishAmerican, kNoTranslation, "Unknown"},
      {"", 1, kDeutsch, kEnglishAmerican, kNoTranslation, ""},
      {"measure", 1, 14, kEnglishAmerican, kUnsupported, ""},
      {"measure", 1, kDeutsch, -3, kUnsupported, ""},
  };
  const TranslationContext context = plain();
  for (const Case& c : cases) {
    const TextResult r = translateWord(c.word, c.count, c.language, c.source, context);
    EXPECT_EQ(r.code, c.code) << c.word;
    EXPECT_EQ(r.text, c.text) << c.word;
  }
  EXPECT_EQ(translateWord(nullptr, 1, 0, 0, context).code, kNullPointer);
}

TEST(TranslateString, Texts) {
  // Words without a translation and the characters between words are copied through. With
  // englishOnly set, only a change between the two English variants takes place, so a German
  // target leaves "measure" alone.
  struct Case {
    const char* text;
    int language;
    bool englishOnly;
    const char* result;
  } cases[] = {
      {"3 measures and 2 staves", kEnglishInternational, false, "3 bars and 2 staves"},
      {"Measures: 3", kDeutsch, false, "Takte: 3"},
      {"the pickup measure", kEnglishInternational, false, "the anacrusis bar"},
      {"a half note", kEnglishInternational, false, "a minim"},  // the pair is one word
      {"a half  note", kEnglishInternational, false, "a minim  note"},  // two blanks: no pair
      {"8th", kEnglishInternational, false, "qv."},  // digits and letters make one word
      {"measure", kEnglishAmerican, true, "measure"},  // English only: unchanged
      {"measure", kDeutsch, true, "measure"},
      {"measure", kEnglishInternational, true, "bar"},
      {"mesure\xE9measure", kEnglishInternational, false, "mesure\xE9" "bar"},  // 0xE9 separates words
      {"", kDeutsch, false, ""},
  };
  const TranslationContext context = plain();
  for (const Case& c : cases) {
    const TextResult r = translateString(c.text, c.language, kEnglishAmerican, c.englishOnly, context);
    // Unlike translateWord, a text in which nothing was translated still counts as success.
    EXPECT_EQ(r.code, kOk) << c.text;
    EXPECT_EQ(r.text, c.result) << c.text;
  }
}

TEST(TranslateString, LimitsAndErrors) {
  const TranslationContext context = plain();
  // A run of 51 letters must come back whole, neither cut nor dropped.
  const std::string longWord(51, 'm');
  EXPECT_EQ(translateString(longWord.c_str(), kDeutsch, 0, false, context).text, longWord);
  const std::string huge(5000, 'x');
  EXPECT_EQ(translateString(huge.c_str(), kDeutsch, 0, false, context).text.size(), 999u);
  std::string many;
  // The input is 300 * 8 = 2400 characters. The limit of 999 applies to the result: cutting the
  // input there first would leave 125 words, and "Takt" is shorter than "measure", so the result
  // would fall well short of 999.
  for (int i = 0; i < 300; ++i) many += "measure ";
  EXPECT_EQ(translateString(many.c_str(), kDeutsch, 0, false, context).text.size(), 999u);
  EXPECT_EQ(translateString(nullptr, kDeutsch, 0, false, context).code, kNullPointer);
  EXPECT_EQ(translateString("x", 77, 0, false, context).code, kUnsupported);
}

// Finished translations are compared here, so "compasso" (8) beats "compás" (6), which wins by its
// stored text in translateId.
TEST(TranslateString, WidestResult) {
  // In characters the widest translation of "measure" is Português "compasso".
  EXPECT_EQ(translateString("measure", kWidest, kEnglishAmerican, false, plain()).text, "compasso");
}

TEST(TranslateFromTable, Choices) {
  // English appears twice to tell the first match from the last-entry fallback, and the German
  // entry has a null text.
  const TranslationEntry table[] = {{"Hello", kEnglishAmerican}, {"Hallo", kNederlands}, {nullptr, kDeutsch},
                                    {"Hi", kEnglishAmerican}};
  // An entry without text still counts as found: German goes to the default or kNotFound, never on
  // to English, while French, which has no entry, ends at "Hi". For the widest, "Hello" and
  // "Hallo" tie at 5 and the first wins; "Bonjour" (7) beats them, "Salut" (5) does not.
  struct Case {
    int language;
    const char* defaultText;
    int16_t code;
    const char* text;
  } cases[] = {
      {kEnglishAmerican, nullptr, 0, "Hello"},  // the first entry of the language
      {kNederlands, nullptr, 0, "Hallo"},
      {kVlaams, "Default", 0, "Hallo"},  // Nederlands before the default
      {kDeutsch, "Default", 0, "Default"},  // the entry has no text
      {kDeutsch, nullptr, kNotFound, ""},
      {kFrancais, "Default", 0, "Default"},
      {kFrancais, nullptr, 0, "Hi"},  // the last English entry
      {kUserLanguageArgument, nullptr, 0, "Hallo"},
      {kWidest, nullptr, 0, "Hello"},  // the first of the greatest width
      {kWidest, "Bonjour", 0, "Bonjour"},  // strictly wider
      {kWidest, "Salut", 0, "Hello"},  // as wide: the entry
      {12345, "x", kUnsupported, ""},
  };
  const TranslationContext context = plain(kNederlands);
  for (const Case& c : cases) {
    const TextResult r = translateFromTable(table, 4, c.defaultText, c.language, context);
    EXPECT_EQ(r.code, c.code) << c.language;
    EXPECT_EQ(r.text, c.text) << c.language;
  }
}

TEST(TranslateFromTable, EdgesOfTheTable) {
  const TranslationContext context = plain();
  // Null and empty texts both have no width, so neither can be the widest and the default decides.
  const TranslationEntry noTexts[] = {{nullptr, kEnglishAmerican}, {"", kDeutsch}};
  EXPECT_EQ(translateFromTable(noTexts, 2, "Default", kWidest, context).text, "Default");
  EXPECT_EQ(translateFromTable(noTexts, 2, nullptr, kWidest, context).code, kNotFound);
  // The fallback from Vlaams takes the last Nederlands entry, where a direct match takes the
  // first; the null text between them does not end the search.
  const TranslationEntry dutchOnly[] = {{"een", kNederlands}, {nullptr, kNederlands}, {"twee", kNederlands}};
  EXPECT_EQ(translateFromTable(dutchOnly, 3, nullptr, kVlaams, context).text, "twee");
  EXPECT_EQ(translateFromTable(dutchOnly, 3, nullptr, kDeutsch, context).code, kNotFound);
  EXPECT_EQ(translateFromTable(nullptr, 1, nullptr, 0, context).code, kNullPointer);
  // The language is checked before the table pointer, so a bad language wins over a null table.
  EXPECT_EQ(translateFromTable(nullptr, 1, nullptr, 99, context).code, kUnsupported);
  EXPECT_EQ(translateFromTable(dutchOnly, 0, nullptr, 0, context).code, kOutOfRange);
  // The array has only three entries, so the count must be refused before any entry is read.
  EXPECT_EQ(translateFromTable(dutchOnly, 14, nullptr, 0, context).code, kOutOfRange);
}

}  // namespace
