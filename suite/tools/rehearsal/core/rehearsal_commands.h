// The window's commands that change the document, each one host edit with
// its undo label: started, then finished by the window's finish step, or
// cancelled whole when a record operation fails part-way (no figure deleted
// without its new copy, no half-applied change).  The list is reloaded
// afterwards by the caller.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rehearsal_figures.h"

namespace suite::rehearsal {

// Undo labels (the binding appends " [Zelto!]").
constexpr const char* kUndoDelete = "Rehearsal Figures Delete";
constexpr const char* kUndoMeasureChange = "Rehearsal Figure Measure Change";
constexpr const char* kUndoDirectEdit = "Rehearsal Figure Direct Edit";
constexpr const char* kUndoInstantAssign = "Instant-Assign Rehearsal Figures";
constexpr const char* kUndoRenumber = "Renumber Rehearsal Figures";
constexpr const char* kUndoFigureEqualsMeasure = "Measures Numbers to Rehearsal Figures";
constexpr const char* kUndoRemoveDuplicates = "Remove Rehearsal Figure Duplicates";
constexpr const char* kUndoConvert = "Rehearsal Figures Style Convert";
constexpr const char* kUndoStyleChange = "Rehearsal Figure Style Change";
constexpr const char* kUndoMove = "Move Rehearsal Figures";
constexpr const char* kUndoProperties = "Rehearsal Figures Properties";
constexpr const char* kUndoCreateNew = "Create New Rehearsal Figure";
constexpr const char* kUndoApplySequence = "Apply Measure Sequence";
constexpr const char* kUndoCreateByMeasures = "Create Rehearsal Figures";
constexpr const char* kUndoCreateByBarlines = "Create Rehearsal Figures - Barlines";
constexpr const char* kUndoCreateByOther = "Create Rehearsal Figures - Other";

enum class CommandOutcome {
  Done,            // edit finished
  NothingChanged,  // no edit was started, or it was cancelled with nothing to do
  Refused,         // input not acceptable (the caller beeps or explains); no edit
  Failed,          // a record operation failed: the edit was cancelled
};
struct CommandResult {
  CommandOutcome outcome = CommandOutcome::NothingChanged;
  std::size_t failed = 0;  // figures whose change could not be written (reported to the user)
};

CommandResult DeleteRows(FigureList& list, const RowSet& rows);
CommandResult SetTargetMeasure(FigureList& list, const RowSet& rows, int16_t measure, const Style& style);
CommandResult SetFigureIndex(FigureList& list, const RowSet& rows, int32_t index, const Style& style);
CommandResult SetAssignment(FigureList& list, const RowSet& rows, const StaffAssignment& assignment);
CommandResult RenumberRows(FigureList& list, const RowSet& rows, int32_t start, bool byMeasure, const Style& style);
// Refused when a measure text is not a label of the style.
CommandResult FiguresFromMeasures(FigureList& list, const RowSet& rows, const Style& style);
// NothingChanged (edit cancelled) when no duplicates were found.
CommandResult RemoveDuplicates(FigureList& list);
// Rewrites the rows (all rows when empty) under another style.
CommandResult ConvertRows(FigureList& list, const RowSet& rows, const Style& target);
CommandResult ReformatAll(FigureList& list, const Style& style);

// Every row of the list, in order.
RowSet AllRows(const FigureList& list);

}  // namespace suite::rehearsal
