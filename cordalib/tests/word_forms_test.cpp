#include "core/word_forms.h"

#include <gtest/gtest.h>

namespace {

using corda::WordRule;

constexpr int kCompact = corda::kCompactCount;

TEST(WordForms, ByRuleAndCount) {
  struct Case {
    const char* text;
    int count;
    const char* form;
  } cases[] = {
      // Plain words: plural adds "s", combined adds "(s)", a final "." goes.
      {"measure", 1, "measure"},
      {"measure", -1, "measure"},
      {"measure", 2, "measures"},
      {"measure", 0x7FFF, "measures"},
      {"measure", -2, "measures"},
      {"measure", 0, "measure(s)"},
      {"measure", kCompact, "measure(s)"},
      {"qrt.", 1, "qrt."},
      {"qrt.", 3, "qrts"},
      {"qrt.", 0, "qrt(s)"},
      {"upper staff ", 1, "upper staff"},
      {"upper staff ", 2, "upper staffs"},
      {"mesure ", 0, "mesure(s)"},
      // Invariable words.
      {"cm*", 1, "cm"},
      {"cm*", 2, "cm"},
      {"cm*", 0, "cm"},
      {"cm*", kCompact, "cm"},
      {"a*b / c", 2, "a"},
      // Singular / plural; only the plural keeps the stored trailing blank.
      {"staff / staves", 1, "staff"},
      {"staff / staves", 5, "staves"},
      {"staff / staves", 0, "staff/staves"},
      {"staff / staves", kCompact, "staff/ves"},
      {"battuta / battute", kCompact, "battuta/e"},
      {"maat / maten", kCompact, "maat/maten"},  // fewer than three equal characters
      {"comp\xE1s / compases ", 2, "compases "},
      {"comp\xE1s / compases ", 1, "comp\xE1s"},
      {"comp\xE1s / compases ", 0, "comp\xE1s/compases"},
      {"comp\xE1s / compases ", kCompact, "comp\xE1s/ases"},
      {"l\xF8st fortegn / l\xF8se fortegn", kCompact, "l\xF8st fortegn/e fortegn"},
      {"a / ", 2, "a /s"},  // the separator at an end is no separator
      // Optional parts in parentheses, every group of the text.
      {"Takt(e)", 1, "Takt"},
      {"Takt(e)", 2, "Takte"},
      {"Takt(e)", 0, "Takt(e)"},
      {"Takt(e)", kCompact, "Takt(e)"},
      {"key signature(s)", 2, "key signatures"},
      {"point\xE9" "e(s) ", 1, "point\xE9" "e"},
      {"a(b)c(d)", 1, "ac"},
      {"a(b)c(d)", 2, "abcd"},
      {"a(b)c (d)", 2, "abc (d)"},  // the group after a blank stays as it is
      {"a (b)", 2, "a (b)s"},       // no group: a plain word
      {"a()", 2, "a()s"},
      {"a(b", 1, "a(b"},
      {"", 2, ""},
      {"   ", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corda::wordForm(c.text, c.count), c.form) << '"' << c.text << "\" count " << c.count;
  }
}

TEST(WordForms, RuleOfText) {
  struct Case {
    const char* text;
    WordRule rule;
  } cases[] = {
      {"dotted", WordRule::kPlain},          {"punktierte", WordRule::kPlain},
      {"Vorzeichen*", WordRule::kInvariable}, {"col punto / col punto", WordRule::kSingularPlural},
      {"punkterad(e)", WordRule::kOptionalParts}, {"point\xE9" "e(s) ", WordRule::kOptionalParts},
      {"a (b)", WordRule::kPlain},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::wordRuleOf(c.text), c.rule) << c.text;
}

TEST(WordForms, CaseOfCodePage1252) {
  EXPECT_TRUE(corda::equalIgnoringCase1252("ALT\xC9RATIONS", "alt\xE9rations"));
  EXPECT_TRUE(corda::equalIgnoringCase1252("\x8A\x8C\x9F", "\x9A\x9C\xFF"));
  EXPECT_FALSE(corda::equalIgnoringCase1252("\xD7", "\xF7"));  // multiplication and division signs
  EXPECT_FALSE(corda::equalIgnoringCase1252("measure", "measures"));
  EXPECT_EQ(corda::upperCase1252('\xDF'), '\xDF');  // sharp s has no capital here
  EXPECT_EQ(corda::upperCase1252('\xE9'), '\xC9');
}

}  // namespace
