// The style image, the defaults and demo styles, and the stored settings
// blocks: offsets, bounds of stored texts, short images over defaults.
#include <gtest/gtest.h>

#include "byte_order.h"
#include "rehearsal_settings.h"
#include "rehearsal_style.h"

namespace suite::rehearsal {
namespace {

using hostapi::readDword;
using hostapi::readWord;

// Checks the byte images in which styles, general settings, window settings and position presets
// are stored, along with the default values behind them. Most tests fill a struct, encode it, read
// single words at fixed offsets and decode the image again, so a moved field shows up even when
// encoder and decoder agree with each other. A style image must have its exact size. The settings
// blocks may be shorter: decoding then returns false, but fills what is there and leaves the rest
// of the target as it was, so the target has to hold defaults beforehand.
TEST(RehearsalStyle, DefaultsDemoStylesAndCloneStart) {
  const ZLSTRUCT_REHEARSALNUM_STYLE s = NewStyleDefaults();
  EXPECT_EQ(s.fontSize, 16);
  EXPECT_EQ(s.breakMultimeasureRest, 1);
  EXPECT_EQ(s.numberingStyle, 3);
  EXPECT_EQ(s.enclosureShape, 1);
  EXPECT_EQ(s.fontName, "Arial");
  EXPECT_EQ(s.excludeJ, 0);
  EXPECT_EQ(s.useEnclosure, 0);
  // Everything else is zero in the image.
  const StyleImage image = EncodeStyle(s, false);
  // The font name's field ends at 109, so the scan starts at 110 and goes word by word. The word
  // at 126 is left out because it need not be zero; joining both bytes with | catches a value in
  // either half.
  for (std::size_t i = 110; i < kStyleRecordSize; i += 2)
    if (i != 126) {
      EXPECT_EQ(image[i] | image[i + 1], 0) << i;
    }

  const auto demo = DemoStyles();
  ASSERT_EQ(demo.size(), 2u);
  EXPECT_EQ(demo[0].first, "Arial Bold/Square");
  EXPECT_EQ(demo[1].first, "Times/Circle");
  // The expected style starts from the defaults and changes just the fields that differ, so the
  // comparison also catches a demo style that strays anywhere else.
  ZLSTRUCT_REHEARSALNUM_STYLE square = s;
  square.bold = square.useEnclosure = 1;
  square.enclosureLineThickness = 256;
  square.enclosureWidth = square.enclosureHeight = 36;
  square.enclosureOption = kEnforceMinimumWidth;
  EXPECT_EQ(demo[0].second, square);
  ZLSTRUCT_REHEARSALNUM_STYLE circle = s;
  circle.fontName = "Times New Roman";
  circle.useEnclosure = 1;
  circle.enclosureShape = 2;
  circle.enclosureLineThickness = 192;
  circle.enclosureWidth = circle.enclosureHeight = 36;
  circle.enclosureOption = kEnforceMinimumWidth;
  EXPECT_EQ(demo[1].second, circle);

  // Cloning starts from values of its own: shape 0 and thickness 4 here, against shape 1 in the
  // new-style defaults.
  const ZLSTRUCT_REHEARSALNUM_STYLE clone = CloneStartValues();
  EXPECT_EQ(clone.enclosureShape, 0);
  EXPECT_EQ(clone.enclosureLineThickness, 4);
  EXPECT_EQ(clone.opaqueEnclosure, 1);
  EXPECT_EQ(clone.enclosureWidth, 30);
  EXPECT_EQ(clone.enclosureHeight, 30);
  EXPECT_EQ(clone.fixedEnclosureSize, 1);
  EXPECT_EQ(clone.enclosureOption, kEnclosureNone);
}

TEST(RehearsalStyle, ImageOffsetsAndRoundTrip) {
  ZLSTRUCT_REHEARSALNUM_STYLE s;
  s.numberingStyle = 6;
  s.fontName = "Times New Roman";
  s.strikeout = 1;
  // 70000 does not fit into 16 bits and -5000 below needs its sign, so a field stored or read as a
  // word would fail.
  s.enclosureLineThickness = 70000;
  s.enclosureCenterV = 199;
  s.defaultHorizontal = -5000;
  s.excludeJ = 1;
  const StyleImage image = EncodeStyle(s, true);
  // The first word is the active flag passed to EncodeStyle; it is no member of the style, so
  // DecodeStyle returns it separately.
  EXPECT_EQ(readWord(image.data(), 0), 1);
  EXPECT_EQ(readWord(image.data(), 2), 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 10)), "Times New Roman");
  EXPECT_EQ(readWord(image.data(), 120), 1);
  EXPECT_EQ(readDword(image.data(), 128), 70000);
  EXPECT_EQ(readDword(image.data(), 146), 199);
  EXPECT_EQ(readDword(image.data(), 154), -5000);
  EXPECT_EQ(readWord(image.data(), 162), 1);

  ZLSTRUCT_REHEARSALNUM_STYLE back;
  bool active = false;
  ASSERT_TRUE(DecodeStyle(image.data(), image.size(), &back, &active));
  EXPECT_TRUE(active);
  EXPECT_EQ(back, s);
  // One byte less or more is refused; nothing is filled from a style image of the wrong size.
  EXPECT_FALSE(DecodeStyle(image.data(), image.size() - 1, &back, &active));
  EXPECT_FALSE(DecodeStyle(image.data(), image.size() + 1, &back, &active));
}

TEST(RehearsalStyle, FontNameStaysInsideItsField) {
  ZLSTRUCT_REHEARSALNUM_STYLE s;
  // The field has 100 bytes, 10 to 109, so 99 of the 150 characters fit before the closing 0.
  s.fontName = std::string(150, 'x');
  StyleImage image = EncodeStyle(s, false);
  EXPECT_EQ(image[10 + 99], 0);  // the field's last byte stays 0
  EXPECT_EQ(image[110], 0);      // nothing spills into bold
  // A stored image without any NUL in the field: the name stops before the
  // field's last byte and never reads into the words after it.
  std::fill(image.begin() + 10, image.begin() + 110, 'y');
  // Bold is the word right after the name. Set to 1, it would show up in the text if the reading
  // ran on, and must still decode as bold.
  image[110] = 1;
  ZLSTRUCT_REHEARSALNUM_STYLE back;
  // The active flag may be left out by passing null.
  ASSERT_TRUE(DecodeStyle(image.data(), image.size(), &back, nullptr));
  EXPECT_EQ(back.fontName, std::string(99, 'y'));
  EXPECT_EQ(back.bold, 1);
}

// Each value set here is read back at its offset, so a changed layout fails even if the round trip
// still works. Blocks already stored depend on these offsets staying put.
TEST(RehearsalSettings, GeneralBlockOffsetsAndDefaults) {
  GeneralSettings s;
  s.askOnFolderDelete = false;
  s.sequenceMethod = SequenceMethod::Other;
  s.barlineStyles = {0, 1, 1, 0, 1, 0};
  s.reoccurringEach = 7;
  s.customSequence = "1, 5, 9";
  s.afterBreakRest = 0;
  s.pointAtMode = 10;
  s.askOnActiveStyleDelete = 0;
  const std::vector<uint8_t> image = EncodeGeneral(s);
  ASSERT_EQ(image.size(), kGeneralBlockSize);
  // The first settings are single bytes, not words: byte 0 is 0 while its neighbour is 1.
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[1], 1);
  EXPECT_EQ(readWord(image.data(), 6), 2);
  EXPECT_EQ(readWord(image.data(), 16), 1);
  EXPECT_EQ(readWord(image.data(), 24), 0);
  EXPECT_EQ(readWord(image.data(), 30), 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 32)), "1, 5, 9");
  EXPECT_EQ(readWord(image.data(), 432), 0);
  EXPECT_EQ(readWord(image.data(), 452), 10);
  EXPECT_EQ(readWord(image.data(), 460), 0);

  GeneralSettings back;
  ASSERT_TRUE(DecodeGeneral(image.data(), image.size(), &back));
  // Comparing the second encoding with the first covers the whole block, not just the offsets read
  // above.
  EXPECT_EQ(EncodeGeneral(back), image);

  // A short image keeps the defaults of what it lacks; an unknown method or
  // point-at mode keeps the default too.
  std::vector<uint8_t> shortImage(image.begin(), image.begin() + 31);
  // 9 is no known method. The image ends at byte 30, halfway through the word of reoccurringEach,
  // and half a word must not be used.
  hostapi::writeWord(shortImage.data(), 6, 9);
  GeneralSettings partial;
  // False reports the short image, yet the complete fields before the cut have been taken over, as
  // askOnFolderDelete shows.
  EXPECT_FALSE(DecodeGeneral(shortImage.data(), shortImage.size(), &partial));
  EXPECT_FALSE(partial.askOnFolderDelete);
  EXPECT_EQ(partial.sequenceMethod, SequenceMethod::Barlines);
  EXPECT_EQ(partial.reoccurringEach, 20);  // its word is cut off
  EXPECT_EQ(partial.customSequence, "");
  EXPECT_EQ(partial.gapLargerThan, 40);
}

TEST(RehearsalSettings, CustomSequenceEndsInsideItsField) {
  std::vector<uint8_t> image = EncodeGeneral(GeneralSettings{});
  // The text field runs from 32 to 431, 400 bytes; filled without a NUL it yields 399 characters,
  // as the last byte is never text.
  std::fill(image.begin() + 32, image.begin() + 432, '7');  // no NUL in the field
  // A zero right behind the text shows whether afterBreakRest is read from its own word and not
  // from the '7' bytes.
  hostapi::writeWord(image.data(), 432, 0);
  GeneralSettings s;
  ASSERT_TRUE(DecodeGeneral(image.data(), image.size(), &s));
  EXPECT_EQ(s.customSequence, std::string(399, '7'));
  EXPECT_EQ(s.afterBreakRest, 0);
  // An image that ends inside the text: the text ends with it.
  GeneralSettings cut;
  // 40 - 32 leaves 8 bytes of text. The result is false for so short an image and is not looked at
  // here.
  DecodeGeneral(image.data(), 40, &cut);
  EXPECT_EQ(cut.customSequence, std::string(8, '7'));
}

// A text over 399 characters loses whole tokens from the end and then the separators before them,
// so no measure number is stored cut in half, such as 1066 turning into 10.
TEST(RehearsalSettings, FitCustomSequenceCutsAtTokenBoundary) {
  struct Case {
    std::string text;
    bool cut;
    std::string expected;
  };
  std::string tokens;  // "1000, 1001, ..." past 399 characters
  // Each token takes 6 characters, so 70 of them reach 420. The 67th number would end at 400, one
  // too many; the 66th ends at 394.
  for (int m = 1000; tokens.size() < 420; ++m) tokens += std::to_string(m) + ", ";
  const Case cases[] = {
      {"", false, ""},
      {std::string(399, '1'), false, std::string(399, '1')},
      {std::string(398, '1') + " 22", true, std::string(398, '1')},
      {std::string(399, '1') + " 2", true, std::string(399, '1')},
      {std::string(395, '1') + "\r\n22222", true, std::string(395, '1')},
      {std::string(500, '1'), true, ""},  // one token longer than the field: nothing fits
      {tokens, true, tokens.substr(0, 394)},  // 66 tokens of "nnnn, " end at 396; cut before ", "
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(FitCustomSequence(&text), c.cut) << c.text.size();
    EXPECT_EQ(text, c.expected) << c.text.size();
    EXPECT_LE(text.size(), 399u);
  }
  GeneralSettings s;
  // EncodeGeneral makes the same cut itself, so a caller that skips FitCustomSequence still stores
  // whole numbers.
  s.customSequence = tokens;
  GeneralSettings back;
  // The temporary image lives until the end of this statement, long enough for the decoding.
  DecodeGeneral(EncodeGeneral(s).data(), kGeneralBlockSize, &back);
  EXPECT_EQ(back.customSequence, tokens.substr(0, 394));
}

TEST(RehearsalSettings, WindowBlockAndPresets) {
  WindowSettings w;
  // The column widths start at 16 with four bytes each, so columnWidths[2] is found at 16 + 2 * 4
  // = 24. A width not set yet is stored as kNotStored.
  EXPECT_EQ(readDword(EncodeWindow(w).data(), 16), kNotStored);
  w.left = -5;
  w.columnWidths[2] = 130;
  w.showHints = 0;
  const std::vector<uint8_t> image = EncodeWindow(w);
  ASSERT_EQ(image.size(), kWindowBlockSize);
  EXPECT_EQ(readDword(image.data(), 0), -5);
  EXPECT_EQ(readDword(image.data(), 24), 130);
  EXPECT_EQ(readWord(image.data(), 28), 0);
  WindowSettings back;
  ASSERT_TRUE(DecodeWindow(image.data(), image.size(), &back));
  EXPECT_EQ(EncodeWindow(back), image);
  WindowSettings partial;
  // Six bytes hold left and half of top; top keeps kNotStored instead of a value put together from
  // two bytes.
  EXPECT_FALSE(DecodeWindow(image.data(), 6, &partial));
  EXPECT_EQ(partial.left, -5);
  EXPECT_EQ(partial.top, kNotStored);

  const PositionPresets presets = DefaultPresets();
  EXPECT_EQ(presets[0].horizontal, -24);
  EXPECT_EQ(presets[4].vertical, 96);
  EXPECT_EQ(presets[5].horizontal, 0);
  EXPECT_EQ(presets[9].vertical, 96);
  for (const PositionPreset& p : presets) EXPECT_TRUE(p.absolute);
  PositionPresets changed = presets;
  // A preset takes 9 bytes: two dwords and one byte for absolute. The fourth starts at 3 * 9 = 27,
  // with its vertical at 31 and absolute at 35, so the dwords are not aligned.
  changed[3] = {100, -200, false};
  std::vector<uint8_t> stored = EncodePresets(changed);
  ASSERT_EQ(stored.size(), kPresetsSize);
  EXPECT_EQ(readDword(stored.data(), 27), 100);
  EXPECT_EQ(readDword(stored.data(), 31), -200);
  EXPECT_EQ(stored[35], 0);
  PositionPresets back2 = DefaultPresets();
  ASSERT_TRUE(DecodePresets(stored.data(), stored.size(), &back2));
  EXPECT_EQ(EncodePresets(back2), stored);
  PositionPresets short2 = DefaultPresets();
  // With 31 bytes the horizontal at 27 to 30 is complete and gets taken over, while vertical and
  // absolute keep the defaults: one preset can end up half stored, half default.
  EXPECT_FALSE(DecodePresets(stored.data(), 31, &short2));  // preset 4's vertical is cut off
  EXPECT_EQ(short2[3].horizontal, 100);
  EXPECT_EQ(short2[3].vertical, 72);
  EXPECT_TRUE(short2[3].absolute);
}

}  // namespace
}  // namespace suite::rehearsal
