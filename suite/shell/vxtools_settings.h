// The suite's registry settings store: binary records and texts under
// HKEY_CURRENT_USER "Software\RAZorezaz\Zelto" and its subkeys.  Win32.
#pragma once

#include <cstddef>
#include <string>

namespace suite {

constexpr const char* kSettingsKey = "Software\\RAZorezaz\\Zelto";

// The stored value into the record, at most `size` bytes.  A value shorter
// than the record leaves the rest as the caller set it, or zeroes it when
// zeroFill is asked.  False (record untouched) when the key or value is
// missing.  subkey: relative to kSettingsKey; null or "" for the key itself.
bool ReadSettings(void* record, std::size_t size, const char* subkey, const char* valueName, bool zeroFill);
// A string value; false when missing or not a string.
bool ReadSettingsText(const char* subkey, const char* valueName, std::string& text);
// Writes the record whole as a binary value; false when the key cannot be
// created or the value cannot be written.
bool WriteSettings(const void* record, std::size_t size, const char* subkey, const char* valueName);
// Writes a string value; null deletes the value.  False on failure.
bool WriteSettingsText(const char* text, const char* subkey, const char* valueName);

}  // namespace suite
