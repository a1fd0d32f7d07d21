// The menu table's captions, the version answer and the enumeration record.
#include "core/menu_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace suite {
namespace {

TEST(MenuTable, CaptionsFollowTheirOptions) {
  // The three flags add their parts independently: the prefix in front, the ampersand inside the
  // name, the version before the dots. Index 12 still yields a caption, with question marks for
  // its name, while 13 and -1 lie outside the table and give an empty string.
  struct Case {
    int index;
    bool prefix, accelerator, version;
    const char* caption;
  } cases[] = {
      {0, true, true, true, "Zelto! Lite - &Dialog Enhancer [v 0.17c]..."},
      {0, false, true, false, "&Dialog Enhancer..."},
      {0, false, false, false, "Dialog Enhancer..."},
      {4, true, false, true, "Zelto! Lite - Tempo Viewer [v 0.17c]..."},
      {9, false, true, false, "St&yle Manager..."},
      {12, true, true, true, "Zelto! Lite - ??? [v 0.17c]..."},
      {13, true, true, true, ""},
      {-1, false, false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuCaption(c.index, c.prefix, c.accelerator, c.version), c.caption) << "index " << c.index;
  }
}

TEST(MenuTable, VersionAnswerEndsBelowTheNextHost) {
  // 0x0AFFFFFF is the last version accepted and 0x0B000000 the first refused. Read as signed,
  // 0xF0000000 would be negative and pass as an old host.
  EXPECT_EQ(VersionAnswer(0x0AFFFFFF), 0x05000005);
  EXPECT_EQ(VersionAnswer(0x05000005), 0x05000005);
  EXPECT_EQ(VersionAnswer(0x0B000000), -1);
  EXPECT_EQ(VersionAnswer(0xF0000000u), -1);  // compared unsigned
  EXPECT_NE(CompatibilityMessage().find("This version of Zelto! (v 0.17c) has not proven compatible"), std::string::npos);
}

// A record with every byte set to a known value, so that a field left unwritten can be told from
// one set to zero.
hostapi::EnumerationRecord filled(uint8_t byte) {
  hostapi::EnumerationRecord record;
  std::memset(&record, byte, sizeof record);
  return record;
}

TEST(MenuTable, EnumerationRecordFieldsAndOffset202) {
  hostapi::EnumerationRecord record = filled(0xAB);
  ASSERT_TRUE(FillEnumeration(0, 0x09000000, false, record));
  EXPECT_STREQ(record.caption, "Zelto! Lite - &Dialog Enhancer [v 0.17c]...");
  // The length is bounded by 64, so the read stays inside the field even if no terminator was
  // written.
  EXPECT_EQ(std::string(record.description, strnlen(record.description, 64)),
            "Settings for dialog enhancements and the Quick Navigator.");
  EXPECT_EQ(record.description[63], 0);
  EXPECT_STREQ(record.plainName, "Dialog Enhancer");
  // The plus hands EXPECT_EQ a copy of the value; the macro would otherwise bind a reference to
  // the field itself.
  EXPECT_EQ(+record.word192, 0);
  EXPECT_EQ(+record.word194, 0);
  EXPECT_EQ(+record.dword202, 1);

  struct Case {
    int index;
    uint32_t version;
    bool gantry;
    bool answered;
    const char* caption;
    bool offset202Set;
  } cases[] = {
      {1, 0x09000000, false, true, "Zelto! Lite - &Razo VERI [v 0.17c]...", false},
      {0, 0x08000000, false, true, "Zelto! Lite - &Dialog Enhancer [v 0.17c]...", false},
      {0, 0x0A000000, true, true, "Dialog Enhancer...", true},
      {5, 0x0A000000, false, true, "Zelto! Lite - &Settings Transfer [v 0.17c]...", false},
      {6, 0x0A000000, false, false, nullptr, false},
      {-3, 0x0A000000, false, false, nullptr, false},
  };
  for (const Case& c : cases) {
    hostapi::EnumerationRecord r = filled(0xAB);
    const hostapi::EnumerationRecord before = r;
    EXPECT_EQ(FillEnumeration(c.index, c.version, c.gantry, r), c.answered) << c.index;
    if (!c.answered) {
      EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "index " << c.index << " must leave the record alone";
      continue;
    }
    EXPECT_STREQ(r.caption, c.caption);
    // The field becomes 1 for index 0 at 0x09000000 and 0x0A000000. At 0x08000000, or for index 1
    // or 5, it must keep its filler.
    EXPECT_EQ(+r.dword202, c.offset202Set ? 1 : +before.dword202) << c.index;
    EXPECT_EQ(r.hostBytes[0], 0xAB) << "the host's bytes stay";
  }
}

}  // namespace
}  // namespace suite
