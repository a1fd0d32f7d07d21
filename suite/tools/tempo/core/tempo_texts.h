// The texts of the Tempo Viewer: the six columns of a row and the detail
// area of the selected row.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "tempo_display.h"
#include "tempo_document.h"
#include "tempo_element.h"

namespace suite::tempo {

const char* typeText(uint16_t kind);
const char* methodText(uint16_t kind);

// "??" for tempo 0 or divisor 0; else the integer part of tempo x beat (1024
// for 0) / divisor + 0.49.
std::string tempoText(int64_t tempo, int32_t beat, int32_t divisor);

// "??:??" for measure 0; else "<measure>:<beat>", "<measure>:<beat>.<hundredths>",
// or with braces on "<measure> {" at the start and "<measure> }" within 10 EDU of the end.
std::string positionText(TempoDocument& document, int measure, int32_t position, bool braces);

struct RowTexts {
  std::string columns[kColumnCount];
};
RowTexts rowTexts(TempoDocument& document, const TempoElement& element, bool braces);

// The detail area of one selected row; visible = false clears it.
struct TempoDetails {
  bool visible = false;
  std::string startBeat;                 // "Metronome: QUARTER"
  std::string exactTempoLabel;           // "Exact tempo:" / "Exact start tempo:"; empty: hidden
  std::string exactTempo;                // "%4.2f"
  std::string elementCount;              // empty when the point count is 1
  std::string endBeat;                   // gradual changes: "End Metronome: %s"
  std::string exactEndTempo;             // empty: hidden
};
TempoDetails details(TempoDocument& document, const TempoElement& element);

// The exact tempo, to hundredths below: floor((tempo x beat / divisor + 0.0049) x 100) / 100.
double exactTempo(int64_t tempo, int32_t beat, int32_t divisor);

}  // namespace suite::tempo
