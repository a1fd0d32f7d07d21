// Placeholder that lets the tool link while the sequence dialog is written;
// replaced by the real definition (and this file removed).  Win32.
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

void RunSequenceDialog(RehearsalWindow&) {}

}  // namespace suite::rehearsal
