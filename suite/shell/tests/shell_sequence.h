// A call log the shell's fakes write and the comparison of it with an
// expected table that names the first difference.  Portable (tests).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace suite {

using CallSequence = std::vector<std::string>;

inline ::testing::AssertionResult SequenceIs(const CallSequence& log, const CallSequence& expected) {
  const size_t n = log.size() < expected.size() ? log.size() : expected.size();
  for (size_t i = 0; i < n; ++i) {
    if (log[i] != expected[i])
      return ::testing::AssertionFailure() << "differs at entry " << i + 1 << ": expected \"" << expected[i]
                                           << "\", found \"" << log[i] << "\"";
  }
  if (log.size() > n) return ::testing::AssertionFailure() << "more than expected from entry " << n + 1 << ": \"" << log[n] << "\"";
  if (expected.size() > n)
    return ::testing::AssertionFailure() << "missing from entry " << n + 1 << ": \"" << expected[n] << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace suite
