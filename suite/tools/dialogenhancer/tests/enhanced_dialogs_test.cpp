// The dialog table, its lookup through the command translation, and the
// pending dialog's life (noted, taken, dropped).
#include "enhanced_dialogs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host_commands.h"

namespace dialogenhancer {
namespace {

TEST(EnhancedDialogTable, RowsAsListedWithTheirFixedFlags) {
  const EnhancedDialogTable table = MakeEnhancedDialogTable();
  ASSERT_EQ(table.size(), 45u);
  EXPECT_STREQ(table[0].name, "Apply Articulation");
  EXPECT_STREQ(table[18].name, "Barlines  (Document Settings)");  // double blank kept
  EXPECT_STREQ(table[8].name, "MIDI Tool/Edit Continous Data");
  EXPECT_STREQ(table[43].name, "Smart Shape options");
  EXPECT_STREQ(table[44].name, "File Info");
  std::set<int> commands;
  for (const EnhancedDialog& d : table) {
    commands.insert(d.commandId);
    EXPECT_EQ(d.positionMode, 1) << d.name;
    EXPECT_EQ(d.savedLeft, kNoPosition);
    EXPECT_FALSE(d.lastSettings || d.originalSettings || d.clipboardSettings);
    EXPECT_EQ(d.editSettingsMode, d.settingsMode);
    if (d.noSnapshot) {  // no snapshot means no sticky settings and no Alt-revert
      EXPECT_TRUE(d.noStickySettings) << d.name;
      EXPECT_EQ(d.altRevert, 0) << d.name;
    }
  }
  EXPECT_EQ(commands.size(), 45u);
  const EnhancedDialog& transpose = table[1];
  EXPECT_EQ(transpose.commandId, 16525);
  EXPECT_EQ(transpose.noStickySettings, 1);
  EXPECT_EQ(transpose.noSnapshot, 0);
  EXPECT_EQ(transpose.altRevert, 1);
  for (int i : {20, 38, 42, 43}) EXPECT_EQ(table[i].noSnapshot, 1) << i;
}

TEST(EnhancedDialogTable, LookupUsesTheRunningHostsNumbers) {
  auto translate = &hostapi::translateHostCommand;
  struct Case {
    int command;
    uint32_t version;
    int index;
  } cases[] = {
      {16525, 0x06000000, 1},   // 2001: oldest numbering
      {16525, 0x07000000, -1},  // 2002 renumbered Transpose...
      {16026, 0x07000000, 1},   // ...to this
      {16026 | 0x10000, 0x07000000, 1},  // only the low word counts
      {11733, 0x07000000, 17},
      {11733, 0x08000000, -1},  // 2003 has no document-settings dialogs
      {35372, 0x08000000, 42},  // and moved "Select Default Fonts"
      {11708, 0x0A000000, -1},
      {10023, 0x0A000000, 44},
      {0, 0x0A000000, -1},
      {12345, 0x0A000000, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindEnhancedDialog(c.command, c.version, translate), c.index) << c.command << " " << c.version;
}

TEST(PendingDialog, ATakenCommandWaitsOnlyUntilItsDispatchReturns) {
  PendingDialog pending;
  pending.note(16514, 0);
  EXPECT_EQ(pending.index(), 0);
  pending.drop(16515);  // another command's dispatch returning leaves it
  EXPECT_EQ(pending.index(), 0);
  EXPECT_EQ(pending.take(), 0);  // the dialog initialises: consumed
  EXPECT_EQ(pending.take(), -1);

  pending.note(16514, 0);
  pending.drop(16514);  // the command opened no dialog
  EXPECT_EQ(pending.take(), -1);

  pending.note(16514, 0);
  pending.note(10501, -1);  // a command outside the table clears it
  EXPECT_EQ(pending.command(), 0);
  EXPECT_EQ(pending.take(), -1);

  pending.note(0x10000 | 16514, 0);
  pending.drop(16514);
  EXPECT_EQ(pending.index(), -1);
}

}  // namespace
}  // namespace dialogenhancer
