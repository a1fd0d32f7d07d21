/*
 * Pure calculations: each function works from its arguments alone, keeps nothing between calls and
 * calls no system function, so they can be used in any order.
 */
#include "core/window_helper_rules.h"

namespace corda {

int32_t keyStateBits(const uint8_t keys[256]) {
  const bool shift = (keys[kVkShift] & 0x80) != 0;
  const bool ctrl = (keys[kVkControl] & 0x80) != 0;
  const bool alt = (keys[kVkAlt] & 0x80) != 0;
  int32_t bits = 0;
  // At most one modifier value is chosen. Ctrl with Alt, or all three keys together, gives no
  // modifier bit, though Esc is still added below.
  if (shift && !ctrl && !alt) bits = kKeyShiftOnly;
  else if (ctrl && !shift && !alt) bits = kKeyCtrlOnly;
  else if (alt && !ctrl && !shift) bits = kKeyAltOnly;
  else if (ctrl && shift && !alt) bits = kKeyCtrlShift;
  if (keys[kVkEscape] & 0x80) bits |= kKeyEscape;
  return bits;
}

int32_t collapsedHeight(int32_t dialogFrameHeight, int32_t captionButtonHeight) {
  return dialogFrameHeight * 2 + captionButtonHeight;
}

uint8_t collapsedAlpha(int16_t transparencyPercent) {
  // 0 and 100 fall outside the range too: both become 60, which gives 60 * 255 / 100 = 153.
  const int percent = transparencyPercent >= 1 && transparencyPercent <= 99 ? transparencyPercent : 60;
  return static_cast<uint8_t>(percent * 255 / 100);
}

bool dialogPositionUsable(int16_t x, int16_t y, int32_t screenWidth, int32_t screenHeight) {
  if (x == kPositionNotStored || y == kPositionNotStored) return false;
  // The far edges count as inside: x = 1920 passes on a screen 1920 wide.
  return x >= 0 && y >= 0 && x <= screenWidth && y <= screenHeight;
}

int16_t shellOpenResultCode(intptr_t shellResult) {
  if (shellResult > 32) return 0;
  switch (shellResult) {
    case 0:   // out of memory or resources
    case 8:   // out of memory
      return 8;
    case 2:   // file not found
      return 6;
    case 3:   // path not found
      return 7;
    case 27:  // incomplete association
    case 31:  // no association
      return 10;
    case 28:  // DDE time-out
    case 29:  // DDE failure
    case 30:  // DDE busy
      return 9;
    default:
      return 1;
  }
}

}  // namespace corda
