// The path of the host's settings file, from the host's command line.
// Portable.
//
// The command line may name another settings file with "-i<path>" (or
// "-I<path>"), directly after a blank: -iD:\x.ini, -i"D:\a b\x.ini",
// -isettings.ini.  Without it the file is FINALE.INI.  A relative path is
// taken from the folder of the host's executable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corda {

constexpr size_t kSettingsPathSize = 260;  // MAX_PATH, terminator included

// The settings file's name as the command line gives it (quotes removed),
// or "FINALE.INI".  The program path at the start of the line is skipped.
std::string settingsFileOption(std::string_view commandLine);

// pFTXW_GetINIFileName: writes the full path into buffer (bufferSize bytes).
// 0; 2 for a null buffer; 13 when the path does not fit (buffer emptied).
int16_t settingsFilePath(std::string_view commandLine, std::string_view executablePath, char* buffer,
                         size_t bufferSize = kSettingsPathSize);

}  // namespace corda
