// The one guard that keeps C++ exceptions (a failed allocation) from leaving
// an export, a hook or a dialog procedure: the work runs inside it, and an
// exception becomes the failure result.  Portable.
#pragma once

#include <type_traits>

namespace corda {

// Runs work and gives its result.  When work throws, gives failure instead:
// a value of the result's type, or a function that makes it (for failures
// that also set an out-argument or fill a result buffer).
template <class Failure, class Work>
auto guarded(Failure&& failure, Work&& work) -> decltype(work()) {
  try {
    return work();
  } catch (...) {
    if constexpr (std::is_invocable_v<Failure>) return failure();
    else return failure;
  }
}

}  // namespace corda
