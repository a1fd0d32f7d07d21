// Column texts and the detail area of the Tempo Viewer.  Portable.
#include "tempo_texts.h"

#include <cmath>
#include <cstdio>

#include "tempo_list.h"

namespace suite::tempo {

// Turns a tempo element into the strings the viewer shows. rowTexts fills the six columns from the
// type, method, position and tempo helpers, and details builds the extra area with tempos to two
// decimals. Nothing is cached: measure texts, durations, beats and duration names are asked of the
// document on each call. A beat of 0 counts as 1024 throughout, and a divisor of 0 means there is
// no tempo to show.
const char* typeText(uint16_t kind) {
  if (kind == (kToolAbsolute | kGradual)) return "Accel.";
  if (kind == (kToolAbsolute | kGradual | kSlowing)) return "Rit.";
  // Must follow the two exact matches, which also carry this flag; what remains is a gradual
  // measure expression, whose direction is not known.
  if (kind & kGradual) return "Rit/accel?";
  switch (kind & 0xFF) {
    case kInitialTempo: return "Initial Tempo";
    case kToolRelative: return "New relative tempo";
    default: return "New tempo";
  }
}

const char* methodText(uint16_t kind) {
  switch (kind & 0xFF) {
    case kToolAbsolute: return "T.T. (Absolute)";
    case kToolRelative: return "T.T. (Relative)";
    case kTextOnNote: return "Text Expression (note)";
    case kTextOnMeasure: return "Text Expression (measure)";
    case kShapeOnNote: return "Shape Expression (note)";
    case kShapeOnMeasure: return "Shape Expression (measure)";
    default: return "";
  }
}

std::string tempoText(int64_t tempo, int32_t beat, int32_t divisor) {
  if (tempo == 0 || divisor == 0) return "??";
  // Adding 0.49 and truncating rounds to the nearest whole number, with an exact half going down:
  // 119.6 gives 120, 119.5 gives 119.
  const double value = static_cast<double>(tempo) * (beat == 0 ? 1024 : beat) / divisor + 0.49;
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::trunc(value)));
  return text;
}

std::string positionText(TempoDocument& document, int measure, int32_t position, bool braces) {
  if (measure == 0) return "??:??";
  const std::string name = document.measureText(measure);
  if (braces && position == 0) return name + " {";
  const int32_t duration = document.measureDuration(measure);
  // Positions from 10 EDU before the end count as the end: with a duration of 4096 that starts at
  // 4087. An unknown duration of 0 falls through to the beat number.
  if (braces && duration > 0 && int64_t{duration} < int64_t{position} + 10) return name + " }";
  const int32_t beat = measureBeat(document.records(), measure);  // never 0
  // Beats count from 1: position 2560 with beat 1024 gives number 3 and rest 512, shown as
  // ":3.50". The hundredths are cut, not rounded.
  const int64_t number = position / beat + 1;
  const int64_t rest = position % beat;
  char text[48];
  if (rest == 0)
    std::snprintf(text, sizeof text, ":%lld", static_cast<long long>(number));
  else
    std::snprintf(text, sizeof text, ":%lld.%02lld", static_cast<long long>(number),
                  static_cast<long long>(rest * 100 / beat));
  return name + text;
}

RowTexts rowTexts(TempoDocument& document, const TempoElement& e, bool braces) {
  RowTexts row;
  row.columns[0] = typeText(e.kind);
  row.columns[1] = methodText(e.kind);
  if (e.baseKind() != kInitialTempo) row.columns[2] = positionText(document, e.startMeasure, e.startPosition, braces);
  row.columns[3] = tempoText(e.startTempo, e.startBeat, e.startDivisor);
  // Other rows leave the last two columns unfilled, even when repeated markings have moved their
  // end.
  if (e.gradual()) {
    row.columns[4] = positionText(document, e.endMeasure, e.endPosition, braces);
    row.columns[5] = tempoText(e.endTempo, e.endBeat, e.endDivisor);
  }
  return row;
}

double exactTempo(int64_t tempo, int32_t beat, int32_t divisor) {
  if (divisor == 0) return 0;
  // Rounds to two decimals by the same add-and-cut method: 96.127 becomes 96.1319, then 96.13.
  return std::floor((static_cast<double>(tempo) * (beat == 0 ? 1024 : beat) / divisor + 0.0049) * 100) / 100;
}

namespace {

std::string twoPlaces(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%4.2f", x);
  return text;
}

}  // namespace

TempoDetails details(TempoDocument& document, const TempoElement& e) {
  TempoDetails d;
  // Returns before visible is set, so an element without a divisor shows no details.
  if (e.startDivisor == 0) return d;
  d.visible = true;
  const int32_t beat = e.startBeat == 0 ? 1024 : e.startBeat;
  const double x = exactTempo(e.startTempo, beat, e.startDivisor);
  // Shown only when decimals remain after rounding: 120.004 becomes 120.00 and adds nothing to the
  // list's number.
  if (x != std::floor(x)) {
    d.exactTempoLabel = e.gradual() ? "Exact start tempo:" : "Exact tempo:";
    d.exactTempo = twoPlaces(x);
  }
  d.startBeat = "Metronome: " + document.durationName(beat);
  if (e.pointCount != 1) d.elementCount = std::to_string(e.pointCount);
  if (e.gradual()) {
    const int32_t endBeat = e.endBeat == 0 ? 1024 : e.endBeat;
    d.endBeat = "End Metronome: " + document.durationName(endBeat);
    const double y = exactTempo(e.endTempo, endBeat, e.endDivisor);
    if (e.endDivisor != 0 && y != std::floor(y)) d.exactEndTempo = twoPlaces(y);
  }
  return d;
}

}  // namespace suite::tempo
