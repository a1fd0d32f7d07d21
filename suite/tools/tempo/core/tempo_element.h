// One tempo statement of the document, one row of the Tempo Viewer's list:
// its kind, where it starts and (for gradual changes) ends, its tempo values
// and what identifies it in the document for deletion.  Portable.
#pragma once

#include <cstdint>

namespace suite::tempo {

// Low byte of the kind word.
enum TempoKind : uint16_t {
  kInitialTempo = 0,
  kToolAbsolute = 1,
  kToolRelative = 2,
  kTextOnNote = 3,
  kTextOnMeasure = 4,
  kShapeOnNote = 5,
  kShapeOnMeasure = 6,
};
constexpr uint16_t kGradual = 0x1000;  // has an end point
constexpr uint16_t kSlowing = 0x2000;  // with kGradual on a Tempo Tool element: a ritardando

struct TempoElement {
  uint16_t kind = kInitialTempo;
  int16_t startMeasure = 0;
  int32_t startPosition = 0;
  // Every element starts with its end at its start; merging moves the end.
  int16_t endMeasure = 0;
  int32_t endPosition = 0;
  // Tempo values are 64-bit: the Tempo Tool's rate times its factor does not
  // fit 32 bits for large rates.
  int64_t startTempo = 0;
  int64_t endTempo = 0;
  int32_t startDivisor = 0;
  int32_t endDivisor = 0;
  int32_t startBeat = 0;  // shown beat, EDU; 0 stands for 1024
  int32_t endBeat = 0;
  int pointCount = 1;
  int16_t layer = 0;  // note-attached: layer 0..3
  int16_t entry = 0;  // note-attached: index of the entry in its frame
  bool deleteMark = false;
  // Expressions: the definition's number, so a deletion removes this
  // expression's assignment and no other at the same place.
  int16_t expression = 0;
  int16_t staff = 0;         // note-attached
  int32_t entryNumber = 0;   // note-attached

  TempoKind baseKind() const { return static_cast<TempoKind>(kind & 0xFF); }
  bool gradual() const { return (kind & kGradual) != 0; }
  bool slowing() const { return (kind & kSlowing) != 0; }
  bool measureExpression() const { return baseKind() == kTextOnMeasure || baseKind() == kShapeOnMeasure; }
  bool expressionKind() const { return baseKind() >= kTextOnNote && baseKind() <= kShapeOnMeasure; }
};

}  // namespace suite::tempo
