// Compares a recorded log (hook messages, FX_ calls: one entry a line, in the
// order things happened) with the sequence a test expects, written as a table
// with a flag for entries that may or may not appear, and finds the first
// difference.  Portable.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zhost {

struct ExpectedEntry {
  std::string text;       // matches an entry equal to it or starting with it and a blank
  bool optional = false;  // the entry may be missing at this place
  int scriptLine = 0;     // where the table holds it, for the report
};

// Where the log first departs from the table.  An index equal to the size of
// its list means "the end": a missing entry, or one too many.
struct SequenceDifference {
  bool found = false;
  size_t expected = 0;  // index in the table
  size_t actual = 0;    // index in the log
};

// "sent WM_COMMAND" matches "sent WM_COMMAND 10501", but not "sent WM_COMMANDX".
bool entryMatches(const std::string& expected, const std::string& actual);

// Walks both in order: a matching entry advances both, an optional entry that
// does not match is skipped, anything else is the difference.
SequenceDifference compareSequence(const std::vector<ExpectedEntry>& expected, const std::vector<std::string>& actual);

// The difference in one line: 'log entry 2: expected "sent WM_MDICREATE",
// found "dequeued WM_COMMAND 10501"' (or "found the end of the log").
std::string describeDifference(const std::vector<ExpectedEntry>& expected, const std::vector<std::string>& actual,
                               const SequenceDifference& difference);

}  // namespace zhost
