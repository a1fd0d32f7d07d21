// ShellNotify, the suite's callback for cordalib's notifications: the
// language (1), collapsing switched off (5), the last document closed (52)
// and another document in front (53); nothing while terminating.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

namespace suite {

void WINAPI ShellNotify(int32_t event, int32_t size, const void* data);

}  // namespace suite
