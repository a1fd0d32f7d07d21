#include "core/shortcut_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Code page 1252 letters as the dialogs see them: ASCII plus the accented
// letters 0xC0..0xFE (without the signs 0xD7 and 0xF7).
bool isLatin1Letter(unsigned char c) { return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFF; }
bool isAlphaNumeric(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isLatin1Letter(c);
}
bool isUpper(unsigned char c) { return (c >= 'A' && c <= 'Z') || (isLatin1Letter(c) && c < 0xDF); }
unsigned char toUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (isLatin1Letter(c) && c > 0xDF) return static_cast<unsigned char>(c - 32);
  return c;
}
const corda::CharClass kChars{isAlphaNumeric, isUpper, toUpper};

struct Control {
  int32_t id;
  std::string text;
  int writes = 0;
};

class FakeDialog : public corda::ShortcutDialog {
 public:
  explicit FakeDialog(std::vector<Control> controls) : controls(std::move(controls)) {}
  size_t childCount() const override { return controls.size(); }
  int32_t childId(size_t child) const override { return controls[child].id; }
  std::string childText(size_t child) const override { return controls[child].text; }
  void setChildText(size_t child, const std::string& text) override {
    controls[child].text = text;
    ++controls[child].writes;
  }
  size_t findChild(int32_t id) const override {
    for (size_t i = 0; i < controls.size(); ++i)
      if (controls[i].id == id) return i;
    return std::string::npos;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Control& c : controls) result.push_back(c.text);
    return result;
  }
  std::vector<Control> controls;
};

std::vector<std::string> resolve(std::vector<Control> controls, std::vector<int32_t> ids, bool release,
                                 bool upperFirst) {
  FakeDialog dialog(std::move(controls));
  corda::resolveShortcuts(dialog, ids.data(), ids.size(), release, upperFirst, kChars);
  return dialog.texts();
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(AcceleratorMark, FindsTheSingleAmpersand) {
  struct Case {
    const char* text;
    size_t mark;
  } cases[] = {
      {"&Apply", 0}, {"A&dd", 1}, {"Apply", std::string::npos}, {"Save && Close", std::string::npos},
      {"Save && &Close", 8}, {"Tail&", std::string::npos}, {"&&&x", 2}, {"", std::string::npos},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::acceleratorMark(c.text), c.mark) << c.text;
}

TEST(ResolveShortcuts, UpperCaseFirstThenAnyCharacter) {
  // "Add" finds no free upper-case letter in the first pass and takes its
  // first free letter in the second.
  EXPECT_EQ(resolve({{10, "Apply"}, {11, "Add"}}, {10, 11}, false, true), (Texts{"&Apply", "A&dd"}));
  // Without the flag the first free character wins at once.
  EXPECT_EQ(resolve({{10, "Apply"}, {11, "Add"}}, {10, 11}, false, false), (Texts{"&Apply", "A&dd"}));
  // With it, an upper-case letter later in the text beats an earlier lower-case one.
  EXPECT_EQ(resolve({{10, "Apply"}, {11, "add Item"}}, {10, 11}, false, true), (Texts{"&Apply", "add &Item"}));
  EXPECT_EQ(resolve({{10, "Apply"}, {11, "add Item"}}, {10, 11}, false, false), (Texts{"&Apply", "a&dd Item"}));
}

TEST(ResolveShortcuts, KeepsTheLettersOfOtherControls) {
  // Unlisted controls keep their accelerators and block those letters,
  // whatever the case; an unlisted control without one is not touched.
  EXPECT_EQ(resolve({{1, "&OK"}, {2, "&cancel"}, {3, "Static"}, {10, "Color"}, {11, "Open"}}, {10, 11}, false, false),
            (Texts{"&OK", "&cancel", "Static", "Co&lor", "O&pen"}));
  // A listed control that already has one is left alone, with or without the
  // upper-case pass.
  EXPECT_EQ(resolve({{10, "S&ave"}, {11, "Save as"}}, {10, 11}, false, true), (Texts{"S&ave", "&Save as"}));
}

TEST(ResolveShortcuts, ReleasingListedControlsReassignsTheirLetters) {
  // The listed controls lose their marks first, so their old letters are free
  // again; unlisted ones keep theirs.  "Preview" takes its P in the
  // upper-case pass, before "Apply all" gets the next free letter.
  EXPECT_EQ(resolve({{1, "&Apply"}, {10, "A&pply all"}, {11, "&Preview"}}, {10, 11}, true, true),
            (Texts{"&Apply", "App&ly all", "&Preview"}));
  EXPECT_EQ(resolve({{1, "&Apply"}, {10, "A&pply all"}, {11, "&Preview"}}, {10, 11}, false, true),
            (Texts{"&Apply", "A&pply all", "&Preview"}));
}

TEST(ResolveShortcuts, SpecialTexts) {
  // Digits and accented letters qualify, signs do not; "&&" is a literal
  // ampersand, not an accelerator; a control that finds nothing keeps its
  // text; identifiers without a control are skipped.
  EXPECT_EQ(resolve({{1, "&Save"}, {10, "Save && Close"}, {11, "-> 2"}, {12, "\xE9l\xE8ve"}, {13, "s"}},
                    {99, 10, 11, 12, 13}, false, false),
            (Texts{"&Save", "S&ave && Close", "-> &2", "&\xE9l\xE8ve", "s"}));
  // Accented letters are compared in upper case too.
  EXPECT_EQ(resolve({{1, "&\xC9t\xE9"}, {10, "\xE9t\xE9"}}, {10}, false, false), (Texts{"&\xC9t\xE9", "\xE9&t\xE9"}));
}

TEST(ResolveShortcuts, OneWritePerChangedControl) {
  FakeDialog dialog({{1, "&Help"}, {10, "Apply"}, {11, "&Hint"}, {12, "x"}});
  const int32_t ids[] = {10, 10, 11, 12};
  corda::resolveShortcuts(dialog, ids, 4, false, true, kChars);
  EXPECT_EQ(dialog.texts(), (Texts{"&Help", "&Apply", "&Hint", "&x"}));
  // A control listed twice is served once; controls left as they were are never rewritten.
  EXPECT_EQ(dialog.controls[0].writes, 0);
  EXPECT_EQ(dialog.controls[1].writes, 1);
  EXPECT_EQ(dialog.controls[2].writes, 0);
  EXPECT_EQ(dialog.controls[3].writes, 1);
}
