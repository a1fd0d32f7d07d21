// The host's log of FX_ calls, one line per call, in call order, so tests and
// scripts can see exactly what a plug-in asked of the host.  Portable.
#pragma once

#include <string>
#include <vector>

namespace zhost {

class CallLog {
 public:
  // Returns the entry's position, so a call that re-enters the host can
  // complete its own line after the nested calls are logged.
  size_t add(std::string line) {
    lines_.push_back(std::move(line));
    return lines_.size() - 1;
  }
  void append(size_t entry, const std::string& text) {
    if (entry < lines_.size()) lines_[entry] += text;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace zhost
