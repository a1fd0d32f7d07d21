// The ordered comparison behind the scripts' "sequence" tables.  Portable.
#include "sequence_check.h"

#include <gtest/gtest.h>

using namespace zhost;

namespace {

// A table in the scripts' notation: "optional" before an entry marks it.
std::vector<ExpectedEntry> table(const std::vector<std::string>& rows) {
  std::vector<ExpectedEntry> entries;
  for (const std::string& row : rows) {
    // The nine characters include the blank, so a row that merely begins with "optional" in a
    // longer word is not marked. On a shorter row compare looks only at what is there, and
    // substr(9) runs only once the prefix has matched.
    const bool optional = row.compare(0, 9, "optional ") == 0;
    entries.push_back({optional ? row.substr(9) : row, optional, 0});
  }
  return entries;
}

// One row of the test below: a table in the scripts' notation, the log to hold against it, and the
// exact message wanted. The behaviour text is printed when the row fails.
struct Case {
  const char* behaviour;
  std::vector<std::string> expected;
  std::vector<std::string> actual;
  std::string difference;  // empty: the log matches the table
};

}  // namespace

// Each row goes through table(), compareSequence and, if a difference was found,
// describeDifference. In the wildcard row, "optional sent P" does not match "sent X" and is
// skipped without using up the log entry, so "sent C" is compared with that same entry and is the
// one named.
TEST(SequenceCheck, ReportsTheFirstDifferenceWithItsPlace) {
  const Case cases[] = {
      {"an equal log matches", {"sent A", "dequeued B 1"}, {"sent A", "dequeued B 1"}, ""},
      {"an entry matches the start of a log entry up to a blank", {"dequeued B"}, {"dequeued B 10501"}, ""},
      {"but not half a word",
       {"dequeued B 1"},
       {"dequeued B 10501"},
       "log entry 1: expected \"dequeued B 1\", found \"dequeued B 10501\""},
      {"an optional entry may be missing", {"sent A", "optional sent P", "sent C"}, {"sent A", "sent C"}, ""},
      {"or present", {"sent A", "optional sent P", "sent C"}, {"sent A", "sent P", "sent C"}, ""},
      {"optional entries at the end may be missing", {"sent A", "optional sent P", "optional sent Q"}, {"sent A"}, ""},
      {"the order counts",
       {"sent A", "sent C"},
       {"sent C", "sent A"},
       "log entry 1: expected \"sent A\", found \"sent C\""},
      {"a missing entry is named at the end of the log",
       {"sent A", "sent C"},
       {"sent A"},
       "log entry 2: expected \"sent C\", found the end of the log"},
      {"an extra entry is one too many",
       {"sent A"},
       {"sent A", "sent A"},
       "log entry 2: expected the end of the table, found \"sent A\""},
      {"an optional entry is not a wildcard",
       {"optional sent P", "sent C"},
       {"sent X", "sent C"},
       "log entry 1: expected \"sent C\", found \"sent X\""},
      {"an empty table wants an empty log",
       {},
       {"sent A"},
       "log entry 1: expected the end of the table, found \"sent A\""},
      {"which it gets", {}, {}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<ExpectedEntry> expected = table(c.expected);
    const SequenceDifference d = compareSequence(expected, c.actual);
    // The difference is described only when there is one; a match counts as the empty text.
    EXPECT_EQ(d.found ? describeDifference(expected, c.actual, d) : "", c.difference) << c.behaviour;
  }
}

TEST(SequenceCheck, DifferenceNamesTheTableEntry) {
  // The runner reports the script line of the entry that differs.
  const std::vector<ExpectedEntry> expected = table({"sent A", "optional sent P", "sent C"});
  const SequenceDifference d = compareSequence(expected, {"sent A", "sent D"});
  ASSERT_TRUE(d.found);
  // Both indexes count from 0, while the messages count log entries from 1. "sent D" skips the
  // optional entry 1 and fails against entry 2, and it is itself log entry 1.
  EXPECT_EQ(d.expected, 2u);
  EXPECT_EQ(d.actual, 1u);
}
