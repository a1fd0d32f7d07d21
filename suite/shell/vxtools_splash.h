// The start-up splash window: a picture of the product in the screen's upper
// right corner for about two seconds, owned by the host's main window.  Win32.
#pragma once

#include <windows.h>

namespace suite {

constexpr UINT kSplashTickMs = 200;
constexpr int kSplashTicks = 11;  // the splash goes on this tick
constexpr int kSplashMargin = 8;  // from the screen's top and right edges

// Registers "ZeltoSplashCls", makes the splash picture and creates the window
// (hidden); a 200 ms timer then shows it topmost without activating it on
// every tick and removes it on the 11th.  Does nothing while one exists.
void ShowSplash(HWND hostWindow, HINSTANCE module);
// Stops the timer and destroys the window, the picture and the class; nothing
// when no splash exists.
void RemoveSplash();
// The splash window while it exists, else null.
HWND SplashWindow();

}  // namespace suite
