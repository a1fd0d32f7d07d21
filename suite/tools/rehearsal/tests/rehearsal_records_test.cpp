// The staff assignment in the assignment's flag word.
#include <gtest/gtest.h>

#include "rehearsal_records.h"

namespace suite::rehearsal {
namespace {

// Checks that DecodeAssignment and EncodeAssignment undo each other and that a number too large or
// negative is refused without changing the flag word.
TEST(RehearsalRecords, AssignmentDecodesAndEncodes) {
  struct Case {
    uint16_t flags;
    StaffAssignment assignment;
  };
  const Case cases[] = {
      {0x0800, {AssignmentKind::AllStaves, 0}},
      {0x1003, {AssignmentKind::OneStaff, 3}},
      {0x0805, {AssignmentKind::StaffList, 5}},
      {0x13FF, {AssignmentKind::OneStaff, 1023}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAssignment(c.flags), c.assignment) << c.flags;
    // The word starts with bit 0x0800 as the case has it, since OneStaff leaves that bit alone.
    uint16_t flags = c.flags & 0x0800;  // other bits are kept
    ASSERT_TRUE(EncodeAssignment(c.assignment, &flags));
    EXPECT_EQ(flags, c.flags);
  }
}

TEST(RehearsalRecords, NumberBeyondTenBitsIsRefusedNotCut) {
  uint16_t flags = 0x0801;
  // Ten bits hold up to 0x3FF = 1023, so 1024 is the first number refused.
  EXPECT_FALSE(EncodeAssignment({AssignmentKind::OneStaff, 1024}, &flags));
  EXPECT_FALSE(EncodeAssignment({AssignmentKind::StaffList, -1}, &flags));
  EXPECT_EQ(flags, 0x0801);
}

}  // namespace
}  // namespace suite::rehearsal
