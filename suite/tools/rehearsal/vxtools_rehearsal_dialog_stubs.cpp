// Placeholders that let the tool link while its dialogs are written; replaced
// by the real definitions (and this file removed).  Win32.
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

bool EditStyle(RehearsalWindow&, Style*) { return false; }
void RunPositionDialog(RehearsalWindow&) {}
void RunPropertiesDialog(RehearsalWindow&, bool) {}
void RunRenumberDialog(RehearsalWindow&, bool) {}
bool RunGapsDialog(RehearsalWindow&) { return false; }
void FillAssignmentTree(ui::TreeView*, RehearsalDocument&, const GeneralSettings&, const StaffAssignment*) {}
bool SelectedAssignment(ui::TreeView*, StaffAssignment*) { return false; }
std::string AssignmentText(RehearsalDocument&, const StaffAssignment&) { return {}; }

}  // namespace suite::rehearsal
