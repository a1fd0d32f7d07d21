// The staff assignment packed into an assignment's flag word.  Portable.
#include "rehearsal_records.h"

namespace suite::rehearsal {

// Converts between a StaffAssignment and the bits of a flag word that hold it. Without the
// one-staff bit, a number other than 0 is a staff list and 0 means all staves. Encoding replaces
// only those bits and keeps the others, such as individual positioning.
StaffAssignment DecodeAssignment(uint16_t flags) {
  const int16_t number = static_cast<int16_t>(flags & kAssignNumberMask);
  if (flags & kAssignOneStaff) return {AssignmentKind::OneStaff, number};
  // For example, 0x1005 is staff 5 and 0x0005 is staff list 5.
  if (number != 0) return {AssignmentKind::StaffList, number};
  return {AssignmentKind::AllStaves, 0};
}

bool EncodeAssignment(const StaffAssignment& assignment, uint16_t* flags) {
  const int number = assignment.kind == AssignmentKind::AllStaves ? 0 : assignment.number;
  if (number < 0 || number > kAssignNumberMask) return false;
  uint16_t word = *flags & static_cast<uint16_t>(~(kAssignOneStaff | kAssignNumberMask));
  if (assignment.kind == AssignmentKind::OneStaff) word |= kAssignOneStaff;
  *flags = static_cast<uint16_t>(word | number);
  return true;
}

}  // namespace suite::rehearsal
