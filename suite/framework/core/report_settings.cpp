// Reading and writing the report settings file.  Portable.
#include "report_settings.h"

namespace framework {

// Loads or saves the report options as one block of a settings file: open, transfer the block,
// close, and answer true only if the transfer and the close both succeed. The file's path keeps
// the module path up to its last slash of either kind, so a bare module name gives the file name
// alone.
std::string TF_SettingsFilePath(const std::string& modulePath) {
  const size_t slash = modulePath.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1)) + kSettingsFileName;
}

bool TF_LoadReportSettings(const std::string& path, TF_ReportOptions& options, const TF_StreamReport& report) {
  std::unique_ptr<TF_FileStream> stream = OpenBlockFile(path, true, false, report);
  if (!stream) return false;
  TF_FileStream* s = stream.get();
  bool ok = true;
  // A missing block is no error: the options keep what they have.
  ReadBlock(s, [&](const std::string& caption, const std::string& text) {
    ok = false;
    if (report) report(caption, text);
  }, kReportSettingsBlock, kReportSettingsTag, options);
  // The close stands before ok so that it runs even when the block failed.
  return CloseBlockFile(std::move(stream), report) && ok;
}

bool TF_SaveReportSettings(const std::string& path, TF_ReportOptions& options, const TF_StreamReport& report) {
  std::unique_ptr<TF_FileStream> stream = OpenBlockFile(path, false, true, report);
  if (!stream) return false;
  const bool written =
      WriteBlock(stream.get(), report, kReportSettingsBlock, kReportSettingsTag, kReportSettingsTitle, options);
  return CloseBlockFile(std::move(stream), report) && written;
}

}  // namespace framework
