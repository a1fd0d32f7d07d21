// A library storage in memory: values by subkey and name, the order they were
// written in, and a value that cannot be written.  Portable.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rehearsal_library.h"

namespace suite::rehearsal::test {

class MemoryStorage : public LibraryStorage {
 public:
  std::map<std::string, std::vector<uint8_t>> binary;  // by "subkey|name"
  std::map<std::string, std::string> text;
  std::vector<std::string> written;  // names, in order
  std::string failWrite;

  bool readBinary(const std::string& subkey, const std::string& name, std::vector<uint8_t>* value) override {
    auto it = binary.find(subkey + "|" + name);
    if (it == binary.end()) return false;
    *value = it->second;
    return true;
  }
  bool readText(const std::string& subkey, const std::string& name, std::string* value) override {
    auto it = text.find(subkey + "|" + name);
    if (it == text.end()) return false;
    *value = it->second;
    return true;
  }
  bool writeBinary(const std::string& subkey, const std::string& name, const std::vector<uint8_t>& value) override {
    written.push_back(name);
    if (name == failWrite) return false;
    binary[subkey + "|" + name] = value;
    return true;
  }
  bool writeText(const std::string& subkey, const std::string& name, const std::string& value) override {
    written.push_back(name);
    if (name == failWrite) return false;
    text[subkey + "|" + name] = value;
    return true;
  }
};

}  // namespace suite::rehearsal::test
