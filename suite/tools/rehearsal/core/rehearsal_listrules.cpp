// Sorting, selection and in-place editing rules of the figure list.  Portable.
#include "rehearsal_listrules.h"

#include <algorithm>

#include "rehearsal_labels.h"

namespace suite::rehearsal {

namespace {

// Orders, selects and steps through the rows of a figure list without touching a window or the
// document. ListSort holds the column and direction that SortEntries applies, the row functions
// return ascending row indexes, and the editor helpers translate a label to its index, check or
// move it there, and translate it back where a label is wanted.
constexpr int32_t kHighestStoredIndex = 9999;

int Compare(const RehearsalFigureEntry& a, const RehearsalFigureEntry& b, int column) {
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (column) {
    case kMeasureColumn:
      return order(a.targetMeasure, b.targetMeasure);
    case kFigureColumn:
      return order(a.figureIndex, b.figureIndex);
    case kAssignmentColumn: {
      const int kind = order(static_cast<int>(a.assignment.kind), static_cast<int>(b.assignment.kind));
      return kind != 0 ? kind : order(a.assignment.number, b.assignment.number);
    }
    default:
      return 0;
  }
}

}  // namespace

// From the initial column -1, clicking column 1 three times gives ascending, descending,
// ascending.
void ListSort::Click(int clicked) {
  if (clicked == column) {
    ascending = !ascending;
  } else {
    column = clicked;
    ascending = true;
  }
}

void SortEntries(std::vector<RehearsalFigureEntry>* entries, const ListSort& sort) {
  if (sort.column < 0 || sort.column >= kListColumnCount) return;
  std::stable_sort(entries->begin(), entries->end(), [&](const RehearsalFigureEntry& a, const RehearsalFigureEntry& b) {
    const int c = Compare(a, b, sort.column);
    // Descending tests c > 0 instead of negating the ascending test; a negation would call equal
    // rows "less" and break the ordering std::stable_sort requires.
    return sort.ascending ? c < 0 : c > 0;
  });
}

RowSet RowsAbove(std::size_t row, std::size_t count) {
  RowSet rows;
  for (std::size_t i = 0; i <= row && i < count; ++i) rows.push_back(i);
  return rows;
}

RowSet RowsBelow(std::size_t row, std::size_t count) {
  RowSet rows;
  for (std::size_t i = row; i < count; ++i) rows.push_back(i);
  return rows;
}

// Out-of-range and repeated rows in the selection have no effect: {3, 1, 3} of 5 rows gives {0, 2,
// 4}.
RowSet InvertedRows(const RowSet& selected, std::size_t count) {
  std::vector<bool> in(count, false);
  for (std::size_t r : selected)
    if (r < count) in[r] = true;
  RowSet rows;
  for (std::size_t i = 0; i < count; ++i)
    if (!in[i]) rows.push_back(i);
  return rows;
}

int StepMeasure(int current, int step, int measureCount) {
  // Besides refusing a bad start, this keeps the clamp's lower bound from exceeding its upper one.
  if (measureCount < 1 || current < 1) return 0;
  const long next = static_cast<long>(current) + step;
  return static_cast<int>(std::clamp<long>(next, 1, measureCount));
}

bool AcceptableMeasure(int measure, int measureCount) { return measure >= 1 && measure <= measureCount; }

bool StepFigureLabel(const std::string& label, int step, const Style& style, std::string* next) {
  const int32_t index = FigureIndex(label, style.numberingStyle, style.excludeJ != 0);
  if (index < 0) return false;
  // The sum is formed in 64 bits so that a large step is clamped instead of overflowing.
  const int64_t stepped = std::clamp<int64_t>(static_cast<int64_t>(index) + step, 0, kMaxFigureIndex);
  return FigureLabel(static_cast<int32_t>(stepped), style.numberingStyle, style.excludeJ != 0, next);
}

int32_t AcceptableFigureIndex(const std::string& label, const Style& style) {
  const int32_t index = FigureIndex(label, style.numberingStyle, style.excludeJ != 0);
  return index >= 0 && index <= kHighestStoredIndex ? index : -1;
}

}  // namespace suite::rehearsal
