// The list build: the initial tempo, then per measure its Tempo Tool markings
// (merged), its measure expressions and its note expressions.  Portable.
#include "tempo_list.h"

#include <algorithm>

#include "record_layouts.h"
#include "record_numbers.h"
#include "record_tags.h"
#include "tempo_records.h"

namespace suite::tempo {

namespace {

// Floor division by a power of two: what an arithmetic right shift gives,
// written so that it is defined for negative values too.
int64_t shiftRight(int64_t value, int bits) {
  const int64_t divisor = int64_t{1} << bits;
  int64_t q = value / divisor;
  // Division truncates towards zero, which is one too high for a negative value with a remainder:
  // -5 by 1 bit gives -2, corrected here to -3.
  if (value % divisor != 0 && value < 0) --q;
  return q;
}

constexpr int32_t kMaxMergeDistance = 2048;  // EDU between merged markings

}  // namespace

// Widens the factor before multiplying so the product is formed in 64 bits. Factor 16 and rate
// 8192 give 8192 after the first shift, then 8192 x 60 / 4096 = 120. The two shifts can't be
// joined into one: factor 1 and rate 1093 give 68, then 0, where a single shift by 16 would give
// 1.
int64_t toolTempo(int32_t rate, int16_t factor) {
  const int64_t scaled = shiftRight(int64_t{factor} * rate, 4);
  return shiftRight(scaled * 60, 12);
}

int32_t measureBeat(hostapi::RecordAccess& records, int measure, bool* fromQuarterBit) {
  // Cleared before the load, so the early return leaves the flag false and not unset.
  if (fromQuarterBit) *fromQuarterBit = false;
  MeasureBeatRecord record;
  if (!records.load(hostapi::kMeasureTag, static_cast<int16_t>(measure), 0, record.data(), MeasureBeatRecord::kSize,
                    kMeasureVersion))
    return 1024;
  // The bit wins over the beat word, which is then not looked at.
  if (record.get(MeasureBeatRecord::quarterBeat)) {
    if (fromQuarterBit) *fromQuarterBit = true;
    return 1024;
  }
  const int32_t beat = record.get(MeasureBeatRecord::beat);
  // Keeps the result positive on every path; positionText divides by it without a check.
  return beat > 0 ? beat : 1024;
}

// A definition that does not load returns the defaults, whose tempo flag is false, so the callers
// skip that expression just like one that plays back something else.
ExpressionPlayback readExpressionPlayback(hostapi::RecordAccess& records, int16_t expression, bool shape) {
  ExpressionPlayback playback;
  // Sized for the longer text read of 14 bytes; the zeros cover the last two when a shape
  // definition fills only 12.
  uint8_t bytes[kTextDefinitionReadSize] = {};
  const uint32_t tag = shape ? hostapi::kShapeExpressionTag : hostapi::kTextExpressionTag;
  const uint32_t size = shape ? kShapeDefinitionReadSize : kTextDefinitionReadSize;
  if (!records.load(tag, expression, 0, bytes, size, kDefinitionVersion)) return playback;
  using hostapi::ExpressionPlaybackRecord;
  const auto record = hostapi::recordFrom<ExpressionPlaybackRecord>(bytes);
  // Only the low byte decides, so other bits in the playback word do not hide a tempo.
  playback.tempo = (record.get(ExpressionPlaybackRecord::playback) & kPlaybackKindMask) == kPlaybackTempo;
  playback.gradual = record.get(ExpressionPlaybackRecord::gradualTempo);
  playback.tempoValue = record.get(ExpressionPlaybackRecord::tempo);
  playback.beat = record.get(ExpressionPlaybackRecord::beat);
  return playback;
}

// Resets the merge state together with the list, because lastToolElement_ is an index into
// elements_ and would point at a row of the previous build.
void TempoList::build(TempoDocument& document) {
  elements_.clear();
  lastAbsoluteTempo_ = 0;
  lastToolElement_ = -1;
  hostapi::RecordAccess& records = document.records();

  TempoElement initial;
  InitialTempoRecord tempo;
  InitialDivisorRecord divisor;
  records.load(kInitialTempoTag, -2, 0, tempo.data(), InitialTempoRecord::kSize, kOptionVersion);
  records.load(kInitialDivisorTag, -2, 0, divisor.data(), InitialDivisorRecord::kSize, kOptionVersion);
  initial.startTempo = initial.endTempo = tempo.get(InitialTempoRecord::tempo);
  initial.startDivisor = initial.endDivisor = divisor.get(InitialDivisorRecord::divisor);
  // Added before the measures are read, so a fresh list has the initial tempo as row 0.
  elements_.push_back(initial);

  const int measures = document.measureCount();
  const int staves = document.staffCount();
  for (int m = 1; m <= measures; ++m) {
    // The order matters for merging: extendIntoGradual looks at the last row alone, so an
    // expression row added for this measure keeps the next measure's markings from joining a
    // gradual change across it.
    addToolMarkings(document, m);
    addMeasureExpressions(document, m);
    addNoteExpressions(document, m, staves);
  }
}

void TempoList::addToolMarkings(TempoDocument& document, int measure) {
  hostapi::RecordAccess& records = document.records();
  const auto m = static_cast<int16_t>(measure);
  // Indexes run from 0 without gaps; the first load that fails ends the measure.
  for (int16_t i = 0;; ++i) {
    TempoToolRecord marking;
    if (!records.load(kTempoToolTag, m, i, &marking)) break;
    const int32_t position = marking.get(TempoToolRecord::position);
    TempoElement element;
    element.startMeasure = element.endMeasure = m;
    element.startPosition = element.endPosition = position;
    if (marking.get(TempoToolRecord::relative)) {
      element.kind = kToolRelative;
      elements_.push_back(element);
      lastToolElement_ = size() - 1;
      continue;
    }
    const int64_t t = toolTempo(marking.get(TempoToolRecord::rate), marking.get(TempoToolRecord::factor));
    // The same tempo again extends the last Tempo Tool element; before any,
    // (a first marking of tempo 0) it starts one.
    if (t == lastAbsoluteTempo_ && lastToolElement_ >= 0) {
      TempoElement& last = elements_[static_cast<size_t>(lastToolElement_)];
      last.endMeasure = m;
      last.endPosition = position;
      // A steady row with a count above 1 can no longer turn gradual: extendIntoGradual requires a
      // single point there. A row that is already gradual can still grow from its moved end.
      ++last.pointCount;
      continue;
    }
    lastAbsoluteTempo_ = t;
    bool quarterBit = false;
    const int32_t beat = measureBeat(records, measure, &quarterBit);
    // The tempo is per measure beat: tempo x shown beat / divisor gives the
    // tempo itself when the shown beat is the measure's.
    const int32_t divisor = beat;
    // 0 records that the quarter bit gave the beat. The texts read it as 1024, which equals the
    // divisor in that case, so the shown tempo stays the same.
    const int32_t shownBeat = quarterBit ? 0 : beat;
    // After a merge lastToolElement_ is still right: the row extended is the last one and a Tempo
    // Tool row, so the index already names it.
    if (extendIntoGradual(document, measure, position, t, divisor, shownBeat)) continue;
    element.kind = kToolAbsolute;
    element.startTempo = element.endTempo = t;
    element.startDivisor = element.endDivisor = divisor;
    element.startBeat = element.endBeat = shownBeat;
    elements_.push_back(element);
    lastToolElement_ = size() - 1;
  }
}

// Tries to make this marking the new end of the last row, and returns false when the caller must
// add a row instead. All refusals come before the row is changed, so a false result leaves it as
// it was.
bool TempoList::extendIntoGradual(TempoDocument& document, int measure, int32_t position, int64_t tempo,
                                  int32_t divisor, int32_t shownBeat) {
  if (elements_.empty()) return false;
  TempoElement& p = elements_.back();
  if (p.baseKind() != kToolAbsolute) return false;
  if (!p.gradual() && p.pointCount != 1) return false;
  // Compares with the latest point of the row: the end once it is gradual, otherwise its single
  // point.
  const int refMeasure = p.gradual() ? p.endMeasure : p.startMeasure;
  const int32_t refPosition = p.gradual() ? p.endPosition : p.startPosition;
  const int64_t refTempo = p.gradual() ? p.endTempo : p.startTempo;
  const int32_t refDivisor = p.gradual() ? p.endDivisor : p.startDivisor;
  int64_t distance;
  // Across a barline the earlier measure's duration is added: from 3072 in a measure of 4096 to
  // 512 in the next is 4096 + 512 - 3072 = 1536, close enough. Markings further apart than
  // neighbouring measures, or after a measure of unknown duration, do not merge.
  if (refMeasure == measure)
    distance = int64_t{position} - refPosition;
  else if (refMeasure == measure - 1 && document.measureDuration(refMeasure) > 0)
    distance = int64_t{document.measureDuration(refMeasure)} + position - refPosition;
  else
    return false;
  if (distance > kMaxMergeDistance) return false;
  // A tempo of 0 (shown "??") or without divisor is no rate to compare.
  if (refDivisor == 0 || divisor == 0 || refTempo == 0 || tempo == 0) return false;
  // Tempos are per measure beat, so they are divided by their divisors before comparing: 120 at
  // 1024 and 60 at 512 are the same rate and count as no change.
  const double r = static_cast<double>(refTempo) / refDivisor;
  const double n = static_cast<double>(tempo) / divisor;
  if (r == n) return false;
  if (!p.gradual()) {
    // The second point fixes the direction and later ones must keep it. With equal divisors and
    // short distances, 120, 100, 80 become one ritardando of three points; a following 90 is
    // refused and starts its own row.
    p.kind = static_cast<uint16_t>(kToolAbsolute | kGradual | (r > n ? kSlowing : 0));
  } else if (p.slowing() ? !(n < r) : !(n > r)) {
    return false;
  }
  p.endMeasure = static_cast<int16_t>(measure);
  p.endPosition = position;
  p.endTempo = tempo;
  p.endDivisor = divisor;
  p.endBeat = shownBeat;
  ++p.pointCount;
  return true;
}

void TempoList::addMeasureExpressions(TempoDocument& document, int measure) {
  hostapi::RecordAccess& records = document.records();
  const auto m = static_cast<int16_t>(measure);
  for (int16_t i = 0;; ++i) {
    ExpressionAssignmentRecord assignment;
    if (!records.load(kExpressionAssignmentTag, m, i, &assignment)) break;
    const bool shape = assignment.get(ExpressionAssignmentRecord::shape);
    const int16_t expression = assignment.get(ExpressionAssignmentRecord::expression);
    const ExpressionPlayback playback = readExpressionPlayback(records, expression, shape);
    // Skips this assignment but goes on to the next index; only a failed load ends the loop.
    if (!playback.tempo) continue;
    TempoElement element;
    element.kind = shape ? kShapeOnMeasure : kTextOnMeasure;
    element.expression = expression;
    element.startMeasure = element.endMeasure = m;
    element.startPosition = element.endPosition =
        assignment.get(ExpressionAssignmentRecord::positionInMeasure) ? assignment.get(ExpressionAssignmentRecord::horizontal)
                                                                       : 0;
    if (playback.gradual) {
      element.kind |= kGradual;
      element.endPosition = 0;
    } else {
      element.startTempo = element.endTempo = playback.tempoValue;
      element.startDivisor = element.endDivisor = playback.beat;
      element.startBeat = element.endBeat = playback.beat;
    }
    elements_.push_back(element);
  }
}

// Adds rows by staff, then layer, then entry, not by position in the measure. A staff and layer
// without a frame is passed over.
void TempoList::addNoteExpressions(TempoDocument& document, int measure, int staffCount) {
  hostapi::RecordAccess& records = document.records();
  for (int staff = 1; staff <= staffCount; ++staff) {
    for (int layer = 0; layer < 4; ++layer) {
      if (!records.loadFrame(static_cast<int16_t>(staff), static_cast<int16_t>(measure), static_cast<int16_t>(layer),
                             &frame_))
        continue;
      for (size_t e = 0; e < frame_.size(); ++e) {
        const hostapi::EntryRecord& entry = frame_[e];
        // Spares the detail lookups for entries that have none.
        if (!entry.get(hostapi::EntryRecord::hasDetails)) continue;
        const int32_t entryNumber = entry.get(hostapi::EntryRecord::entryNumber);
        for (int16_t i = 0;; ++i) {
          hostapi::EntryDetailRecord detail;
          uint32_t size = hostapi::EntryDetailRecord::kSize;
          if (!records.loadRecord(hostapi::kEntryDetailTag, hostapi::RecordNumbers::entry(entryNumber, i), detail.data(),
                                  &size, records.callerVersion()))
            break;
          const bool text = detail.get(hostapi::EntryDetailRecord::textExpression);
          const int16_t expression = detail.get(hostapi::EntryDetailRecord::expression);
          // The detail record flags text while the reader asks for shape, hence the negation.
          const ExpressionPlayback playback = readExpressionPlayback(records, expression, !text);
          // Gradual expressions on notes get no row, unlike those on measures.
          if (!playback.tempo || playback.gradual) continue;
          TempoElement element;
          element.kind = text ? kTextOnNote : kShapeOnNote;
          element.expression = expression;
          element.staff = static_cast<int16_t>(staff);
          element.layer = static_cast<int16_t>(layer);
          element.entry = static_cast<int16_t>(e);
          element.entryNumber = entryNumber;
          element.startMeasure = element.endMeasure = static_cast<int16_t>(measure);
          element.startPosition = element.endPosition = entry.get(hostapi::EntryRecord::position);
          element.startTempo = element.endTempo = playback.tempoValue;
          element.startDivisor = element.endDivisor = playback.beat;
          element.startBeat = element.endBeat = playback.beat;
          elements_.push_back(element);
        }
      }
    }
  }
}

// Sorts a copy and erases from the highest row down, so the lower indexes stay valid: {4, 1, 4}
// becomes {1, 4}, and row 4 goes before row 1. Without dropping duplicates the second 4 would take
// the row that moved up. Rows out of range are ignored.
void TempoList::removeRows(const std::vector<int>& rows) {
  std::vector<int> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    if (*it >= 0 && *it < size()) elements_.erase(elements_.begin() + *it);
  // The erased rows may have shifted the index, so it is dropped; build() sets it anew.
  lastToolElement_ = -1;
}

}  // namespace suite::tempo
