// Placeholders that let the tool link while sequence creation is written;
// replaced by the real definitions (and this file removed).  Portable.
#include "rehearsal_sequence.h"

namespace suite::rehearsal {

std::vector<int16_t> ReoccurringMeasures(int, int, int) { return {}; }
bool CustomMeasures(RehearsalDocument&, const std::string&, std::vector<int16_t>* measures, std::string*) {
  measures->clear();
  return false;
}
SequenceResult CreateByMeasures(FigureList&, const Style&, const GeneralSettings&, const std::vector<int16_t>&) {
  return {};
}
SequenceResult CreateByBarlines(FigureList&, const Style&, const GeneralSettings&) { return {}; }
SequenceResult CreateByOtherEvents(FigureList&, const Style&, const GeneralSettings&) { return {}; }
SequenceResult ApplySequence(FigureList&, const Style&, const GeneralSettings&, const MeasureSequence&, bool) {
  return {};
}

}  // namespace suite::rehearsal
