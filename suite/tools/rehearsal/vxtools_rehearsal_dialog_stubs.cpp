// Placeholders that let the tool link while its dialogs are written; replaced
// by the real definitions (and this file removed).  Win32.
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

void RunPropertiesDialog(RehearsalWindow&, bool) {}
void RunRenumberDialog(RehearsalWindow&, bool) {}
bool RunGapsDialog(RehearsalWindow&) { return false; }

}  // namespace suite::rehearsal
