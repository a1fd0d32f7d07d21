// The stored blocks byte for byte, values shorter than their block, the key
// names and the colour table.
#include "enhancer_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialogenhancer {
namespace {

TEST(EnhancerSettings, GeneralBlockDefaultsAndShortValues) {
  GeneralSettings settings;
  const auto bytes = EncodeGeneral(settings);
  // Nineteen 16-bit fields, low byte first, make 38 bytes. Field 3 holds 4 in bytes 6 and 7, and
  // field 13 holds 12 in bytes 26 and 27.
  const std::vector<uint8_t> expected = {1, 0, 1, 0, 0, 0, 4, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                         1, 0, 1, 0, 1, 0, 12, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

  // A stored value of 5 bytes holds fields 0 and 1 (and half of 2, not read).
  const uint8_t stored[] = {0, 0, 0, 0, 0x7F};
  // Only whole fields are taken: 5 / 2 = 2. The lone byte 0x7F would make field 2 read 127 if it
  // were used, and fields past the end keep their earlier values.
  DecodeGeneral(stored, sizeof stored, settings);
  EXPECT_EQ(settings[kSearchTitles], 0);
  EXPECT_EQ(settings[kSearchDropDowns], 0);
  EXPECT_EQ(settings[kColourBackground], 0);
  EXPECT_EQ(settings[kColorIndex], 4);
  // A longer value: the first 38 bytes.
  std::vector<uint8_t> longer(50, 0xFF);
  DecodeGeneral(longer.data(), longer.size(), settings);
  // Fields are signed, so the bytes FF FF read as -1.
  EXPECT_EQ(settings[kReservedFlag], -1);

  LayoutSettings layout;
  const auto layoutBytes = EncodeLayout(layout);
  EXPECT_EQ(layoutBytes.size(), 49u);
  EXPECT_EQ(layoutBytes[0], 0x00);
  EXPECT_EQ(layoutBytes[1], 0x80);
  EXPECT_EQ(layoutBytes[20], 0xFF);  // field 10: no sort column
  for (std::size_t i = 34; i < 49; ++i) EXPECT_EQ(layoutBytes[i], 0) << i;
}

TEST(EnhancerSettings, PrefsValueReadsThePositionOnlyWhenPositionsAreOn) {
  EnhancedDialog dialog = MakeEnhancedDialogTable()[0];
  dialog.positionMode = 2;
  dialog.settingsMode = 0;
  dialog.shiftBypass = 0;
  dialog.altRevert = 1;
  dialog.savedLeft = -20;
  dialog.savedTop = 300;
  const auto bytes = EncodePrefs(dialog);
  // The modes take two bytes each and the two flags one byte each, followed by the position as
  // signed 16-bit values, low byte first: -20 is 0xFFEC and 300 is 0x012C.
  const std::vector<uint8_t> expected = {2, 0, 0, 0, 0, 1, 0xEC, 0xFF, 0x2C, 0x01};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

  EnhancedDialog read = MakeEnhancedDialogTable()[0];
  DecodePrefs(bytes.data(), bytes.size(), read);
  EXPECT_EQ(read.positionMode, 2);
  // Decoding also sets the edit copy of the mode, so both agree after a load.
  EXPECT_EQ(read.editPositionMode, 2);
  EXPECT_EQ(read.settingsMode, 0);
  EXPECT_EQ(read.altRevert, 1);
  EXPECT_EQ(read.savedLeft, -20);
  EXPECT_EQ(read.savedTop, 300);

  const uint8_t off[] = {0, 0, 1, 0, 1, 1, 10, 0, 10, 0};
  EnhancedDialog noPosition = MakeEnhancedDialogTable()[0];
  DecodePrefs(off, sizeof off, noPosition);
  EXPECT_EQ(noPosition.positionMode, 0);
  // The value holds 10 and 10, but mode 0 leaves the position unset.
  EXPECT_EQ(noPosition.savedLeft, kNoPosition);

  const uint8_t shortValue[] = {0, 0};  // 2 bytes: position mode only
  EnhancedDialog partial = MakeEnhancedDialogTable()[0];
  DecodePrefs(shortValue, sizeof shortValue, partial);
  EXPECT_EQ(partial.positionMode, 0);
  // A field the short value does not reach keeps the default of the table, here 1.
  EXPECT_EQ(partial.settingsMode, 1);
}

TEST(EnhancerSettings, KeyNamesAndColours) {
  EXPECT_EQ(DialogPrefsKey(kProductKey, 16026), "Software\\RAZorezaz\\Zelto\\Dlgs\\16026");
  // The snapshot key contains the host's version word in decimal (0x0A000000 is 167772160), so
  // snapshots are separate for each version. The preferences key has only the command number.
  EXPECT_EQ(DialogSnapshotKey(kProductKey, 0x0A000000, 10023), "Software\\RAZorezaz\\Zelto\\167772160\\Dlgs\\10023");
  uint32_t colour = 0;
  const uint32_t expected[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000080, 0x008000,
                               0x800000, 0xFF00FF, 0x800080, 0xFFFF00, 0x00FFFF};
  for (int i = 1; i <= 10; ++i) {
    ASSERT_TRUE(ColorIndexColour(i, colour));
    EXPECT_EQ(colour, expected[i - 1]) << i;
  }
  // Indexes run from 1 to 10; outside them the function returns false, so the caller must check
  // the result before using the colour.
  EXPECT_FALSE(ColorIndexColour(0, colour));
  EXPECT_FALSE(ColorIndexColour(11, colour));
  EXPECT_FALSE(ColorIndexColour(-1, colour));
}

}  // namespace
}  // namespace dialogenhancer
