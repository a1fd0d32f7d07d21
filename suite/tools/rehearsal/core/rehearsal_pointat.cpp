// Point-at marks of the figure list.  Portable.
#include "rehearsal_pointat.h"

#include <map>

namespace suite::rehearsal {

// Decides which entries of the figure list carry a mark under a point-at mode, and supplies the
// modes' English captions. PointAtMarks returns flags parallel to the entries and works from the
// entries and PointAtInputs alone. The test that needs the document's records, IndependentlyMoved,
// stands apart and reaches PointAtMarks through the independentlyMoved callback, once a document
// is bound to it. The captions stand in the numeric order of PointAtMode, and a mode outside the
// table gives an empty text.
const char* PointAtCaption(int mode) {
  static const char* const kCaptions[kPointAtModeCount] = {
      "None",
      "Mass Mover selection",
      "Independently moved",
      "Not default position",
      "Gaps larger than %d measures",
      "Gaps less than %d measures",
      "Same measures",
      "Assigned to all staves",
      "Assigned to single staves",
      "Assigned to Staff Lists",
      "Same figures",
  };
  return mode >= 0 && mode < kPointAtModeCount ? kCaptions[mode] : "";
}

namespace {

// The start measure counts only when the selection begins at position 0 in it: from the middle of
// measure 5 to measure 8, only 6, 7 and 8 match.
bool InSelection(const MeasureSelection& s, int measure) {
  if (s.endMeasure <= 0) return false;
  if (measure > s.startMeasure && measure <= s.endMeasure) return true;
  return measure == s.startMeasure && s.startPosition == 0;
}

// Rows sharing a key with another row are marked, both of them.
template <typename Key>
std::vector<bool> Shared(const std::vector<RehearsalFigureEntry>& entries, Key key) {
  // decltype does not evaluate its operand, so entries[0] only names the key type and is not read
  // when the list is empty.
  std::map<decltype(key(entries[0])), int> counts;
  for (const auto& e : entries) ++counts[key(e)];
  std::vector<bool> marks(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) marks[i] = counts[key(entries[i])] > 1;
  return marks;
}

}  // namespace

std::vector<bool> PointAtMarks(int mode, const std::vector<RehearsalFigureEntry>& entries, const PointAtInputs& in) {
  std::vector<bool> marks(entries.size(), false);
  if (entries.empty()) return marks;
  auto each = [&](auto test) {
    for (std::size_t i = 0; i < entries.size(); ++i) marks[i] = test(entries[i]);
  };
  switch (mode) {
    case kPointMassMover:
      each([&](const RehearsalFigureEntry& e) { return InSelection(in.selection, e.targetMeasure); });
      break;
    case kPointIndependent:
      // Calling an empty std::function would throw, so without the callback nothing is marked.
      if (in.independentlyMoved) each([&](const RehearsalFigureEntry& e) { return in.independentlyMoved(e); });
      break;
    case kPointNotDefault:
      if (in.style)
        each([&](const RehearsalFigureEntry& e) {
          return e.record.get(AssignmentRecord::horizontal) != in.style->defaultHorizontal ||
                 e.record.get(AssignmentRecord::vertical) != in.style->defaultVertical;
        });
      break;
    case kPointGapLarger:
    case kPointGapLess:
      // The distance to the nearest figure at an earlier measure, wherever it
      // stands in the list (the list may be sorted any way).
      each([&](const RehearsalFigureEntry& e) {
        int nearest = 0;
        for (const auto& other : entries)
          if (other.targetMeasure < e.targetMeasure && other.targetMeasure > nearest) nearest = other.targetMeasure;
        // Figures at the earliest measure have nothing before them and stay unmarked in both gap
        // modes.
        if (nearest <= 0) return false;
        const int gap = e.targetMeasure - nearest;
        // Both comparisons are strict. Figures at 1, 30 and 80 have gaps of 29 and 50, so a
        // larger-than limit of 40 marks only the one at 80.
        return mode == kPointGapLarger ? gap > in.gapLargerThan : gap < in.gapLessThan;
      });
      break;
    case kPointSameMeasures: {
      const auto byMeasure = Shared(entries, [](const RehearsalFigureEntry& e) { return int{e.targetMeasure}; });
      const auto byIndex = Shared(entries, [](const RehearsalFigureEntry& e) { return e.figureIndex; });
      for (std::size_t i = 0; i < entries.size(); ++i) marks[i] = byMeasure[i] || byIndex[i];
      break;
    }
    case kPointSameFigures:
      marks = Shared(entries, [](const RehearsalFigureEntry& e) { return e.figureIndex; });
      break;
    case kPointAllStaves:
    case kPointSingleStaves:
    case kPointStaffLists: {
      // The cast needs the three staff modes to stay consecutive and in the order of
      // AssignmentKind: mode 8 minus 7 is 1, OneStaff.
      const auto kind = static_cast<AssignmentKind>(mode - kPointAllStaves);
      each([&](const RehearsalFigureEntry& e) { return e.assignment.kind == kind; });
      break;
    }
    default:
      break;
  }
  return marks;
}

bool IndependentlyMoved(RehearsalDocument& document, const RehearsalFigureEntry& entry) {
  hostapi::RecordAccess& records = document.records();
  AssignmentRecord assignment;
  if (!records.load(kAssignmentTag, entry.recordMeasure, entry.recordIndex, assignment.data(), AssignmentRecord::kSize))
    return false;
  if (!(static_cast<uint16_t>(assignment.get(AssignmentRecord::flags)) & kAssignIndividual)) return false;
  const int16_t id = assignment.get(AssignmentRecord::staffPositionId);
  // The 16-bit index turns negative after 32767, which ends the loop even if records still load.
  for (int16_t i = 0; i >= 0; ++i) {
    StaffPositionRecord position;
    if (!records.load(kStaffPositionTag, entry.targetMeasure, i, position.data(), StaffPositionRecord::kSize)) break;
    if (position.get(StaffPositionRecord::assignmentId) == id &&
        (position.get(StaffPositionRecord::horizontal) != 0 || position.get(StaffPositionRecord::vertical) != 0))
      return true;
  }
  return false;
}

}  // namespace suite::rehearsal
