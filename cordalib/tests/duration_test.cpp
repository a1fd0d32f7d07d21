/*
 * Checks the conversion of note lengths between a single number, its parts (base value, index,
 * dots, remainder) and a worded name in several languages. Most tests walk a table of cases that
 * pairs input with the expected result code and value. splitEdu and makeEdu are first tested apart
 * and then chained, so that one has to undo the other. Refusals are checked as closely as results.
 */
#include "core/duration.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace corda;

// The largest base that fits is taken first, then each successive half of it counts as a dot until
// one no longer fits. 1537 gives 1024, then 512 as one dot, and 1 is left as the remainder. 20 is
// below the smallest base, 32, so all of it stays in the remainder.
TEST(SplitEdu, Values) {
  struct Case {
    int32_t value;
    int16_t code;
    DurationParts parts;
  } cases[] = {
      {1536, 0, {1024, 4, 1, 0}},
      {1792, 0, {1024, 4, 2, 0}},
      {1920, 0, {1024, 4, 3, 0}},
      {1025, 0, {1024, 4, 0, 1}},
      {1537, 0, {1024, 4, 1, 1}},
      {3072, 0, {2048, 3, 1, 0}},
      {32, 0, {32, 9, 0, 0}},
      {16383, 0, {8192, 1, 13, 0}},
      {20, 0, {0, 0, 0, 20}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starting from -1 shows up a field that was not written, even where 0 is expected.
    DurationParts parts{-1, -1, -1, -1};
    ASSERT_EQ(splitEdu(c.value, &parts, sizeof parts), c.code) << c.value;
    EXPECT_EQ(parts.base, c.parts.base) << c.value;
    EXPECT_EQ(parts.index, c.parts.index) << c.value;
    EXPECT_EQ(parts.dots, c.parts.dots) << c.value;
    EXPECT_EQ(parts.remainder, c.parts.remainder) << c.value;
  }
}

// 16384 is one above the largest length that splits, 16383, and 11 is one byte short of the
// structure.
TEST(SplitEdu, Refusals) {
  DurationParts parts{7, 7, 7, 7};
  EXPECT_EQ(splitEdu(16384, &parts, 12), kOutOfRange);
  EXPECT_EQ(splitEdu(-1, &parts, 12), kOutOfRange);
  EXPECT_EQ(splitEdu(1024, nullptr, 12), kNullPointer);
  EXPECT_EQ(splitEdu(1024, &parts, 11), kBadSize);
  EXPECT_EQ(parts.base, 7);  // untouched by a refusal
}

// Each dot adds half of the previous addition: 32 with three dots is 32 + 16 + 8 + 4 = 60. A
// negative dot count adds nothing. A base of 0 is looked up from the index, while a base that is
// not a note value is refused with result 0.
TEST(MakeEdu, Values) {
  struct Case {
    DurationParts parts;
    int16_t code;
    int32_t value;
  } cases[] = {
      {{1024, 4, 1, 0}, 0, 1536},
      {{0, 4, 2, 0}, 0, 1792},  // the base from the index
      {{1024, 0, 0, 5}, 0, 1029},
      {{32, 9, 3, 0}, 0, 60},
      {{32, 9, 30, 0}, 0, 63},   // dots beyond the last halving add nothing
      {{8192, 1, 13, 0}, 0, 16383},
      {{4096, 2, -3, 0}, 0, 4096},
      {{0, 0, 0, 20}, 0, 0},  // no note value at all
      {{0, 10, 0, 0}, kInvalidValue, 0},
      {{0, -1, 0, 0}, kInvalidValue, 0},
      {{1000, 4, 0, 0}, kInvalidValue, 0},
      {{16384, 0, 0, 0}, kInvalidValue, 0},
      {{8192, 1, 13, INT32_MAX}, 0, static_cast<int32_t>(16383u + 0x7FFFFFFFu)},  // wraps, no overflow
  };
  for (const Case& c : cases) {
    int16_t code = -1;
    EXPECT_EQ(makeEdu(&c.parts, 12, &code), c.value) << c.parts.base << "/" << c.parts.index;
    EXPECT_EQ(code, c.code) << c.parts.base << "/" << c.parts.index;
  }
  int16_t code = -1;
  EXPECT_EQ(makeEdu(nullptr, 12, &code), 0);
  EXPECT_EQ(code, kNullPointer);
  const DurationParts quarter{1024, 4, 0, 0};
  EXPECT_EQ(makeEdu(&quarter, 16, &code), 0);
  EXPECT_EQ(code, kBadSize);
  // The code pointer is optional; the value is still returned without it.
  EXPECT_EQ(makeEdu(&quarter, 12, nullptr), 1024);
}

// The range starts at 32 because shorter lengths have no base: 20 splits into a bare remainder,
// which makeEdu turns into 0.
TEST(MakeEdu, UndoesSplit) {
  for (int32_t value = 32; value <= kMaxSplitEdu; ++value) {
    DurationParts parts;
    ASSERT_EQ(splitEdu(value, &parts, 12), 0);
    int16_t code = -1;
    ASSERT_EQ(makeEdu(&parts, 12, &code), value);
    ASSERT_EQ(code, 0);
  }
}

TEST(DurationString, Names) {
  struct Case {
    int type;
    int32_t edu;
    int count, language;
    int16_t code;
    // Compared byte by byte in a one-byte encoding. The literal for "noires" is split after \xE9
    // because the following e is a hex digit and would be read as part of the escape.
    const char* text;
  } cases[] = {
      {8, 1536, 3, kEnglishAmerican, 0, "dotted quarter"},
      {8, 1536, 3, kItaliano, 0, "semiminima col punto"},  // the name first
      {8, 1536, 1, kVlaams, 0, "gepunteerd vierde"},
      {2, 1024, 3, kEnglishAmerican, 0, "3 quarters"},
      {2, 1025, 3, kEnglishAmerican, 0, "3 quarters"},  // the remainder is not named
      {1, 512, 1, kEnglishAmerican, 0, "1 8th"},
      {3, 2048, 2, kEnglishAmerican, 0, "2 half notes"},
      {4, 4096, 1, kEnglishAmerican, 0, "whole"},  // no abbreviation: the name
      {4, 4096, 1, kEnglishInternational, 0, "sembrv."},
      {6, 1792, 1, kEnglishAmerican, 0, "double-dotted quarter note"},
      {9, 8192, 4, kEnglishAmerican, 0, "double whole note"},
      {12, 32, 1, kEnglishAmerican, 0, "128th notes"},
      {14, 1024, 1, kEnglishInternational, 0, "crotchet(s)"},
      {11, 1024, 1, kFrancais, 0, "noires"},
      {5, 1024, 1, kDeutsch, 0, "Viertel"},
      // The dots word follows the count only where its text spells a plural.
      {2, 1536, 3, kEnglishAmerican, 0, "3 dotted quarters"},
      {14, 1536, 0, kEnglishAmerican, 0, "dotted quarter(s)"},
      {13, 1536, 0, kEnglishAmerican, 0, "dotted qrt(s)"},
      {5, 1536, 3, kDeutsch, 0, "punktierte Viertel"},
      {5, 1536, 3, kSvenska, 0, "punkterade fj\xE4rdedelar"},
      {5, 1536, 3, kDansk, 0, "punkterede fjerdedelsnoder"},
      {11, 1536, 1, kFrancais, 0, "noires point\xE9" "es"},
      // Refusals.
      {2, 1920, 1, kEnglishAmerican, kNoTranslation, ""},  // three dots
      {2, 20, 1, kEnglishAmerican, kInvalidValue, ""},
      {2, 16384, 1, kEnglishAmerican, kOutOfRange, ""},
      {0, 1024, 1, kEnglishAmerican, kUnsupported, ""},
      {16, 1024, 1, kEnglishAmerican, kUnsupported, ""},
      {-1, 1024, 1, kEnglishAmerican, kUnsupported, ""},
      {2, 1024, -1, kEnglishAmerican, kOutOfRange, ""},
      {2, 1024, 1, 13, kUnsupported, ""},
  };
  const TranslationContext context;
  for (const Case& c : cases) {
    const TextResult r = durationString(c.type, c.edu, c.count, c.language, context);
    EXPECT_EQ(r.code, c.code) << "type " << c.type << ", " << c.edu << " in " << c.language;
    EXPECT_EQ(r.text, c.text) << "type " << c.type << ", " << c.edu << " in " << c.language;
  }
}

TEST(DurationString, WidestAndUserLanguage) {
  TranslationContext context;
  EXPECT_EQ(durationString(8, 1536, 1, kWidestLanguageArgument, context).text, "pisteellinen nelj\xE4sosanuotti");
  // Only the second lookup depends on this field, so it is set between the two calls.
  context.userLanguage = kNorsk;
  EXPECT_EQ(durationString(8, 1536, 1, kUserLanguageArgument, context).text, "punktert firedel");
}

}  // namespace
