/*
 * Builds the form of a word text that a count asks for, and maps the case of code page 1252 bytes.
 * wordRuleOf and wordForm both trim trailing blanks and then test for the star, the pair separator
 * and the optional parts in that order, so a change of order in one must be made in the other. The
 * case functions share one pair of tables, filled during static initialization and only read
 * afterwards.
 */
#include "core/word_forms.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace corda {

namespace {

enum class Form { kSingular, kPlural, kCombined, kCompact };

Form formOfCount(int count) {
  if (count == 1 || count == -1) return Form::kSingular;
  if (count == 0) return Form::kCombined;
  if (count == kCompactCount) return Form::kCompact;
  return Form::kPlural;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

// The " / " between singular and plural: the first one with text on both sides.
size_t pairSeparator(std::string_view text) {
  // The search moves on by one character, not three, because two separators can share a blank: in
  // " / / x" the match at 0 has no text before it, and the one at 2 is returned.
  for (size_t at = text.find(" / "); at != std::string_view::npos; at = text.find(" / ", at + 1)) {
    if (at > 0 && at + 3 < text.size()) return at;
  }
  return std::string_view::npos;
}

// Optional parts: "(" right after a non-blank character, up to its matching
// ")", with at least one character inside.  Returns [open, close] pairs.
std::vector<std::pair<size_t, size_t>> optionalParts(std::string_view text) {
  std::vector<std::pair<size_t, size_t>> parts;
  // Starts at 1 because a "(" needs a character before it. "inch(es)" gives the pair [4, 7].
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '(' || text[i - 1] == ' ') continue;
    int depth = 0;
    size_t close = std::string_view::npos;
    for (size_t j = i; j < text.size(); ++j) {
      if (text[j] == '(') ++depth;
      if (text[j] == ')' && --depth == 0) {
        close = j;
        break;
      }
    }
    // An unclosed "(" or an empty "()" is left as ordinary text, and the scan goes on with the
    // next character.
    if (close != std::string_view::npos && close > i + 1) {
      parts.emplace_back(i, close);
      // Jumping to the closing parenthesis keeps nested ones inside the outer part, so the pairs
      // never overlap and stay in ascending order, as wordForm needs.
      i = close;
    }
  }
  return parts;
}

std::string withoutFinalDot(std::string_view text) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

WordRule wordRuleOf(std::string_view text) {
  text = withoutTrailingBlanks(text);
  if (text.find('*') != std::string_view::npos) return WordRule::kInvariable;
  if (pairSeparator(text) != std::string_view::npos) return WordRule::kSingularPlural;
  if (!optionalParts(text).empty()) return WordRule::kOptionalParts;
  return WordRule::kPlain;
}

std::string wordForm(std::string_view stored, int count) {
  const std::string_view text = withoutTrailingBlanks(stored);
  if (text.empty()) return std::string();
  const Form form = formOfCount(count);

  const size_t star = text.find('*');
  // The count plays no part here, and a text starting with "*" gives an empty form.
  if (star != std::string_view::npos) return std::string(text.substr(0, star));

  const size_t separator = pairSeparator(text);
  if (separator != std::string_view::npos) {
    const std::string_view singular = text.substr(0, separator);
    const std::string_view plural = text.substr(separator + 3);
    switch (form) {
      case Form::kSingular:
        return std::string(singular);
      case Form::kPlural:
        // The offset found in the trimmed text also fits the stored one, since trimming only
        // shortens the end.
        return std::string(stored.substr(separator + 3));
      case Form::kCombined:
      case Form::kCompact: {
        size_t common = 0;
        if (form == Form::kCompact) {
          while (common < singular.size() && common < plural.size() && singular[common] == plural[common]) ++common;
          // A shared beginning is dropped from the plural only from three characters on: "staff /
          // staves" shares "sta" and gives "staff/ves", while "man / men" shares one and gives
          // "man/men".
          if (common < 3) common = 0;
        }
        std::string combined(singular);
        combined += '/';
        combined += plural.substr(common);
        return combined;
      }
    }
  }

  const auto parts = optionalParts(text);
  if (!parts.empty()) {
    if (form == Form::kCombined || form == Form::kCompact) return std::string(text);
    std::string result;
    size_t from = 0;
    // Copies the text between the parts, and the inside of a part for the plural only: "inch(es)"
    // gives "inches" for 2 and "inch" for 1. After a part at the very end, from equals the text's
    // size, which substr accepts.
    for (const auto& [open, close] : parts) {
      result.append(text.substr(from, open - from));
      if (form == Form::kPlural) result.append(text.substr(open + 1, close - open - 1));
      from = close + 1;
    }
    result.append(text.substr(from));
    return result;
  }

  switch (form) {
    case Form::kSingular:
      return std::string(text);
    case Form::kPlural:
      // "qrt." becomes "qrts" here and "qrt(s)" below; the singular keeps its dot.
      return withoutFinalDot(text) + "s";
    default:
      return withoutFinalDot(text) + "(s)";
  }
}

namespace {

struct CaseTables {
  char upper[256];
  char lower[256];

  CaseTables() {
    // Every byte first maps to itself, so the pairs set below are the only exceptions.
    for (int b = 0; b < 256; ++b) upper[b] = lower[b] = static_cast<char>(b);
    for (int b = 'a'; b <= 'z'; ++b) setPair(b - 32, b);
    // 0xDF, the sharp s, stays outside the range and keeps mapping to itself, as it has no capital
    // in this code page.
    for (int b = 0xE0; b <= 0xFE; ++b) {
      if (b != 0xF7) setPair(b - 32, b);  // not the division / multiplication signs
    }
    setPair(0x8A, 0x9A);  // S caron
    setPair(0x8C, 0x9C);  // OE
    setPair(0x8E, 0x9E);  // Z caron
    setPair(0x9F, 0xFF);  // Y diaeresis
  }
  void setPair(int upperCase, int lowerCase) {
    upper[lowerCase] = static_cast<char>(upperCase);
    lower[upperCase] = static_cast<char>(lowerCase);
  }
};

// Filled at run time before main or while the library loads, so static initializers in other
// source files must not rely on the case functions.
const CaseTables caseTables;

}  // namespace

// The cast matters where char is signed: bytes from 0x80 up would otherwise give a negative index.
char upperCase1252(char c) { return caseTables.upper[static_cast<unsigned char>(c)]; }

char lowerCase1252(char c) { return caseTables.lower[static_cast<unsigned char>(c)]; }

bool equalIgnoringCase1252(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && lowerCase1252(a[i]) != lowerCase1252(b[i])) return false;
  }
  return true;
}

}  // namespace corda
