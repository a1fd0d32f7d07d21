// Host events for registered client callbacks: the notification list, and the
// two window hooks on the host's user-interface thread that turn what they
// see into numbered events.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "cordalib_exports.h"

namespace corda {

int16_t changeNotifyHook(EventCallback callback, bool add);
void clearNotifyHooks();
// Calls every registered callback in registration order.
void raiseEvent(int event, int size, const void* data);
void raiseWordEvent(int event, int16_t value);

// Installed on the host window's thread when the host process can be opened.
void installHostHooks();
void removeHostHooks();

// The page-view state of the active document (1 page view, 0 scroll view).
int16_t isPageView();

}  // namespace corda
