#include "core/caret_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using corda::CaretOutputs;
using corda::stripCarets;
using corda::strippedCarets;

TEST(StripCarets, Texts) {
  struct Case {
    const char* raw;
    const char* plain;
  } cases[] = {
      {"^font(Times,4096)^size(12)Hello^^you\r\nthere", "Hello^you there"},
      {"a^^b", "a^b"},
      {"^^^^", "^^"},
      {"Hello^size(14) World", "Hello World"},
      {"^composer()", ""},
      {"Page ^page(0)", "Page "},
      {"50^ off", "50"},                      // a command without ")" runs to the end
      {"^size(12", ""},
      {"x^", "x"},
      {"^^size(3)", "^size(3)"},              // "^^" is a caret, not a command
      {"^a(b^c)d", "d"},                      // the first ")" ends the command
      {"^efx(bold)\xBB", "\xBB"},
      {"a\r\r\nb\n", "a b "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(strippedCarets(c.raw), c.plain) << c.raw;
}

struct Outputs {
  char font[corda::kCaretFontOutputSize];
  char size[corda::kCaretSizeOutputSize];
  char effects[corda::kCaretEffectsOutputSize];
  Outputs() {
    std::memset(font, 'f', sizeof font);  // not zeroed: every output is terminated
    std::memset(size, 's', sizeof size);
    std::memset(effects, 'e', sizeof effects);
  }
  CaretOutputs pointers() { return CaretOutputs{font, size, effects}; }
};

TEST(StripCarets, OutputsTakeTheArgumentsBeforeTheText) {
  struct Case {
    const char* raw;
    const char* font;
    const char* size;
    const char* effects;
  } cases[] = {
      {"^font(Times,4096)^size(12)Hello^^you\r\nthere", "Times,4096", "12", ""},
      {"^efx(bold)^size(9)x^font(Arial,8192)^size(20)", "", "9", "bold"},  // only before the first visible character
      {"^^^size(9)", "", "", ""},                                         // the caret is visible
      {"\n^size(9)x", "", "9", ""},                                       // a line feed is not
      {"^size(12)^size(14)Hi", "", "14", ""},                             // the last one, never "1214"
      {"^Font(A)^sizes(3)^efx(italic", "", "", "italic"},                  // names compare exactly; to the end
      {"^fontx(A)^font()", "", "", ""},
      {"plain", "", "", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.raw;
    Outputs out;
    stripCarets(text.data(), out.pointers());
    EXPECT_STREQ(out.font, c.font) << c.raw;
    EXPECT_STREQ(out.size, c.size) << c.raw;
    EXPECT_STREQ(out.effects, c.effects) << c.raw;
  }
}

TEST(StripCarets, OutputsAreCutToTheirSize) {
  const std::string font(500, 'F');
  std::string text = "^font(" + font + ")^size(" + std::string(100, '1') + ")x";
  // Exactly the documented sizes on the heap, so an overrun is caught.
  std::vector<char> fontOut(corda::kCaretFontOutputSize), sizeOut(corda::kCaretSizeOutputSize);
  stripCarets(text.data(), CaretOutputs{fontOut.data(), sizeOut.data(), nullptr});
  EXPECT_STREQ(text.c_str(), "x");
  EXPECT_EQ(std::string(fontOut.data()), font.substr(0, corda::kCaretFontOutputSize - 1));
  EXPECT_EQ(std::string(sizeOut.data()), std::string(corda::kCaretSizeOutputSize - 1, '1'));
}

TEST(StripCarets, NullTextOnlyClearsTheOutputs) {
  Outputs out;
  stripCarets(nullptr, out.pointers());
  EXPECT_STREQ(out.font, "");
  EXPECT_STREQ(out.size, "");
  EXPECT_STREQ(out.effects, "");
}

}  // namespace
