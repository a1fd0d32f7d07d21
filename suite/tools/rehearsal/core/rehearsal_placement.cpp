// Moving figures, their properties, a new figure, and the renumber range.
// Portable.
#include "rehearsal_placement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "rehearsal_labels.h"

namespace suite::rehearsal {

namespace {

// Applies moves, property changes and new figures to the document and keeps the list's entries in
// step with it. Each command opens an edit, loads the assignment record, changes it, saves it and
// copies it to the entry, then finishes the edit or cancels it. The property helpers prepare the
// input: one gathers what the selected rows share, another keeps only what the user changed.
// Number and label parsing for the dialogs sits beside them, with values limited to the range of
// their target type.
int32_t ToInt32(double value) {
  // NaN fails every comparison and would reach the cast below, where converting it to an integer
  // is undefined.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Record words are 16-bit: a sum beyond them ends at the limit rather than
// wrapping to the other side of the page.
int16_t ToWord(int64_t value) {
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(value);
}

// The figure's assignment as the document holds it now.
bool LoadAssignment(RehearsalDocument& document, const RehearsalFigureEntry& entry, AssignmentRecord* record) {
  return document.records().load(kAssignmentTag, entry.recordMeasure, entry.recordIndex, record);
}
// Uses the same key as LoadAssignment, recordMeasure and recordIndex. targetMeasure is no
// substitute: SetProperties changes it while the record still lies under its old key.
bool SaveAssignment(RehearsalDocument& document, const RehearsalFigureEntry& entry, const AssignmentRecord& record) {
  return document.records().save(kAssignmentTag, entry.recordMeasure, entry.recordIndex, record);
}

// The staff-position records of the figure's measure that belong to its
// assignment, adjusted for a move; false when a write failed.
bool MoveStaffPositions(RehearsalDocument& document, const RehearsalFigureEntry& entry, const AssignmentRecord& before,
                        const MoveRequest& move) {
  // Staff positions are offsets from the figure, so this needs the record as it was before the
  // move; MoveRows therefore calls it before setting the new position.
  const int16_t id = before.get(AssignmentRecord::staffPositionId);
  const int16_t oldH = before.get(AssignmentRecord::horizontal), oldV = before.get(AssignmentRecord::vertical);
  hostapi::RecordAccess& records = document.records();
  // Indexes are read from 0 until the first one that does not load. Staying below the int16
  // maximum keeps ++index from overflowing.
  for (int16_t index = 0; index < std::numeric_limits<int16_t>::max(); ++index) {
    StaffPositionRecord staff;
    if (!records.load(kStaffPositionTag, entry.recordMeasure, index, &staff)) break;
    if (staff.get(StaffPositionRecord::assignmentId) != id) continue;
    if (move.affectIndependent && !move.absolute) continue;  // the staves move with the figure
    const int16_t h = staff.get(StaffPositionRecord::horizontal), v = staff.get(StaffPositionRecord::vertical);
    int16_t newH = 0, newV = 0;
    if (move.affectIndependent) {
      newH = newV = 0;  // absolute: every staff at the new position
    } else if (move.absolute) {
      // Keeps the staff where it was while the figure jumps. With the figure at 10, the offset at
      // 5 and a move to 40, the new offset is 10 + 5 - 40 = -25, and 40 - 25 is again 15.
      newH = ToWord(int64_t{oldH} + h - move.horizontal);
      newV = ToWord(int64_t{oldV} + v - move.vertical);
    } else {
      // Same aim for a relative move: shifting the figure by 30 turns an offset of 5 into -25,
      // which cancels the shift.
      newH = ToWord(int64_t{h} - move.horizontal);
      newV = ToWord(int64_t{v} - move.vertical);
    }
    // Unchanged records are not written again.
    if (newH == h && newV == v) continue;
    staff.set(StaffPositionRecord::horizontal, newH);
    staff.set(StaffPositionRecord::vertical, newV);
    if (!records.save(kStaffPositionTag, entry.recordMeasure, index, staff)) return false;
  }
  return true;
}

// Common exit for a failure inside an open edit. Callers pass the full row count as failed,
// because cancelling covers the rows already handled as well.
CommandResult Cancelled(RehearsalDocument& document, std::size_t failed) {
  document.cancelEdit();
  CommandResult result;
  result.outcome = CommandOutcome::Failed;
  result.failed = failed;
  return result;
}

}  // namespace

// Adding 0.49 instead of 0.5 sends exact halves toward zero: 2.5 becomes 2.99 and then 2, while
// 2.6 becomes 3.09 and then 3. The negative branch mirrors this, so -2.5 gives -2.
int32_t RoundTyped(double value) {
  if (std::isnan(value)) return 0;
  return ToInt32(value >= 0 ? std::floor(value + 0.49) : std::ceil(value - 0.49));
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2; ToInt32 handles NaN and values
// out of range.
int32_t TruncateTyped(double value) { return ToInt32(std::trunc(value)); }

// Accepts surrounding white space, one optional sign and then digits only: " -12 " gives -12, but
// "- 12" and "1.5" are refused. *value is written only on success.
bool ParseWholeNumber(const std::string& text, int32_t min, int32_t max, int32_t* value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '-' || text[begin] == '+')) negative = text[begin++] == '-';
  // Catches empty text, blanks only and a sign without digits.
  if (begin == end) return false;
  int64_t number = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    number = number * 10 + (text[i] - '0');
    // Stopping here keeps the next multiplication by ten well within int64, however many digits
    // were typed.
    if (number > int64_t{1} << 40) return false;  // far beyond any range asked for
  }
  if (negative) number = -number;
  if (number < min || number > max) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

// Works from the records held in the list, not from the document. When positions differ, the
// outputs still hold the first row's position; with no rows they are 0 and the answer is true.
bool SharedPosition(const FigureList& list, const RowSet& rows, int32_t* horizontal, int32_t* vertical) {
  *horizontal = *vertical = 0;
  bool shared = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AssignmentRecord& record = list.entries().at(rows[i]).record;
    const int32_t h = record.get(AssignmentRecord::horizontal), v = record.get(AssignmentRecord::vertical);
    if (i == 0) {
      *horizontal = h;
      *vertical = v;
    } else if (h != *horizontal || v != *vertical) {
      shared = false;
    }
  }
  return shared;
}

// A row whose record cannot be loaded is counted as failed and the others still move, so Done can
// come with a nonzero failed count. A failed write instead cancels the whole move.
CommandResult MoveRows(FigureList& list, const RowSet& rows, const MoveRequest& move) {
  CommandResult result;
  if (rows.empty()) return result;
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoMove)) return result;
  std::size_t moved = 0;
  for (std::size_t row : rows) {
    RehearsalFigureEntry& entry = list.entries().at(row);
    AssignmentRecord record;
    if (!LoadAssignment(document, entry, &record)) {
      ++result.failed;
      continue;
    }
    const uint16_t flags = static_cast<uint16_t>(record.get(AssignmentRecord::flags));
    // Only figures with the individual flag have staff offsets to adjust. This has to run while
    // record still holds the old position.
    if ((flags & kAssignIndividual) && !MoveStaffPositions(document, entry, record, move))
      return Cancelled(document, rows.size());
    const int16_t h = record.get(AssignmentRecord::horizontal), v = record.get(AssignmentRecord::vertical);
    // Adding in 64 bits lets ToWord see the true sum: 32000 + 1000 ends at 32767 instead of
    // wrapping negative.
    record.set(AssignmentRecord::horizontal, move.absolute ? ToWord(move.horizontal) : ToWord(int64_t{h} + move.horizontal));
    record.set(AssignmentRecord::vertical, move.absolute ? ToWord(move.vertical) : ToWord(int64_t{v} + move.vertical));
    if (!SaveAssignment(document, entry, record)) return Cancelled(document, rows.size());
    entry.record = record;
    ++moved;
  }
  // With no row moved, the edit is cancelled instead of finished, so no empty edit is completed.
  if (moved == 0) {
    document.cancelEdit();
    return result;
  }
  document.finishEdit();
  result.outcome = CommandOutcome::Done;
  return result;
}

// Starts with the first row's values and clears a field at the first row that differs. A cleared
// field stays empty: measures 3, 5, 3 give no common measure, even though first and last agree.
FigureProperties CommonProperties(const FigureList& list, const RowSet& rows) {
  FigureProperties common;
  if (rows.empty()) return common;
  const RehearsalFigureEntry& first = list.entries().at(rows.front());
  common.measure = first.targetMeasure;
  common.figureIndex = first.figureIndex;
  common.horizontal = first.record.get(AssignmentRecord::horizontal);
  common.vertical = first.record.get(AssignmentRecord::vertical);
  common.assignment = first.assignment;
  for (std::size_t row : rows) {
    const RehearsalFigureEntry& entry = list.entries().at(row);
    if (common.measure && *common.measure != entry.targetMeasure) common.measure.reset();
    if (common.figureIndex && *common.figureIndex != entry.figureIndex) common.figureIndex.reset();
    if (common.horizontal && *common.horizontal != entry.record.get(AssignmentRecord::horizontal))
      common.horizontal.reset();
    if (common.vertical && *common.vertical != entry.record.get(AssignmentRecord::vertical)) common.vertical.reset();
    if (common.assignment && *common.assignment != entry.assignment) common.assignment.reset();
  }
  return common;
}

FigureProperties NewFigureProperties(const FigureList& list, const RowSet& rows, const Style& style) {
  // Exactly one selected row serves as the template for the new figure; none or several fall back
  // to the fixed start values and the style's default position.
  if (rows.size() == 1) return CommonProperties(list, rows);
  FigureProperties start;
  start.measure = 1;
  start.figureIndex = 0;
  start.horizontal = style.defaultHorizontal;
  start.vertical = style.defaultVertical;
  start.assignment = StaffAssignment{};
  return start;
}

namespace {
// An empty entered field means "leave alone". If shown is empty because the rows differ, any
// entered value counts as a change; otherwise only a different one does, so 3 shown and 3 entered
// gives nothing.
template <class T>
std::optional<T> ChangedField(const std::optional<T>& shown, const std::optional<T>& entered) {
  if (!entered || (shown && *shown == *entered)) return std::nullopt;
  return entered;
}
}  // namespace

FigureProperties ChangedProperties(const FigureProperties& shown, const FigureProperties& entered) {
  FigureProperties changed;
  changed.measure = ChangedField(shown.measure, entered.measure);
  changed.figureIndex = ChangedField(shown.figureIndex, entered.figureIndex);
  changed.horizontal = ChangedField(shown.horizontal, entered.horizontal);
  changed.vertical = ChangedField(shown.vertical, entered.vertical);
  changed.assignment = ChangedField(shown.assignment, entered.assignment);
  return changed;
}

// Tests whether each optional is present, not its value, so a new position or figure index of 0
// counts as a change.
bool AnyChanged(const FigureProperties& changed) {
  return changed.measure || changed.figureIndex || changed.horizontal || changed.vertical || changed.assignment;
}

// Works in two stages: position and assignment go straight into each row's record, while measure
// and figure index are set on the entries first and written by one Rewrite call at the end.
CommandResult SetProperties(FigureList& list, const RowSet& rows, const FigureProperties& changed,
                            const Style& style) {
  CommandResult result;
  if (rows.empty() || !AnyChanged(changed)) return result;
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoProperties)) return result;
  const bool recordChanges = changed.horizontal || changed.vertical || changed.assignment;
  RowSet written;
  for (std::size_t row : rows) {
    RehearsalFigureEntry& entry = list.entries().at(row);
    if (recordChanges) {
      AssignmentRecord record;
      if (!LoadAssignment(document, entry, &record)) {
        ++result.failed;
        continue;
      }
      if (changed.horizontal) record.set(AssignmentRecord::horizontal, ToWord(*changed.horizontal));
      if (changed.vertical) record.set(AssignmentRecord::vertical, ToWord(*changed.vertical));
      if (changed.assignment) {
        uint16_t flags = static_cast<uint16_t>(record.get(AssignmentRecord::flags));
        // Encoding starts from the record's current flags and happens before the save, so a row
        // whose assignment cannot be encoded is skipped with nothing written for it.
        if (!EncodeAssignment(*changed.assignment, &flags)) {
          ++result.failed;
          continue;
        }
        record.set(AssignmentRecord::flags, flags);
      }
      if (!SaveAssignment(document, entry, record)) return Cancelled(document, rows.size());
      entry.record = record;
      if (changed.assignment) entry.assignment = *changed.assignment;
    }
    if (changed.measure) entry.targetMeasure = *changed.measure;
    if (changed.figureIndex) entry.figureIndex = *changed.figureIndex;
    // Only rows that passed every step are listed, so Rewrite leaves the failed ones out.
    written.push_back(row);
  }
  if (written.empty()) {
    document.cancelEdit();
    return result;
  }
  // Rewrite has to account for every listed row; a smaller count cancels the whole command,
  // including the records saved in the loop above.
  if ((changed.measure || changed.figureIndex) && list.Rewrite(written, style) < written.size())
    return Cancelled(document, rows.size());
  document.finishEdit();
  result.outcome = CommandOutcome::Done;
  return result;
}

// All five fields are required, and a missing one is refused before any edit is opened.
// CreateFigure receives only measure, index and style, so position and assignment are put into the
// new record afterwards.
CommandResult CreateNewFigure(FigureList& list, const FigureProperties& entered, const Style& style) {
  CommandResult result;
  if (!entered.measure || !entered.figureIndex || !entered.horizontal || !entered.vertical || !entered.assignment) {
    result.outcome = CommandOutcome::Refused;
    return result;
  }
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoCreateNew)) return result;
  const std::size_t before = list.entries().size();
  // The size check confirms that exactly one entry was added; the code below relies on back()
  // being the new figure.
  if (!list.CreateFigure(*entered.measure, *entered.figureIndex, style) || list.entries().size() != before + 1)
    return Cancelled(document, 1);
  RehearsalFigureEntry& entry = list.entries().back();
  AssignmentRecord record;
  uint16_t flags = 0;
  if (!LoadAssignment(document, entry, &record)) return Cancelled(document, 1);
  flags = static_cast<uint16_t>(record.get(AssignmentRecord::flags));
  if (!EncodeAssignment(*entered.assignment, &flags)) return Cancelled(document, 1);
  record.set(AssignmentRecord::horizontal, ToWord(*entered.horizontal));
  record.set(AssignmentRecord::vertical, ToWord(*entered.vertical));
  record.set(AssignmentRecord::flags, flags);
  if (!SaveAssignment(document, entry, record)) return Cancelled(document, 1);
  entry.record = record;
  entry.assignment = *entered.assignment;
  document.finishEdit();
  result.outcome = CommandOutcome::Done;
  return result;
}

int32_t SmallestIndex(const FigureList& list, const RowSet& rows) {
  // Without this, an empty selection would return the int32 maximum that the search starts from.
  if (rows.empty()) return 0;
  int32_t smallest = std::numeric_limits<int32_t>::max();
  for (std::size_t row : rows) smallest = std::min(smallest, list.entries().at(row).figureIndex);
  return smallest;
}

std::string RenumberRangeText(const std::string& startText, std::size_t count, const Style& style, int32_t* start) {
  const bool excludeJ = style.excludeJ != 0;
  const int32_t index = FigureIndex(startText, style.numberingStyle, excludeJ);
  std::string first, last;
  if (index < 0 || index > kMaxFigureIndex || count == 0 ||
      !FigureLabel(index, style.numberingStyle, excludeJ, &first) ||
      !FigureLabel(index + static_cast<int32_t>(count) - 1, style.numberingStyle, excludeJ, &last)) {
    *start = -1;
    return "?? - ??";
  }
  *start = index;
  return first + " - " + last;
}

}  // namespace suite::rehearsal
