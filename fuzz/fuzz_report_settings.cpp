// The report settings file reader (suite/framework/core/report_settings.h) on
// the bytes of a "defaults.zlt": a read either takes the whole block or
// leaves every option as it was; then the options are written back and read
// again, and what was written is what reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/report_settings.h"

using namespace framework;

namespace {
void require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_report_settings_" + std::to_string(getpid()) + ".zlt")).string();
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  TF_ReportOptions options;
  if (!TF_LoadReportSettings(path, options, nullptr)) require(options.Compare(TF_ReportOptions()) == 0);
  if (TF_SaveReportSettings(path, options, nullptr)) {
    TF_ReportOptions again;
    require(TF_LoadReportSettings(path, again, nullptr));
    require(again.Compare(options) == 0);
  }
  std::filesystem::remove(path);
  return 0;
}
