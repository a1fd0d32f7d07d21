// The report settings file "defaults.zlt" beside the plug-in: the global
// report options read from its block "ZLT_REPORTSETTINGS" and written back,
// every failure given to the report callback once.  Portable.
#pragma once

#include <string>

#include "file_stream.h"
#include "report_options.h"

namespace framework {

// The file beside a module, given the module's own path.
std::string TF_SettingsFilePath(const std::string& modulePath);
// Reads the block into the options (a missing file is created empty, a
// missing block keeps the options as they are); false when reported.
bool TF_LoadReportSettings(const std::string& path, TF_ReportOptions& options, const TF_StreamReport& report);
// Writes the block with the title "Global Report Options" and closes the
// file, which compacts away the earlier copy; false when reported.
bool TF_SaveReportSettings(const std::string& path, TF_ReportOptions& options, const TF_StreamReport& report);

}  // namespace framework
