// The Tempo Viewer's model on small documents of the test's own: the
// arithmetic, the list build with its merged rows, the texts, the colours and
// deletion with its one host edit.  Portable.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tempo_delete.h"
#include "tempo_display.h"
#include "tempo_fixture.h"
#include "tempo_list.h"
#include "tempo_texts.h"

namespace suite::tempo {
namespace {

using test::FixtureDocument;

// "Type|Start|Tempo|To|End|points" of every row, the texts the list shows.
std::vector<std::string> rows(FixtureDocument& doc, bool braces = false) {
  // The list is built afresh on each call, so the rows show the document as it stands at that
  // moment.
  TempoList list;
  list.build(doc);
  std::vector<std::string> out;
  for (const TempoElement& e : list.elements()) {
    const RowTexts t = rowTexts(doc, e, braces);
    // Column 1, the method, is left out. Columns 4 and 5 hold the end position and the end tempo:
    // 60, 70 and 80 a beat apart read "Accel.|1:1|60|1:3|80|3", while a plain new tempo leaves
    // both empty.
    out.push_back(t.columns[0] + "|" + t.columns[2] + "|" + t.columns[3] + "|" + t.columns[4] + "|" +
                  t.columns[5] + "|" + std::to_string(e.pointCount));
  }
  return out;
}

// The cases fit rate x factor x 60 / 65536, rounded down: 16 x 4096 is 65536 and gives 60, while
// -1 x 1 gives about -0.0009 and so -1. A division that rounds toward zero would turn that last
// case into 0. INT32_MAX x 32767 already needs 64 bits before the 60 comes in.
TEST(TempoArithmetic, ToolTempoIs64BitWithFlooringShifts) {
  struct Case {
    int32_t rate;
    int16_t factor;
    int64_t tempo;
  } cases[] = {
      {16, 4096, 60},                      // the Tempo Tool's plain case
      {INT32_MAX, 32767, 64422543330LL},   // would overflow 32 bits twice
      {INT32_MIN, 32767, -64422543360LL},  // the same below zero
      {-16, 4096, -60},
      {-1, 1, -1},  // floors: (-1 >> 4) is -1, not 0
      {0, 4096, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(toolTempo(c.rate, c.factor), c.tempo) << c.rate << " x " << c.factor;
}

TEST(TempoList, AnEmptyDocumentShowsOnlyTheInitialTempo) {
  FixtureDocument doc;
  doc.measures = 8;
  doc.initial(96, 1024);
  EXPECT_EQ(rows(doc), (std::vector<std::string>{"Initial Tempo||96|||1"}));
}

// Markings (measure, position, tempo, relative) and the rows they give.
TEST(TempoList, MarkingsMergeIntoGradualRows) {
  // Two neighbouring absolute markings join when they lie at most 2048 EDU apart and the tempo
  // keeps its direction. The distance runs across barlines: from 3072 in a measure of 4096 to 512
  // in the next is 1024 + 512 = 1536, so they join. When the direction turns, as in 60, 80, 70,
  // the third marking starts a row and 80 stays the end of the first.
  struct Marking {
    int16_t measure;
    int32_t position;
    int tempo;
    bool relative;
  };
  struct Case {
    const char* name;
    std::vector<Marking> markings;
    std::vector<std::string> rows;  // after the initial tempo
  } cases[] = {
      {"60, 70, 80 a beat apart: one accelerando of three points",
       {{1, 0, 60, false}, {1, 1024, 70, false}, {1, 2048, 80, false}},
       {"Accel.|1:1|60|1:3|80|3"}},
      {"60, 80, 70: an accelerando of two, then a new tempo",
       {{1, 0, 60, false}, {1, 1024, 80, false}, {1, 2048, 70, false}},
       {"Accel.|1:1|60|1:2|80|2", "New tempo|1:3|70|||1"}},
      {"80, 70, 60: a ritardando",
       {{2, 0, 80, false}, {2, 1024, 70, false}, {2, 2048, 60, false}},
       {"Rit.|2:1|80|2:3|60|3"}},
      {"two equal markings: one element ending at the second",
       {{1, 0, 60, false}, {1, 2048, 60, false}},
       {"New tempo|1:1|60|||2"}},
      {"3000 EDU apart: two elements",
       {{1, 0, 60, false}, {1, 3000, 70, false}},
       {"New tempo|1:1|60|||1", "New tempo|1:3.92|70|||1"}},
      {"across a barline within 2048 EDU",
       {{1, 3072, 60, false}, {2, 512, 70, false}},
       {"Accel.|1:4|60|2:1.50|70|2"}},
      {"two measures apart: never merged",
       {{1, 3072, 60, false}, {3, 0, 70, false}},
       {"New tempo|1:4|60|||1", "New tempo|3:1|70|||1"}},
      {"a first marking of tempo 0 starts an element of its own",
       {{1, 0, 0, false}, {1, 1024, 60, false}},
       {"New tempo|1:1|??|||1", "New tempo|1:2|60|||1"}},
      {"a relative marking is a row of its own and breaks a merge",
       {{1, 0, 60, false}, {1, 512, 0, true}, {1, 1024, 70, false}},
       {"New tempo|1:1|60|||1", "New relative tempo|1:1.50|??|||1", "New tempo|1:2|70|||1"}},
  };
  for (const Case& c : cases) {
    // Each case has a document of its own, since markings are appended and would pile up. No
    // measure record is stored, so a measure lasts the fixture's 4096 EDU, which the distances
    // across barlines depend on.
    FixtureDocument doc;
    doc.measures = 4;
    doc.initial(120, 1024);
    for (const Marking& m : c.markings) doc.marking(m.measure, m.position, m.tempo, m.relative);
    // The initial tempo heads the list in each case. Comparing the whole list also catches a
    // surplus row, not just a wrong one.
    std::vector<std::string> expected{"Initial Tempo||120|||1"};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(rows(doc), expected) << c.name;
  }
}

TEST(TempoList, ExpressionsInDocumentOrderWithNoteExpressionsAfterMeasureOnes) {
  FixtureDocument doc;
  doc.measures = 3;
  doc.staves = 2;
  doc.initial(120, 1024);
  doc.definition(1, false, 1, 132, 1024);        // "Allegro": plays a tempo
  doc.definition(2, false, 3, 0, 0);             // "mf": plays something else
  doc.definition(3, false, 1, 0, 0, true);       // "rit.": a gradual change
  doc.definition(4, true, 1, 60, 1536);          // a shape that plays a tempo
  doc.definition(5, true, 1, 0, 0);              // a shape tempo without a beat
  doc.assignment(1, 2, 0);
  doc.assignment(1, 1, 0);
  doc.assignment(2, 3, 1024);
  doc.assignment(3, 4, 2048, true);
  // Put after the shape at 3:3 but listed before it, because the rows follow the position and not
  // the order in which records were stored.
  doc.marking(3, 0, 90);
  // Staff 2, measure 2, layer 1. Entry 8 carries the flag that says it has details; entry 7 has
  // neither the flag nor a detail record.
  doc.frame(2, 2, 1, {{7, 0, false}, {8, 1024, true}});
  doc.detail(8, 0, 2, true);  // mf on the note: no tempo
  doc.detail(8, 1, 1, true);  // Allegro on the note
  doc.detail(8, 2, 5, false);
  EXPECT_EQ(rows(doc), (std::vector<std::string>{
                           "Initial Tempo||120|||1",
                           "New tempo|1:1|132|||1",
                           "Rit/accel?|2:2|??|2:1|??|1",
                           "New tempo|2:2|132|||1",
                           "New tempo|2:2|??|||1",  // divisor 0: no division
                           "New tempo|3:1|90|||1",
                           "New tempo|3:3|60|||1",
                       }));
  // rows() hands back texts alone, so the list is built again to look at the elements' own fields.
  TempoList list;
  list.build(doc);
  EXPECT_EQ(list.at(3).kind, kTextOnNote);
  EXPECT_EQ(list.at(3).layer, 1);
  // The place of the entry within its frame, counted from 0, and not its entry number, which is 8.
  EXPECT_EQ(list.at(3).entry, 1);
  EXPECT_EQ(list.at(4).kind, kShapeOnNote);
  EXPECT_EQ(list.at(6).kind, kShapeOnMeasure);
  EXPECT_STREQ(methodText(list.at(6).kind), "Shape Expression (measure)");
}

// A beat of 0 counts as 1024, so 120 over 1024 stays 120. 60 x 1536 / 1024 is 90, and 100 x 1024 /
// 3 is 34133.33, which the added 0.49 doesn't lift to the next whole number. The last case checks
// that a tempo beyond 32 bits comes through whole.
TEST(TempoTexts, TempoAndPositionTexts) {
  struct TempoCase {
    int64_t tempo;
    int32_t beat, divisor;
    const char* text;
  } tempos[] = {
      {0, 1024, 1024, "??"},       {120, 0, 1024, "120"},       {120, 1024, 0, "??"},
      {60, 1536, 1024, "90"},      {100, 1024, 3, "34133"},     {64422543330LL, 1024, 1024, "64422543330"},
  };
  for (const TempoCase& c : tempos) EXPECT_EQ(tempoText(c.tempo, c.beat, c.divisor), c.text) << c.tempo;

  FixtureDocument doc;
  // Measure 2 counts in dotted quarters: position 1536 is beat 2, and 768 is half a beat in, so
  // 1.50.
  doc.measureBeat(2, 1536);
  doc.measureBeat(3, 0);  // a beat of 0 counts as a quarter
  // With this bit set the stored 512 isn't the beat: position 1024 reads as beat 2, where beats of
  // 512 would make it 3.
  doc.measureBeat(4, 512, true);
  // Measure 5 has no record, so it lasts 4096 EDU with quarter beats. Position 4090 is 6 EDU from
  // the end and becomes the closing brace; 4085 is 11 away and stays a number, 4085 / 1024 =
  // 3.989, shown as beat 4.98 because the hundredths are cut off and not rounded.
  struct PositionCase {
    int measure;
    int32_t position;
    bool braces;
    const char* text;
  } positions[] = {
      {0, 0, false, "??:??"}, {5, 0, false, "5:1"},    {5, 0, true, "5 {"},      {5, 4090, true, "5 }"},
      {5, 4085, true, "5:4.98"}, {2, 1536, false, "2:2"}, {2, 768, false, "2:1.50"}, {3, 1024, false, "3:2"},
      {4, 1024, false, "4:2"},
  };
  for (const PositionCase& c : positions)
    EXPECT_EQ(positionText(doc, c.measure, c.position, c.braces), c.text) << c.measure << ":" << c.position;
}

TEST(TempoTexts, DetailsOfAccelerandoAndOfARowWithoutDivisor) {
  FixtureDocument doc;
  doc.measures = 1;
  doc.initial(120, 0);
  doc.marking(1, 0, 60);
  doc.marking(1, 1024, 70);
  doc.marking(1, 2048, 80);
  TempoList list;
  list.build(doc);
  EXPECT_FALSE(details(doc, list.at(0)).visible);
  EXPECT_EQ(rowTexts(doc, list.at(0), false).columns[3], "??");
  const TempoDetails d = details(doc, list.at(1));
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.startBeat, "Metronome: QUARTER");
  EXPECT_EQ(d.endBeat, "End Metronome: QUARTER");
  EXPECT_EQ(d.elementCount, "3");
  EXPECT_EQ(d.exactTempoLabel, "");  // whole numbers hide the exact tempo

  // An element made by hand, to reach a fraction: 100 x 1 / 3 is 33.333, and with 0.0049 added and
  // cut to hundredths it is 33.33. As it isn't gradual, the label has no "start" in it.
  TempoElement odd;
  odd.kind = kTextOnMeasure;
  odd.startTempo = 100;
  odd.startDivisor = 3;
  odd.startBeat = 1;
  const TempoDetails o = details(doc, odd);
  EXPECT_EQ(o.exactTempoLabel, "Exact tempo:");
  EXPECT_EQ(o.exactTempo, "33.33");
  EXPECT_EQ(o.elementCount, "");
}

// Colours are in COLORREF order with red in the low byte: 0x0000FF is red and 0x00FFFF is yellow.
TEST(TempoDisplay, ObjectAndColumnColours) {
  TempoDisplaySettings s;
  EXPECT_EQ(s.textColor(kToolAbsolute | kGradual), 0x0000FFu);
  EXPECT_EQ(s.textColor(kToolAbsolute | kGradual | kSlowing), 0x800080u);
  EXPECT_EQ(s.textColor(kShapeOnMeasure), 0u);  // no entry: black
  // This kind has no colour entry of its own, so the setter refuses it and returns false.
  EXPECT_FALSE(s.setObjectColor(kShapeOnNote, 0x00FFFF));
  EXPECT_TRUE(s.setObjectColor(kTextOnMeasure, 0x00FFFF));
  EXPECT_EQ(s.textColor(kTextOnMeasure), 0x00FFFFu);
  s.useObjectColors = false;
  EXPECT_EQ(s.textColor(kTextOnMeasure), 0u);
  EXPECT_EQ(s.backgroundColor(1), 0xFFFFFFu);  // column colours start off
  s.useColumnColors = true;
  EXPECT_EQ(s.backgroundColor(1), 0xC0C0C0u);
  // The columns run from 0 to 5; 6 is the first index past them.
  EXPECT_FALSE(s.setColumnColor(6, 0));
  EXPECT_EQ(kObjectColorChoices[13].color, 0x00FFFFu);
  EXPECT_STREQ(kColumnColorChoices[3].name, "Light Gray");
}

// ---- Deletion ---------------------------------------------------------------

struct Deleted {
  // What a deletion leaves behind: its result, and the list after the removed rows have been taken
  // out.
  DeleteResult result;
  TempoList list;
};

// Takes the same steps as the window: build, plan, run, then drop the rows. The selection holds
// element indexes, where 0 is the initial tempo, and these are valid only for the list the plan
// was made from.
Deleted deleteRows(FixtureDocument& doc, std::vector<int> selection) {
  Deleted d;
  d.list.build(doc);
  const DeletePlan plan = planDeletion(doc, d.list, selection);
  d.result = runDeletion(doc, plan);
  d.list.removeRows(d.result.removedRows);
  return d;
}

TEST(TempoDelete, ATempoExpressionGoesAndTheDynamicAtItsPlaceStays) {
  FixtureDocument doc;
  doc.measures = 2;
  doc.initial(120, 1024);
  doc.definition(1, false, 1, 132, 1024);  // Allegro
  doc.definition(2, false, 3, 0, 0);       // mf
  doc.assignment(2, 2, 0);                 // mf first at the same place
  doc.assignment(2, 1, 0);
  // Row 1 is Allegro, since mf plays no tempo and gets no row. In the measure's records Allegro is
  // at index 1 behind mf, so a deletion by place alone would hit the wrong one.
  const Deleted d = deleteRows(doc, {1});
  EXPECT_EQ(doc.edits, (std::vector<std::string>{"start Tempo Delete [Zelto!]", "finish"}));
  ASSERT_EQ(doc.count(kExpressionAssignmentTag, 2), 1);
  ExpressionAssignmentRecord left;
  ASSERT_TRUE(doc.store.load(kExpressionAssignmentTag, 2, 0, &left));
  EXPECT_EQ(left.get(ExpressionAssignmentRecord::expression), 2);
  EXPECT_EQ(d.list.size(), 1);
  EXPECT_TRUE(d.result.documentChanged);
}

TEST(TempoDelete, TwoEqualTempoExpressionsAtOnePlaceBothGo) {
  FixtureDocument doc;
  doc.measures = 1;
  doc.definition(1, false, 1, 132, 1024);
  doc.assignment(1, 1, 0);
  doc.assignment(1, 1, 0);
  // The initial tempo has row 0 even without stored records, so the two expressions are rows 1 and
  // 2.
  deleteRows(doc, {1, 2});
  EXPECT_EQ(doc.count(kExpressionAssignmentTag, 1), 0);
  EXPECT_EQ(doc.edits.size(), 2u);  // one edit for both
}

TEST(TempoDelete, AGradualRowTakesItsAbsoluteMarkingsNotTheRelativeOnes) {
  FixtureDocument doc;
  doc.measures = 2;
  doc.initial(120, 1024);
  doc.marking(1, 0, 60);
  doc.marking(1, 1024, 70);
  doc.marking(1, 2048, 80);
  doc.marking(1, 1536, 0, true);  // listed last, placed inside the accelerando
  doc.marking(2, 1024, 100);      // 3072 EDU after 80: outside the range
  TempoList list;
  list.build(doc);
  // The initial tempo, the accelerando, the relative marking and the 100 in measure 2. The asserts
  // stop the test here if row 1 isn't the accelerando, as the plan below would then mean nothing.
  ASSERT_EQ(list.size(), 4);
  ASSERT_STREQ(typeText(list.at(1).kind), "Accel.");
  const DeletePlan plan = planDeletion(doc, list, {1});
  // The records of a measure close up after a deletion, so taking index 0 first would shift the
  // other two. Going from 2 down to 0 keeps each planned index valid until its turn.
  ASSERT_EQ(plan.records.size(), 3u);  // 80, 70, 60: the highest index first
  EXPECT_EQ(plan.records[0].index, 2);
  EXPECT_EQ(plan.records[2].index, 0);
  runDeletion(doc, plan);
  ASSERT_EQ(doc.count(kTempoToolTag, 1), 1);
  TempoToolRecord r;
  // The relative marking was at index 3 and has moved to 0 now that the three below it are gone.
  ASSERT_TRUE(doc.store.load(kTempoToolTag, 1, 0, &r));
  EXPECT_TRUE(r.get(TempoToolRecord::relative));
  EXPECT_EQ(doc.count(kTempoToolTag, 2), 1);
}

TEST(TempoDelete, TheInitialTempoAndAMarking) {
  struct Case {
    const char* name;
    std::vector<int> selection;
    std::vector<std::string> edits;
    int rowsLeft;
    int markingsLeft;
    bool changed;
  } cases[] = {
      {"the initial tempo alone: no edit, nothing changed", {0}, {}, 1, 1, false},
      {"with a single marking: the marking goes, both rows go",
       {0, 1},
       {"start Tempo Delete [Zelto!]", "finish"},
       0,
       0,
       true},
      {"a single marking alone", {1}, {"start Tempo Delete [Zelto!]", "finish"}, 1, 0, true},
  };
  for (const Case& c : cases) {
    FixtureDocument doc;
    doc.measures = 1;
    doc.initial(120, 1024);
    doc.marking(1, 0, 60);
    const Deleted d = deleteRows(doc, c.selection);
    EXPECT_EQ(doc.edits, c.edits) << c.name;
    EXPECT_EQ(d.list.size(), c.rowsLeft) << c.name;
    EXPECT_EQ(doc.count(kTempoToolTag, 1), c.markingsLeft) << c.name;
    EXPECT_EQ(d.result.documentChanged, c.changed) << c.name;
    // Choosing the initial tempo doesn't count as a row that could not be deleted.
    EXPECT_EQ(d.result.notDeleted, 0) << c.name;
  }
}

TEST(TempoDelete, RowsThatCannotBeDeletedAreCounted) {
  FixtureDocument doc;
  doc.measures = 1;
  doc.staves = 1;
  doc.definition(1, false, 1, 132, 1024);
  doc.marking(1, 0, 0, true);
  doc.frame(1, 1, 0, {{3, 0, true}});
  doc.detail(3, 0, 1, true);
  // Row 1 is the relative marking and row 2 the expression on the note. With nothing left to
  // delete no edit is started, so the edit log stays empty.
  const Deleted d = deleteRows(doc, {1, 2});
  EXPECT_EQ(d.result.notDeleted, 2);
  EXPECT_TRUE(doc.edits.empty());
  EXPECT_EQ(d.list.size(), 3);
  EXPECT_EQ(notDeletedMessage(1), "1 item was not deleted.");
  EXPECT_EQ(notDeletedMessage(2), "2 items were not deleted.");
  EXPECT_EQ(notDeletedMessage(0), "");
}

// A host whose second deletion fails.
TEST(TempoDelete, AFailedDeletionCancelsTheWholeEdit) {
  struct Store : test::FixtureRecords {
    int deletes = 0;
    bool deleteRecord(uint32_t tag, const hostapi::RecordNumbers& n, uint32_t v) override {
      // The first call deletes as usual; the second returns false and leaves its record in place.
      if (++deletes == 2) return false;
      return StoreRecordAccess::deleteRecord(tag, n, v);
    }
  };
  // The model reaches this document's records through records(), so they have to be in `failing`.
  // The fixture's marking() would write to the base class's store, which is why the records are
  // put by hand below.
  struct Doc : FixtureDocument {
    Store failing;
    hostapi::RecordAccess& records() override { return failing; }
  } doc;
  doc.measures = 1;
  TempoToolRecord r;
  r.set(TempoToolRecord::rate, FixtureDocument::rateFor(60));
  r.set(TempoToolRecord::factor, 1);
  for (int16_t i = 0; i < 2; ++i) {
    // 60 at position 0 and 70 at 1024 make one accelerando of two records, so deleting its single
    // row takes two deletions, and the second one fails.
    r.set(TempoToolRecord::position, i * 1024);
    r.set(TempoToolRecord::rate, FixtureDocument::rateFor(60 + 10 * i));
    doc.failing.put(kTempoToolTag, 1, i, std::vector<uint8_t>(r.data(), r.data() + r.kSize));
  }
  TempoList list;
  list.build(doc);
  ASSERT_EQ(list.size(), 2);
  const DeleteResult result = runDeletion(doc, planDeletion(doc, list, {1}));
  EXPECT_TRUE(result.failed);
  // No row is reported as removed although the first deletion went through, because cancelling
  // takes the whole edit back. The fixture logs the cancel without restoring records, so the log
  // is what gets checked.
  EXPECT_TRUE(result.removedRows.empty());
  EXPECT_EQ(doc.edits, (std::vector<std::string>{"start Tempo Delete [Zelto!]", "cancel"}));
}

}  // namespace
}  // namespace suite::tempo
