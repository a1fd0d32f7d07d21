// The block file reader (suite/framework/core/file_stream.h) on the bytes of a
// settings file.  The settings block is read into buffers that always stay
// terminated; then the block is rewritten and the file closed (compacted):
// when that succeeds the new values read back, when it fails the values read
// before (if any) still read back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_stream.h"
#include "settings_fixture.h"

using namespace framework;

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// The seeds' settings blocks end with tag 1.
struct Settings : SampleSettings {
  Settings() { endTag = 1; }
};

bool Read(const std::string& path, Settings& s) {
  auto st = OpenBlockFile(path, true, false, nullptr);
  if (!st) return false;
  // Unterminated but for the first byte, which any text read overwrites.
  std::memset(s.font, 'x', sizeof s.font);
  s.font[0] = 0;
  bool ok = ReadBlock(st.get(), nullptr, kReportSettingsBlock, kReportSettingsTag, s);
  require(std::memchr(s.font, 0, sizeof s.font) != nullptr);
  require(CloseBlockFile(std::move(st), nullptr));  // reading never leaves the file open
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_block_stream_" + std::to_string(getpid()) + ".zlt")).string();
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  Settings before;
  const bool readBefore = Read(path, before);

  Settings next;
  next.small = 12;
  next.big = -5;
  next.flag = true;
  std::strcpy(next.font, "Times New Roman");
  bool written = false;
  if (auto st = OpenBlockFile(path, false, true, nullptr)) {
    written = WriteBlock(st.get(), nullptr, kReportSettingsBlock, kReportSettingsTag, kReportSettingsTitle, next);
    written = CloseBlockFile(std::move(st), nullptr) && written;
  }
  Settings after;
  if (written) {
    require(Read(path, after) && after.SameValues(next));
  } else if (readBefore) {
    require(Read(path, after) && after.SameValues(before));
  }
  std::remove(path.c_str());
  std::remove((path + ".tmp").c_str());
  return 0;
}
