// Singular, plural and combined forms encoded in a word text, and the
// code page 1252 case rules the word lookups use.  Portable.
//
// A count selects the form: -1 and 1 the singular, 0 the combined form
// ("measure(s)"), 0x7FFE the compact combined form ("staff/ves"), any other
// count the plural.  A text is read by the first rule that applies:
//   "cm*"                  invariable: the text before the "*"
//   "staff / staves"       singular / plural
//   "Takt(e)", "inch(es)"  optional parts in parentheses
//   "measure", "qrt."      plain: plural adds "s" (dropping a final ".")
// Trailing blanks are removed, except from the plural of "singular / plural"
// texts, which is taken as stored.
#pragma once

#include <string>
#include <string_view>

namespace corda {

constexpr int kCompactCount = 0x7FFE;
constexpr int kAnyCount = 0x7FFF;  // word lookups only: try the counts 3, 2, 1, 0

enum class WordRule {
  kPlain,
  kInvariable,      // contains "*"
  kSingularPlural,  // contains " / " inside the text
  kOptionalParts,   // contains "x(...)"
};

// The rule a text is read by.
WordRule wordRuleOf(std::string_view text);

// The form of the text for the count.
std::string wordForm(std::string_view text, int count);

// Code page 1252 case mapping of single bytes (letters of Western European
// languages; other bytes map to themselves).
char upperCase1252(char c);
char lowerCase1252(char c);
bool equalIgnoringCase1252(std::string_view a, std::string_view b);

}  // namespace corda
