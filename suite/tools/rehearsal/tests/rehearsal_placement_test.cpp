// Moving figures with their staves' own offsets, the properties of selected
// figures, a new figure, typed values and the renumber range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rehearsal_dialog_document.h"
#include "rehearsal_placement.h"

namespace suite::rehearsal {
namespace {

using testing::DialogTestDocument;

// Runs the figure commands on a DialogTestDocument and checks what the document holds afterwards.
// A test puts figures into the document and a FigureList, calls MoveRows, SetProperties or
// CreateNewFigure with row numbers of that list, then reads the records back through stored and
// staffPosition. The undo labels show whether a command made one edit, none, or one that was
// cancelled. The remaining tests cover the steps around the commands: rounding and parsing typed
// values, finding what the selected rows share, and previewing a renumber range.
TEST(RehearsalPlacement, TypedValuesRoundWithTheirOwnRuleAndTruncateTowardZero) {
  // An exact half goes toward zero: 2.5 gives 2 and -0.5 gives 0, while 2.51 gives 3 and -2.51
  // gives -3. Values beyond int32 stop at its maximum instead of wrapping, as 1e12 shows for both
  // functions.
  struct Case {
    double typed;
    int32_t rounded, truncated;
  } cases[] = {{2.5, 2, 2},     {2.51, 3, 2},   {0.5, 0, 0},    {-0.5, 0, 0},      {-2.3, -2, -2},
               {-2.51, -3, -2}, {-2.7, -3, -2}, {4999.6, 5000, 4999}, {1e12, std::numeric_limits<int32_t>::max(),
                                                                      std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTyped(c.typed), c.rounded) << c.typed;
    EXPECT_EQ(TruncateTyped(c.typed), c.truncated) << c.typed;
  }
  // NaN compares false with everything, so a range check alone would let it through to the integer
  // conversion, which is undefined for it. It has to give 0.
  EXPECT_EQ(RoundTyped(std::nan("")), 0);
}

TEST(RehearsalPlacement, WholeNumbersOutsideTheirRangeOrNotWholeAreRefused) {
  // Both limits belong to the range: 2 and 1000 pass, 1 and 1001 do not. Spaces around the number
  // are ignored, but "20.5" is refused, not cut to 20, and a number too long for int32 is refused,
  // not clamped.
  struct Case {
    const char* text;
    int32_t min, max;
    bool accepted;
    int32_t value;
  } cases[] = {
      {"1", kGapLimitMin, kGapLimitMax, false, 0},    {"1001", kGapLimitMin, kGapLimitMax, false, 0},
      {"2", kGapLimitMin, kGapLimitMax, true, 2},     {" 1000 ", kGapLimitMin, kGapLimitMax, true, 1000},
      {"20.5", kGapLimitMin, kGapLimitMax, false, 0}, {"", kGapLimitMin, kGapLimitMax, false, 0},
      {"4", 6, 100, false, 0},                        {"12", 6, 100, true, 12},
      {"-", 6, 100, false, 0},                        {"99999999999999999999", 6, 100, false, 0},
      {"-12", -5000, 5000, true, -12},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ParseWholeNumber(c.text, c.min, c.max, &value), c.accepted) << c.text;
    // The output is compared for accepted texts only; its content after a refusal is not laid down
    // here.
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Figure at measure 3 (individual positioning, staff-position id 7) at
// (10, 20); the measure's staff positions: two of this figure, one of
// another assignment (id 9) between them.
struct IndividualFixture {
  // doc must stay declared before list, because members are built in declaration order and list is
  // constructed from doc.
  DialogTestDocument doc;
  FigureList list{doc};
  IndividualFixture() {
    // The individual-positioning flag and id 7 work together: the flag turns the staves' own
    // offsets on, and the id selects the staff positions at the measure that belong to this
    // figure.
    doc.figure(list, 3, 0, 0, doc.assignment(10, 20, kAssignIndividual, 7));
    doc.putStaffPosition(3, 0, 7, 5, -4);
    doc.putStaffPosition(3, 1, 9, 3, 3);
    doc.putStaffPosition(3, 2, 7, 0, 0);
  }
};

TEST(RehearsalPlacement, MoveAdjustsTheStavesOwnOffsetsAsTheModeAsks) {
  // Worked for staff 0, with the figure at (10, 20) and the offset (5, -4). Absolute to (30, 50)
  // gives 10 + 5 - 30 = -15 and 20 - 4 - 50 = -34. Relative by (4, -6) puts the figure at (14, 14)
  // and gives 5 - 4 = 1 and -4 + 6 = 2. Staff 2 starts at offset 0, so it gets just the difference
  // between the old and the new figure position.
  struct Case {
    bool absolute, affect;
    int16_t h, v;            // typed
    int16_t figureH, figureV;  // the assignment afterwards
    int16_t staff0H, staff0V, staff2H, staff2V;
  } cases[] = {
      // absolute, staves keep their place: offset = old position + old offset - new position
      {true, false, 30, 50, 30, 50, -15, -34, -20, -30},
      // absolute, staves move along: every offset 0
      {true, true, 30, 50, 30, 50, 0, 0, 0, 0},
      // relative, staves keep their place: offset minus the move
      {false, false, 4, -6, 14, 14, 1, 2, -4, 6},
      // relative, staves move along: offsets unchanged
      {false, true, 4, -6, 14, 14, 5, -4, 0, 0},
  };
  for (const Case& c : cases) {
    IndividualFixture f;
    const CommandResult result = MoveRows(f.list, {0}, MoveRequest{c.h, c.v, c.absolute, c.affect});
    // Names the failing row by its two flags, for example "10" for absolute with the staves kept
    // in place.
    SCOPED_TRACE(std::to_string(c.absolute) + std::to_string(c.affect));
    EXPECT_EQ(result.outcome, CommandOutcome::Done);
    EXPECT_EQ(result.failed, 0u);
    const AssignmentRecord figure = f.doc.stored(3, 0);
    EXPECT_EQ(figure.get(AssignmentRecord::horizontal), c.figureH);
    EXPECT_EQ(figure.get(AssignmentRecord::vertical), c.figureV);
    EXPECT_EQ(f.doc.staffPosition(3, 0).get(StaffPositionRecord::horizontal), c.staff0H);
    EXPECT_EQ(f.doc.staffPosition(3, 0).get(StaffPositionRecord::vertical), c.staff0V);
    EXPECT_EQ(f.doc.staffPosition(3, 2).get(StaffPositionRecord::horizontal), c.staff2H);
    EXPECT_EQ(f.doc.staffPosition(3, 2).get(StaffPositionRecord::vertical), c.staff2V);
    // another assignment's staff is never touched
    EXPECT_EQ(f.doc.staffPosition(3, 1).get(StaffPositionRecord::horizontal), 3);
    EXPECT_EQ(f.doc.staffPosition(3, 1).get(StaffPositionRecord::vertical), 3);
    if (!c.affect) {  // an independently moved staff stays where it was on the page
      // The place on the page is figure plus offset. Horizontally, 30 - 15 and 14 + 1 both give
      // the old 15; vertically, 50 - 34 and 14 + 2 both give 16.
      EXPECT_EQ(c.figureH + c.staff0H, 10 + 5);
      EXPECT_EQ(c.figureV + c.staff0V, 20 - 4);
    }
    // The figure and its staff offsets are written in one edit, so a single undo takes back both.
    EXPECT_EQ(f.doc.history.undoLabels(), std::vector<std::string>{kUndoMove});
  }
}

TEST(RehearsalPlacement, StavesWithoutIndividualPositioningAreLeftAlone) {
  DialogTestDocument doc;
  FigureList list(doc);
  // The id matches the staff position below, but the flag is 0. The id alone must not make the
  // move touch the offset, which an absolute move with the staves would otherwise set to 0.
  doc.figure(list, 3, 0, 0, doc.assignment(10, 20, 0, 7));
  doc.putStaffPosition(3, 0, 7, 5, -4);
  EXPECT_EQ(MoveRows(list, {0}, MoveRequest{0, 0, true, true}).outcome, CommandOutcome::Done);
  EXPECT_EQ(doc.staffPosition(3, 0).get(StaffPositionRecord::horizontal), 5);
  EXPECT_EQ(doc.stored(3, 0).get(AssignmentRecord::horizontal), 0);
}

TEST(RehearsalPlacement, AbsoluteMoveOfFiguresAtDifferentHeightsPutsThemAtOneHeight) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 2, 0, 0, doc.assignment(-24, 48));
  doc.figure(list, 6, 0, 1, doc.assignment(-24, 96));
  int32_t h = 0, v = 0;
  // The result is false because the heights differ, yet both outputs are filled: the shared -24,
  // and 48 from row 0. The dialog can therefore still show starting values.
  EXPECT_FALSE(SharedPosition(list, {0, 1}, &h, &v));  // the dialog's warning
  EXPECT_EQ(h, -24);
  EXPECT_EQ(v, 48);
  EXPECT_TRUE(SharedPosition(list, {1}, &h, &v));
  ASSERT_EQ(MoveRows(list, {0, 1}, MoveRequest{h, 72, true, false}).outcome, CommandOutcome::Done);
  for (int16_t measure : {2, 6}) {
    EXPECT_EQ(doc.stored(measure, 0).get(AssignmentRecord::vertical), 72);
    EXPECT_EQ(doc.stored(measure, 0).get(AssignmentRecord::horizontal), -24);
  }
}

TEST(RehearsalPlacement, MoveCountsUnreadableFiguresAndCancelsWholeOnAFailedWrite) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 2, 0, 0, doc.assignment(0, 10));
  doc.figure(list, 4, 0, 1, doc.assignment(0, 10));
  doc.figure(list, 6, 0, 2, doc.assignment(0, 10));
  doc.access.erase(kAssignmentTag, 4, 0);  // gone from the document meanwhile
  // Row 1 is still in the list but its record is gone. It is counted as failed while the other two
  // are moved, and the command as a whole still counts as done.
  CommandResult result = MoveRows(list, {0, 1, 2}, MoveRequest{0, 5, false, false});
  EXPECT_EQ(result.outcome, CommandOutcome::Done);
  EXPECT_EQ(result.failed, 1u);
  EXPECT_EQ(doc.stored(2, 0).get(AssignmentRecord::vertical), 15);
  EXPECT_EQ(doc.stored(6, 0).get(AssignmentRecord::vertical), 15);

  doc.history.failWriteOfNextEdit(2);  // the second figure's save
  result = MoveRows(list, {0, 2}, MoveRequest{0, 5, false, false});
  EXPECT_EQ(result.outcome, CommandOutcome::Failed);
  // Both rows count as failed, including the one whose save had succeeded, because cancelling the
  // edit takes that save back too.
  EXPECT_EQ(result.failed, 2u);
  EXPECT_EQ(doc.stored(2, 0).get(AssignmentRecord::vertical), 15);  // rolled back
  EXPECT_EQ(doc.cancelled, 1);
  // The one label is from the first move; the cancelled edit leaves none.
  EXPECT_EQ(doc.history.undoLabels().size(), 1u);
}

TEST(RehearsalPlacement, PropertiesChangeOnlyTheFieldsTheUserChanged) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 2, 0, 0, doc.assignment(-24, 48));
  doc.figure(list, 6, 0, 1, doc.assignment(-24, 96, 0x1002));
  // A field has a value only where the selected rows agree. Both figures have horizontal -24;
  // their heights, measures, indexes and staff assignments differ, so those come back empty.
  const FigureProperties shown = CommonProperties(list, {0, 1});
  EXPECT_EQ(shown.horizontal, -24);
  EXPECT_FALSE(shown.vertical);
  EXPECT_FALSE(shown.measure);
  EXPECT_FALSE(shown.figureIndex);
  EXPECT_FALSE(shown.assignment);

  FigureProperties entered = shown;  // only the empty vertical field filled in
  entered.vertical = 30;
  // Keeps a field only if the entered value differs from the shown one. The vertical field went
  // from empty to 30 and stays; horizontal is -24 in both and is dropped, so it will not be
  // written.
  const FigureProperties changed = ChangedProperties(shown, entered);
  EXPECT_TRUE(changed.vertical && !changed.horizontal && !changed.measure && !changed.assignment);
  const CommandResult result = SetProperties(list, {0, 1}, changed, Style{});
  EXPECT_EQ(result.outcome, CommandOutcome::Done);
  for (int16_t measure : {2, 6}) {
    EXPECT_EQ(doc.stored(measure, 0).get(AssignmentRecord::vertical), 30);
    EXPECT_EQ(doc.stored(measure, 0).get(AssignmentRecord::horizontal), -24);
  }
  // the second figure keeps its staff assignment
  EXPECT_EQ(static_cast<uint16_t>(doc.stored(6, 0).get(AssignmentRecord::flags)), 0x1002);
  EXPECT_EQ(doc.history.undoLabels(), std::vector<std::string>{kUndoProperties});

  // The same values entered again: nothing changes, no edit.
  const FigureProperties again = CommonProperties(list, {0, 1});
  EXPECT_FALSE(AnyChanged(ChangedProperties(again, again)));
  EXPECT_EQ(SetProperties(list, {0, 1}, ChangedProperties(again, again), Style{}).outcome,
            CommandOutcome::NothingChanged);
  EXPECT_EQ(doc.history.undoLabels().size(), 1u);
}

TEST(RehearsalPlacement, AnAssignmentThatDoesNotFitIsCountedNotCut) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 2, 0, 0, doc.assignment(0, 0));
  FigureProperties changed;
  // The number field of the flag word has ten bits, so 1023 is the largest that fits. Cutting 1024
  // to ten bits would silently assign staff 0.
  changed.assignment = StaffAssignment{AssignmentKind::OneStaff, 1024};
  const CommandResult result = SetProperties(list, {0}, changed, Style{});
  EXPECT_EQ(result.failed, 1u);
  EXPECT_NE(result.outcome, CommandOutcome::Done);
  EXPECT_EQ(doc.stored(2, 0).get(AssignmentRecord::flags), 0);

  changed.assignment = StaffAssignment{AssignmentKind::StaffList, 1};
  EXPECT_EQ(SetProperties(list, {0}, changed, Style{}).outcome, CommandOutcome::Done);
  EXPECT_EQ(DecodeAssignment(static_cast<uint16_t>(doc.stored(2, 0).get(AssignmentRecord::flags))),
            *changed.assignment);
  // The list entry must follow the document without being reloaded, as later commands and the
  // display work from the list.
  EXPECT_EQ(list.entries()[0].assignment, *changed.assignment);
}

TEST(RehearsalPlacement, ANewFigureStartsFromTheSingleSelectionElseFromTheStyle) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 5, 0, 2, doc.assignment(7, 8, 0x1003));
  doc.figure(list, 9, 0, 3, doc.assignment(0, 0));
  Style style;
  style.defaultHorizontal = -12;
  style.defaultVertical = 60;
  const FigureProperties fromRow = NewFigureProperties(list, {0}, style);
  EXPECT_EQ(fromRow.measure, 5);
  EXPECT_EQ(fromRow.figureIndex, 2);
  EXPECT_EQ(fromRow.horizontal, 7);
  EXPECT_EQ(fromRow.assignment, (StaffAssignment{AssignmentKind::OneStaff, 3}));
  // With no row or several there is no single figure to copy, so the start is measure 1, the first
  // label, the style's default position and a default assignment.
  for (const RowSet& rows : {RowSet{}, RowSet{0, 1}}) {
    const FigureProperties start = NewFigureProperties(list, rows, style);
    EXPECT_EQ(start.measure, 1);
    EXPECT_EQ(start.figureIndex, 0);
    EXPECT_EQ(start.horizontal, -12);
    EXPECT_EQ(start.vertical, 60);
    EXPECT_EQ(start.assignment, StaffAssignment{});
  }
  FigureProperties partial = fromRow;
  // One empty field is enough for a refusal, and it comes before any edit is opened, so no undo
  // entry appears.
  partial.vertical.reset();
  EXPECT_EQ(CreateNewFigure(list, partial, style).outcome, CommandOutcome::Refused);
  EXPECT_EQ(doc.history.undoLabels().size(), 0u);
}

TEST(RehearsalPlacement, RenumberRangeShowsFirstAndLastLabel) {
  DialogTestDocument doc;
  FigureList list(doc);
  doc.figure(list, 2, 0, 7, doc.assignment(0, 0));
  doc.figure(list, 4, 0, 4, doc.assignment(0, 0));
  doc.figure(list, 6, 0, 9, doc.assignment(0, 0));
  // The smallest index counts, not that of the first row: 7, 4 and 9 give 4. An empty selection
  // gives 0.
  EXPECT_EQ(SmallestIndex(list, {0, 1, 2}), 4);
  EXPECT_EQ(SmallestIndex(list, {}), 0);

  Style letters;
  letters.numberingStyle = 1;  // A-Z, AA-ZZ, ...
  // J is kept in the sequence, so three figures from H end at J. With J left out, the range would
  // run one letter further.
  letters.excludeJ = 0;
  int32_t start = 0;
  // The label is turned into a zero-based index, C = 2, and the last label is the one at 2 + 3 - 1
  // = 4, which is E.
  EXPECT_EQ(RenumberRangeText("C", 3, letters, &start), "C - E");
  EXPECT_EQ(start, 2);
  EXPECT_EQ(RenumberRangeText("H", 3, letters, &start), "H - J");
  // The text must be a whole label of the style: empty text, a digit, a lower-case letter and a
  // trailing character all fail, and start becomes -1 so that an old value is not used by mistake.
  for (const char* invalid : {"", "3", "c", "C!"}) {
    EXPECT_EQ(RenumberRangeText(invalid, 3, letters, &start), "?? - ??") << invalid;
    EXPECT_EQ(start, -1);
  }
  // A valid start with no figures has no last label, so it is shown as invalid too.
  EXPECT_EQ(RenumberRangeText("C", 0, letters, &start), "?? - ??");
  Style numbers;
  EXPECT_EQ(RenumberRangeText("10", 3, numbers, &start), "10 - 12");
  EXPECT_EQ(start, 9);
}

}  // namespace
}  // namespace suite::rehearsal
