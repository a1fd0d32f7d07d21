/*
 * Works out the settings file's path in two steps: settingsFileOption takes a name from the
 * command line or falls back to the default, and settingsFilePath makes it a full path and copies
 * it out. Nothing checks whether the file exists.
 */
#include "core/settings_file.h"

#include <cstring>

namespace corda {

namespace {

constexpr const char* kDefaultName = "FINALE.INI";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text after the program path (quoted, or up to the first blank).
std::string_view afterProgram(std::string_view line) {
  size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  if (at < line.size() && line[at] == '"') {
    const size_t close = line.find('"', at + 1);
    // Without a closing quote there is no text left to search, so the default name results.
    return close == std::string_view::npos ? std::string_view() : line.substr(close + 1);
  }
  while (at < line.size() && !isBlank(line[at])) ++at;
  // The blank after the program stays in the result, because the option search needs it: "host.exe
  // -ia.ini" leaves " -ia.ini".
  return line.substr(at);
}

}  // namespace

std::string settingsFileOption(std::string_view commandLine) {
  const std::string_view rest = afterProgram(commandLine);
  size_t option = rest.find(" -i");
  // Tried only when " -i" occurs nowhere, so a lower-case option wins even if it stands later in
  // the line.
  if (option == std::string_view::npos) option = rest.find(" -I");
  if (option == std::string_view::npos) return kDefaultName;
  const std::string_view value = rest.substr(option + 3);
  if (value.empty() || isBlank(value[0])) return kDefaultName;

  std::string_view name;
  if (value[0] == '"') {
    const size_t close = value.find('"', 1);
    if (close == std::string_view::npos) return kDefaultName;
    name = value.substr(1, close - 1);
  } else {
    size_t end = 0;
    while (end < value.size() && !isBlank(value[end])) ++end;
    name = value.substr(0, end);
  }
  return name.empty() ? std::string(kDefaultName) : std::string(name);
}

int16_t settingsFilePath(std::string_view commandLine, std::string_view executablePath, char* buffer,
                         size_t bufferSize) {
  if (!buffer) return 2;
  const std::string name = settingsFileOption(commandLine);
  std::string path;
  // A leading backslash or a drive letter counts as a full path, so "C:x.ini" is also taken as it
  // stands.
  if (name[0] == '\\' || (name.size() >= 2 && name[1] == ':')) {
    path = name;
  } else {
    const size_t slash = executablePath.rfind('\\');
    if (slash != std::string_view::npos) path.assign(executablePath.substr(0, slash + 1));
    path += name;
  }
  if (bufferSize == 0) return 13;
  // The terminator needs a byte too: a buffer of 260 takes at most 259 characters.
  if (path.size() >= bufferSize) {
    buffer[0] = '\0';
    return 13;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return 0;
}

}  // namespace corda
