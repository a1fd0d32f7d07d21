// The Rehearsal Figures tool's text table: its captions, menu texts, hints
// and messages in other languages, keyed by the English text the code shows
// through suite::Tr.  A text without a row stays English.  Portable.
#pragma once

#include <cstddef>

#include "core/text_tables.h"

namespace suite::rehearsal {

// The rows (static storage) and their number.
const TextRow* RehearsalTextRows(std::size_t* count);
// Registers the table with the suite's translation (harmless when repeated).
void RegisterRehearsalTexts();

}  // namespace suite::rehearsal
