// The suite's reactions to cordalib's notifications.  Win32.
#include "vxtools_shellnotify.h"

#include <cstring>

#include "core/export_guard.h"
#include "cordalib_exports.h"
#include "vxtools_shell.h"
#include "vxtools_toolregistry.h"

namespace suite {

// Routes cordalib's events to the tool registry, ignoring unknown ones and everything after
// termination begins; closing the last document spares the dialog enhancer.
void WINAPI ShellNotify(int32_t event, int32_t size, const void* data) {
  if (ShellTerminating()) return;
  corda::guarded([] {}, [&] {
    ToolRegistry& tools = ToolRegistry::Instance();
    switch (event) {
      case corda::kEventLanguageChanged:
        tools.LanguageChanged();
        break;
      case corda::kEventCollapseChanged: {
        // Starts at 1 so that a missing or short payload restores nothing; memcpy reads the value
        // without assuming the data is aligned.
        int16_t collapsing = 1;
        if (size >= 2 && data) std::memcpy(&collapsing, data, sizeof collapsing);
        if (collapsing == 0) tools.RestoreCollapsed();
        break;
      }
      case corda::kEventLastDocumentClosed:
        CloseAllTools(true);
        break;
      case corda::kEventDocumentToFront:
        tools.ReloadForFrontDocument();
        break;
      default:
        break;
    }
  });
}

}  // namespace suite
