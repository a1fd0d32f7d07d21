// The figure list's rules: point-at marks, sorting, the selection commands
// and the in-place editors' stepping and checks.
#include <gtest/gtest.h>

#include "rehearsal_fixture.h"
#include "rehearsal_labels.h"
#include "rehearsal_listrules.h"
#include "rehearsal_pointat.h"

namespace suite::rehearsal {
namespace {

RehearsalFigureEntry Entry(int16_t measure, int32_t index, AssignmentKind kind = AssignmentKind::AllStaves,
                           int16_t number = 0, int16_t h = 0, int16_t v = 0) {
  RehearsalFigureEntry e;
  e.recordMeasure = e.targetMeasure = measure;
  e.figureIndex = index;
  e.assignment = {kind, number};
  e.record.set(AssignmentRecord::horizontal, h);
  e.record.set(AssignmentRecord::vertical, v);
  return e;
}

std::string Marked(const std::vector<bool>& marks) {
  std::string s;
  for (bool m : marks) s += m ? 'x' : '.';
  return s;
}

TEST(RehearsalPointAt, EachModeMarksItsRows) {
  // Rows in list order (not measure order): measures 30, 1, 5, 5, 60, 12;
  // rows 1 and 4 share index 0 at different measures.
  const std::vector<RehearsalFigureEntry> entries = {
      Entry(30, 3, AssignmentKind::OneStaff, 2, 0, 24),  Entry(1, 0),
      Entry(5, 1, AssignmentKind::StaffList, 1),        Entry(5, 2, AssignmentKind::OneStaff, 1, 10, 0),
      Entry(60, 0, AssignmentKind::AllStaves, 0, 0, 24), Entry(12, 4),
  };
  Style style;
  style.defaultHorizontal = 0;
  style.defaultVertical = 24;
  PointAtInputs in;
  in.style = &style;
  in.gapLargerThan = 20;  // 30-12 = 18, 60-30 = 30
  in.gapLessThan = 5;     // 5-1 = 4; 5-1 again; 12-5 = 7
  in.selection = {5, 0, 12, 0};
  in.independentlyMoved = [](const RehearsalFigureEntry& e) { return e.targetMeasure == 12; };
  struct Case {
    int mode;
    const char* marked;
  };
  const Case cases[] = {
      {kPointNone, "......"},
      {kPointMassMover, "..xx.x"},      // 5 from its beginning, up to 12
      {kPointIndependent, ".....x"},
      {kPointNotDefault, ".xxx.x"},     // differs from (0, 24)
      {kPointGapLarger, "....x."},
      {kPointGapLess, "..xx.."},        // the first figure has no earlier one
      {kPointSameMeasures, ".xxxx."},   // measure 5 twice, index 0 twice
      {kPointAllStaves, ".x..xx"},
      {kPointSingleStaves, "x..x.."},
      {kPointStaffLists, "..x..."},
      {kPointSameFigures, ".x..x."},
      {kPointAtModeCount, "......"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(PointAtMarks(c.mode, entries, in)), c.marked) << "mode " << c.mode;
}

TEST(RehearsalPointAt, MassMoverSelectionStartsAfterTheFirstMeasureUnlessAtItsBeginning) {
  const std::vector<RehearsalFigureEntry> entries = {Entry(4, 0), Entry(5, 1), Entry(8, 2), Entry(9, 3)};
  PointAtInputs in;
  in.selection = {5, 512, 8, 0};
  EXPECT_EQ(Marked(PointAtMarks(kPointMassMover, entries, in)), "..x.");
  in.selection = {};  // nothing selected
  EXPECT_EQ(Marked(PointAtMarks(kPointMassMover, entries, in)), "....");
  in.style = nullptr;  // no style: no default position to differ from
  EXPECT_EQ(Marked(PointAtMarks(kPointNotDefault, entries, in)), "....");
}

TEST(RehearsalPointAt, IndependentlyMovedReadsTheStaffPositionsOfItsMeasure) {
  test::FixtureDocument doc;
  doc.measureRecords(4);
  auto position = [&](int16_t measure, int16_t index, int16_t id, int16_t h, int16_t v) {
    StaffPositionRecord p;
    p.set(StaffPositionRecord::assignmentId, id);
    p.set(StaffPositionRecord::horizontal, h);
    p.set(StaffPositionRecord::vertical, v);
    doc.store.put(kStaffPositionTag, measure, index, std::vector<uint8_t>(p.data(), p.data() + p.kSize));
  };
  auto entryAt = [&](int16_t measure, int16_t index) {
    RehearsalFigureEntry e;
    e.recordMeasure = e.targetMeasure = measure;
    e.recordIndex = index;
    return e;
  };
  // Measure 2: the figure's positions (id 7) are the second record, moved.
  doc.assign(2, 1, 0, 0, kAssignIndividual, 7);
  position(2, 0, 3, 40, 0);
  position(2, 1, 7, 0, -12);
  // Measure 3: its own record has no offset; another one has.
  doc.assign(3, 1, 0, 0, kAssignIndividual, 5);
  position(3, 0, 5, 0, 0);
  position(3, 1, 6, 10, 10);
  // Measure 4: an offset, but the assignment is not individually positioned.
  doc.assign(4, 1, 0, 0, 0, 8);
  position(4, 0, 8, 10, 0);
  EXPECT_TRUE(IndependentlyMoved(doc, entryAt(2, 0)));
  EXPECT_FALSE(IndependentlyMoved(doc, entryAt(3, 0)));
  EXPECT_FALSE(IndependentlyMoved(doc, entryAt(4, 0)));
  EXPECT_FALSE(IndependentlyMoved(doc, entryAt(4, 1)));  // no such assignment
}

TEST(RehearsalListRules, SortingByColumnIsStableAndClicksReverse) {
  std::vector<RehearsalFigureEntry> entries = {
      Entry(9, 2, AssignmentKind::StaffList, 1), Entry(3, 0, AssignmentKind::OneStaff, 4),
      Entry(9, 1, AssignmentKind::OneStaff, 2), Entry(1, 3, AssignmentKind::AllStaves),
  };
  entries[0].recordIndex = 0;
  entries[2].recordIndex = 1;
  auto order = [&] {
    std::string s;
    for (const auto& e : entries) s += std::to_string(e.figureIndex);
    return s;
  };
  ListSort sort;
  SortEntries(&entries, sort);  // no column yet: unchanged
  EXPECT_EQ(order(), "2013");
  sort.Click(kMeasureColumn);
  SortEntries(&entries, sort);
  EXPECT_EQ(order(), "3021");  // the two figures of measure 9 keep their order
  sort.Click(kMeasureColumn);
  EXPECT_FALSE(sort.ascending);
  SortEntries(&entries, sort);
  EXPECT_EQ(order(), "2103");
  sort.Click(kAssignmentColumn);  // a new column starts ascending
  EXPECT_TRUE(sort.ascending);
  SortEntries(&entries, sort);
  EXPECT_EQ(order(), "3102");  // all staves; staff 2, staff 4; list 1
  sort.Click(kFigureColumn);
  SortEntries(&entries, sort);
  EXPECT_EQ(order(), "0123");
}

TEST(RehearsalListRules, SelectAboveBelowAndInvert) {
  EXPECT_EQ(RowsAbove(2, 5), (RowSet{0, 1, 2}));
  EXPECT_EQ(RowsBelow(2, 5), (RowSet{2, 3, 4}));
  EXPECT_EQ(RowsBelow(4, 5), (RowSet{4}));
  EXPECT_EQ(RowsAbove(7, 3), (RowSet{0, 1, 2}));  // a row past the end: what exists
  EXPECT_EQ(InvertedRows({0, 3}, 5), (RowSet{1, 2, 4}));
  EXPECT_EQ(InvertedRows({}, 2), (RowSet{0, 1}));
}

TEST(RehearsalListRules, InPlaceStepsAndChecks) {
  // Measures: stepping stays within the score; a text that is no measure steps nowhere.
  EXPECT_EQ(StepMeasure(5, 1, 32), 6);
  EXPECT_EQ(StepMeasure(32, 1, 32), 32);
  EXPECT_EQ(StepMeasure(1, -1, 32), 1);
  EXPECT_EQ(StepMeasure(0, 1, 32), 0);
  EXPECT_TRUE(AcceptableMeasure(32, 32));
  EXPECT_FALSE(AcceptableMeasure(33, 32));
  EXPECT_FALSE(AcceptableMeasure(0, 32));

  Style letters;
  letters.numberingStyle = 0;  // A, B, ... Z, AA
  letters.excludeJ = 0;
  Style numbers;
  numbers.numberingStyle = kNumbersStyle;
  std::string next;
  ASSERT_TRUE(StepFigureLabel("C", 1, letters, &next));
  EXPECT_EQ(next, "D");
  ASSERT_TRUE(StepFigureLabel("A", -1, letters, &next));
  EXPECT_EQ(next, "A");  // index 0 is the lowest
  EXPECT_FALSE(StepFigureLabel("c3", 1, letters, &next));
  ASSERT_TRUE(StepFigureLabel(FigureLabel(kMaxFigureIndex, kNumbersStyle, false), 1, numbers, &next));
  EXPECT_EQ(next, FigureLabel(kMaxFigureIndex, kNumbersStyle, false));  // the highest the editor steps to
  EXPECT_EQ(AcceptableFigureIndex("D", letters), 3);
  EXPECT_EQ(AcceptableFigureIndex("", letters), -1);
  EXPECT_EQ(AcceptableFigureIndex(FigureLabel(9999, kNumbersStyle, false), numbers), 9999);
  EXPECT_EQ(AcceptableFigureIndex(FigureLabel(10000, kNumbersStyle, false), numbers), -1);
}

}  // namespace
}  // namespace suite::rehearsal
