// Point-at modes: which rows of the figure list carry the mark (image 18)
// under each of the eleven modes, from the figure entries, the host's
// selection, the active style's default position and the gap limits.  The
// "Independently moved" test reads the document's records again.  Portable.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rehearsal_document.h"
#include "rehearsal_figures.h"

namespace suite::rehearsal {

enum PointAtMode : int16_t {
  kPointNone = 0,
  kPointMassMover = 1,
  kPointIndependent = 2,
  kPointNotDefault = 3,
  kPointGapLarger = 4,
  kPointGapLess = 5,
  kPointSameMeasures = 6,
  kPointAllStaves = 7,
  kPointSingleStaves = 8,
  kPointStaffLists = 9,
  kPointSameFigures = 10,
};
constexpr int kPointAtModeCount = 11;

// The menu caption of a mode; the two gap modes' captions carry their limit
// ("Gaps larger than %d measures"), formatted by the caller after translation.
const char* PointAtCaption(int mode);

struct PointAtInputs {
  MeasureSelection selection;        // mode 1
  const Style* style = nullptr;      // mode 3: its default position (no style: nothing marked)
  int gapLargerThan = 40;            // mode 4
  int gapLessThan = 20;              // mode 5
  // Mode 2: whether the entry's assignment is independently moved.
  std::function<bool(const RehearsalFigureEntry&)> independentlyMoved;
};

// One flag per entry, in list order; an unknown mode marks nothing.
std::vector<bool> PointAtMarks(int mode, const std::vector<RehearsalFigureEntry>& entries, const PointAtInputs& in);

// Mode 2 over the document: the assignment (read again) has individual
// positioning and one of its measure's staff position records, read from
// index 0 while they load, refers to it with a non-zero offset.
bool IndependentlyMoved(RehearsalDocument& document, const RehearsalFigureEntry& entry);

}  // namespace suite::rehearsal
