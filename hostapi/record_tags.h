// Tags of the host records the plug-ins read and write (letters read from the
// high byte down), with the numbers that address them: the one table for the
// product code.  The test host (host/) and the sample generator (samples/)
// keep their own definitions on purpose, so they check these independently.
// Portable.
#pragma once

#include <cstdint>

namespace hostapi {

constexpr uint32_t kMeasureTag = 0x534F4D53;          // SOMS (measure, 0)
constexpr uint32_t kOldSystemTag = 0x534F5353;        // SOSS (system, 0), 20 bytes
constexpr uint32_t kNewSystemTag = 0x4F025353;        // (system, 0), 24 bytes
constexpr uint32_t kPageTag = 0x534F5053;             // SOPS (page, 0), 22 bytes
constexpr uint32_t kListEntryTag = 0x534F4975;        // SOIu (list, position)
constexpr uint32_t kStaffTag = 0x534F4953;            // SOIS (staff, 0), 66 bytes
constexpr uint32_t kGroupTag = 0x53444E47;            // SDNG (list, group)
constexpr uint32_t kTextBlockTag = 0x534F5458;        // SOTX (block, 0)
constexpr uint32_t kRawTextTag = 0x7478626C;          // txbl (raw text, 0)
constexpr uint32_t kRegionTag = 0x534F4D4E;           // SOMN (region, 0), 88 bytes
constexpr uint32_t kRegionTag2000 = 0x6F744D4E;       // otMN, the same on hosts of 2000
constexpr uint32_t kTextExpressionTag = 0x534F4454;   // SODT
constexpr uint32_t kShapeExpressionTag = 0x6F74444F;  // otDO
constexpr uint32_t kArticulationTag = 0x4F044958;
constexpr uint32_t kTablatureTag = 0x4F096649;
constexpr uint32_t kShapeTag = 0x534F5344;            // SOSD (shape, 0)
constexpr uint32_t kShapeOptionTag = 0x6F745344;      // otSD (shape, 0)
constexpr uint32_t kGfholdTag = 0x53444746;           // SDGF
constexpr uint32_t kPartListTag = 0x6F743233;         // ot23 (-2, 0)
constexpr uint32_t kEnductionTag = 0x64744C50;        // dtLP
constexpr uint32_t kEntryDetailTag = 0x65644544;      // edED (entry, index), 10 bytes

}  // namespace hostapi
