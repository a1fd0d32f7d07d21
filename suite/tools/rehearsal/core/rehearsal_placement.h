// Where figures stand and what they show: the rounding of typed values, the
// move of figures together with their staves' own offsets, the properties of
// selected figures (what they share, what the user changed, the change as one
// edit), a new figure, and the small rules of the renumber and gap dialogs.
// Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "rehearsal_commands.h"

namespace suite::rehearsal {

// Positions are EVPU; the dialogs accept this range.
constexpr int32_t kPositionMin = -5000;
constexpr int32_t kPositionMax = 5000;
// One click of a position up-down, and with Ctrl held (one space).
constexpr int kPositionStep = 1;
constexpr int kPositionCtrlStep = 24;
// The point-at gap limits (measures).
constexpr int kGapLimitMin = 2;
constexpr int kGapLimitMax = 1000;

// A typed value to a whole unit: x >= 0: floor(x + 0.49); x < 0: ceil(x - 0.49)
// (so 0.5 stays 0 and -2.3 is -2).  Values beyond the int32 range end at its
// limits; NaN is 0.
int32_t RoundTyped(double value);
// Toward zero (the properties dialog's positions and the presets).
int32_t TruncateTyped(double value);
// A whole number in [min, max] written in decimal digits (a leading sign
// allowed, surrounding blanks ignored); false for anything else.
bool ParseWholeNumber(const std::string& text, int32_t min, int32_t max, int32_t* value);

// ---- Moving ------------------------------------------------------------------

struct MoveRequest {
  int32_t horizontal = 0;  // the position (absolute) or the offset (relative)
  int32_t vertical = 0;
  bool absolute = false;
  bool affectIndependent = false;  // staves with their own offsets move along
};
// The first row's position; false when the rows do not all share it (the
// position dialog's warning).  No rows: (0, 0) and true.
bool SharedPosition(const FigureList& list, const RowSet& rows, int32_t* horizontal, int32_t* vertical);
// One edit "Move Rehearsal Figures".  Each figure's assignment is read again
// from the document; with individual positioning its staff-position records
// (of its measure, word 2 = the assignment's word 6) are adjusted so that an
// independently moved staff keeps its place unless affectIndependent.  A
// figure whose assignment cannot be read is left alone and counted in
// `failed`; a failed write cancels the whole edit.
CommandResult MoveRows(FigureList& list, const RowSet& rows, const MoveRequest& move);

// ---- Properties ---------------------------------------------------------------

// The properties dialog's fields; an empty one is shown empty (the figures
// differ on it) or was left empty.
struct FigureProperties {
  std::optional<int16_t> measure;  // target measure
  std::optional<int32_t> figureIndex;
  std::optional<int32_t> horizontal;
  std::optional<int32_t> vertical;
  std::optional<StaffAssignment> assignment;
};
// Each field the rows agree on (no rows: everything empty).
FigureProperties CommonProperties(const FigureList& list, const RowSet& rows);
// A new figure starts from the single selected row, else at measure 1 with
// index 0, the style's default positions and all staves.
FigureProperties NewFigureProperties(const FigureList& list, const RowSet& rows, const Style& style);
// The entered fields that count as changed: not empty, and either shown empty
// (the figures differed) or different from the value shown.
FigureProperties ChangedProperties(const FigureProperties& shown, const FigureProperties& entered);
bool AnyChanged(const FigureProperties& changed);
// One edit "Rehearsal Figures Properties" with the changed fields: every row
// gets them; its assignment record is saved when a position or the
// assignment changed; with a new measure or index the rows are rewritten
// under the style afterwards.  Nothing changed: nothing happens.  Figures
// whose record cannot be read or whose staff number does not fit are
// counted in `failed`; a failed write cancels the whole edit.
CommandResult SetProperties(FigureList& list, const RowSet& rows, const FigureProperties& changed,
                            const Style& style);
// One edit "Create New Rehearsal Figure": a figure at the measure with the
// index, then the entered positions and assignment; every field must be
// given (else Refused).  A failed creation or write cancels the edit.
CommandResult CreateNewFigure(FigureList& list, const FigureProperties& entered, const Style& style);

// ---- Renumbering -----------------------------------------------------------

// The smallest figure index among the rows; 0 when there are none.
int32_t SmallestIndex(const FigureList& list, const RowSet& rows);
// "Sequence range:": "<start> - <start + count - 1>" in the style's labels,
// "?? - ??" when the start text is not a label (or nothing would be
// renumbered); `start` gets the index, -1 then.
std::string RenumberRangeText(const std::string& startText, std::size_t count, const Style& style, int32_t* start);

}  // namespace suite::rehearsal
