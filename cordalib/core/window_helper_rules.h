// Rules of the library's window helpers that need no window: modifier-key
// bits, the size and opacity of a collapsed tool window, which stored dialog
// positions may be used, and the result codes of opening a document with
// the shell.  Portable.
#pragma once

#include <cstdint>

namespace corda {

// Virtual-key codes read by keyStateBits.
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkAlt = 0x12;
constexpr int kVkEscape = 0x1B;

// The bits of pFTX_KeyPressed: one of the modifier combinations, plus
// kKeyEscape while Esc is down.
enum : int32_t {
  kKeyCtrlOnly = 0x01,
  kKeyShiftOnly = 0x12,  // 0x02 | 0x10
  kKeyAltOnly = 0x04,
  kKeyCtrlShift = 0x08,  // Ctrl and Shift without Alt
  kKeyEscape = 0x20,
};

// The key bits of a 256-entry key-state table (a key is down when its entry
// has bit 0x80).
int32_t keyStateBits(const uint8_t keys[256]);

// Outer height of a window collapsed to its caption.
int32_t collapsedHeight(int32_t dialogFrameHeight, int32_t captionButtonHeight);

// Opacity (0..255) of a collapsed translucent window; a percentage outside
// 1..99 counts as 60.
uint8_t collapsedAlpha(int16_t transparencyPercent);

// Whether a stored dialog position can be used on a screen of this size:
// not the "not stored" value -32768, not negative, not beyond the screen.
constexpr int16_t kPositionNotStored = -32768;
bool dialogPositionUsable(int16_t x, int16_t y, int32_t screenWidth, int32_t screenHeight);

// The library result code of a shell "open" result (above 32: success).
int16_t shellOpenResultCode(intptr_t shellResult);

}  // namespace corda
