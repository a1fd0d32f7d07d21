// The control-state snapshot of a host dialog: which controls it records, the
// text of its lines, and the reading of a stored snapshot, which comes from
// the registry and is outside input: every line is checked and bounded before
// anything of it reaches a control.  Portable.
//
// A snapshot is a text of lines ended by CR LF, one per recorded control, in
// z-order: a letter (lower case for a disabled control), the control's
// identifier in decimal, a comma, the value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogenhancer {

// Letters of the recorded kinds.
constexpr char kEditLetter = 'E';       // "Edit": its text
constexpr char kCheckLetter = 'C';      // "Button" styles 2, 3, 5, 6: check state
constexpr char kRadioLetter = 'R';      // "Button" styles 4, 9: check state
constexpr char kBitmapLetter = 'B';     // "KOBmpBtn": the host's value, kind 1
constexpr char kComboLetter = 'D';      // "ComboBox": the host's selected entry, kind 0
constexpr const char* kBitmapButtonClass = "KOBmpBtn";

// An edit's text is recorded and put back up to this many characters.
constexpr std::size_t kMaxEditText = 499;
// Identifiers outside 1..kMaxControlId are never applied.
constexpr int kMaxControlId = 20000;
// A stored snapshot longer than this is not read (a dialog's real snapshot is
// a few kilobytes; 45 dialogs of such values stay small in the registry).
constexpr std::size_t kMaxStoredSnapshot = 256 * 1024;

// The letter a child window is recorded under (upper case), or 0 for one
// that is not recorded.  style: the window style (its low four bits decide
// among buttons).
char SnapshotLetterFor(const char* className, uint32_t style);
// Whether a letter fits a child of that class and style (so a line of
// another dialog or host version never reaches a wrong control).
bool SnapshotLetterFits(char upperLetter, const char* className, uint32_t style);

// One line: "E12,text\r\n", the letter in lower case when disabled, an
// edit's text cut at kMaxEditText characters.
std::string SnapshotLine(char upperLetter, bool enabled, int id, std::string_view value);

// One line of a stored snapshot that passed the checks.
struct SnapshotEntry {
  char letter = 0;       // upper case
  bool enabled = true;   // the letter was upper case
  int id = 0;            // 1..kMaxControlId
  std::string_view text;  // the value as written (an edit's text, cut at kMaxEditText)
  int32_t number = 0;    // the value as a number (not for 'E')
};

// The lines of a stored snapshot that may be applied, in order.  Skipped:
// lines without a comma, with an identifier that is no decimal number or lies
// outside 1..kMaxControlId, with a letter that is not a recorded kind, and
// for every letter but 'E' a value that is no 32-bit decimal number.  A text
// longer than kMaxStoredSnapshot gives nothing.  The views point into `text`.
std::vector<SnapshotEntry> ParseControlSnapshot(std::string_view text);

// A decimal number with an optional '-', within int32; false otherwise.
bool ParseSnapshotNumber(std::string_view text, int32_t& value);

}  // namespace dialogenhancer
