// The library's preferences block and the host-year mapping.  Portable.
#pragma once

#include <cstdint>

namespace corda {

// 16 bytes of little-endian 16-bit words, stored whole in the registry
// ("Software\Corda", value "Preferences").
struct CordaGlobals {
  int16_t size;  // in a caller's copy: the size asked for (8, 12 or 16)
  int16_t Allow2ndMonitor;
  int16_t ULWhenNeeded;
  int16_t UserLanguage;
  int16_t ReturnFocusToFinale;
  int16_t NonFocusCollapse;
  int16_t Transparent;
  int16_t TransparencyPercent;
};
static_assert(sizeof(CordaGlobals) == 16, "CordaGlobals is a 16-byte record");

constexpr CordaGlobals defaultCordaGlobals() { return CordaGlobals{0, 0, 1, 0, 0, 1, 0, 60}; }

// The host year of a raw host version word.
int hostYearOf(uint32_t rawVersion);

}  // namespace corda
