// The export guard: an exception from the work becomes the failure result,
// given as a value or made by a function that runs only then.
#include "core/export_guard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

namespace {

int16_t throwing() { throw std::bad_alloc(); }

TEST(ExportGuard, GivesTheWorksResultOrTheFailureValue) {
  EXPECT_EQ(corda::guarded(int16_t{-1}, [] { return int16_t{7}; }), 7);
  EXPECT_EQ(corda::guarded(int16_t{-1}, throwing), -1);
}

TEST(ExportGuard, RunsTheFailureFunctionOnlyWhenTheWorkThrows) {
  int16_t code = 0;
  const auto fail = [&] {
    code = 8;
    return "";
  };
  EXPECT_STREQ(corda::guarded(fail, [] { return "done"; }), "done");
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(corda::guarded(fail, []() -> const char* { throw std::bad_alloc(); }), "");
  EXPECT_EQ(code, 8);
}

TEST(ExportGuard, GuardsWorkWithoutAResult) {
  bool failed = false;
  corda::guarded([&] { failed = true; }, [] { throw 1; });
  EXPECT_TRUE(failed);
}

}  // namespace
