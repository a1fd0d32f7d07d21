// Lengths in the user's measurement unit, both ways.  Portable.
#include "measurement_units.h"

#include <gtest/gtest.h>

using namespace zhost;

// An inch is 288 EVPU, so 100 EVPU is 100 / 288 = 0.34722 inches, written "0.3472", and 0.34722 *
// 2.54 = 0.88194 centimeters, written "0.8819". Trailing zeros are dropped together with a point
// left bare: 288 gives "1", not "1.0000".
TEST(MeasurementUnits, WritesALengthWithAtMostFourDecimals) {
  const struct {
    double evpu;
    MeasurementUnit unit;
    const char* text;
  } cases[] = {
      {-12, MeasurementUnit::Evpu, "-12"},
      {1.5, MeasurementUnit::Evpu, "1.5"},  // a line thickness of 96/64 EVPU keeps its half
      {288, MeasurementUnit::Inches, "1"},
      {144, MeasurementUnit::Inches, "0.5"},
      {100, MeasurementUnit::Inches, "0.3472"},
      {100, MeasurementUnit::Centimeters, "0.8819"},
      {-6, MeasurementUnit::Points, "-1.5"},
      {96, MeasurementUnit::Picas, "2"},
      {30, MeasurementUnit::Spaces, "1.25"},
      {-0.00001, MeasurementUnit::Inches, "0"},  // no "-0"
      {0, MeasurementUnit::Centimeters, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatLength(c.evpu, c.unit), c.text) << c.evpu;
}

// Spaces around the number, a plus sign and a missing digit on one side of the point are accepted.
// ".5" picas is 0.5 * 48 = 24 EVPU.
TEST(MeasurementUnits, ReadsADecimalNumberInTheUnit) {
  const struct {
    const char* text;
    MeasurementUnit unit;
    double evpu;
  } cases[] = {
      {"-2.3", MeasurementUnit::Evpu, -2.3},
      {" 0.5 ", MeasurementUnit::Inches, 144},
      {".5", MeasurementUnit::Picas, 24},
      {"7.", MeasurementUnit::Points, 28},
      {"+1", MeasurementUnit::Spaces, 24},
      {"2.54", MeasurementUnit::Centimeters, 288},
  };
  for (const auto& c : cases) {
    double evpu = 0;
    ASSERT_TRUE(parseLength(c.text, c.unit, &evpu)) << c.text;
    EXPECT_NEAR(evpu, c.evpu, 1e-9) << c.text;
  }
  // What the user may type that is no length leaves the value alone.
  for (const char* bad : {"", " ", "-", ".", "1.2.3", "1,5", "12in", "0x10", "inf", "1e3", "- 1"}) {
    // 99 is a marker that none of the bad texts could produce, so a parser that writes its result
    // before it rejects the text is caught.
    double evpu = 99;
    EXPECT_FALSE(parseLength(bad, MeasurementUnit::Evpu, &evpu)) << bad;
    EXPECT_EQ(evpu, 99) << bad;
  }
}

TEST(MeasurementUnits, AWrittenLengthReadsBackWithinTheLastDecimal) {
  // The codes 1 to 6 are the whole valid range. The checks after the loop pin its two ends, 0 and
  // 7.
  for (int code = 1; code <= 6; ++code) {
    const auto unit = static_cast<MeasurementUnit>(code);
    for (double evpu : {-5000.0, -1.0, 0.25, 7.0, 1234.5}) {
      double back = 0;
      ASSERT_TRUE(parseLength(formatLength(evpu, unit), unit, &back));
      // Rounding to four decimals is off by at most half of the last one, 0.00005 units. For
      // inches that is 0.00005 * 288 = 0.0144 EVPU; the extra 1e-9 covers floating-point error.
      EXPECT_NEAR(back, evpu, 0.00005 * evpuPerUnit(unit) + 1e-9) << code << " " << evpu;
    }
  }
  EXPECT_FALSE(isMeasurementUnit(0));
  EXPECT_FALSE(isMeasurementUnit(7));
}

// The 30 counts bytes, not words: the unit is a 16-bit value at byte offset 30, low byte first, so
// unit 3 is stored as the bytes 3 and 0.
TEST(MeasurementUnits, TheUnitIsWordThirtyOfTheProgramOptions) {
  RecordStore program;
  // A store without the options record reads as 0, which is not a valid unit code. Setting a unit
  // then creates the record at its full 64 bytes.
  EXPECT_EQ(measurementUnitOf(program), 0);
  setMeasurementUnit(program, 3);
  uint8_t record[64];
  uint32_t size = sizeof record;
  ASSERT_TRUE(program.load(kProgramOptionsTag, RecordNumbers::of(0, 0), record, &size));
  EXPECT_EQ(size, 64u);
  EXPECT_EQ(record[30], 3);
  EXPECT_EQ(record[31], 0);
  // A record a caller saved keeps its other bytes when the unit changes.
  record[0] = 0x77;
  program.save(kProgramOptionsTag, RecordNumbers::of(0, 0), record, 64);
  setMeasurementUnit(program, 6);
  EXPECT_EQ(measurementUnitOf(program), 6);
  EXPECT_EQ((*program.find(kProgramOptionsTag, RecordNumbers::of(0, 0)))[0], 0x77);
}
