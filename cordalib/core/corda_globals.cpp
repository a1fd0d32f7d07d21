// Host years by raw version word.
#include "corda_globals.h"

namespace corda {

int hostYearOf(uint32_t rawVersion) {
  switch (rawVersion & 0xFFFF0000u) {
    case 0x03800000: return 1997;
    case 0x04000000: return 1998;
    case 0x05000000: return 2000;  // there is no 1999
    case 0x06000000: return 2001;
    case 0x07000000: return 2002;
    case 0x08000000: return 2003;
    case 0x09000000: return 2004;
    case 0x0A000000: return 2005;
    default: return static_cast<int>(rawVersion >> 24) + 1995;
  }
}

}  // namespace corda
