// The figure list's rules that need no window: sorting by a column, the
// selection commands "Above", "Below" and "Invert", and the in-place
// editors' stepping and checks of what was typed.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rehearsal_figures.h"

namespace suite::rehearsal {

// Columns of the figure list.
enum ListColumn : int { kMeasureColumn = 0, kFigureColumn = 1, kAssignmentColumn = 2, kListColumnCount = 3 };

// The sort state: none at first; a click on the sort column reverses the
// direction, a click on another column sorts it ascending.
struct ListSort {
  int column = -1;
  bool ascending = true;
  void Click(int clicked);
};
// Orders the entries by the column (measure; figure index; assignment kind,
// then number), stably: rows that compare equal keep their order.
void SortEntries(std::vector<RehearsalFigureEntry>* entries, const ListSort& sort);

// "Select" ▸ "Above" / "Below": the row and every row above (below) it;
// "Invert": the rows not in `selected`.
RowSet RowsAbove(std::size_t row, std::size_t count);
RowSet RowsBelow(std::size_t row, std::size_t count);
RowSet InvertedRows(const RowSet& selected, std::size_t count);

// The measure editor's up-down: the next or previous measure, kept within
// 1..measureCount; 0 when the current measure is not one.
int StepMeasure(int current, int step, int measureCount);
// Whether a typed measure (pFTX_StringToMeasure's answer) can be taken.
bool AcceptableMeasure(int measure, int measureCount);

// The figure editor's up-down: the label one index further, kept within
// 0..kMaxFigureIndex; false (nothing to show) when the text is not a label.
bool StepFigureLabel(const std::string& label, int step, const Style& style, std::string* next);
// The index a typed label gives the selected figures; -1 when it is not a
// label of the style or beyond 9999 (the editor beeps).
int32_t AcceptableFigureIndex(const std::string& label, const Style& style);

}  // namespace suite::rehearsal
