// The window's document commands, each one host edit: finished when every
// record operation succeeded, cancelled whole when one that the change
// depends on failed.  Portable.
#include "rehearsal_commands.h"

#include <algorithm>

#include "rehearsal_labels.h"

namespace suite::rehearsal {
namespace {

// Turns a row selection and a new value into a single undoable edit on the document. Most commands
// filter the selection, check the value, change the list's entries in memory and then have the
// list rewrite those rows between startEdit and finishEdit. Deletions work through marks on the
// entries instead, and staff assignments are saved straight into the existing records. Cancelling
// rolls back the document but not the in-memory entries, so the caller has to reload the list
// afterwards.
constexpr int32_t kHighestEditedIndex = 9999;

CommandResult Finished() { return {CommandOutcome::Done, 0}; }
CommandResult Cancelled(RehearsalDocument& document, std::size_t failed) {
  document.cancelEdit();
  return {CommandOutcome::Failed, failed};
}

// The rows that exist, in list order, each once.
RowSet ValidRows(const FigureList& list, const RowSet& rows) {
  // With 10 entries, a selection of 5, 2, 2, 40 becomes 2, 5.
  RowSet valid;
  for (std::size_t row : rows)
    if (row < list.entries().size()) valid.push_back(row);
  // std::unique removes only neighbouring equals, so the sort has to come first.
  std::sort(valid.begin(), valid.end());
  valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
  return valid;
}

// Rewrites the rows in one edit; a rewrite that stops part-way cancels it,
// so no figure is left without its new copy or doubled.
CommandResult RewriteInEdit(FigureList& list, const RowSet& rows, const Style& style, const char* label) {
  // The default result is NothingChanged, and returning here keeps an empty edit out of the undo
  // list.
  if (rows.empty()) return {};
  RehearsalDocument& document = list.document();
  if (!document.startEdit(label)) return {CommandOutcome::Failed, rows.size()};
  const std::size_t rewritten = list.Rewrite(rows, style);
  // If 3 of 5 rows were rewritten, the result reports 2 failed, although the rollback undoes all
  // 5.
  if (rewritten < rows.size()) return Cancelled(document, rows.size() - rewritten);
  document.finishEdit();
  return Finished();
}

}  // namespace

RowSet AllRows(const FigureList& list) {
  RowSet rows;
  for (std::size_t i = 0; i < list.entries().size(); ++i) rows.push_back(i);
  return rows;
}

CommandResult DeleteRows(FigureList& list, const RowSet& selected) {
  const RowSet rows = ValidRows(list, selected);
  if (rows.empty()) return {};
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoDelete)) return {CommandOutcome::Failed, rows.size()};
  // DeleteMarked takes no rows and goes by the marks alone, so marks left from earlier must be
  // cleared first.
  for (RehearsalFigureEntry& entry : list.entries()) entry.deleteMark = false;
  list.MarkRows(rows);
  if (!list.DeleteMarked()) return Cancelled(document, rows.size());
  document.finishEdit();
  return Finished();
}

CommandResult SetTargetMeasure(FigureList& list, const RowSet& selected, int16_t measure, const Style& style) {
  const RowSet rows = ValidRows(list, selected);
  // The range is checked before the selection, so a bad measure is Refused even when no row is
  // valid.
  if (measure < 1 || measure > list.document().measureCount()) return {CommandOutcome::Refused, 0};
  // The entries take the new measure before the edit starts and keep it if the edit fails.
  for (std::size_t row : rows) list.entries()[row].targetMeasure = measure;
  return RewriteInEdit(list, rows, style, kUndoMeasureChange);
}

CommandResult SetFigureIndex(FigureList& list, const RowSet& selected, int32_t index, const Style& style) {
  const RowSet rows = ValidRows(list, selected);
  if (index < 0 || index > kHighestEditedIndex) return {CommandOutcome::Refused, 0};
  for (std::size_t row : rows) list.entries()[row].figureIndex = index;
  return RewriteInEdit(list, rows, style, kUndoDirectEdit);
}

CommandResult SetAssignment(FigureList& list, const RowSet& selected, const StaffAssignment& assignment) {
  const RowSet rows = ValidRows(list, selected);
  // A trial encoding into a throwaway value rejects a bad assignment before any edit is open.
  uint16_t probe = 0;
  if (!EncodeAssignment(assignment, &probe)) return {CommandOutcome::Refused, 0};  // never cut to 10 bits
  if (rows.empty()) return {};
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoInstantAssign)) return {CommandOutcome::Failed, rows.size()};
  hostapi::RecordAccess& records = document.records();
  std::size_t failed = 0;
  for (std::size_t row : rows) {
    RehearsalFigureEntry& entry = list.entries()[row];
    AssignmentRecord record;
    uint16_t flags = 0;
    if (!records.load(kAssignmentTag, entry.recordMeasure, entry.recordIndex, &record)) {
      ++failed;
      continue;
    }
    // Encoding starts from the record's stored flags, not from zero.
    flags = static_cast<uint16_t>(record.get(AssignmentRecord::flags));
    EncodeAssignment(assignment, &flags);
    record.set(AssignmentRecord::flags, flags);
    if (!records.save(kAssignmentTag, entry.recordMeasure, entry.recordIndex, record)) {
      ++failed;
      continue;
    }
    // The entry is updated only after its save succeeded, so a failed row still shows its old
    // assignment.
    entry.record = record;
    entry.assignment = DecodeAssignment(flags);
  }
  // Each figure stands alone: the ones written stay, the others are counted.
  if (failed == rows.size()) return Cancelled(document, failed);
  document.finishEdit();
  // Done can carry a nonzero count here: 1 failure in 3 rows finishes the edit with failed = 1,
  // while 3 in 3 cancels it.
  return {CommandOutcome::Done, failed};
}

CommandResult RenumberRows(FigureList& list, const RowSet& selected, int32_t start, bool byMeasure,
                           const Style& style) {
  const RowSet rows = ValidRows(list, selected);
  if (start < 0) return {CommandOutcome::Refused, 0};
  list.Renumber(rows, start, byMeasure);
  return RewriteInEdit(list, rows, style, kUndoRenumber);
}

CommandResult FiguresFromMeasures(FigureList& list, const RowSet& selected, const Style& style) {
  const RowSet rows = ValidRows(list, selected);
  if (rows.empty()) return {};
  // Runs before any edit is open, so a refusal has nothing to roll back.
  if (!list.SetIndicesFromMeasures(rows, style)) return {CommandOutcome::Refused, 0};
  return RewriteInEdit(list, rows, style, kUndoFigureEqualsMeasure);
}

CommandResult RemoveDuplicates(FigureList& list) {
  if (list.entries().empty()) return {};
  RehearsalDocument& document = list.document();
  if (!document.startEdit(kUndoRemoveDuplicates)) return {CommandOutcome::Failed, 0};
  for (RehearsalFigureEntry& entry : list.entries()) entry.deleteMark = false;
  // Duplicates are counted inside the open edit, so finding none must cancel it.
  const std::size_t marked = list.MarkDuplicates();
  if (marked == 0) {
    document.cancelEdit();
    return {CommandOutcome::NothingChanged, 0};
  }
  if (!list.DeleteMarked()) return Cancelled(document, marked);
  document.finishEdit();
  return Finished();
}

CommandResult ConvertRows(FigureList& list, const RowSet& selected, const Style& target) {
  // Only a selection that is itself empty means all rows; one holding just stale rows, such as row
  // 12 of 10, changes nothing.
  const RowSet rows = selected.empty() ? AllRows(list) : ValidRows(list, selected);
  return RewriteInEdit(list, rows, target, kUndoConvert);
}

CommandResult ReformatAll(FigureList& list, const Style& style) {
  return RewriteInEdit(list, AllRows(list), style, kUndoStyleChange);
}

}  // namespace suite::rehearsal
