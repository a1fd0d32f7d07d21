// Placeholders that let the tool link while its reports are written; replaced
// by the real definitions (and this file removed).  Win32.
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

void ShowFigureListReport(RehearsalWindow&) {}
void ShowStyleReport(RehearsalWindow&, const std::vector<StyleReportRow>&) {}

}  // namespace suite::rehearsal
