// The registry settings store.  Win32.
#include "vxtools_settings.h"

#include <windows.h>

#include <vector>

#include "core/baseform_rules.h"

namespace suite {
namespace {

// Keeps records and texts as values under one key of the current user's registry; a null or empty
// subkey means that key itself. Each public call opens the key, works on one value and closes it
// again, so no handle is held between calls. Reads fetch the raw bytes whole before interpreting
// them, and a missing key or value leaves the caller's data alone. Failures come back as false,
// without the error code.
std::string keyPath(const char* subkey) {
  std::string path = kSettingsKey;
  if (subkey && *subkey) path += std::string("\\") + subkey;
  return path;
}

// Reading opens an existing key only, while writing creates a missing one. The caller closes a
// non-null result.
HKEY openKey(const char* subkey, bool create) {
  HKEY key = nullptr;
  const std::string path = keyPath(subkey);
  const LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                               &key, nullptr)
                             : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
  return status == ERROR_SUCCESS ? key : nullptr;
}

// The value's bytes whole, whatever its length; false when the key or value is missing.
bool readValue(const char* subkey, const char* valueName, DWORD& type, std::vector<unsigned char>& bytes) {
  HKEY key = openKey(subkey, false);
  if (!key) return false;
  DWORD size = 0;
  // The first query, without a buffer, gives only the type and length.
  bool read = RegQueryValueExA(key, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
  if (read) {
    bytes.resize(size);
    // An empty value needs no second query. A value that grew in between makes it fail, and the
    // read with it.
    read = size == 0 || RegQueryValueExA(key, valueName, nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS;
    bytes.resize(size);
  }
  RegCloseKey(key);
  return read;
}

}  // namespace

bool ReadSettings(void* record, std::size_t size, const char* subkey, const char* valueName, bool zeroFill) {
  DWORD type = 0;
  std::vector<unsigned char> bytes;
  if (!record || !readValue(subkey, valueName, type, bytes)) return false;
  ApplyStoredRecord(record, size, bytes.data(), bytes.size(), zeroFill);
  return true;
}

bool ReadSettingsText(const char* subkey, const char* valueName, std::string& text) {
  DWORD type = 0;
  std::vector<unsigned char> bytes;
  // REG_EXPAND_SZ text is returned as stored, with its %names% not expanded.
  if (!readValue(subkey, valueName, type, bytes) || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  std::string value(bytes.begin(), bytes.end());
  const std::size_t end = value.find('\0');
  if (end != std::string::npos) value.resize(end);  // a stored value may lack or repeat its terminator
  text = value;
  return true;
}

bool WriteSettings(const void* record, std::size_t size, const char* subkey, const char* valueName) {
  // The registry takes a 32-bit length; a larger size would be cut by the cast below.
  if (!record || size > 0xFFFFFFFFu) return false;
  HKEY key = openKey(subkey, true);
  if (!key) return false;
  const LONG status = RegSetValueExA(key, valueName, 0, REG_BINARY, static_cast<const BYTE*>(record),
                                     static_cast<DWORD>(size));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool WriteSettingsText(const char* text, const char* subkey, const char* valueName) {
  // Null text deletes the value. The key is created even then, so deleting under a missing key
  // succeeds and leaves an empty key.
  HKEY key = openKey(subkey, true);
  if (!key) return false;
  LONG status;
  if (text) {
    const std::string value = text;
    // The terminator is stored too: "abc" takes 4 bytes.
    status = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1));
  } else {
    status = RegDeleteValueA(key, valueName);
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;  // already gone
  }
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace suite
