// The host records that make up a rehearsal figure, each with its tag, size,
// version words and named fields: the measure expression assignment (otDY),
// the text expression definition (SODT, in the layout of 0x08000000 and the
// later one of 0x09000000), the enclosure (otDe), the measure record
// (SOMS), the individual staff positions (otDI) and the staff assignment
// packed into the assignment's flag word.  Portable.
#pragma once

#include <cstdint>

#include "record_fields.h"

namespace suite::rehearsal {

constexpr uint32_t kAssignmentTag = 0x6F744459;       // otDY (measure, index)
constexpr uint32_t kDefinitionTag = 0x534F4454;       // SODT (expression, 0)
constexpr uint32_t kEnclosureTag = 0x6F744465;        // otDe (expression, 0)
constexpr uint32_t kMeasureRecordTag = 0x534F4D53;      // SOMS (measure, 0)
constexpr uint32_t kStaffPositionTag = 0x6F744449;    // otDI (measure, index)
constexpr uint32_t kStaffListNameTag = 0x6F734463;    // osDc (list, 0)
constexpr uint32_t kShapeDefinitionTag = 0x6F74444F;  // otDO (expression, 0)
constexpr uint32_t kTempoToolTag = 0x6F744143;        // otAC (measure, index)

constexpr uint32_t kDefinitionVersion = 0x08000000;      // every read and write of SODT here
constexpr uint32_t kLaterDefinitionVersion = 0x09000000;  // the description, hosts from 2004
constexpr uint32_t kMeasureRecordVersion = 0x05000005;      // the expression flag when adding
constexpr uint32_t kSequenceMeasureVersion = 0x08000000;  // what sequence creation reads

constexpr const char* kDefinitionDescription = "Zelto! Rehearsal Figure";
constexpr uint32_t kDefinitionTextOffset = 12;
constexpr uint32_t kLaterDescriptionOffset = 34;

// otDY: a measure expression assignment.
struct AssignmentRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<0> expression{};
  static constexpr hostapi::Word<2> horizontal{};
  static constexpr hostapi::Word<4> vertical{};
  static constexpr hostapi::Word<6> staffPositionId{};  // what otDI word 2 refers to
  static constexpr hostapi::Word<8> reserved{};
  static constexpr hostapi::Word<10> flags{};
};
constexpr uint16_t kAssignNumberMask = 0x03FF;  // bits 0..9: staff or staff list
constexpr uint16_t kAssignIndividual = 0x0800;
constexpr uint16_t kAssignOneStaff = 0x1000;
constexpr uint16_t kAssignShape = 0x2000;       // a shape expression: never a figure

// The staff assignment read from / written into the flag word.
enum class AssignmentKind : int16_t { AllStaves = 0, OneStaff = 1, StaffList = 2 };
struct StaffAssignment {
  AssignmentKind kind = AssignmentKind::AllStaves;
  int16_t number = 0;
  bool operator==(const StaffAssignment& other) const { return kind == other.kind && number == other.number; }
  bool operator!=(const StaffAssignment& other) const { return !(*this == other); }
};
StaffAssignment DecodeAssignment(uint16_t flags);
// False (flags untouched) when the number does not fit the 10-bit field: a
// number is refused, never cut.
bool EncodeAssignment(const StaffAssignment& assignment, uint16_t* flags);

// SODT head (first 12 bytes; the text follows, NUL-terminated).
struct DefinitionHead : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<0> fontAndSize{};  // low byte font number, high byte size
  static constexpr hostapi::Word<2> styleBits{};
  static constexpr hostapi::Word<10> flags{};
};
constexpr uint16_t kDefAlwaysFlags = 0xC000;
constexpr uint16_t kDefHasEnclosure = 0x0800;
constexpr uint16_t kDefBreakRest = 0x0400;
constexpr uint16_t kDefInlineTags = 0x0200;

// otDe: the enclosure.
struct EnclosureRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<0> centerH{};
  static constexpr hostapi::Word<2> centerV{};
  static constexpr hostapi::Word<4> halfWidth{};
  static constexpr hostapi::Word<6> halfHeight{};
  static constexpr hostapi::Word<8> lineThickness{};
  static constexpr hostapi::Word<10> flags{};  // bits 0..3 shape
};
constexpr uint16_t kEncShapeMask = 0x000F;
constexpr uint16_t kEncFixed = 0x0800;
constexpr uint16_t kEncMinimumWidth = 0x1000;
constexpr uint16_t kEncMatchHeightWidth = 0x4000;
constexpr uint16_t kEncOpaque = 0x8000;

// SOMS: the measure record.
struct MeasureRecord : hostapi::FixedRecord<24> {
  static constexpr hostapi::Word<2> key{};
  static constexpr hostapi::Word<4> beats{};
  static constexpr hostapi::Word<6> beatDuration{};
  static constexpr hostapi::Word<8> flags8{};
  static constexpr hostapi::Word<10> flags{};
};
constexpr uint16_t kMeasHasExpressions = 0x4000;
constexpr uint16_t kMeasBreakRestAfter = 0x2000;
constexpr uint16_t kMeasBeginsRepeat = 0x0008;
constexpr uint16_t kMeasTimeHidden = 0x0010;  // word 8: no figure for a time change
constexpr uint16_t kMeasKeyHidden = 0x0020;   // word 8: no figure for a key change
constexpr int kBarlineShift = 4;              // word 10 bits 4..7: the end barline
constexpr uint16_t kBarlineMask = 0x00F0;

// otDI: a staff's own offset of an individually positioned expression.
struct StaffPositionRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<2> assignmentId{};  // equals otDY word 6
  static constexpr hostapi::Word<4> horizontal{};
  static constexpr hostapi::Word<6> vertical{};
};

}  // namespace suite::rehearsal
