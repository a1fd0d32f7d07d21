// The code of the error an operation throws, for tests of code-carrying
// errors (framework::TF_Error, framework::TF_StreamError).  Portable.
#pragma once

namespace testsupport {

// The thrown Error's code; -1 when the operation throws nothing.
template <class Error, class Operation>
int ThrownCode(Operation&& operation) {
  try {
    operation();
  } catch (const Error& e) {
    return e.code;
  }
  return -1;
}

}  // namespace testsupport
