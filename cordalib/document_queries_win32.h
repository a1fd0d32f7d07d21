// The open document as the library's queries see it: the host's records
// through the compatibility layer (version 0x0B000000), its page layout and
// year, and the library's cached record counts.  Win32.
#pragma once

#include <cstdint>

#include "core/document_queries.h"

namespace corda {

// Set by the handshake when the host's old-layout system records are sound
// (exports_library.cpp).
uint8_t hostVerified();

// The host's records through its FX_ functions, with what the library knows
// of the host.
RecordAccess& documentRecords();
// The counts pFTX_CountItems keeps between calls.
ItemCounts& itemCounts();

}  // namespace corda
