// Figure labels: the numbering styles' known labels, invalid and overflowing
// texts, and the round trip index -> label -> index.
#include <gtest/gtest.h>

#include <cctype>

#include "rehearsal_labels.h"

namespace suite::rehearsal {
namespace {

TEST(RehearsalLabels, KnownLabelsBothWays) {
  struct Case {
    int style;
    bool excludeJ;
    int32_t index;
    const char* label;
  };
  // In style 0 each place takes 52 letters, capitals first, so "aa" is 52 + 26 * 52 + 26 = 1430.
  // Leaving out J makes the alphabet 25 letters long, which moves every later label down by one:
  // in style 1 "Z" becomes 24 and "AA" 25. Styles 4 to 7 pair one letter with a number counted
  // from 1, so index 26 in style 4 is 26 / 26 + 1 = 2 and letter 26 % 26 = A, "2A".
  const Case cases[] = {
      {0, false, 0, "A"},    {0, false, 25, "Z"},     {0, false, 26, "a"},   {0, false, 51, "z"},
      {0, false, 52, "AA"},  {0, false, 77, "AZ"},    {0, false, 104, "BA"}, {0, false, 1430, "aa"},
      {1, false, 0, "A"},    {1, false, 25, "Z"},     {1, false, 26, "AA"},  {1, false, 51, "AZ"},
      {1, false, 52, "BA"},  {1, true, 8, "I"},       {1, true, 9, "K"},     {1, true, 24, "Z"},
      {1, true, 25, "AA"},   {2, false, 27, "ab"},    {2, true, 9, "k"},     {3, false, 0, "1"},
      {3, false, 9999, "10000"}, {4, false, 0, "1A"}, {4, false, 25, "1Z"},  {4, false, 26, "2A"},
      {4, true, 25, "2A"},   {5, false, 27, "2b"},    {6, false, 0, "A1"},   {6, false, 25, "Z1"},
      {6, false, 26, "A2"},  {6, false, 10, "K1"},    {6, false, 9, "J1"},   {6, true, 9, "K1"},
      {7, true, 24, "z1"},   {3, false, 2147483646, "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " J excluded " << c.excludeJ << " " << c.label);
    EXPECT_EQ(FigureLabel(c.index, c.style, c.excludeJ), c.label);
    EXPECT_EQ(FigureIndex(c.label, c.style, c.excludeJ), c.index);
  }
}

TEST(RehearsalLabels, TextsThatAreNoLabel) {
  struct Case {
    int style;
    bool excludeJ;
    const char* text;
  };
  // Case, order and the J flag all count: a label must be exactly what its own style would write.
  // Numbers start at 1, so "0", "0A" and "A0" fail, and the combined styles take a single letter,
  // so "1AB" and "AB1" fail too.
  const Case cases[] = {
      {0, false, "Aa"},         {0, false, "zA"},        {0, true, "J"},          {0, true, "j"},
      {1, true, "J"},           {1, false, "a"},         {1, false, "A1"},        {2, false, "A"},
      {3, false, "0"},          {3, false, ""},          {3, false, "1a"},        {3, false, "-1"},
      {3, false, " 1"},         {4, false, "1"},         {4, false, "A"},         {4, false, "0A"},
      {4, false, "1AB"},        {4, true, "1J"},         {4, false, "1a"},        {5, false, "1A"},
      {6, false, "1A"},         {6, false, "A0"},        {6, false, "AB1"},       {6, true, "J1"},
      {7, false, "A1"},         {8, false, "1"},         {-1, false, "A"},
      // Beyond the int32 range: never an overflow, never a wrapped index.
      {3, false, "2147483649"}, {3, false, "99999999999"}, {3, false, "99999999999999999999999999"},
      {1, false, "ZZZZZZZZ"},   {0, false, "zzzzzzzzzz"}, {4, false, "99999999999A"}, {6, false, "Z99999999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(FigureIndex(c.text, c.style, c.excludeJ), -1) << c.style << " " << c.text;
  // The last index of the range still has a label that parses back.
  EXPECT_EQ(FigureIndex("2147483648", 3, false), 2147483647);
}

// The bool overload still writes its output on failure, so a caller that ignores the result shows
// "?" and not a stale label.
TEST(RehearsalLabels, FailuresWriteQuestionMark) {
  std::string label;
  EXPECT_FALSE(FigureLabel(0, 8, false, &label));
  EXPECT_EQ(label, "?");
  EXPECT_FALSE(FigureLabel(-1, 3, false, &label));
  EXPECT_EQ(label, "?");
  // This overload returns the text alone, so "?" is its only sign of failure.
  EXPECT_EQ(FigureLabel(5, -1, false), "?");
}

// Whatever is not a capital counts as lowercase, digits included, so this fits only the pure
// letter labels of style 0.
bool MixedCase(const std::string& label) {
  bool upper = false, lower = false;
  for (char c : label) (std::isupper(static_cast<unsigned char>(c)) ? upper : lower) = true;
  return upper && lower;
}

// Every label parses back to its index; style 0's mixed-case labels ("Aa")
// are written but by design not read back.
TEST(RehearsalLabels, RoundTripEveryStyleAndJFlag) {
  for (int style = 0; style < kNumberingStyleCount; ++style) {
    for (bool excludeJ : {false, true}) {
      int mixed = 0;
      for (int32_t n = 0; n <= 20000; ++n) {
        const std::string label = FigureLabel(n, style, excludeJ);
        // The first such label is index 78, "Aa", right after "AZ" at 77.
        if (style == 0 && MixedCase(label)) {
          ++mixed;
          EXPECT_EQ(FigureIndex(label, style, excludeJ), -1) << label;
          continue;
        }
        if (UsesLetters(style) && excludeJ) {
          ASSERT_EQ(label.find_first_of("Jj"), std::string::npos) << n;
        }
        // ASSERT ends the whole test at the first mismatch, which avoids thousands of repeated
        // failures.
        ASSERT_EQ(FigureIndex(label, style, excludeJ), n) << "style " << style << " J " << excludeJ << " " << label;
      }
      if (style == 0) {
        // Proves that the range reached mixed labels, so the branch above really ran.
        EXPECT_GT(mixed, 0);
      }
    }
  }
}

TEST(RehearsalLabels, Captions) {
  EXPECT_STREQ(NumberingStyleCaption(3), "1... (numbers)");
  EXPECT_STREQ(NumberingStyleCaption(7), "a1-z1, a2-z2, a3-z3, ...");
  // 8 is the first number past the styles; its caption is an empty string, not a null pointer.
  EXPECT_STREQ(NumberingStyleCaption(8), "");
  EXPECT_FALSE(UsesLetters(3));
  EXPECT_TRUE(UsesLetters(0));
  EXPECT_TRUE(UsesLetters(7));
}

}  // namespace
}  // namespace suite::rehearsal
