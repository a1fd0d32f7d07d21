// The callbacks client plug-ins register for host events, in registration
// order.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corda {

// (event code, data size, data), called with the standard Windows calling
// convention in the library; plain here so the list stays portable.
using NotifyCallback = void*;

class NotifyList {
 public:
  // Add: 1 (also when already listed).  Remove: 1, or 0 when not listed.
  // A null callback: 0.
  int16_t change(NotifyCallback callback, bool add);
  void clear() { callbacks_.clear(); }
  size_t size() const { return callbacks_.size(); }
  // The callbacks to call for one event.  A copy, so a callback that adds or
  // removes callbacks while the event is raised never disturbs the walk.
  std::vector<NotifyCallback> snapshot() const { return callbacks_; }

 private:
  std::vector<NotifyCallback> callbacks_;
};

}  // namespace corda
