/*
 * Checks the year for sample raw versions: the top byte decides, plus 1995 from 5 on (0x0A gives
 * 2005) and plus 1994 for 3 and 4.
 */
#include "core/corda_globals.h"

#include <gtest/gtest.h>

TEST(HostYear, ByRawVersion) {
  struct Case {
    uint32_t raw;
    int year;
  } cases[] = {
      {0x05000005, 2000}, {0x06000000, 2001}, {0x07000000, 2002}, {0x08000000, 2003}, {0x09000000, 2004},
      {0x0900FFFF, 2004}, {0x0A000000, 2005}, {0x0A010000, 2005}, {0x03800000, 1997},
      {0x04000000, 1998}, {0x0B000000, 2006}, {0x0C123456, 2007},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::hostYearOf(c.raw), c.year) << std::hex << c.raw;
}
