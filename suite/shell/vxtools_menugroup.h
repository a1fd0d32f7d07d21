// The menu grouping on the host's real menu bar: at the first document window
// the send-message hook sees, the suite's items move from the plug-in menu
// into "Zel&to! Lite" at the end of the bar and MenuCommandTable is filled
// (core/menu_grouping.h).  Win32.
#pragma once

namespace suite {

// Runs the grouping on the host main window's menu bar once per process.
void RunMenuGrouping();

}  // namespace suite
