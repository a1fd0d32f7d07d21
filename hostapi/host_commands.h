// Host menu command numbers: written in the numbering of the oldest supported
// host and translated for the running host before use.  Portable.
#pragma once

#include <cstdint>

namespace hostapi {

// The command's number in the host whose raw version word is given, or 0 when
// that host has no such command.
int translateHostCommand(int command, uint32_t hostVersionWord);

}  // namespace hostapi
