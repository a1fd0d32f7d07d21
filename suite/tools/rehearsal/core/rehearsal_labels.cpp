// Figure labels: the eight numbering styles from index to label and back,
// with bounded parsing (a value beyond the int32 range is no label).  Portable.
#include "rehearsal_labels.h"

#include <limits>

namespace suite::rehearsal {
namespace {

constexpr int64_t kMaxIndex = std::numeric_limits<int32_t>::max();

int AlphabetSize(bool excludeJ) { return excludeJ ? 25 : 26; }

// Letter number d (0-based) of the alphabet; with J excluded d >= 9 moves one on.
char Letter(int64_t d, bool upper, bool excludeJ) {
  if (excludeJ && d >= 9) ++d;
  return static_cast<char>((upper ? 'A' : 'a') + d);
}

// The 1-based value of a letter of the case, -1 for anything else (and for J
// while J is excluded).
int LetterValue(char c, bool upper, bool excludeJ) {
  const char first = upper ? 'A' : 'a';
  if (c < first || c > first + 25) return -1;
  int v = c - first;
  if (excludeJ) {
    if (v == 9) return -1;
    if (v > 9) --v;
  }
  return v + 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of text[begin, end), which holds digits only; -1 beyond int32.
int64_t Decimal(const std::string& text, std::size_t begin, std::size_t end) {
  int64_t v = 0;
  for (std::size_t i = begin; i < end; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > kMaxIndex + 1) return -1;
  }
  return v;
}

// A bijective numeral: digit values 1..base prepended from the lowest.
std::string Bijective(int64_t n, int base, bool excludeJ, bool mixedCase, bool upper) {
  std::string label;
  int64_t q = 0;
  do {
    const int64_t d = n % base;
    if (mixedCase)
      label.insert(label.begin(), d < base / 2 ? Letter(d, true, excludeJ) : Letter(d - base / 2, false, excludeJ));
    else
      label.insert(label.begin(), Letter(d, upper, excludeJ));
    q = n / base;
    n = q - 1;
  } while (q != 0);
  return label;
}

int32_t Checked(int64_t index) { return index < 0 || index > kMaxIndex ? -1 : static_cast<int32_t>(index); }

// Styles 0..2: letters only (one case, or in style 0 either case but not both).
int32_t LettersIndex(const std::string& text, int style, bool excludeJ) {
  const int b = AlphabetSize(excludeJ);
  bool anyUpper = false, anyLower = false;
  int64_t f = 0;
  for (char c : text) {
    int value = -1;
    if (style != 2 && (value = LetterValue(c, true, excludeJ)) > 0) {
      anyUpper = true;
    } else if (style != 1 && (value = LetterValue(c, false, excludeJ)) > 0) {
      anyLower = true;
      if (style == 0) value += b;
    } else {
      return -1;
    }
    f = f * (style == 0 ? 2 * b : b) + value;
    if (f > kMaxIndex + 1) return -1;
  }
  if (anyUpper && anyLower) return -1;
  return Checked(f - 1);
}

}  // namespace

bool FigureLabel(int32_t index, int numberingStyle, bool excludeJ, std::string* label) {
  const int b = AlphabetSize(excludeJ);
  const int64_t n = index;
  *label = "?";
  if (index < 0) return false;
  switch (numberingStyle) {
    case 0: *label = Bijective(n, 2 * b, excludeJ, true, true); return true;
    case 1: *label = Bijective(n, b, excludeJ, false, true); return true;
    case 2: *label = Bijective(n, b, excludeJ, false, false); return true;
    case 3: *label = std::to_string(n + 1); return true;
    case 4:
    case 5: *label = std::to_string(n / b + 1) + Letter(n % b, numberingStyle == 4, excludeJ); return true;
    case 6:
    case 7: *label = Letter(n % b, numberingStyle == 6, excludeJ) + std::to_string(n / b + 1); return true;
    default: return false;
  }
}

std::string FigureLabel(int32_t index, int numberingStyle, bool excludeJ) {
  std::string label;
  FigureLabel(index, numberingStyle, excludeJ, &label);
  return label;
}

int32_t FigureIndex(const std::string& label, int numberingStyle, bool excludeJ) {
  if (label.empty()) return -1;
  const int b = AlphabetSize(excludeJ);
  const std::size_t size = label.size();
  switch (numberingStyle) {
    case 0:
    case 1:
    case 2: return LettersIndex(label, numberingStyle, excludeJ);
    case 3: {
      for (char c : label)
        if (!IsDigit(c)) return -1;
      const int64_t v = Decimal(label, 0, size);
      return v < 0 ? -1 : Checked(v - 1);
    }
    case 4:
    case 5: {  // digits, then one letter
      if (size < 2) return -1;
      for (std::size_t i = 0; i + 1 < size; ++i)
        if (!IsDigit(label[i])) return -1;
      const int64_t v = Decimal(label, 0, size - 1);
      const int a = LetterValue(label[size - 1], numberingStyle == 4, excludeJ);
      if (v <= 0 || a < 0) return -1;
      return Checked(a + b * (v - 1) - 1);
    }
    case 6:
    case 7: {  // one letter, then digits
      if (size < 2) return -1;
      for (std::size_t i = 1; i < size; ++i)
        if (!IsDigit(label[i])) return -1;
      const int a = LetterValue(label[0], numberingStyle == 6, excludeJ);
      const int64_t v = Decimal(label, 1, size);
      if (v <= 0 || a < 0) return -1;
      return Checked(a + b * (v - 1) - 1);
    }
    default: return -1;
  }
}

const char* NumberingStyleCaption(int numberingStyle) {
  static const char* const kCaptions[kNumberingStyleCount] = {
      "A-Z, a-z, AA-ZZ, aa-zz, ... (upper/lower case)",
      "A-Z, AA-ZZ, AAA-ZZZ, ... (upper case)",
      "a-z, aa-zz, aaa-zzz, ... (lower case)",
      "1... (numbers)",
      "1A-1Z, 2A-2Z, 3A-3Z, ...",
      "1a-1z, 2a-2z, 3a-3z, ...",
      "A1-Z1, A2-Z2, A3-Z3, ...",
      "a1-z1, a2-z2, a3-z3, ...",
  };
  return numberingStyle >= 0 && numberingStyle < kNumberingStyleCount ? kCaptions[numberingStyle] : "";
}

bool UsesLetters(int numberingStyle) {
  return numberingStyle >= 0 && numberingStyle < kNumberingStyleCount && numberingStyle != kNumbersStyle;
}

}  // namespace suite::rehearsal
