// The window's document commands: each one edit with its label, finished or
// cancelled whole (a failure part-way leaves the document as it was), input
// that cannot be written refused before any edit starts.
#include <gtest/gtest.h>

#include "rehearsal_commands.h"
#include "rehearsal_fixture.h"
#include "rehearsal_labels.h"

namespace suite::rehearsal {
namespace {

using test::FixtureDocument;

// Three figures "1", "2", "3" (numbers, Arial 16, no enclosure) at measures
// 2, 4, 6, a dynamic at measure 4 before the figure.
struct Score {
  // Must stay declared before list, which is constructed from it; members are initialised in the
  // order of their declaration.
  FixtureDocument doc;
  Style style = NewStyleDefaults();
  FigureList list{doc};
  Score() {
    doc.measureRecords(12);
    for (int16_t e = 1; e <= 3; ++e) doc.definition(e, 2, 16, 0, std::to_string(e));
    doc.definition(4, 1, 14, 0x03, "mf");
    doc.assign(2, 1, 5, 6);
    doc.assign(4, 4);
    // The dynamic was assigned to measure 4 first, so this figure has index 1 there, while the
    // figures at measures 2 and 6 have index 0.
    doc.assign(4, 2);
    doc.assign(6, 3, 0, 0, kAssignOneStaff | 3);
    // Comes last because loading reads the records set up above; an assignment added later needs
    // another Load before the list shows it.
    list.Load(&style);
  }
  // Reads the document again through a new list, so the tests compare what was stored and not what
  // a command left in s.list. Figures that do not match the number style are left out.
  std::vector<std::string> figures() {
    FigureList fresh(doc);
    fresh.Load(&style);
    std::vector<std::string> out;
    for (const RehearsalFigureEntry& e : fresh.entries()) out.push_back(std::to_string(e.recordMeasure) + ":" + e.label);
    return out;
  }
};

// Runs each command on a Score of its own, so no case sees the result of another. The lambdas
// capture nothing, which lets them convert to the plain function pointer in Case.
TEST(RehearsalCommands, EditsAreLabelledAndFinished) {
  struct Case {
    const char* label;
    CommandResult (*run)(Score&);
    std::vector<std::string> after;
  };
  // Figure indexes count from 0 and labels from 1: index 9999 shows as "10000", and renumbering
  // from 4 gives 5, 6, 7. The expected lists are in measure order, so the figure moved to measure
  // 9 comes last.
  const Case cases[] = {
      {kUndoDelete, [](Score& s) { return DeleteRows(s.list, {0, 2}); }, {"4:2"}},
      {kUndoMeasureChange, [](Score& s) { return SetTargetMeasure(s.list, {0}, 9, s.style); },
       {"4:2", "6:3", "9:1"}},
      {kUndoDirectEdit, [](Score& s) { return SetFigureIndex(s.list, {1}, 9999, s.style); },
       {"2:1", "4:10000", "6:3"}},
      {kUndoRenumber, [](Score& s) { return RenumberRows(s.list, AllRows(s.list), 4, false, s.style); },
       {"2:5", "4:6", "6:7"}},
      {kUndoFigureEqualsMeasure, [](Score& s) { return FiguresFromMeasures(s.list, {0, 2}, s.style); },
       {"2:2", "4:2", "6:6"}},
      {kUndoConvert, [](Score& s) {
         Style letters = s.style;
         letters.numberingStyle = 1;
         // The empty row set stands for all figures here: the expected list is empty, so all three
         // have left the number style.
         return ConvertRows(s.list, {}, letters);
       },
       {}},  // now letters: none left under the number style
      {kUndoStyleChange, [](Score& s) { return ReformatAll(s.list, s.style); }, {"2:1", "4:2", "6:3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Score s;
    const CommandResult result = c.run(s);
    EXPECT_EQ(result.outcome, CommandOutcome::Done);
    EXPECT_EQ(result.failed, 0u);
    // Comparing the whole log proves there was exactly one edit, with the right label and no
    // cancel.
    EXPECT_EQ(s.doc.edits, (std::vector<std::string>{std::string("start ") + c.label, "finish"}));
    EXPECT_EQ(s.figures(), c.after);
    // No case moves the figure at measure 4, so that measure keeps two assignments, the figure and
    // the dynamic.
    EXPECT_EQ(s.doc.count(4), 2);  // the dynamic stays wherever figures go
  }
}

TEST(RehearsalCommands, RewriteFailingPartWayCancelsEverything) {
  // The 2nd new assignment cannot be created while three figures are renumbered.
  Score s;
  // Taken before the fault is armed, so the comparison after the cancel covers the writes that
  // succeeded before the failure.
  const auto before = s.doc.snapshot();
  s.doc.store.failNth('C', kAssignmentTag, 2);
  const CommandResult result = RenumberRows(s.list, AllRows(s.list), 10, false, s.style);
  EXPECT_EQ(result.outcome, CommandOutcome::Failed);
  EXPECT_EQ(result.failed, 2u);
  EXPECT_EQ(s.doc.edits, (std::vector<std::string>{std::string("start ") + kUndoRenumber, "cancel"}));
  EXPECT_EQ(s.doc.snapshot(), before);
  EXPECT_EQ(s.figures(), (std::vector<std::string>{"2:1", "4:2", "6:3"}));

  // A failed deletion of an old copy cancels too.
  Score d;
  const auto beforeD = d.doc.snapshot();
  // Moving two figures leaves two old copies to delete, and the second deletion fails. By then the
  // first is gone, so an unchanged snapshot shows that it was brought back.
  d.doc.store.failNth('D', kAssignmentTag, 2);
  EXPECT_EQ(SetTargetMeasure(d.list, {0, 1}, 7, d.style).outcome, CommandOutcome::Failed);
  EXPECT_EQ(d.doc.snapshot(), beforeD);
  Score e;
  const auto beforeE = e.doc.snapshot();
  e.doc.store.failNth('D', kAssignmentTag, 2);
  EXPECT_EQ(DeleteRows(e.list, AllRows(e.list)).outcome, CommandOutcome::Failed);
  EXPECT_EQ(e.doc.snapshot(), beforeE);
}

TEST(RehearsalCommands, RenumberingReachesFiguresAndMeasuresFrom9999Up) {
  Score s;
  s.doc.measureRecords(12000);
  // Changes the list entries and not the document. Ordered by index, measure 6 (index 2) comes
  // first, then measure 2 (9999), then measure 4 (12000), which gives the labels 1, 2 and 3 in
  // that order.
  s.list.entries()[0].figureIndex = 9999;   // "10000"
  s.list.entries()[1].figureIndex = 12000;
  ASSERT_EQ(RenumberRows(s.list, AllRows(s.list), 0, false, s.style).outcome, CommandOutcome::Done);
  EXPECT_EQ(s.figures(), (std::vector<std::string>{"2:2", "4:3", "6:1"}));
  // By measure: figures at measures 9999 and 11000 are numbered after the others.
  Score m;
  // The Score has 12 measures, and a target past the last one is refused, so the document must
  // grow before figures can move to 9999 and 11000.
  m.doc.measureRecords(12000);
  ASSERT_EQ(SetTargetMeasure(m.list, {0}, 11000, m.style).outcome, CommandOutcome::Done);
  // Reloading puts the rows in measure order again: figure "1" is now last, at 11000, so row 0 in
  // the next move is figure "2" at measure 4.
  m.list.Load(&m.style);
  ASSERT_EQ(SetTargetMeasure(m.list, {0}, 9999, m.style).outcome, CommandOutcome::Done);
  m.list.Load(&m.style);
  EXPECT_EQ(m.figures(), (std::vector<std::string>{"6:3", "9999:2", "11000:1"}));
  // With true the order comes from the measures, so the labels turn round. Ordered by index, they
  // would stay 3, 2, 1.
  ASSERT_EQ(RenumberRows(m.list, AllRows(m.list), 0, true, m.style).outcome, CommandOutcome::Done);
  EXPECT_EQ(m.figures(), (std::vector<std::string>{"6:1", "9999:2", "11000:3"}));
}

TEST(RehearsalCommands, RefusedInputStartsNoEdit) {
  struct Case {
    const char* what;
    CommandResult (*run)(Score&);
  };
  // Several values lie just past a limit: list and staff numbers are refused from 1024 while list
  // 1023 is accepted in a later test, measure 13 follows the last of 12, and index 10000 follows
  // the accepted 9999.
  const Case cases[] = {
      {"staff 1024", [](Score& s) { return SetAssignment(s.list, {0}, {AssignmentKind::OneStaff, 1024}); }},
      {"list 5000", [](Score& s) { return SetAssignment(s.list, {0}, {AssignmentKind::StaffList, 5000}); }},
      {"negative staff", [](Score& s) { return SetAssignment(s.list, {0}, {AssignmentKind::OneStaff, -1}); }},
      {"measure 0", [](Score& s) { return SetTargetMeasure(s.list, {0}, 0, s.style); }},
      {"measure past the end", [](Score& s) { return SetTargetMeasure(s.list, {0}, 13, s.style); }},
      {"index 10000", [](Score& s) { return SetFigureIndex(s.list, {0}, 10000, s.style); }},
      {"index -1", [](Score& s) { return SetFigureIndex(s.list, {0}, -1, s.style); }},
      {"measure text no label", [](Score& s) {
         // Row 0 has the usable text "2" and only row 1 fails, so this shows that one bad text
         // refuses the whole command before row 0 is written.
         s.doc.measureTexts[4] = "4a";
         return FiguresFromMeasures(s.list, {0, 1}, s.style);
       }},
  };
  for (const Case& c : cases) {
    Score s;
    const auto before = s.doc.snapshot();
    EXPECT_EQ(c.run(s).outcome, CommandOutcome::Refused) << c.what;
    EXPECT_TRUE(s.doc.edits.empty()) << c.what;
    EXPECT_EQ(s.doc.snapshot(), before) << c.what;
  }
  // Nothing to do: no edit either.
  Score s;
  // An empty row set means no rows for a deletion, unlike for ConvertRows above. Row 7 is past the
  // three figures and counts as nothing to delete.
  EXPECT_EQ(DeleteRows(s.list, {}).outcome, CommandOutcome::NothingChanged);
  EXPECT_EQ(DeleteRows(s.list, {7}).outcome, CommandOutcome::NothingChanged);
  EXPECT_TRUE(s.doc.edits.empty());
}

// Unlike the rewriting commands, which cancel at a failure, an assignment keeps the saves that
// worked and cancels only when none did.
TEST(RehearsalCommands, AssignmentWritesEachFigureAndCountsFailures) {
  Score s;
  CommandResult result = SetAssignment(s.list, {0, 2}, {AssignmentKind::StaffList, 1023});
  EXPECT_EQ(result.outcome, CommandOutcome::Done);
  // The cast compares the flags as an unsigned bit pattern. List 1023 is stored as 0x03FF, with no
  // further bits set.
  EXPECT_EQ(static_cast<uint16_t>(s.doc.assignment(2, 0).get(AssignmentRecord::flags)), 0x03FF);
  EXPECT_EQ(static_cast<uint16_t>(s.doc.assignment(6, 0).get(AssignmentRecord::flags)), 0x03FF);
  // The command also updates the list entry, so the new assignment is visible without another
  // Load.
  EXPECT_EQ(s.list.entries()[2].assignment, (StaffAssignment{AssignmentKind::StaffList, 1023}));
  EXPECT_EQ(s.doc.edits, (std::vector<std::string>{std::string("start ") + kUndoInstantAssign, "finish"}));

  // One save fails: the others are written, the failure counted.
  s.doc.edits.clear();
  // Rows are saved in list order, so the failing second save belongs to the figure at measure 4.
  s.doc.store.failNth('S', kAssignmentTag, 2);
  result = SetAssignment(s.list, AllRows(s.list), {AssignmentKind::AllStaves, 0});
  EXPECT_EQ(result.outcome, CommandOutcome::Done);
  EXPECT_EQ(result.failed, 1u);
  EXPECT_EQ(s.doc.assignment(2, 0).get(AssignmentRecord::flags), 0);
  EXPECT_EQ(s.doc.assignment(4, 1).get(AssignmentRecord::flags), 0);
  EXPECT_EQ(static_cast<uint16_t>(s.doc.assignment(6, 0).get(AssignmentRecord::flags)), 0);
  // Every save fails: nothing written, the edit cancelled.
  s.doc.edits.clear();
  // The fault is armed once for each of the three rows, so no save gets through.
  for (int i = 0; i < 3; ++i) s.doc.store.failNth('S', kAssignmentTag, 1);
  result = SetAssignment(s.list, AllRows(s.list), {AssignmentKind::OneStaff, 2});
  EXPECT_EQ(result.outcome, CommandOutcome::Failed);
  EXPECT_EQ(result.failed, 3u);
  EXPECT_EQ(s.doc.edits.back(), "cancel");
}

TEST(RehearsalCommands, RemoveDuplicates) {
  Score s;
  s.doc.assign(4, 2);  // a second "2" at measure 4
  s.doc.assign(4, 2, 0, 0, kAssignOneStaff | 1);  // another staff: no duplicate
  // The list was loaded in the constructor, before the two assignments above were added.
  s.list.Load(&s.style);
  EXPECT_EQ(RemoveDuplicates(s.list).outcome, CommandOutcome::Done);
  // One of the two equal figures at measure 4 is gone. The remaining pair differs in its staff
  // assignment.
  EXPECT_EQ(s.figures(), (std::vector<std::string>{"2:1", "4:2", "4:2", "6:3"}));
  s.list.Load(&s.style);
  s.doc.edits.clear();
  const auto before = s.doc.snapshot();
  EXPECT_EQ(RemoveDuplicates(s.list).outcome, CommandOutcome::NothingChanged);
  // The edit is started before it is known whether duplicates exist, so a run that finds none ends
  // in a cancel. The log was cleared above to leave this run's entries alone.
  EXPECT_EQ(s.doc.edits, (std::vector<std::string>{std::string("start ") + kUndoRemoveDuplicates, "cancel"}));
  EXPECT_EQ(s.doc.snapshot(), before);
}

}  // namespace
}  // namespace suite::rehearsal
