// Snapshot lines: which controls are recorded, how a line is written, and
// which stored lines survive the bounded reading.
#include "control_snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogenhancer {
namespace {

TEST(ControlSnapshot, LetterByClassAndButtonStyle) {
  struct Case {
    const char* cls;
    uint32_t style;
    char letter;
  } cases[] = {
      {"Edit", 0x50010080, 'E'},    {"Button", 0x50010000, 0},  // push button
      {"Button", 0x50010001, 0},    // default push button
      {"Button", 0x50010002, 'C'},  {"Button", 0x50010003, 'C'}, {"Button", 0x50010005, 'C'},
      {"Button", 0x50010006, 'C'},  {"Button", 0x50010004, 'R'}, {"Button", 0x50010009, 'R'},
      {"Button", 0x50010007, 0},    // group box
      {"Button", 0x5001000B, 0},    // owner-drawn
      {"KOBmpBtn", 0, 'B'},         {"ComboBox", 0x50210003, 'D'},
      {"Static", 0, 0},             {"edit", 0, 0},  // the class name is compared exactly
      {"ListBox", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SnapshotLetterFor(c.cls, c.style), c.letter) << c.cls << " " << std::hex << c.style;
    if (c.letter) {
      EXPECT_TRUE(SnapshotLetterFits(c.letter, c.cls, c.style));
    }
  }
  EXPECT_FALSE(SnapshotLetterFits('C', "Button", 4));  // a check line never reaches a radio button
  EXPECT_FALSE(SnapshotLetterFits('E', "ComboBox", 0));
  EXPECT_FALSE(SnapshotLetterFits(0, "Static", 0));
}

TEST(ControlSnapshot, LinesAreWrittenAndReadBack) {
  EXPECT_EQ(SnapshotLine('E', true, 12, "Allegro"), "E12,Allegro\r\n");
  EXPECT_EQ(SnapshotLine('C', false, 7, "1"), "c7,1\r\n");
  const std::string longText(600, 'x');
  EXPECT_EQ(SnapshotLine('E', true, 3, longText), "E3," + std::string(499, 'x') + "\r\n");
  EXPECT_EQ(SnapshotLine('D', true, 6, "0"), "D6,0\r\n");

  const std::string text = SnapshotLine('E', true, 12, "a,b") + SnapshotLine('R', false, 20000, "1") +
                           SnapshotLine('D', true, 6, "-1");
  const auto entries = ParseControlSnapshot(text);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].letter, 'E');
  EXPECT_EQ(entries[0].id, 12);
  EXPECT_EQ(entries[0].text, "a,b");  // only the first comma separates
  EXPECT_EQ(entries[1].letter, 'R');
  EXPECT_FALSE(entries[1].enabled);
  EXPECT_EQ(entries[1].id, 20000);
  EXPECT_EQ(entries[1].number, 1);
  EXPECT_EQ(entries[2].number, -1);
}

TEST(ControlSnapshot, StoredLinesThatCannotBeAppliedAreSkippedOneByOne) {
  struct Case {
    const char* line;
    bool kept;
  } cases[] = {
      {"C5,1", true},
      {"C5 1", false},          // no comma
      {"C,1", false},           // no identifier
      {"Cx5,1", false},         // identifier not a number
      {"C0,1", false},          // 0
      {"C-3,1", false},         // below 1
      {"C20001,1", false},      // above 20000
      {"C99999999999999999999,1", false},  // too long to be a number at all
      {"C5,yes", false},        // a value that is not a number goes with its line
      {"C5,", false},
      {"C5,2147483648", false},  // past int32
      {"C5,-2147483648", true},
      {"E5,", true},            // an empty text is a text
      {"X5,1", false},          // not a recorded kind
      {"e5,text", true},
      {"", false},
      {",", false},
  };
  for (const Case& c : cases) {
    const auto entries = ParseControlSnapshot(std::string(c.line) + "\r\n");
    EXPECT_EQ(entries.size(), c.kept ? 1u : 0u) << c.line;
  }
  // Line ends: CR LF, a bare LF, and a last line without an end all count.
  EXPECT_EQ(ParseControlSnapshot("C1,1\nC2,0\r\nC3,1").size(), 3u);
  // An edit's stored text is cut where a recorded one would be.
  const auto cut = ParseControlSnapshot("E1," + std::string(700, 'y'));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].text.size(), kMaxEditText);
  // A value too large for any dialog is not read.
  std::string huge;
  while (huge.size() <= kMaxStoredSnapshot) huge += "C1,1\r\n";
  EXPECT_TRUE(ParseControlSnapshot(huge).empty());
}

}  // namespace
}  // namespace dialogenhancer
