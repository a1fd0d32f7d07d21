// The reading side of log_export.h for Win32 tests: asks a loaded test
// plug-in's log export (FixtureLog, ProbeLog, ...) for its entries since it
// was last asked, one a line.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace zelto_test {

inline std::string readLogExport(HMODULE module, const char* exportName = "FixtureLog") {
  auto log = reinterpret_cast<int32_t(WINAPI*)(char*, int32_t)>(
      reinterpret_cast<void*>(GetProcAddress(module, exportName)));
  if (!log) return "no export " + std::string(exportName);
  std::string text(static_cast<size_t>(log(nullptr, 0)) + 1, '\0');
  text.resize(static_cast<size_t>(log(&text[0], static_cast<int32_t>(text.size()))));
  return text;
}

}  // namespace zelto_test
