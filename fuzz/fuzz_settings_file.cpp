// The settings-file path from a command line (cordalib/core/settings_file.h).
// Input: the executable's path, a line break, the command line (without a
// line break the whole input is the command line).  The path never runs past
// its 260-byte buffer; a path that fits is the option's value (never quoted,
// never empty) or the executable's folder followed by it; one that does not
// fit leaves the buffer empty.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/settings_file.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineBreak = input.find('\n');
  constexpr auto npos = std::string_view::npos;
  // Both come from the system as zero-terminated texts.
  const auto text = [](std::string_view part) { return std::string(std::string(part).c_str()); };
  const std::string executable = text(lineBreak == npos ? "C:\\Finale\\FINALE.EXE" : input.substr(0, lineBreak));
  const std::string line = text(lineBreak == npos ? input : input.substr(lineBreak + 1));

  const std::string option = corda::settingsFileOption(line);
  require(!option.empty() && option[0] != '"');

  // Exactly the buffer's size on the heap, so any overrun is caught.
  std::unique_ptr<char[]> buffer(new char[corda::kSettingsPathSize]);
  const int16_t code = corda::settingsFilePath(line, executable, buffer.get());
  const bool absolute = option[0] == '\\' || (option.size() >= 2 && option[1] == ':');
  std::string expected = option;
  if (!absolute) {
    const size_t slash = executable.rfind('\\');
    if (slash != std::string::npos) expected = executable.substr(0, slash + 1) + option;
  }
  if (code == 0) {
    require(std::strlen(buffer.get()) < corda::kSettingsPathSize);
    require(expected == buffer.get());
  } else {
    require(code == 13 && buffer[0] == '\0' && expected.size() >= corda::kSettingsPathSize);
  }
  return 0;
}
