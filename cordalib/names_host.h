// The instrument-list and text exports' side of the host: their record reads
// through the host's FX_ functions, and the library-owned buffers their texts
// are returned in.  Win32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/names.h"

namespace corda {

// Record reads through the compatibility layer (version 0x0B000000);
// FX_PreviousEData goes to the host directly.
class HostNameRecords : public NameRecords {
 public:
  bool load(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size) override;
  bool previous(uint32_t tag, int16_t* cmper, int16_t* inci) override;
};

// The name rules over the current document, in the user's language.
InstrumentNames hostInstrumentNames();

// Result buffers.  Each call of an export that returns a text overwrites its
// buffer; callers copy what they keep.
enum class ResultBuffer {
  Text,       // 1000 bytes: text blocks, own names, group names
  StaffName,  // 1000 bytes: names composed for a staff in a list
  ListName,   // 200 bytes: staff-set and system list texts
};
// Copies the text into the buffer, cut to fit and terminated.
const char* deliverText(ResultBuffer buffer, const std::string& text);

// pFTX_GetIUListForSystem: the system's own list, else the list of systems
// without one; -1 when the system's record cannot be read.
int16_t listOfSystem(int16_t system);
// pFTX_CountItems (3): the number of staff systems.
int16_t systemCount();

}  // namespace corda
