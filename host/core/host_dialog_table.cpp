// The table of the host's own modal dialogs (host_dialog_table.h).  The
// controls are of the host's own design: every kind the dialogs of a
// notation program hold (edits, the four check-box styles, both radio-button
// styles, drop-down lists, statics, push buttons, bitmap buttons, disabled
// controls and one control numbered above 20000).  Portable.
#include "host_dialog_table.h"

#include <cstring>

namespace zhost {

namespace {

using K = DialogControlKind;

// Button styles as the dialog manager numbers them.
constexpr int kCheckBox = 2, kAutoCheckBox = 3, kRadioButton = 4, kThreeState = 5, kAutoThreeState = 6,
              kAutoRadioButton = 9;

// The helpers fill DialogControl by position: kind, id, text, style, state. A static stops after
// the text, so the later fields keep their defaults.
DialogControl label(int id, const char* text) { return {K::Static, id, text}; }
DialogControl edit(int id, const char* text) { return {K::Edit, id, text}; }
// style comes before state, so a box that starts checked has to name its style too. State 2 is the
// indeterminate one of the three-state styles.
DialogControl check(int id, const char* text, int style = kAutoCheckBox, int state = 0) {
  return {K::Check, id, text, style, state};
}
// Here checked comes before style, the reverse of check. Both are int, so swapped arguments would
// still compile.
DialogControl radio(int id, const char* text, int checked = 0, int style = kAutoRadioButton) {
  return {K::Radio, id, text, style, checked};
}
// entries is one string in the form comboEntries splits, with | between items. The style is 0
// because a list has no button style. selected counts from 1: the Web Page Options list has three
// items and selects number 3.
DialogControl combo(int id, const char* entries, int selected = 1) { return {K::Combo, id, entries, 0, selected}; }
DialogControl push(int id, const char* text) { return {K::Push, id, text}; }
// A palette of bitmap buttons: clicking one selects it alone.
DialogControl palette(int id, const char* text, int checked = 0) { return {K::Bitmap, id, text, kAutoRadioButton, checked}; }
// Has the same kind as a palette button and differs by its check-box style, so it switches
// independently of its neighbours.
DialogControl toggle(int id, const char* text, int checked = 0) { return {K::Bitmap, id, text, kAutoCheckBox, checked}; }
DialogControl group(int id, const char* text) { return {K::Group, id, text}; }
// Takes the control by value and returns the changed copy, so it can wrap another helper inside a
// row.
DialogControl disabled(DialogControl c) {
  c.disabled = true;
  return c;
}

// The numbers stand for the 2000, 2001, 2002 and 2003 hosts, in this order; 0 means that host has
// no such command.
constexpr CommandNumbers all(int n) { return {n, n, n, n}; }
// The Utilities commands the 2002 host renumbered.
constexpr CommandNumbers renumbered(int n, int from2002) { return {n, n, from2002, from2002}; }
// The document settings that the 2003 host folded into one dialog.
constexpr CommandNumbers upTo2002(int n) { return {n, n, n, 0}; }

// Ends in a slash because inSettings appends the item directly. Slashes separate menu levels and &
// marks the access key.
const char kSettings[] = "&Document/Document &Settings/";
constexpr DialogBehaviour P = DialogBehaviour::Plain;

// Rows are filled by position: name, command numbers, title, menu path, behaviour, controls.
// hostDialogForCommand returns the first row that matches, so the order of rows counts. Control
// ids such as 101 recur from dialog to dialog and identify a control only within its own row.
std::vector<HostDialogDescription> buildTable() {
  // "&Lines..." becomes "&Document/Document &Settings/&Lines...". The std::string is needed
  // because two character pointers cannot be added.
  auto inSettings = [](const char* item) { return std::string(kSettings) + item; };
  std::vector<HostDialogDescription> t;
  // Command 16514 on the 2000 and 2001 hosts, 16016 from 2002 on. The palette 101 to 106 and the
  // radio pair 112 and 113 share one style but are separate choices, so each has its own starting
  // mark.
  t.push_back({"Apply Articulation", renumbered(16514, 16016), "Apply Articulation", "&Utilities/Apply &Articulation...", P,
               {label(100, "Articulation:"), palette(101, "Accent", 1), palette(102, "Staccato"), palette(103, "Tenuto"),
                palette(104, "Marcato"), palette(105, "Fermata"), palette(106, "Trill"),
                check(110, "Apply to &all notes in the region"), check(111, "Only to &first note of tied notes", kAutoCheckBox, 1),
                radio(112, "&Above the staff", 1), radio(113, "&Below the staff"), push(114, "&Select..."),
                check(20110, "&Keep this dialog open")}});
  // Holds two radio pairs: 101 and 102 with the plain style, 105 and 106 with the automatic one.
  // In Win32 a plain button does not change its mark when clicked; the dialog code must do it. The
  // list starts on entry 2, Second, and Keep accidentals starts indeterminate.
  t.push_back({"Transpose", renumbered(16525, 16026), "Transpose", "&Utilities/&Transpose...", P,
               {radio(101, "&Diatonically", 1, kRadioButton), radio(102, "C&hromatically", 0, kRadioButton),
                label(103, "Interval:"), combo(104, "Unison|Second|Third|Fourth|Fifth|Sixth|Seventh|Octave", 2),
                radio(105, "&Up", 1), radio(106, "D&own"), label(107, "Plus octaves:"), edit(108, "0"),
                check(109, "&Preserve original notes"), check(110, "&Simplify keys", kCheckBox, 1),
                check(111, "Keep &accidentals", kThreeState, 2), push(112, "Fa&vorites...")}});
  // Unlike the other Utilities rows, this one keeps its number on all four hosts. Remove locks
  // starts disabled.
  t.push_back({"Fit Music", all(16523), "Fit Music", "&Utilities/&Fit Music...", P,
               {radio(101, "&Fit systems", 1), radio(102, "Fit &pages"), label(103, "Measures per system:"), edit(104, "4"),
                check(105, "&Lock layout", kAutoThreeState, 0), toggle(106, "Lock"), disabled(check(107, "&Remove locks"))}});
  t.push_back({"Staff/New Staves", all(28027), "New Staves", "&Document/S&taff/&New Staves...", P,
               {label(100, "Number of staves:"), edit(101, "1"), label(102, "Staff type:"),
                combo(103, "Standard|Percussion|Tablature|Blank Notation", 1), check(104, "&Add clef", kAutoCheckBox, 1)}});
  t.push_back({"Measure/New Measures", all(29801), "Add Measures", "&Document/&Measure/&New Measures...", P,
               {label(100, "Number of measures to add:"), edit(101, "1"), check(102, "&Before the selection")}});
  t.push_back({"Measure/Insert Measures", all(29802), "Insert Measures", "&Document/&Measure/&Insert Measures...", P,
               {label(100, "Number of measures to insert:"), edit(101, "1"), radio(102, "&Before", 1),
                radio(103, "&After")}});
  // Controls 100 to 102 read as one phrase, Insert: 1 blank page(s), so their order matters.
  t.push_back({"Page Layout/Insert Blank Pages", all(19022), "Insert Blank Pages",
               "&Document/&Page Layout/&Insert Blank Pages...", P,
               {label(100, "Insert:"), edit(101, "1"), label(102, "blank page(s)"), radio(103, "&Before page", 1),
                radio(104, "&After page"), edit(105, "1")}});
  t.push_back({"Page Layout/Delete Blank Pages", all(19023), "Delete Blank Pages",
               "&Document/&Page Layout/&Delete Blank Pages...", P,
               {radio(101, "&All blank pages", 1), radio(102, "&Pages:"), edit(103, "1"), edit(104, "1")}});
  t.push_back({"MIDI Tool/Edit Continous Data", all(21003), "Edit Continuous Data",
               "&Document/M&IDI Tool/&Edit Continuous Data...", P,
               {label(100, "Controller:"), combo(101, "Modulation|Volume|Pan|Expression|Sustain", 2),
                label(102, "Value:"), edit(103, "64"), check(104, "&Smooth", kAutoCheckBox, 1)}});
  // Old and new numbers are not a fixed distance apart: 16515 to 16017 is 498, but 16544 to 16041
  // in the note expression row is 503. Each row therefore carries both.
  t.push_back({"Change Articulation Assignments", renumbered(16515, 16017), "Change Articulation Assignments",
               "&Utilities/&Change/&Articulation Assignments...", P,
               {check(101, "&Change all", kAutoCheckBox, 1), palette(102, "From", 1), palette(103, "To"),
                check(104, "Change &position", kCheckBox)}});
  t.push_back({"Change Chord Assignments", renumbered(16513, 16015), "Change Chord Assignments",
               "&Utilities/&Change/C&hord Assignments...", P,
               {label(100, "Horizontal offset:"), edit(101, "0"), label(102, "Vertical offset:"), edit(103, "0"),
                check(104, "&Playback", kAutoCheckBox, 1)}});
  // The list names no selection, so the default of 1 applies and it starts on Text expressions.
  // Horizontal position starts indeterminate, and its automatic style changes state on a click
  // without help from the dialog code.
  t.push_back({"Change Note Expression Assignments", renumbered(16544, 16041), "Change Note Expression Assignments",
               "&Utilities/&Change/&Note Expression Assignments...", P,
               {check(101, "&Change all", kAutoCheckBox, 1), combo(102, "Text expressions|Shape expressions"),
                check(103, "&Horizontal position", kAutoThreeState, 2)}});
  t.push_back({"Change Ties", renumbered(16549, 16045), "Change Ties", "&Utilities/&Change/&Ties...", P,
               {radio(101, "&Automatic", 1), radio(102, "&Over"), radio(103, "&Under"), check(104, "&Break ties")}});
  // Both lists start on entry 2, Number and Bracket, rather than on Nothing.
  t.push_back({"Change Tuplets", renumbered(16547, 16044), "Change Tuplets", "&Utilities/&Change/T&uplets...", P,
               {label(100, "Number:"), combo(101, "Nothing|Number|Ratio", 2), label(102, "Shape:"),
                combo(103, "Nothing|Bracket|Slur", 2), check(104, "&Always flat")}});
  // Entry 3 is 200%, so the dialog opens set to double the durations.
  t.push_back({"Change Note Durations", renumbered(16511, 16013), "Change Note Durations",
               "&Utilities/&Change/Note &Durations...", P,
               {radio(101, "&Change durations by", 1), combo(102, "25%|50%|200%|300%|400%", 3),
                check(103, "Re&bar music", kAutoCheckBox, 1), check(104, "&Respace")}});
  t.push_back({"Change Noteheads", renumbered(16545, 16042), "Change Noteheads", "&Utilities/&Change/Note&heads...", P,
               {label(100, "Change all:"), combo(101, "Noteheads|Whole notes|Half notes|Quarter notes"),
                palette(102, "Normal", 1), palette(103, "Diamond"), palette(104, "Cross")}});
  t.push_back({"Change Note Size", renumbered(16512, 16014), "Change Note Size", "&Utilities/&Change/Note &Size...", P,
               {label(100, "Note size (%):"), edit(101, "100"), check(102, "&Include grace notes", kAutoCheckBox, 1)}});
  // Document settings: one dialog each, up to the 2002 host.
  t.push_back({"Augmentation Dots (Document Settings)", upTo2002(11733), "Augmentation Dots", inSettings("&Augmentation Dots..."), P,
               {label(100, "Space between dots:"), edit(101, "8"), check(102, "&Adjust for multiple voices", kAutoCheckBox, 1)}});
  // upTo2002 leaves 0 in the last place, so on a 2003 host commandOnHost gives 0 for this row, and
  // the lookup, which refuses command 0, cannot return it.
  t.push_back({"Barlines  (Document Settings)", upTo2002(11731), "Barlines", inSettings("&Barlines..."), P,
               {check(101, "&Display all barlines", kAutoCheckBox, 1), check(102, "Close &barline at end of piece", kAutoCheckBox, 1),
                label(103, "Thick barline width:"), edit(104, "12")}});
  t.push_back({"Beaming  (Document Settings)", upTo2002(11754), "Beaming", inSettings("B&eaming..."), P,
               {check(101, "&Beam over rests"), check(102, "&Flatten all beams", kCheckBox), label(103, "Beam thickness:"),
                edit(104, "12"), combo(105, "Full|Half|None", 1)}});
  t.push_back({"Clef Designer (Document Settings)", upTo2002(11710), "Clef Designer", inSettings("&Clef Designer..."), P,
               {label(100, "Clef:"), combo(101, "Treble|Bass|Alto|Tenor|Percussion"), label(102, "Middle C position:"),
                edit(103, "-10"), push(104, "&Shape...")}});
  t.push_back({"Curves  (Document Settings)", upTo2002(11713), "Curves", inSettings("C&urves..."), P,
               {label(100, "Tie thickness:"), edit(101, "3"), check(102, "&Avoid staff lines", kAutoCheckBox, 1)}});
  // Mixes many kinds of control: a group frame, all four check-box styles, plain radio buttons, a
  // disabled edit, a list and a push button. Legacy spacing starts indeterminate. The controls are
  // not in id order, since 20101 stands before 111, so code must not assume sorted ids.
  t.push_back({"Document Options  (Document Settings)", upTo2002(11711), "Document Options", inSettings("&Document Options..."), P,
               {group(100, "Options"), check(101, "&Display key changes", kAutoCheckBox, 1),
                check(102, "Show &courtesy clefs", kCheckBox, 1), check(103, "&Mixed cautionaries", kThreeState, 0),
                check(104, "&Legacy spacing", kAutoThreeState, 2), radio(105, "&Portrait", 1, kRadioButton),
                radio(106, "&Landscape", 0, kRadioButton), label(107, "Staff height:"), edit(108, "96"),
                disabled(edit(109, "EVPU")), combo(110, "Default|Compact|Spacious", 1),
                check(20101, "&Keep settings for new documents"), push(111, "&Fonts...")}});
  t.push_back({"Layer Options  (Document Settings)", upTo2002(11720), "Layer Options", inSettings("La&yer Options..."), P,
               {label(100, "Layer:"), combo(101, "Layer 1|Layer 2|Layer 3|Layer 4", 1),
                check(102, "&Freeze stems and ties"), check(103, "&Adjust floating rests", kAutoCheckBox, 1)}});
  // The starting text 1.5 has a fraction, so this field cannot be read as a whole number.
  t.push_back({"Lines  (Document Settings)", upTo2002(11716), "Lines", inSettings("&Lines..."), P,
               {label(100, "Staff line thickness:"), edit(101, "1.5"), label(102, "Stem thickness:"), edit(103, "2")}});
  t.push_back({"Multimeasure Rest  (Document Settings)", upTo2002(11741), "Multimeasure Rest", inSettings("&Multimeasure Rest..."), P,
               {label(100, "Measure width:"), edit(101, "384"), check(102, "Use &symbols for rests less than", kAutoCheckBox, 1),
                edit(103, "8")}});
  t.push_back({"Music Characters  (Document Settings)", upTo2002(11714), "Music Characters", inSettings("Music C&haracters..."), P,
               {label(100, "Element:"), combo(101, "Sharp|Flat|Natural|Double Sharp|Double Flat"), label(102, "Symbol:"),
                edit(103, "35"), push(104, "&Select...")}});
  t.push_back({"Music Options  (Document Settings)", upTo2002(11722), "Music Options", inSettings("Music &Options..."), P,
               {check(101, "&Display courtesy key signatures", kAutoCheckBox, 1), check(102, "Allow &pickups"),
                label(103, "Accidental spacing:"), edit(104, "5")}});
  // 34018 lies far outside 11706 to 11754, where the other upTo2002 rows have their numbers, so a
  // range test would not catch this row.
  t.push_back({"Music Spacing Options  (Document Settings)", upTo2002(34018), "Music Spacing Options",
               inSettings("Music S&pacing Options..."), P,
               {label(100, "Avoid collision of:"), check(101, "&Lyrics", kAutoCheckBox, 1), check(102, "&Chords"),
                label(103, "Minimum width:"), edit(104, "18")}});
  t.push_back({"Notation Options  (Document Settings)", upTo2002(11723), "Notation Options", inSettings("&Notation Options..."), P,
               {check(101, "&Use beam-over-rests", kAutoCheckBox, 1), radio(102, "&Standard", 1), radio(103, "&Jazz")}});
  t.push_back({"Note Shapes  (Document Settings)", upTo2002(11724), "Note Shapes", inSettings("Note S&hapes..."), P,
               {palette(101, "Quarter", 1), palette(102, "Half"), palette(103, "Whole"), palette(104, "Breve"),
                label(105, "Symbol:"), edit(106, "207")}});
  // Has the same controls 100 to 105 as the score row below, which adds Facing pages as 106. The
  // command number tells them apart: 11742 here, 11706 there.
  t.push_back({"Page Format for Parts (Document Settings)", upTo2002(11742), "Page Format for Parts",
               inSettings("Page Format for &Parts..."), P,
               {label(100, "Page height:"), edit(101, "3168"), label(102, "Page width:"), edit(103, "2448"),
                radio(104, "&Portrait", 1), radio(105, "&Landscape")}});
  t.push_back({"Page Format for Score  (Document Settings)", upTo2002(11706), "Page Format for Score",
               inSettings("Page Format for &Score..."), P,
               {label(100, "Page height:"), edit(101, "3168"), label(102, "Page width:"), edit(103, "2448"),
                radio(104, "&Portrait", 1), radio(105, "&Landscape"), check(106, "&Facing pages")}});
  t.push_back({"Piano Braces  (Document Settings)", upTo2002(11717), "Piano Braces", inSettings("P&iano Braces..."), P,
               {label(100, "Brace:"), combo(101, "Plain|Desk|Bracket", 1), edit(102, "0")}});
  t.push_back({"Repeat Bars  (Document Settings)", upTo2002(11729), "Repeat Bars", inSettings("&Repeat Bars..."), P,
               {label(100, "Dot spacing:"), edit(101, "6"), check(102, "&Wings", kAutoCheckBox, 0)}});
  t.push_back({"Repeat Endings (Document Settings)", upTo2002(11730), "Repeat Endings", inSettings("Repeat &Endings..."), P,
               {label(100, "Bracket height:"), edit(101, "60"), check(102, "&Hide closing bracket")}});
  t.push_back({"Stem Connections  (Document Settings)", upTo2002(11715), "Stem Connections", inSettings("S&tem Connections..."), P,
               {label(100, "Notehead:"), combo(101, "Quarter|Half|Diamond|Cross"), edit(102, "0"), edit(103, "0")}});
  // Uses the TextInserts behaviour and the low ids 5 to 8. Label 7 starts as [Sharp] to agree with
  // entry 1 of the list, so a change to one needs a change to the other.
  t.push_back({"Text Inserts (Document Settings)", upTo2002(11745), "Text Inserts", inSettings("Te&xt Inserts..."),
               DialogBehaviour::TextInserts,
               {label(5, "Insert:"), combo(6, "Sharp|Flat|Natural|Double Sharp|Double Flat", 1), label(7, "[Sharp]"),
                push(8, "&Set Font...")}});
  t.push_back({"Tie Options (Document Settings)", upTo2002(11751), "Tie Options", inSettings("T&ie Options..."), P,
               {check(101, "&Outer placement"), check(102, "&Avoid staff lines", kAutoCheckBox, 1), edit(103, "4")}});
  t.push_back({"Time Signature Options (Document Settings)", upTo2002(11732), "Time Signature Options",
               inSettings("Time Si&gnature Options..."), P,
               {label(100, "Abbreviate:"), check(101, "&Common time", kAutoCheckBox, 1), check(102, "C&ut time", kAutoCheckBox, 1),
                edit(103, "0")}});
  // No helper fits a number that changes with the 2001 host and is gone in 2003, so all four are
  // written out. Version word 0x06000000 gives 35292.
  t.push_back({"Set Pickups (Document Settings)", {11722, 35292, 35292, 0}, "Set Pickups", inSettings("Set Pic&kups..."), P,
               {label(100, "Pickup duration:"), combo(101, "None|Eighth|Quarter|Half"), edit(102, "0")}});
  // 0 at both ends: only the 2001 and 2002 hosts have this command.
  t.push_back({"Web Page Options (Document Settings)", {0, 35327, 35327, 0}, "Web Page Options",
               inSettings("&Web Page Options..."), P,
               {label(100, "Image format:"), combo(101, "GIF|JPEG|PNG", 3), check(102, "&Open in browser")}});
  // Only the 2003 number differs, while renumbered would already switch at 2002. The item sits
  // directly in the Document menu, so inSettings is not used.
  t.push_back({"Select Default Fonts", {11708, 11708, 11708, 35372}, "Select Default Fonts",
               "&Document/Select &Default Fonts...", P,
               {label(100, "Element:"), combo(101, "Lyrics|Text Blocks|Chords|Expressions|Tuplets", 1),
                label(102, "Maestro 24"), push(103, "&Set Font..."), check(104, "&Fixed size")}});
  t.push_back({"Smart Shape options", all(24003), "Smart Shape Options", "&Document/Smart Shape &Options...", P,
               {label(100, "Slur thickness:"), edit(101, "9"), check(102, "&Avoid accidentals", kAutoCheckBox, 1),
                check(103, "Use engraver &slurs")}});
  // The one row with the FileInfo behaviour. Its edits have ids 9 to 12, while their labels count
  // from 100.
  t.push_back({"File Info", all(10023), "File Info", "&File/File &Info...", DialogBehaviour::FileInfo,
               {label(100, "Title:"), edit(9, ""), label(101, "Composer:"), edit(10, ""), label(102, "Copyright:"),
                edit(11, ""), label(103, "Description:"), edit(12, "")}});
  return t;
}

}  // namespace

const std::vector<HostDialogDescription>& hostDialogTable() {
  // Built on the first call, once even with several threads, and kept until the program ends. The
  // vector is const, so the pointers hostDialogForCommand returns into it stay valid.
  static const std::vector<HostDialogDescription> table = buildTable();
  return table;
}

int commandOnHost(const CommandNumbers& numbers, uint32_t versionWord) {
  // The top byte acts as the major version: up to 5 gives y2000, 6 y2001, 7 y2002, and 8 or more
  // y2003. For 0x07000000 the Transpose row therefore yields 16026.
  if (versionWord < 0x06000000) return numbers.y2000;
  if (versionWord < 0x07000000) return numbers.y2001;
  if (versionWord < 0x08000000) return numbers.y2002;
  return numbers.y2003;
}

const HostDialogDescription* hostDialogForCommand(int command, uint32_t versionWord) {
  // 0 marks an absent command in the table. Without this test, command 0 on a 2003 host would
  // match the first row that has a 0 there, Augmentation Dots.
  if (command == 0) return nullptr;
  for (const HostDialogDescription& d : hostDialogTable())
    if (commandOnHost(d.commands, versionWord) == command) return &d;
  return nullptr;
}

std::vector<std::string> comboEntries(const char* text) {
  std::vector<std::string> entries;
  // Without this exit an empty text would give one empty entry, because the loop adds an entry
  // before it stops.
  if (!text || !*text) return entries;
  const char* start = text;
  // Has no end condition because the terminator must first close the last entry. "GIF|JPEG|PNG"
  // gives three entries, and "A||B" gives A, an empty entry and B.
  for (const char* p = text;; ++p) {
    if (*p == '|' || *p == 0) {
      entries.emplace_back(start, static_cast<size_t>(p - start));
      if (*p == 0) break;
      start = p + 1;
    }
  }
  return entries;
}

}  // namespace zhost
