// The library's two panels, run modally through the host's dialog service:
// the control panel (preferences) and the debug panel (sends test events).
#pragma once

#include <cstdint>

namespace corda {

// The control panel, or the debug panel when Ctrl and Shift are held.
// 1: closed with OK; 2: Cancel (and always for the debug panel).
int16_t runPanel();

}  // namespace corda
