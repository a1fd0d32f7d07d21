// Control-state snapshot lines: formatting and bounded reading.  Portable.
#include "control_snapshot.h"

#include <cstring>

namespace dialogenhancer {

namespace {

// The low four bits hold one number, not separate flags, so they are masked out and compared
// whole: 0x50010003 gives 3, a check style, whatever the higher bits say.
bool isCheckStyle(uint32_t style) {
  const uint32_t kind = style & 0x0F;
  return kind == 2 || kind == 3 || kind == 5 || kind == 6;
}
bool isRadioStyle(uint32_t style) {
  const uint32_t kind = style & 0x0F;
  return kind == 4 || kind == 9;
}
bool isRecordedLetter(char c) {
  return c == kEditLetter || c == kCheckLetter || c == kRadioLetter || c == kBitmapLetter || c == kComboLetter;
}
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Class names are compared exactly, case included, and the style counts only for "Button". A null
// name gives 0, like any class that is not recorded.
char SnapshotLetterFor(const char* className, uint32_t style) {
  if (!className) return 0;
  if (std::strcmp(className, "Edit") == 0) return kEditLetter;
  if (std::strcmp(className, "Button") == 0) {
    if (isCheckStyle(style)) return kCheckLetter;
    if (isRadioStyle(style)) return kRadioLetter;
    return 0;
  }
  if (std::strcmp(className, kBitmapButtonClass) == 0) return kBitmapLetter;
  if (std::strcmp(className, "ComboBox") == 0) return kComboLetter;
  return 0;
}

bool SnapshotLetterFits(char upperLetter, const char* className, uint32_t style) {
  // SnapshotLetterFor answers 0 for an unrecorded control, so without the first test a letter of 0
  // would fit every such control.
  return upperLetter != 0 && SnapshotLetterFor(className, style) == upperLetter;
}

std::string SnapshotLine(char upperLetter, bool enabled, int id, std::string_view value) {
  if (upperLetter == kEditLetter && value.size() > kMaxEditText) value = value.substr(0, kMaxEditText);
  std::string line;
  line.reserve(value.size() + 16);
  // The letter's case is the only place the enabled state is stored, so upperLetter must be in
  // A..Z: a disabled 'C' is written as 'c'.
  line += enabled ? upperLetter : static_cast<char>(upperLetter - 'A' + 'a');
  line += std::to_string(id);
  line += ',';
  line.append(value.data(), value.size());
  line += "\r\n";
  return line;
}

bool ParseSnapshotNumber(std::string_view text, int32_t& value) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) at = 1;
  if (at >= text.size()) return false;
  int64_t number = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
    // The limit is one above INT32_MAX so that the digits of -2147483648 pass; the range check
    // after the loop then refuses a positive 2147483648. On failure value keeps what it held.
    if (number > 2147483648LL) return false;  // bounded before it can overflow
  }
  if (negative) number = -number;
  if (number > INT32_MAX || number < INT32_MIN) return false;
  value = static_cast<int32_t>(number);
  return true;
}

std::vector<SnapshotEntry> ParseControlSnapshot(std::string_view text) {
  std::vector<SnapshotEntry> entries;
  if (text.size() > kMaxStoredSnapshot) return entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Advanced before any of the skips below, so a rejected line cannot be read again and stall
    // the loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t comma = line.find(',');
    // A comma at 2 or later leaves a letter and at least one identifier character: "E,x" is
    // skipped, and idText[0] below always exists.
    if (line.size() < 2 || comma == std::string_view::npos || comma < 2) continue;
    SnapshotEntry entry;
    entry.letter = upper(line[0]);
    entry.enabled = line[0] == entry.letter;
    if (!isRecordedLetter(entry.letter)) continue;
    int32_t id = 0;
    const std::string_view idText = line.substr(1, comma - 1);
    if (idText[0] == '-' || !ParseSnapshotNumber(idText, id) || id <= 0 || id > kMaxControlId) continue;
    entry.id = id;
    entry.text = line.substr(comma + 1);
    // An edit's text is kept without parsing and its number stays 0; for the other letters the
    // value must parse, so "C12,x" is dropped.
    if (entry.letter == kEditLetter) {
      if (entry.text.size() > kMaxEditText) entry.text = entry.text.substr(0, kMaxEditText);
    } else if (!ParseSnapshotNumber(entry.text, entry.number)) {
      continue;
    }
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace dialogenhancer
