// The host records the Tempo Viewer reads and deletes, each with its size and
// named fields: the initial tempo's two option records, Tempo Tool markings,
// measure expression assignments; the sizes of the expression definitions'
// reads.  Portable.
#pragma once

#include <cstdint>

#include "record_fields.h"

namespace suite::tempo {

constexpr uint32_t kInitialDivisorTag = 0x6F743133;     // ot13 (-2, 0)
constexpr uint32_t kInitialTempoTag = 0x6F743339;       // ot39 (-2, 0)
constexpr uint32_t kTempoToolTag = 0x6F744143;          // otAC (measure, index)
constexpr uint32_t kExpressionAssignmentTag = 0x6F744459;  // otDY (measure, index)

// The version words the reads pass: the option records at the suite's own,
// measures and expression definitions at the layouts the viewer reads.
constexpr uint32_t kOptionVersion = 0x0A010000;
constexpr uint32_t kMeasureVersion = 0x05000005;
constexpr uint32_t kDefinitionVersion = 0x08000000;

// ot13 (-2, 0).
struct InitialDivisorRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<2> divisor{};
};
// ot39 (-2, 0).
struct InitialTempoRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<6> tempo{};
};

// otAC (measure, index): one Tempo Tool marking.
struct TempoToolRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Dword<0> position{};  // EDU in the measure
  static constexpr hostapi::Dword<4> rate{};
  static constexpr hostapi::Word<8> factor{};
  static constexpr hostapi::WordBits<10, 0x0001> relative{};  // byte 10 bit 0
};

// SOMS (measure, 0), the part that gives the measure's beat.
struct MeasureBeatRecord : hostapi::FixedRecord<24> {
  static constexpr hostapi::Word<6> beat{};                     // EDU
  static constexpr hostapi::WordBits<8, 0x0040> quarterBeat{};  // byte 8 bit 0x40: the beat is 1024
};

// otDY (measure, index): an expression assigned to a measure.
struct ExpressionAssignmentRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<0> expression{};
  static constexpr hostapi::Word<2> horizontal{};
  static constexpr hostapi::WordBits<10, 0x0400> positionInMeasure{};  // byte 11 bit 0x04
  static constexpr hostapi::WordBits<10, 0x2000> shape{};              // byte 11 bit 0x20
};

// edED entry details and the playback part of expression definitions:
// hostapi's EntryDetailRecord and ExpressionPlaybackRecord (record_layouts.h).
// The low byte of the playback word is the playback kind; 1 is a tempo.
constexpr uint32_t kTextDefinitionReadSize = 14;
constexpr uint32_t kShapeDefinitionReadSize = 12;
constexpr int16_t kPlaybackKindMask = 0x00FF;
constexpr int16_t kPlaybackTempo = 1;

}  // namespace suite::tempo
