// The report settings file of the plug-in's folder, with its message boxes.
// Win32.
#include "report_settings_win32.h"

#include <string>

#include "core/report_settings.h"

namespace framework {

namespace {

std::string SettingsPath(HINSTANCE module) {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
  return TF_SettingsFilePath(std::string(path, n < MAX_PATH ? n : 0));
}

TF_StreamReport MessageBoxes(HWND owner) {
  return [owner](const std::string& caption, const std::string& text) {
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  };
}

bool readOnce = false;
// The options as the file gave them (the defaults when it had none): the file
// is written only when the options differ, so hosts that never change them
// (and several hosts closing at once over one plug-in folder) never touch it.
TF_ReportOptions asRead;

}  // namespace

// Both run inside the plug-in's entry points: nothing is thrown out of them
// (stream errors are reported inside; only a lack of memory is left).
bool LoadReportSettingsFile(HWND owner, HINSTANCE module) noexcept {
  if (readOnce) return true;
  readOnce = true;
  try {
    const bool loaded = TF_LoadReportSettings(SettingsPath(module), TF_GlobalReportOptions(), MessageBoxes(owner));
    asRead = TF_GlobalReportOptions();
    return loaded;
  } catch (...) {
    return false;
  }
}

bool SaveReportSettingsFile(HWND owner, HINSTANCE module) noexcept {
  try {
    if (TF_GlobalReportOptions().Compare(asRead) == 0) return true;
    const bool saved = TF_SaveReportSettings(SettingsPath(module), TF_GlobalReportOptions(), MessageBoxes(owner));
    if (saved) asRead = TF_GlobalReportOptions();
    return saved;
  } catch (...) {
    return false;
  }
}

}  // namespace framework
