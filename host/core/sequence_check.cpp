// Ordered comparison of a recorded log with an expected table.  Portable.
#include "sequence_check.h"

namespace zhost {

bool entryMatches(const std::string& expected, const std::string& actual) {
  // When actual is shorter than expected, compare sees only the shorter text and reports a
  // difference. After this line, actual is at least as long as expected, which makes the index
  // below valid.
  if (actual.compare(0, expected.size(), expected) != 0) return false;
  return actual.size() == expected.size() || actual[expected.size()] == ' ';
}

// There is no backtracking: an optional entry that matches is consumed at once. A table of
// optional "A" followed by required "A" therefore needs two such log entries.
SequenceDifference compareSequence(const std::vector<ExpectedEntry>& expected, const std::vector<std::string>& actual) {
  size_t e = 0, a = 0;
  while (e < expected.size()) {
    if (a < actual.size() && entryMatches(expected[e].text, actual[a])) {
      ++e;
      ++a;
    } else if (expected[e].optional) {
      ++e;
    } else {
      return {true, e, a};
    }
  }
  // The table is used up, so what remains in the log is one entry too many.
  if (a < actual.size()) return {true, e, a};
  return {};
}

std::string describeDifference(const std::vector<ExpectedEntry>& expected, const std::vector<std::string>& actual,
                               const SequenceDifference& difference) {
  const std::string wanted =
      difference.expected < expected.size() ? "\"" + expected[difference.expected].text + "\"" : "the end of the table";
  const std::string found =
      difference.actual < actual.size() ? "\"" + actual[difference.actual] + "\"" : "the end of the log";
  // Indexes count from 0, the report from 1.
  return "log entry " + std::to_string(difference.actual + 1) + ": expected " + wanted + ", found " + found;
}

}  // namespace zhost
