// Settings stored as binary values under HKEY_CURRENT_USER.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "cordalib_exports.h"
#include "library_state.h"

// Reads through a private copy, so that a failed read (no key, no value, a
// stored value longer than the buffer) leaves the caller's defaults intact.
CORDA_EXPORT int16_t WINAPI pFTXW_ReadSettings(void* buffer, int32_t size, const char* subkey, const char* valueName) {
  if (!buffer || size <= 0 || !subkey) return 0;
  std::unique_ptr<BYTE[]> copy(new (std::nothrow) BYTE[static_cast<size_t>(size)]);
  if (!copy) return 0;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD stored = static_cast<DWORD>(size);
  const LONG result = RegQueryValueExA(key, valueName, nullptr, nullptr, copy.get(), &stored);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || stored > static_cast<DWORD>(size)) return 0;
  BYTE* target = static_cast<BYTE*>(buffer);
  std::memcpy(target, copy.get(), stored);
  std::memset(target + stored, 0, static_cast<size_t>(size) - stored);
  return 1;
}

CORDA_EXPORT int16_t WINAPI pFTXW_WriteSettings(const void* buffer, int32_t size, const char* subkey,
                                                 const char* valueName) {
  if (size < 0 || (!buffer && size > 0) || !subkey) return 0;
  HKEY key;
  char noClass[] = "";
  if (RegCreateKeyExA(HKEY_CURRENT_USER, subkey, 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return 0;
  const LONG result =
      RegSetValueExA(key, valueName, 0, REG_BINARY, static_cast<const BYTE*>(buffer), static_cast<DWORD>(size));
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? 1 : 0;
}
