// The Tempo Viewer's list: every tempo statement of the document in document
// order of measures (the initial tempo, Tempo Tool markings, measure and note
// expressions that play back a tempo), with steady Tempo Tool changes within
// short distances merged into accelerando and ritardando rows.  Portable.
#pragma once

#include <cstdint>
#include <vector>

#include "tempo_document.h"
#include "tempo_element.h"

namespace suite::tempo {

// The Tempo Tool's tempo of a rate and factor: (((factor x rate) >> 4) x 60)
// >> 12 in 64 bits, the shifts rounding towards minus infinity for negative
// values (an arithmetic shift, defined here for every value).
int64_t toolTempo(int32_t rate, int16_t factor);

// The beat of a measure in EDU (1024 when the measure says so, when its
// record does not load or when its beat word is not positive); *fromQuarterBit
// tells whether the 0x40 bit gave it.
int32_t measureBeat(hostapi::RecordAccess& records, int measure, bool* fromQuarterBit = nullptr);

// What an expression's definition (text or shape) plays back; nothing when
// it does not load.
struct ExpressionPlayback {
  bool tempo = false;
  bool gradual = false;
  int16_t tempoValue = 0;
  int16_t beat = 0;
};
ExpressionPlayback readExpressionPlayback(hostapi::RecordAccess& records, int16_t expression, bool shape);

class TempoList {
 public:
  // Clears the list and reads the document's tempo statements.
  void build(TempoDocument& document);

  const std::vector<TempoElement>& elements() const { return elements_; }
  std::vector<TempoElement>& elements() { return elements_; }
  int size() const { return static_cast<int>(elements_.size()); }
  const TempoElement& at(int row) const { return elements_.at(static_cast<size_t>(row)); }
  void removeRows(const std::vector<int>& rows);  // any order

 private:
  void addToolMarkings(TempoDocument& document, int measure);
  void addMeasureExpressions(TempoDocument& document, int measure);
  void addNoteExpressions(TempoDocument& document, int measure, int staffCount);
  bool extendIntoGradual(TempoDocument& document, int measure, int32_t position, int64_t tempo, int32_t divisor,
                         int32_t shownBeat);

  std::vector<TempoElement> elements_;
  int64_t lastAbsoluteTempo_ = 0;
  int lastToolElement_ = -1;  // index of the last Tempo Tool element added
  std::vector<hostapi::EntryRecord> frame_;  // kept between frames: no allocation per frame
};

}  // namespace suite::tempo
