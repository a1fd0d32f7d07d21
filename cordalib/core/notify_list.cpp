/*
 * Keeps each callback at most once, so one removal is enough however often it was added.
 */
#include "notify_list.h"

#include <algorithm>

namespace corda {

int16_t NotifyList::change(NotifyCallback callback, bool add) {
  if (!callback) return 0;
  auto it = std::find(callbacks_.begin(), callbacks_.end(), callback);
  if (add) {
    if (it == callbacks_.end()) callbacks_.push_back(callback);
    return 1;
  }
  if (it == callbacks_.end()) return 0;
  // erase closes the gap, so the remaining callbacks keep their registration order.
  callbacks_.erase(it);
  return 1;
}

}  // namespace corda
