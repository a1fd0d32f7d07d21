// Creating figures in series: at measures given by number (reoccurring or a
// custom list), after chosen barline styles, after structural events (breaks
// of multimeasure rests, time and key changes, playback tempo changes), and
// by applying a stored measure sequence.  Each runs as one host edit that is
// cancelled whole when a record operation fails part-way.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rehearsal_figures.h"
#include "rehearsal_library.h"
#include "rehearsal_settings.h"

namespace suite::rehearsal {

enum class SequenceOutcome {
  Created,        // the edit was finished with figures created
  NothingToDo,    // no measures, or none left before the last N: no edit
  NoneFound,      // nothing matched, or nothing could be created: no edit, or it was cancelled
  Cancelled,      // the user cancelled the progress: the edit was cancelled
  Failed,         // a record operation failed: the edit was cancelled
};

struct SequenceResult {
  SequenceOutcome outcome = SequenceOutcome::NothingToDo;
  std::size_t created = 0;
};

// What separates the measure texts of a custom sequence.
constexpr const char* kCustomSequenceDelimiters = ", \t\r\n";

// The measures of the "Measure Numbers" sheet: reoccurring start + k*N while
// below the measure count, or the custom tokens in order.  For the custom
// text, `badToken` receives the first token that is no measure 1..count
// (then the result is empty).
std::vector<int16_t> ReoccurringMeasures(int start, int each, int measureCount);
bool CustomMeasures(RehearsalDocument& document, const std::string& text, std::vector<int16_t>* measures,
                    std::string* badToken);

SequenceResult CreateByMeasures(FigureList& list, const Style& style, const GeneralSettings& settings,
                                const std::vector<int16_t>& measures);
SequenceResult CreateByBarlines(FigureList& list, const Style& style, const GeneralSettings& settings);
SequenceResult CreateByOtherEvents(FigureList& list, const Style& style, const GeneralSettings& settings);
// A stored sequence, with or without its positions ("Apply Measure Sequence").
SequenceResult ApplySequence(FigureList& list, const Style& style, const GeneralSettings& settings,
                             const MeasureSequence& sequence, bool withPositions);

}  // namespace suite::rehearsal
