// WindowBusyScope: the window's collapse and reload suspended around a
// dialog or host call of the tool.  Win32.
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

WindowBusyScope::WindowBusyScope(TBaseForm& form) : form_(form), collapse_(form.CollapseOnDeactivate) {
  form_.CollapseOnDeactivate = false;
}

WindowBusyScope::~WindowBusyScope() { form_.CollapseOnDeactivate = collapse_; }

}  // namespace suite::rehearsal
