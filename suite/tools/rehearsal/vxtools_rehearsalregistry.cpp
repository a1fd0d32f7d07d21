// The Rehearsal Figures library's storage in the suite's registry settings
// (RegistryLibraryStorage of vxtools_rehearsalhost.h).  Win32.
#include "vxtools_rehearsalhost.h"

#include "vxtools_settings.h"

namespace suite::rehearsal {

namespace {
// The registry takes the library's key names without their closing backslash.
std::string RegistryKey(const std::string& subkey) {
  std::string key = subkey;
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}
}  // namespace

// The store gives no value's size, so the value is read twice, over zeros and
// over 0xFF, with one byte more room than expected: it ends where the two
// differ.  A value of another size comes back at that size (one byte longer
// at most), for the library to refuse.
bool RegistryLibraryStorage::readBinary(const std::string& subkey, const std::string& name,
                                        std::vector<uint8_t>* value) {
  const std::size_t room = value->size() + 1;
  std::vector<uint8_t> zeros(room, 0x00), ones(room, 0xFF);
  const std::string key = RegistryKey(subkey);
  if (!ReadSettings(zeros.data(), room, key.c_str(), name.c_str(), false) ||
      !ReadSettings(ones.data(), room, key.c_str(), name.c_str(), false))
    return false;
  std::size_t size = 0;
  while (size < room && zeros[size] == ones[size]) ++size;
  value->assign(zeros.begin(), zeros.begin() + static_cast<std::ptrdiff_t>(size));
  return true;
}

bool RegistryLibraryStorage::readText(const std::string& subkey, const std::string& name, std::string* value) {
  return ReadSettingsText(RegistryKey(subkey).c_str(), name.c_str(), *value);
}

bool RegistryLibraryStorage::writeBinary(const std::string& subkey, const std::string& name,
                                         const std::vector<uint8_t>& value) {
  return WriteSettings(value.data(), value.size(), RegistryKey(subkey).c_str(), name.c_str());
}

bool RegistryLibraryStorage::writeText(const std::string& subkey, const std::string& name, const std::string& value) {
  return WriteSettingsText(value.c_str(), RegistryKey(subkey).c_str(), name.c_str());
}

}  // namespace suite::rehearsal
