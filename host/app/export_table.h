// Withholding FX_ functions: an executable's export table is fixed at link
// time, so the host clears the address of a withheld function in its own
// loaded export table before any plug-in binds.  GetProcAddress then reports
// the function as missing, as an older host would.
#pragma once

#include <string>

namespace zhost {

// False when this module exports no function of that name.
bool withholdExport(const std::string& name);

}  // namespace zhost
