// The table of the host's own dialogs: what the enhanced-dialog code relies
// on finding in them, and their command numbers per host generation.
#include "host_dialog_table.h"

#include <gtest/gtest.h>

#include <set>

using namespace zhost;

namespace {

constexpr uint32_t k2000 = 0x05000005, k2001 = 0x06000000, k2002 = 0x07000000, k2003 = 0x08000000, k2004 = 0x09000000;

// Returning the text "none" instead of null lets a row state that a command has no dialog, and
// gives the string comparison something to print.
const char* captionFor(int command, uint32_t version) {
  const HostDialogDescription* d = hostDialogForCommand(command, version);
  return d ? d->caption : "none";
}

}  // namespace

TEST(HostDialogTable, ControlsEveryDialogCanBeReadBy) {
  const auto& table = hostDialogTable();
  ASSERT_EQ(table.size(), 45u);
  // Collected over all dialogs, while the set of ids inside the loop starts empty for each one: an
  // id may recur in another dialog but not in the same one.
  std::set<int> checkStyles, radioStyles;
  bool bitmap = false, disabled = false, above20000 = false;
  for (const HostDialogDescription& d : table) {
    std::set<int> ids;
    for (const DialogControl& c : d.controls) {
      // Unique, never OK or Cancel (added to every dialog), never 0xFFFF
      // (the text of a message box) and within a dialog item's 16 bits.
      EXPECT_TRUE(ids.insert(c.id).second) << d.caption << " repeats " << c.id;
      // Only static controls may have an id of 2 or less.
      EXPECT_TRUE(c.id > 2 || c.kind == DialogControlKind::Static) << d.caption << " " << c.id;
      EXPECT_LT(c.id, 0xFFFF) << d.caption;
      if (c.kind == DialogControlKind::Check) checkStyles.insert(c.style);
      if (c.kind == DialogControlKind::Radio) radioStyles.insert(c.style);
      // The three flags stay true once one control qualifies, so the check after the loop asks for
      // at least one of each in the whole table.
      bitmap |= c.kind == DialogControlKind::Bitmap;
      disabled |= c.disabled;
      above20000 |= c.id > 20000;
      if (c.kind == DialogControlKind::Combo) {
        // The count itself is allowed: with three entries, 0 to 3 pass.
        EXPECT_LE(c.initial, static_cast<int>(comboEntries(c.text).size())) << d.caption;
      }
    }
  }
  // The sets must match exactly, so a check box or radio button with a new style fails here until
  // the style is added.
  EXPECT_EQ(checkStyles, (std::set<int>{2, 3, 5, 6}));
  EXPECT_EQ(radioStyles, (std::set<int>{4, 9}));
  EXPECT_TRUE(bitmap && disabled && above20000);
  // Pins the first, nineteenth and last rows, so inserting or reordering dialogs is noticed. The
  // comparison is exact, down to the two blanks in the Barlines name.
  EXPECT_STREQ(table[0].name, "Apply Articulation");
  EXPECT_STREQ(table[18].name, "Barlines  (Document Settings)");
  EXPECT_STREQ(table[44].name, "File Info");
}

// Rows come partly in pairs that show where a number changes: Apply Articulation answers to 16514
// for k2001 but to 16016 for k2002, where 16514 finds nothing. The row with 0x0A000000 checks that
// a version above all the named ones still finds a dialog.
TEST(HostDialogTable, CommandsByHostGeneration) {
  const struct {
    int command;
    uint32_t version;
    const char* caption;
  } cases[] = {
      {16514, k2001, "Apply Articulation"},  {16514, k2002, "none"},       {16016, k2002, "Apply Articulation"},
      {16525, k2000, "Transpose"},           {16026, k2004, "Transpose"},  {16523, k2004, "Fit Music"},
      {11711, k2002, "Document Options"},    {11711, k2003, "none"},       {11745, k2001, "Text Inserts"},
      {11708, k2002, "Select Default Fonts"}, {11708, k2003, "none"},      {35372, k2003, "Select Default Fonts"},
      {35372, k2002, "none"},                 {35292, k2001, "Set Pickups"}, {35292, k2003, "none"},
      // The 2000 host opens Set Pickups by the command of Music Options.
      {11722, k2000, "Music Options"},       {35292, k2000, "none"},       {35327, k2000, "none"},
      {35327, k2002, "Web Page Options"},    {10023, k2004, "File Info"},  {24003, 0x0A000000, "Smart Shape Options"},
      {0, k2003, "none"},
  };
  for (const auto& c : cases) EXPECT_STREQ(captionFor(c.command, c.version), c.caption) << c.command << " " << c.version;
}

TEST(HostDialogTable, ComboEntries) {
  // The empty part between two bars counts as an entry, giving four. An empty text gives no
  // entries rather than a single empty one, and null is treated the same way.
  EXPECT_EQ(comboEntries("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_TRUE(comboEntries("").empty());
  EXPECT_TRUE(comboEntries(nullptr).empty());
}
