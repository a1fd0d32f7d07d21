/*
 * Translates words, whole strings and caller-supplied tables between the languages of the word
 * table. Each entry point first turns its language arguments into a real language or the
 * widest-text request, then reports problems through the result code. translateString splits its
 * input and sends pairs and words to translateWord, which finds a row by its source text and lets
 * translateId fetch the target text. Row texts come from a table of fallbacks built on first use
 * and shared by later calls. Returned texts are copies cut to the buffer size.
 */
#include "core/translation.h"

#include <array>
#include <cstring>

namespace corda {

namespace {

constexpr size_t kMaxTextLength = kTranslationBufferSize - 1;
constexpr size_t kMaxWordLength = 50;
constexpr size_t kMaxPairLength = 80;

std::string bounded(std::string_view text, size_t limit = kMaxTextLength) {
  return std::string(text.substr(0, limit));
}

bool hasText(int row, int language) { return wordRow(row).texts[language][0] != '\0'; }

// The row's text, else that of the nearest row of the same number, earlier
// rows first.
std::string_view textWithNeighbours(int row, int language) {
  // A row's own text wins. Otherwise row 7 looks at 6 down to 0 and then from 8 on, so a distant
  // earlier row beats the one directly after it.
  if (hasText(row, language)) return wordText(row, language);
  const int16_t number = wordRow(row).number;
  for (int r = row - 1; r >= 0; --r) {
    if (wordRow(r).number == number && hasText(r, language)) return wordText(r, language);
  }
  for (int r = row + 1; r < kWordRowCount; ++r) {
    if (wordRow(r).number == number && hasText(r, language)) return wordText(r, language);
  }
  return {};
}

// Every row's text in every language after the fallbacks, worked out once:
// the lookups by word read every row's text at each call.
struct ResolvedTexts {
  // These are views, not copies, so the texts behind wordText must stay in place as long as the
  // program runs.
  std::string_view text[kWordRowCount][kLanguageCount];

  ResolvedTexts() {
    for (int row = 0; row < kWordRowCount; ++row) {
      for (int language = 0; language < kLanguageCount; ++language) {
        std::string_view found = textWithNeighbours(row, language);
        // Vlaams borrows from Nederlands before English, and each step searches the neighbouring
        // rows too. A text stays empty only when English American has none either.
        if (found.empty() && language == kVlaams) found = textWithNeighbours(row, kNederlands);
        if (found.empty()) found = textWithNeighbours(row, kEnglishAmerican);
        text[row][language] = found;
      }
    }
  }
};

const ResolvedTexts& resolved() {
  // Built on the first call; C++ makes the initialization of a local static happen once even with
  // several threads.
  static const ResolvedTexts texts;
  return texts;
}

bool isWordCharacter(char c) {
  const auto b = static_cast<unsigned char>(c);
  // The range from 'A' to 127 also takes in signs such as "[" and "_". Bytes above 127 end a word,
  // and translateString copies them unchanged.
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 127);
}

}  // namespace

int resolveLanguage(int language, const TranslationContext& context) {
  if (language >= 0 && language < kLanguageCount) return language;
  if (language == kUserLanguageArgument) {
    const int user = context.userLanguage;
    return user >= 0 && user < kLanguageCount ? user : kEnglishAmerican;
  }
  // The widest request passes through unresolved, since the widest language depends on the text.
  // Callers take a negative result as unsupported, so this constant must not be negative.
  if (language == kWidestLanguageArgument) return kWidestLanguageArgument;
  return -1;
}

std::string_view rowText(int row, int language, const TranslationContext& context) {
  if (row < 0 || row >= kWordRowCount) return {};
  if (language == kWidestLanguageArgument) {
    // The widths compared are those of the row's own texts, before any fallback; the text returned
    // comes from the resolved table.
    const Widest widest = widestOf(kLanguageCount, [row](int l) { return wordText(row, l); }, context.width);
    language = widest.anyWidth ? widest.index : kEnglishAmerican;
  }
  if (language < 0 || language >= kLanguageCount) return {};
  return resolved().text[row][language];
}

int rowOfNumber(int number, int occurrence) {
  if (occurrence < 0) return -1;
  for (int row = 0; row < kWordRowCount; ++row) {
    // The count goes down only on rows with this number, because && skips the decrement otherwise.
    // Occurrence 1 passes the first such row and returns the second.
    if (wordRow(row).number == number && occurrence-- == 0) return row;
  }
  return -1;
}

TextResult translateId(int number, int count, int language, int occurrence, bool numberIsRow,
                       const TranslationContext& context) {
  const int target = resolveLanguage(language, context);
  if (target < 0) return {kUnsupported, {}};
  // With numberIsRow the number is used as the row index and occurrence is ignored.
  const int row = numberIsRow ? (number >= 0 && number < kWordRowCount ? number : -1) : rowOfNumber(number, occurrence);
  if (row < 0) return {kNotFound, {}};
  const std::string_view text = rowText(row, target, context);
  if (text.empty()) return {kNoTranslation, {}};
  return {kOk, bounded(wordForm(text, count))};
}

TextResult translateWord(const char* word, int count, int language, int sourceLanguage,
                         const TranslationContext& context) {
  if (!word) return {kNullPointer, {}};
  const int target = resolveLanguage(language, context);
  const int source = resolveLanguage(sourceLanguage, context);
  if (target < 0 || source < 0) return {kUnsupported, {}};
  const std::string_view wanted(word);
  if (!wanted.empty()) {
    std::array<std::string_view, kWordRowCount> widestTexts;
    if (source == kWidestLanguageArgument) {
      // Finding the widest text measures every language, so it is done once per row here and not
      // again in each attempt below.
      for (int row = 0; row < kWordRowCount; ++row) widestTexts[row] = rowText(row, source, context);
    }
    const ResolvedTexts& texts = resolved();
    const auto sourceText = [&](int row) {
      return source == kWidestLanguageArgument ? widestTexts[row] : texts.text[row][source];
    };
    const char first = lowerCase1252(wanted[0]);

    const int fallbacks[] = {3, 2, 1, 0};
    const bool anyCount = count == kAnyCount;
    // The outer loop runs over word forms and the inner one over rows, so a row matching the
    // requested count beats an earlier row that matches in another form. Count 2 tries the forms
    // 2, 3, 2, 1, 0; kAnyCount starts directly with 3.
    for (int attempt = anyCount ? 1 : 0; attempt <= 4; ++attempt) {
      const int tried = attempt == 0 ? count : fallbacks[attempt - 1];
      for (int row = 0; row < kWordRowCount; ++row) {
        const std::string_view text = sourceText(row);
        // Comparing first letters spares building the word form for most rows. It relies on a form
        // starting with the same letter as the row's text.
        if (text.empty() || lowerCase1252(text[0]) != first) continue;
        if (!equalIgnoringCase1252(wordForm(text, tried), wanted)) continue;
        // With kAnyCount the form that matched is also used for the translation, so a plural stays
        // a plural; otherwise the caller's count decides. The first matching row settles the
        // result, even when it has no translation.
        TextResult result = translateId(row, anyCount ? tried : count, target, 0, true, context);
        if (!result.text.empty() && wanted[0] >= 'A' && wanted[0] <= 'Z') result.text[0] = upperCase1252(result.text[0]);
        return result;
      }
    }
  }
  // The word itself goes back with the code, which lets translateString use the text without
  // checking whether a row matched.
  return {kNoTranslation, bounded(wanted)};
}

TextResult translateString(const char* text, int language, int sourceLanguage, bool englishOnly,
                           const TranslationContext& context) {
  if (!text) return {kNullPointer, {}};
  const int target = resolveLanguage(language, context);
  const int source = resolveLanguage(sourceLanguage, context);
  if (target < 0 || source < 0) return {kUnsupported, {}};

  if (target == kWidestLanguageArgument) {
    std::array<TextResult, kLanguageCount> results;
    // The whole string is translated into each language before measuring, since widths of single
    // words would not tell which full text is widest. The recursion ends there because l is a
    // plain language.
    for (int l = 0; l < kLanguageCount; ++l) results[l] = translateString(text, l, source, englishOnly, context);
    const Widest widest =
        widestOf(kLanguageCount, [&results](int l) { return std::string_view(results[l].text); }, context.width);
    return results[widest.index];
  }

  const std::string_view input(text);
  // For a widest request this test runs once per language, so the other languages compete with the
  // unchanged input.
  if (englishOnly && target != kEnglishInternational) return {kOk, bounded(input)};

  std::string out;
  size_t i = 0;
  // The last piece may run past the limit; the final bounded call cuts it.
  while (i < input.size() && out.size() < kMaxTextLength) {
    if (!isWordCharacter(input[i])) {
      out += input[i++];
      continue;
    }
    size_t end = i;
    while (end < input.size() && isWordCharacter(input[end])) ++end;
    const std::string_view word = input.substr(i, end - i);
    if (word.size() > kMaxWordLength) {
      out += word;
      i = end;
      continue;
    }
    // The word and the next one, when one blank separates them.
    if (end + 1 < input.size() && input[end] == ' ' && isWordCharacter(input[end + 1])) {
      size_t pairEnd = end + 1;
      while (pairEnd < input.size() && isWordCharacter(input[pairEnd])) ++pairEnd;
      if (pairEnd - i <= kMaxPairLength) {
        const std::string pair(input.substr(i, pairEnd - i));
        TextResult translated = translateWord(pair.c_str(), kAnyCount, target, source, context);
        // The pair counts only if it is found as a whole. In "a b c", when "a b" is unknown, "a"
        // is translated alone and "b c" is tried next.
        if (translated.code == kOk) {
          out += translated.text;
          i = pairEnd;
          continue;
        }
      }
    }
    // The view has no terminator at the word's end, so translateWord needs a string of its own.
    out += translateWord(std::string(word).c_str(), kAnyCount, target, source, context).text;
    i = end;
  }
  return {kOk, bounded(out)};
}

TextResult translateFromTable(const TranslationEntry* entries, int count, const char* defaultText, int language,
                              const TranslationContext& context) {
  const int target = resolveLanguage(language, context);
  if (target < 0) return {kUnsupported, {}};
  if (!entries) return {kNullPointer, {}};
  if (count < 1 || count > kLanguageCount) return {kOutOfRange, {}};

  if (target == kWidestLanguageArgument) {
    const Widest widest = widestOf(
        count, [entries](int i) { return entries[i].text ? std::string_view(entries[i].text) : std::string_view(); },
        context.width);
    if (!widest.anyWidth) {
      if (defaultText) return {kOk, bounded(defaultText)};
      return {kNotFound, {}};
    }
    const char* chosen = entries[widest.index].text;
    // The default replaces the widest entry only when it is strictly wider, so on a tie the entry
    // stays.
    if (defaultText && context.width(defaultText) > context.width(chosen)) chosen = defaultText;
    return {kOk, bounded(chosen)};
  }

  for (int i = 0; i < count; ++i) {
    // The first entry of the target language decides. If its text is null the default is used, and
    // later entries of that language are not read.
    if (entries[i].language != target) continue;
    if (entries[i].text) return {kOk, bounded(entries[i].text)};
    if (defaultText) return {kOk, bounded(defaultText)};
    return {kNotFound, {}};
  }
  // Searches from the end, so among several entries of a substitute language the last one with a
  // text wins.
  const auto lastWithText = [&](int wanted) -> const char* {
    for (int i = count - 1; i >= 0; --i) {
      if (entries[i].language == wanted && entries[i].text) return entries[i].text;
    }
    return nullptr;
  };
  // A Dutch entry comes before the caller's default for Vlaams, whereas English American is used
  // only when there is no default.
  if (target == kVlaams) {
    if (const char* dutch = lastWithText(kNederlands)) return {kOk, bounded(dutch)};
  }
  if (defaultText) return {kOk, bounded(defaultText)};
  if (const char* english = lastWithText(kEnglishAmerican)) return {kOk, bounded(english)};
  return {kNotFound, {}};
}

}  // namespace corda
