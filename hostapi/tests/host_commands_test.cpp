#include "host_commands.h"

#include <gtest/gtest.h>

using hostapi::translateHostCommand;

TEST(TranslateHostCommand, ByHostGeneration) {
  struct Case {
    int command;
    uint32_t version;
    int expected;
  } cases[] = {
      {11708, 0x09000000, 35372},  // the font command moved in 2003
      {11708, 0x08000000, 35372},
      {11708, 0x06000000, 11708},
      {16501, 0x09000000, 16010},  // renumbered utilities, 2002 on
      {16501, 0x07000000, 16010},
      {16501, 0x06000000, 16501},
      {16552, 0x0A000000, 16048},
      {33000, 0x07000000, 33001},  // 33000..33018 shift by one from 2002
      {33018, 0x09000000, 33019},
      {33019, 0x09000000, 33019},
      {33070, 0x09000000, 33070},
      {11745, 0x08000000, 0},      // document-settings dialogs are gone from 2003
      {35327, 0x0A000000, 0},
      {11745, 0x07000000, 11745},
      {33016, 0x05000005, 33018},  // the 2000 host's own numbering
      {33072, 0x05000005, 33016},
      {35292, 0x05000005, 11722},
      {35327, 0x05000005, 0},
      {33016, 0x05000000, 33016},  // only the exact 2000 version word
      {10501, 0x05000005, 10501},
      {0, 0x09000000, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(translateHostCommand(c.command, c.version), c.expected) << c.command << " on " << std::hex << c.version;
}
