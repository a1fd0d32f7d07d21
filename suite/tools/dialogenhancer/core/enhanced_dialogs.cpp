// The table of the 45 enhanced host dialogs and its lookup.  Portable.
#include "enhanced_dialogs.h"

namespace dialogenhancer {

// Names exactly as the Enhancements list shows them, double blanks included.
const std::array<EnhancedDialogDefaults, kEnhancedDialogCount> kEnhancedDialogDefaults = {{
    {"Apply Articulation", 16514, 1, 1, 1, 1, 0, 0},
    {"Transpose", 16525, 1, 0, 1, 1, 1, 0},
    {"Fit Music", 16523, 1, 0, 1, 1, 0, 0},
    {"Staff/New Staves", 28027, 1, 1, 1, 1, 0, 0},
    {"Measure/New Measures", 29801, 1, 1, 1, 1, 0, 0},
    {"Measure/Insert Measures", 29802, 1, 1, 1, 1, 0, 0},
    {"Page Layout/Insert Blank Pages", 19022, 1, 0, 1, 1, 0, 0},
    {"Page Layout/Delete Blank Pages", 19023, 1, 0, 1, 1, 0, 0},
    {"MIDI Tool/Edit Continous Data", 21003, 1, 1, 1, 1, 0, 0},
    {"Change Articulation Assignments", 16515, 1, 1, 1, 1, 0, 0},
    {"Change Chord Assignments", 16513, 1, 1, 1, 1, 0, 0},
    {"Change Note Expression Assignments", 16544, 1, 1, 1, 1, 0, 0},
    {"Change Ties", 16549, 1, 1, 1, 1, 0, 0},
    {"Change Tuplets", 16547, 1, 1, 1, 1, 0, 0},
    {"Change Note Durations", 16511, 1, 1, 1, 1, 0, 0},
    {"Change Noteheads", 16545, 1, 1, 1, 1, 0, 0},
    {"Change Note Size", 16512, 1, 1, 1, 1, 0, 0},
    {"Augmentation Dots (Document Settings)", 11733, 1, 0, 0, 1, 1, 0},
    {"Barlines  (Document Settings)", 11731, 1, 0, 0, 1, 1, 0},
    {"Beaming  (Document Settings)", 11754, 1, 0, 0, 1, 1, 0},
    {"Clef Designer (Document Settings)", 11710, 1, 0, 0, 0, 1, 1},
    {"Curves  (Document Settings)", 11713, 1, 0, 0, 1, 1, 0},
    {"Document Options  (Document Settings)", 11711, 1, 0, 0, 1, 1, 0},
    {"Layer Options  (Document Settings)", 11720, 1, 0, 0, 1, 1, 0},
    {"Lines  (Document Settings)", 11716, 1, 0, 0, 1, 1, 0},
    {"Multimeasure Rest  (Document Settings)", 11741, 1, 0, 0, 1, 1, 0},
    {"Music Characters  (Document Settings)", 11714, 1, 0, 0, 1, 1, 0},
    {"Music Options  (Document Settings)", 11722, 1, 0, 0, 1, 1, 0},
    {"Music Spacing Options  (Document Settings)", 34018, 1, 0, 0, 1, 1, 0},
    {"Notation Options  (Document Settings)", 11723, 1, 0, 0, 1, 1, 0},
    {"Note Shapes  (Document Settings)", 11724, 1, 0, 0, 1, 1, 0},
    {"Page Format for Parts (Document Settings)", 11742, 1, 0, 0, 1, 1, 0},
    {"Page Format for Score  (Document Settings)", 11706, 1, 0, 0, 1, 1, 0},
    {"Piano Braces  (Document Settings)", 11717, 1, 0, 0, 1, 1, 0},
    {"Repeat Bars  (Document Settings)", 11729, 1, 0, 0, 1, 1, 0},
    {"Repeat Endings (Document Settings)", 11730, 1, 0, 0, 1, 1, 0},
    {"Stem Connections  (Document Settings)", 11715, 1, 0, 0, 1, 1, 0},
    {"Text Inserts (Document Settings)", 11745, 1, 0, 0, 1, 1, 0},
    {"Tie Options (Document Settings)", 11751, 1, 0, 0, 0, 1, 1},
    {"Time Signature Options (Document Settings)", 11732, 1, 0, 0, 1, 1, 0},
    {"Set Pickups (Document Settings)", 35292, 1, 0, 0, 1, 1, 0},
    {"Web Page Options (Document Settings)", 35327, 1, 0, 0, 1, 1, 0},
    {"Select Default Fonts", 11708, 1, 0, 0, 0, 1, 1},
    {"Smart Shape options", 24003, 1, 0, 0, 0, 1, 1},
    {"File Info", 10023, 1, 0, 0, 1, 1, 0},
}};

// Fills one record per row of the fixed table and keeps the row order, so an index returned by
// FindEnhancedDialog selects the same dialog in both tables. Reordering one without the other
// would attach settings to the wrong dialog.
EnhancedDialogTable MakeEnhancedDialogTable() {
  EnhancedDialogTable table;
  for (int i = 0; i < kEnhancedDialogCount; ++i) {
    const EnhancedDialogDefaults& d = kEnhancedDialogDefaults[i];
    EnhancedDialog& r = table[i];
    // Whatever is not copied below stays at its member default: both saved coordinates at
    // kNoPosition and all three snapshots absent.
    r = EnhancedDialog{};
    // Only the pointer is copied; it refers to a string literal, so the name outlives every table
    // made here.
    r.name = d.name;
    r.commandId = d.commandId;
    // Each mode and its pending twin start from the same default, so the pending values begin with
    // no difference from the active ones. The "Clef Designer" row, for example, gives position
    // mode 1, settings mode 0 and both key options 0.
    r.positionMode = r.editPositionMode = d.positionMode;
    r.settingsMode = r.editSettingsMode = d.settingsMode;
    r.shiftBypass = r.editShiftBypass = d.shiftBypass;
    r.altRevert = r.editAltRevert = d.altRevert;
    // These two flags have no pending twin because they are fixed by the table; IconMenuItems
    // grays menu items by them.
    r.noStickySettings = d.noStickySettings;
    r.noSnapshot = d.noSnapshot;
  }
  return table;
}

// Translates each row's command for the given host and returns the first row that matches, so if
// two rows translated to the same number the earlier one would win. A null translate compares the
// table's own numbers. The translation runs again on each lookup, up to 45 times when nothing
// matches.
int FindEnhancedDialog(int command, uint32_t hostVersionWord, int (*translate)(int, uint32_t)) {
  // Bits above the low 16 are dropped before comparing: 0x14082 becomes 0x4082, which is 16514,
  // and finds row 0 when no translation is given. The translated number is not masked, so one
  // outside 16 bits never matches.
  command &= 0xFFFF;
  if (command == 0) return -1;
  for (int i = 0; i < kEnhancedDialogCount; ++i) {
    const int translated = translate ? translate(kEnhancedDialogDefaults[i].commandId, hostVersionWord)
                                     : kEnhancedDialogDefaults[i].commandId;
    // A translation of 0 counts as no command in this host, and the row is passed over.
    if (translated != 0 && translated == command) return i;
  }
  return -1;
}

}  // namespace dialogenhancer
