// Creating figures in series and applying stored sequences on small
// documents of the model's fixture: the test host's record store, whose
// cancelled edits are rolled back as the host does.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "note_entries.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "rehearsal_commands.h"
#include "rehearsal_records.h"
#include "rehearsal_sequence.h"
#include "rehearsal_fixture.h"

namespace suite::rehearsal {
namespace {

// Builds small scores in the fixture's record store, creates figures from measure lists, barlines,
// other events or a stored sequence, and compares the resulting measures, indices and edits. Score
// ties a SequenceDocument to a FigureList; a test writes records and settings first, runs a
// creation function, then reads the document back through figureMeasures, edits and snapshot.
// Figures and the tests' own expressions share the assignment records and are told apart by
// definition number, the tests' own starting at 200. Figures put in by existing come before the
// run, so that replacing, appending and rolling back have something to act on.
constexpr int16_t kTempoExpression = 200;    // plays a tempo
// Its playback word 0x2001 shares bit 0x0001 with the plain tempo expression and adds 0x2000, so a
// check of the low bit alone would take it for a tempo change.
constexpr int16_t kGradualExpression = 201;  // a gradual tempo change
constexpr int16_t kDynamicExpression = 202;  // plays no tempo
constexpr int16_t kTempoShape = 203;         // a shape expression that plays a tempo

// A document of `measures` measures in 4/4, C major, two staves, with the
// host's progress display.
class SequenceDocument : public test::FixtureDocument {
 public:
  // Each measure gets a 4/4 record at once; a test changes one later by calling measure or barline
  // again, which writes under the same tag and numbers.
  explicit SequenceDocument(int measureCount) {
    measureRecords(measureCount);
    staves = 2;
    for (int m = 1; m <= measures; ++m) measure(static_cast<int16_t>(m));
  }

  std::vector<int> steps;   // the progress reported
  int progressSteps = -1;   // given to startProgress; -1: never started
  bool progressEnded = false;
  // 0 cancels nothing, because the steps reported start at 1.
  int cancelAtStep = 0;     // the user presses Cancel at this step

  void startProgress(int count) override { progressSteps = count; }
  // The step is logged before the answer is given, so a cancelled run still shows the cancelling
  // step as its last one. Returning false is the Cancel.
  bool progress(int step) override {
    steps.push_back(step);
    return step != cancelAtStep;
  }
  void endProgress() override { progressEnded = true; }

  // ---- Records ------------------------------------------------------------
  struct Measure {
    // The tests fill this by position: {0, 3, 1024, 0, 0} is 3/4 in C major, with 1024 for a
    // quarter and 512 for an eighth. The last value goes to the record's flags field, which holds
    // the barline type as well as the repeat and break bits.
    int16_t key = 0, beats = 4, beatDuration = 1024, flags8 = 0, flags10 = 0;
  };
  void measure(int16_t m) { measure(m, Measure()); }
  void measure(int16_t m, const Measure& value) {
    MeasureRecord r;
    r.set(MeasureRecord::key, value.key);
    r.set(MeasureRecord::beats, value.beats);
    r.set(MeasureRecord::beatDuration, value.beatDuration);
    r.set(MeasureRecord::flags8, value.flags8);
    r.set(MeasureRecord::flags, value.flags10);
    put(kMeasureRecordTag, m, 0, r);
  }
  // Writes the whole record anew, so a key, time signature or flag set earlier for this measure is
  // lost. The barline stands at the end of m; the figure it causes belongs to m + 1.
  void barline(int16_t m, int type) { measure(m, {0, 4, 1024, 0, static_cast<int16_t>(type << kBarlineShift)}); }
  void expressionDefinitions() {
    playback(kDefinitionTag, kTempoExpression, 0x0001);
    playback(kDefinitionTag, kGradualExpression, 0x2001);
    playback(kDefinitionTag, kDynamicExpression, 0x0002);
    playback(kShapeDefinitionTag, kTempoShape, 0x0001);
  }
  // Markings of one measure keep the order of the calls: the two at measure 7 in
  // TempoChangesBySource land at indices 0 and 1.
  void toolMarking(int16_t m, int32_t rate, int16_t factor = 1) {
    hostapi::FixedRecord<12> r;
    r.set(hostapi::Dword<4>{}, rate);
    r.set(hostapi::Word<8>{}, factor);
    // Takes the first free index, so a second marking is added beside the first instead of
    // overwriting it.
    int16_t index = 0;
    while (store.exists(kTempoToolTag, m, index, 12)) ++index;
    put(kTempoToolTag, m, index, r);
  }
  // One entry (numbered by staff, measure and layer) carrying an expression.
  void noteExpression(int16_t staff, int16_t m, int16_t layer, int16_t expression, bool text = true) {
    // Staff 2, measure 9, layer 3 gives 200093. Numbers stay distinct while the layer is below 10
    // and the measure below 10000; a clash would make two places share one expression.
    const int32_t number = staff * 100000 + m * 10 + layer;
    hostapi::EntryRecord e;
    e.set(hostapi::EntryRecord::entryNumber, number);
    e.set(hostapi::EntryRecord::flags, 1);
    // The entry is stored by its place (staff, measure, layer) and cut off before the notes, while
    // the detail below is stored by entry number. A reader has to go from place to number to
    // expression, so both records must carry the same number.
    store.store.save(zhost::kEntryTag, zhost::RecordNumbers::of(staff, m, layer, 0), e.data(),
                     hostapi::EntryRecord::kNotesOffset);
    hostapi::EntryDetailRecord d;
    d.set(hostapi::EntryDetailRecord::expression, expression);
    // The high bit of the word at byte 8 tells a text expression from a shape one; without it the
    // number would refer to the shape definitions.
    if (text) d.set(hostapi::Word<8>{}, static_cast<int16_t>(0x8000));
    const hostapi::RecordNumbers n = hostapi::RecordNumbers::entry(number, 0);
    zhost::RecordNumbers sn;
    // The two RecordNumbers are separate types, so the bytes are copied across; this holds only
    // while both lay out their numbers in the same way.
    std::memcpy(sn.bytes, n.bytes, sizeof sn.bytes);
    store.store.save(hostapi::kEntryDetailTag, sn, d.data(), d.kSize);
  }

  // The measures whose assignments show something else than the test's own
  // expressions: the figures, in measure order.
  std::vector<int16_t> figureMeasures() {
    // Relies on figures getting definition numbers below 200. A measure with two figures is listed
    // twice, so a duplicate shows up as a mismatch in the tests.
    std::vector<int16_t> found;
    for (int16_t m = 1; m <= measures; ++m)
      for (int16_t i = 0; i < count(m); ++i)
        if (assignment(m, i).get(AssignmentRecord::expression) < kTempoExpression) found.push_back(m);
    return found;
  }

 private:
  template <class R>
  void put(uint32_t tag, int16_t first, int16_t second, const R& record) {
    // R::kSize bounds the copy, so each record type is stored at exactly its own length;
    // toolMarking's exists check with size 12 depends on that.
    store.put(tag, first, second, std::vector<uint8_t>(record.data(), record.data() + R::kSize));
  }
  // A definition that plays back as the word at byte 10 says.
  void playback(uint32_t tag, int16_t number, uint16_t word) {
    // Text definitions take 14 bytes and shape definitions 12; both are long enough for the
    // playback word at bytes 10 and 11, stored low byte first.
    std::vector<uint8_t> bytes(tag == kDefinitionTag ? 14 : 12, 0);
    bytes[10] = static_cast<uint8_t>(word & 0xFF);
    bytes[11] = static_cast<uint8_t>(word >> 8);
    store.put(tag, number, 0, bytes);
  }
};

// A document with its figure list, settings and the style figures get.
struct Score {
  // The list is constructed from the document, so document has to stay declared before list:
  // members are initialised in declaration order.
  explicit Score(int measures) : document(measures), list(document) {}
  SequenceDocument document;
  FigureList list;
  GeneralSettings settings;
  Style style;

  // One figure already listed at the measure, made outside any edit.
  void existing(int16_t m) {
    // Since no edit is opened here, the edits log is still empty when the function under test
    // starts. A failing ASSERT leaves just this helper, and the calling test runs on.
    ASSERT_TRUE(list.CreateFigure(m, 99, style));
  }
  // Follows the order of the list, which is the order of creation and not that of the measures.
  std::vector<int32_t> indices() const {
    std::vector<int32_t> n;
    for (const RehearsalFigureEntry& e : list.entries()) n.push_back(e.figureIndex);
    return n;
  }
};

using Measures = std::vector<int16_t>;

// The count itself is excluded: every 20 from 20 stops at 80 for 100 measures, but reaches 100
// when there are 101. A start or interval of 0 gives an empty list instead of an endless loop.
TEST(RehearsalSequence, ReoccurringMeasuresStayBelowTheMeasureCount) {
  struct Case {
    int start, each, count;
    Measures expected;
  };
  // In the last row the second step would be 64000, beyond both the count and int16, so the sum
  // has to be compared before it is narrowed.
  const Case cases[] = {
      {20, 20, 100, {20, 40, 60, 80}},
      {20, 20, 101, {20, 40, 60, 80, 100}},
      {1, 3, 8, {1, 4, 7}},
      {5, 5, 5, {}},
      {0, 5, 50, {}},
      {5, 0, 50, {}},
      {32000, 32000, 32767, {32000}},  // no step runs past the int16 range
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReoccurringMeasures(c.start, c.each, c.count), c.expected) << c.start << " every " << c.each;
}

// Commas, blanks, tabs and line ends all separate, and runs of them count as one. A number must
// lie between 1 and the measure count, so 101 is bad in a score of 100. One bad token empties the
// whole result.
TEST(RehearsalSequence, CustomMeasuresInWrittenOrderOrTheFirstBadToken) {
  SequenceDocument document(100);
  struct Case {
    const char* text;
    bool valid;
    Measures measures;
    const char* bad;
  };
  const Case cases[] = {
      {"5, 9 13", true, {5, 9, 13}, ""},
      {"13\r\n5,,  9\t", true, {13, 5, 9}, ""},
      {"", true, {}, ""},
      {" , ", true, {}, ""},
      {"5, x, 9", false, {}, "x"},
      {"5 0", false, {}, "0"},
      {"100 101", false, {}, "101"},
  };
  for (const Case& c : cases) {
    // Starts out filled, so that the empty and the invalid cases prove the function clears old
    // contents.
    Measures measures{1};
    std::string bad;
    EXPECT_EQ(CustomMeasures(document, c.text, &measures, &bad), c.valid) << c.text;
    EXPECT_EQ(measures, c.measures) << c.text;
    EXPECT_EQ(bad, c.bad) << c.text;
  }
}

// The wanted order decides which figure gets which index, while figureMeasures reports by measure;
// the loop checks the places and the part after it the indices.
TEST(RehearsalSequence, ByMeasuresCreatesInOrderBeforeTheLastMeasures) {
  struct Case {
    int measures;
    Measures wanted;
    int16_t lastWithout;
    Measures figures;  // in measure order
  };
  // In the third row the last allowed measure is 100 - 10 = 90, so 90 still gets a figure and the
  // wanted 95 does not.
  const Case cases[] = {
      {100, ReoccurringMeasures(20, 20, 100), 0, {20, 40, 60, 80}},
      {101, ReoccurringMeasures(20, 20, 101), 0, {20, 40, 60, 80, 100}},
      {100, ReoccurringMeasures(5, 5, 100), 10, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
      {20, {13, 5, 9}, 0, {5, 9, 13}},
  };
  for (const Case& c : cases) {
    Score score(c.measures);
    score.settings.firstFigureIndex = 3;
    score.settings.lastMeasuresWithout = c.lastWithout;
    const SequenceResult result = CreateByMeasures(score.list, score.style, score.settings, c.wanted);
    EXPECT_EQ(result.outcome, SequenceOutcome::Created);
    EXPECT_EQ(score.document.figureMeasures(), c.figures);
    // Exactly one start and one finish: all figures of a run are undone together.
    EXPECT_EQ(score.document.edits, (std::vector<std::string>{std::string("start ") + kUndoCreateByMeasures, "finish"}));
  }
  // The custom order decides the indices: 13 gets the first figure.
  Score score(20);
  score.settings.firstFigureIndex = 3;
  // Indices run on from firstFigureIndex in the given order: 13 gets 3, 5 gets 4 and 9 gets 5.
  CreateByMeasures(score.list, score.style, score.settings, {13, 5, 9});
  ASSERT_EQ(score.list.entries().size(), 3u);
  EXPECT_EQ(score.list.entries()[0].targetMeasure, 13);
  EXPECT_EQ(score.indices(), (std::vector<int32_t>{3, 4, 5}));
}

// With appending off, a run that creates something first deletes the listed figures. Here nothing
// can be created, so the check has to come before both the deletion and the start of an edit.
TEST(RehearsalSequence, ByMeasuresWithNothingToCreateLeavesTheFiguresAlone) {
  // With 20 measures, 10 leaves 1 to 10 and so drops 15 and 20; 30 exceeds the score and puts the
  // limit below zero, which must also give nothing.
  for (int16_t lastWithout : {0, 10, 30}) {
    Score score(20);
    score.existing(2);
    score.settings.appendToExisting = 0;
    score.settings.lastMeasuresWithout = lastWithout;
    // Nothing at all, or only measures among the last ones.
    const Measures wanted = lastWithout == 0 ? Measures{} : Measures{15, 20};
    EXPECT_EQ(CreateByMeasures(score.list, score.style, score.settings, wanted).outcome, SequenceOutcome::NothingToDo);
    EXPECT_TRUE(score.document.edits.empty());
    EXPECT_EQ(score.document.figureMeasures(), Measures{2});
  }
}

// Deletion and creation share one edit, so a single undo brings the replaced figures back; a
// second start in the log would mean they had been split.
TEST(RehearsalSequence, AppendOffReplacesTheListedFiguresInTheSameEdit) {
  Score score(20);
  score.existing(2);
  score.existing(3);
  score.settings.appendToExisting = 0;
  EXPECT_EQ(CreateByMeasures(score.list, score.style, score.settings, {7}).outcome, SequenceOutcome::Created);
  EXPECT_EQ(score.document.figureMeasures(), Measures{7});
  EXPECT_EQ(score.document.edits, (std::vector<std::string>{std::string("start ") + kUndoCreateByMeasures, "finish"}));

  Score append(20);
  append.existing(2);
  append.settings.appendToExisting = 1;
  CreateByMeasures(append.list, append.style, append.settings, {7});
  EXPECT_EQ(append.document.figureMeasures(), (Measures{2, 7}));
}

TEST(RehearsalSequence, BarlinesGiveFiguresAfterTheChosenStyles) {
  // Each box and the barline type it stands for; 7 is no style at all.
  struct Case {
    int box;  // double, final, solid, dashed, tick
    int type;
    bool figure;
  };
  // The false rows pair a chosen box with another style's type, with 7 and with 0; they must find
  // nothing, even though a barline record is there.
  const Case cases[] = {{0, 2, true}, {1, 5, true}, {2, 4, true}, {3, 3, true}, {4, 6, true},
                        {0, 5, false}, {1, 7, false}, {4, 0, false}};
  for (const Case& c : cases) {
    Score score(20);
    // The first five boxes stand for barline styles and the sixth for repeats that begin; clearing
    // them all keeps the defaults from adding figures.
    score.settings.barlineStyles = {0, 0, 0, 0, 0, 0};
    score.settings.barlineStyles[static_cast<std::size_t>(c.box)] = 1;
    // The barline closes measure 16, so the figure is due at 17.
    score.document.barline(16, c.type);
    const SequenceResult result = CreateByBarlines(score.list, score.style, score.settings);
    EXPECT_EQ(score.document.figureMeasures(), c.figure ? Measures{17} : Measures{}) << c.box << " " << c.type;
    EXPECT_EQ(result.outcome, c.figure ? SequenceOutcome::Created : SequenceOutcome::NoneFound);
  }
}

TEST(RehearsalSequence, BarlinesThatCanCreateNothingDeleteNothing) {
  // A final barline at the end of the last measure, a repeat beginning at
  // measure 1, a barline among the last measures: no figure, and the listed
  // ones stay without an edit.
  struct Case {
    const char* what;
    int16_t barlineAt;
    int16_t repeatAt;
    int16_t lastWithout;
  };
  // The final barline at 20 would need a measure 21. In the third row the last allowed measure is
  // 20 - 3 = 17, and the barline at the end of 17 points to 18.
  const Case cases[] = {{"final barline at the end", 20, 0, 0},
                        {"repeat at measure 1", 0, 1, 0},
                        {"barline among the last measures", 17, 0, 3}};
  for (const Case& c : cases) {
    Score score(20);
    score.existing(5);
    score.settings.appendToExisting = 0;
    // Final barlines and beginning repeats are both switched on, so each row fails because of its
    // place and not because its kind was not chosen.
    score.settings.barlineStyles = {0, 1, 0, 0, 0, 1};
    score.settings.lastMeasuresWithout = c.lastWithout;
    if (c.barlineAt) score.document.barline(c.barlineAt, 5);
    if (c.repeatAt) score.document.measure(c.repeatAt, {0, 4, 1024, 0, kMeasBeginsRepeat});
    EXPECT_EQ(CreateByBarlines(score.list, score.style, score.settings).outcome, SequenceOutcome::NoneFound) << c.what;
    EXPECT_EQ(score.document.figureMeasures(), Measures{5}) << c.what;
    // The barlines are searched before any edit is opened, unlike CreateByOtherEvents, which
    // starts an edit and cancels it when nothing turns up.
    EXPECT_TRUE(score.document.edits.empty()) << c.what;
  }
  // A repeat beginning later gives its own measure.
  Score score(20);
  // A repeat sign stands at the start of its measure, so the figure goes to 8 itself and not to 9
  // as it would after a barline.
  score.settings.barlineStyles = {0, 0, 0, 0, 0, 1};
  score.document.measure(8, {0, 4, 1024, 0, kMeasBeginsRepeat});
  CreateByBarlines(score.list, score.style, score.settings);
  EXPECT_EQ(score.document.figureMeasures(), Measures{8});
}

// The "Other" sheet with one choice made.
GeneralSettings OtherChoice(bool breakRest, bool time, bool key, bool tempo) {
  // Everything not passed in keeps its default, including which tempo sources are looked at; tests
  // that depend on a source set it afterwards.
  GeneralSettings s;
  s.afterBreakRest = breakRest;
  s.afterTimeChange = time;
  s.afterKeyChange = key;
  s.tempoChanges = tempo;
  return s;
}

// Each measure is compared with the time and key remembered so far, and hidden changes update that
// memory without giving a figure. However many events meet at a measure, it gets one figure.
TEST(RehearsalSequence, OtherEventsOfTheMeasures) {
  using M = SequenceDocument::Measure;
  // Measures from..to get the value; the others stay 4/4 in C major.
  struct Span {
    int16_t from, to;
    M value;
  };
  struct Case {
    const char* what;
    GeneralSettings settings;
    std::vector<Span> spans;
    Measures figures;
  };
  // The flag sits on the measure before the break, so the figure is due one measure later.
  const M breakAfter{0, 4, 1024, 0, kMeasBreakRestAfter};
  // Two rows traced: the break after 9 points to 10, the last measure, which gets no figure. With
  // the hidden 3/4 at 4 remembered, 5 and 6 bring nothing new, and 4/8 at 7 is the first visible
  // change.
  const Case cases[] = {
      {"breaks after 3 and after the second-last measure", OtherChoice(true, false, false, false),
       {{3, 3, breakAfter}, {9, 9, breakAfter}}, {4}},
      {"a time signature from measure 1 on is no change", OtherChoice(false, true, false, false),
       {{1, 3, {0, 3, 1024, 0, 0}}}, {4}},
      {"a hidden time change is remembered", OtherChoice(false, true, false, false),
       {{4, 4, {0, 3, 1024, kMeasTimeHidden, 0}}, {5, 6, {0, 3, 1024, 0, 0}}, {7, 10, {0, 4, 512, 0, 0}}}, {7}},
      {"a hidden key change is remembered", OtherChoice(false, false, true, false),
       {{3, 5, {2, 4, 1024, 0, 0}}, {6, 6, {-1, 4, 1024, kMeasKeyHidden, 0}}, {7, 10, {-1, 4, 1024, 0, 0}}}, {3}},
      {"time and key change together: one figure, nothing after it", OtherChoice(false, true, true, false),
       {{5, 10, {1, 3, 1024, 0, 0}}}, {5}},
      {"a break and a time change at one measure: one figure", OtherChoice(true, true, false, false),
       {{3, 3, breakAfter}, {4, 10, {0, 2, 1024, 0, 0}}}, {4}},
  };
  for (const Case& c : cases) {
    Score score(10);
    score.settings = c.settings;
    for (const Span& span : c.spans)
      for (int16_t m = span.from; m <= span.to; ++m) score.document.measure(m, span.value);
    const SequenceResult result = CreateByOtherEvents(score.list, score.style, score.settings);
    EXPECT_EQ(score.document.figureMeasures(), c.figures) << c.what;
    // The count must agree with the figures found, so a measure hit by two events may not be
    // counted twice.
    EXPECT_EQ(result.created, c.figures.size()) << c.what;
  }
}

// The Tempo Tool is compared with the last rate: 70000 at 5 is new, the same at 6 is not. Two
// markings at 7 give no figure and clear the memory, so 70000 counts again at 8.
TEST(RehearsalSequence, TempoChangesBySource) {
  struct Case {
    const char* what;
    bool measureExpressions, noteExpressions, tempoTool;
    Measures figures;
  };
  // Measure 2: a tempo expression; 3: a gradual one and a dynamic; 4: a shape
  // that plays a tempo; 5: a Tempo Tool marking; 6: the same marking again;
  // 7: two markings; 8: the marking of 5 again (counts: 7 forgot it);
  // 9: a note-attached tempo expression on staff 2, layer 3.
  const Case cases[] = {
      {"measure-attached", true, false, false, {2, 4}},
      {"Tempo Tool", false, false, true, {5, 8}},
      {"note-attached", false, true, false, {9}},
      {"all", true, true, true, {2, 4, 5, 8, 9}},
  };
  for (const Case& c : cases) {
    Score score(10);
    SequenceDocument& d = score.document;
    d.expressionDefinitions();
    d.assign(2, kTempoExpression);
    d.assign(3, kGradualExpression);
    d.assign(3, kDynamicExpression);
    // 203 exists only among the shape definitions; without kAssignShape the number would be looked
    // up among the text ones.
    d.assign(4, kTempoShape, 0, 0, kAssignShape);
    d.toolMarking(5, 70000);
    d.toolMarking(6, 70000);
    d.toolMarking(7, 70000);
    d.toolMarking(7, 90000);
    d.toolMarking(8, 70000);
    // Staff 2 and layer 3 show that the search goes beyond the first staff and layer.
    d.noteExpression(2, 9, 3, kTempoExpression);
    score.settings = OtherChoice(false, false, false, true);
    // All three sources are set in each case, so no default can add figures to a single-source
    // row.
    score.settings.tempoFromMeasureExpressions = c.measureExpressions;
    score.settings.tempoFromNoteExpressions = c.noteExpressions;
    score.settings.tempoFromTempoTool = c.tempoTool;
    CreateByOtherEvents(score.list, score.style, score.settings);
    EXPECT_EQ(d.figureMeasures(), c.figures) << c.what;
  }
}

TEST(RehearsalSequence, TempoSourcesRememberAcrossMeasures) {
  // A marking at measure 1 is remembered though no figure goes there; an
  // expression makes the next marking count even when it repeats the tempo;
  // a layer the host hides is not looked at.
  Score score(10);
  SequenceDocument& d = score.document;
  d.expressionDefinitions();
  d.toolMarking(1, 70000);
  d.toolMarking(2, 70000);
  d.assign(4, kTempoExpression);
  d.toolMarking(6, 70000);
  d.noteExpression(1, 8, 1, kTempoExpression);
  // The index is the layer number given to noteExpression, so this hides the expression at measure
  // 8.
  d.store.layerShown[1] = false;
  score.settings = OtherChoice(false, false, false, true);
  // The measure expressions and the Tempo Tool are left at their defaults, and the expected 4 and
  // 6 depend on both being on.
  score.settings.tempoFromNoteExpressions = 1;
  CreateByOtherEvents(score.list, score.style, score.settings);
  // The rate from measure 1 makes the marking at 2 a repetition. The expression at 4 gives a
  // figure and clears the memory, so the same 70000 at 6 gives another.
  EXPECT_EQ(d.figureMeasures(), (Measures{4, 6}));
}

// The progress covers the measures that may get a figure: 12 - 2 = 10 steps, counted from 1. The
// change at 11 is therefore never reached.
TEST(RehearsalSequence, OtherEventsReportProgressPerMeasureBeforeTheLast) {
  Score score(12);
  score.existing(2);
  score.settings = OtherChoice(false, true, false, false);
  score.settings.appendToExisting = 0;
  score.settings.lastMeasuresWithout = 2;
  score.document.measure(11, {0, 3, 1024, 0, 0});  // among the last two
  EXPECT_EQ(CreateByOtherEvents(score.list, score.style, score.settings).outcome, SequenceOutcome::NoneFound);
  EXPECT_EQ(score.document.progressSteps, 10);
  EXPECT_EQ(score.document.steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(score.document.progressEnded);
  EXPECT_EQ(score.document.figureMeasures(), Measures{2});
  // The edit is already open during the search; finding nothing cancels it, and the listed figure
  // at 2 survives although appending is off.
  EXPECT_EQ(score.document.edits, (std::vector<std::string>{std::string("start ") + kUndoCreateByOther, "cancel"}));
}

// The breaks after 3, 5 and 7 are due at 4, 6 and 8; cancelling at 7 stops the run with two
// figures made and the third still to come.
TEST(RehearsalSequence, CancellingTheProgressCancelsTheWholeEdit) {
  Score score(10);
  score.existing(2);
  score.settings = OtherChoice(true, false, false, false);
  score.settings.appendToExisting = 0;
  for (int16_t m : {3, 5, 7}) score.document.measure(m, {0, 4, 1024, 0, kMeasBreakRestAfter});
  // Taken after the listed figure was made and before the run, so equality at the end means that
  // figure is back and the new ones are gone.
  const auto before = score.document.snapshot();
  score.document.cancelAtStep = 7;  // figures at 4 and 6 already made
  const SequenceResult result = CreateByOtherEvents(score.list, score.style, score.settings);
  EXPECT_EQ(result.outcome, SequenceOutcome::Cancelled);
  // A rolled-back run reports zero, not the two figures it had made for a while.
  EXPECT_EQ(result.created, 0u);
  EXPECT_EQ(score.document.steps.back(), 7);
  EXPECT_TRUE(score.document.progressEnded);
  EXPECT_EQ(score.document.edits.back(), "cancel");
  EXPECT_EQ(score.document.snapshot(), before);
}

// A figure needs several writes, and each may fail after others have succeeded. Whichever it is,
// the run must report Failed and undo everything, including the deletion that came first.
TEST(RehearsalSequence, AFailedWriteCancelsTheWholeEdit) {
  // The writes a figure depends on fail in turn: the deletion of the listed
  // figure, an assignment, a definition, a position.
  struct Case {
    const char* what;
    char op;
    uint32_t tag;
    int nth;
    bool apply;  // a stored sequence with positions, else by measure numbers
  };
  const Case cases[] = {
      {"deleting the listed figure", 'D', kAssignmentTag, 1, false},
      {"the first assignment", 'C', kAssignmentTag, 1, false},
      {"the third assignment", 'C', kAssignmentTag, 3, false},
      {"the second definition", 'C', kDefinitionTag, 2, false},
      {"the second position", 'S', kAssignmentTag, 2, true},
  };
  for (const Case& c : cases) {
    Score score(10);
    score.existing(2);
    score.settings.appendToExisting = 0;
    const auto before = score.document.snapshot();
    // Armed after existing has made its figure, so that the count starts with the writes of the
    // run itself.
    score.document.store.failNth(c.op, c.tag, c.nth);
    MeasureSequence sequence;
    sequence.measures = {"3", "6", "9"};
    sequence.horizontal = {10, 20, 30};
    sequence.vertical = {10, 20, 30};
    // Both ways create at 3, 6 and 9; only the stored sequence with its last argument true writes
    // positions, which the 'S' case needs.
    const SequenceResult result = c.apply ? ApplySequence(score.list, score.style, score.settings, sequence, true)
                                          : CreateByMeasures(score.list, score.style, score.settings, {3, 6, 9});
    EXPECT_EQ(result.outcome, SequenceOutcome::Failed) << c.what;
    EXPECT_EQ(score.document.edits.back(), "cancel") << c.what;
    EXPECT_EQ(score.document.snapshot(), before) << c.what;
  }
}

// Unusable entries are passed over without stopping the run: "x" is no number, 12 lies past the
// end, and 9 is above the limit 10 - 2 = 8. That leaves 3 and 7.
TEST(RehearsalSequence, ApplySequenceWithAndWithoutPositions) {
  MeasureSequence sequence;
  sequence.measures = {"3", "x", "12", "7", "9"};
  // Positions belong to measures by their place in the sequence, so the skipped entries need
  // theirs too: 7 is the fourth measure and takes -40 and 70. The list may be shorter than that of
  // the measures.
  sequence.horizontal = {30, 0, 0, -40};  // none stored for measure 9
  sequence.vertical = {60, 0, 0, 70};
  for (bool withPositions : {false, true}) {
    Score score(10);
    score.existing(5);
    score.settings.appendToExisting = 0;
    score.settings.firstFigureIndex = 4;
    score.settings.lastMeasuresWithout = 2;  // 9 lies among the last two measures
    const SequenceResult result = ApplySequence(score.list, score.style, score.settings, sequence, withPositions);
    EXPECT_EQ(result.outcome, SequenceOutcome::Created);
    EXPECT_EQ(result.created, 2u);
    EXPECT_EQ(score.document.figureMeasures(), (Measures{3, 7}));
    // Skipped entries use up no index: 3 gets 4 and 7 gets 5 right after it.
    EXPECT_EQ(score.indices(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(score.document.edits, (std::vector<std::string>{std::string("start ") + kUndoApplySequence, "finish"}));
    AssignmentRecord at3, at7;
    // Index 0 is the figure, as these measures carry no other assignment.
    ASSERT_TRUE(score.document.store.load(kAssignmentTag, 3, 0, &at3));
    ASSERT_TRUE(score.document.store.load(kAssignmentTag, 7, 0, &at7));
    EXPECT_EQ(at3.get(AssignmentRecord::horizontal), withPositions ? 30 : score.style.defaultHorizontal);
    EXPECT_EQ(at3.get(AssignmentRecord::vertical), withPositions ? 60 : score.style.defaultVertical);
    EXPECT_EQ(at7.get(AssignmentRecord::horizontal), withPositions ? -40 : score.style.defaultHorizontal);
    EXPECT_EQ(at7.get(AssignmentRecord::vertical), withPositions ? 70 : score.style.defaultVertical);
  }
}

TEST(RehearsalSequence, ApplySequenceThatCreatesNothingKeepsTheFigures) {
  struct Case {
    std::vector<std::string> measures;
    int16_t lastWithout;
    SequenceOutcome outcome;
    std::size_t edits;
  };
  // An empty list, or a limit of 10 - 10 = 0, is known beforehand and opens no edit. In the last
  // row the entries prove unusable during the run, so the log holds a start and a cancel.
  const Case cases[] = {
      {{}, 0, SequenceOutcome::NothingToDo, 0},
      {{"3"}, 10, SequenceOutcome::NothingToDo, 0},
      {{"x", "11"}, 0, SequenceOutcome::NoneFound, 2},  // started, then cancelled
  };
  for (const Case& c : cases) {
    Score score(10);
    score.existing(5);
    score.settings.appendToExisting = 0;
    score.settings.lastMeasuresWithout = c.lastWithout;
    MeasureSequence sequence;
    sequence.measures = c.measures;
    EXPECT_EQ(ApplySequence(score.list, score.style, score.settings, sequence, true).outcome, c.outcome);
    EXPECT_EQ(score.document.edits.size(), c.edits);
    EXPECT_EQ(score.document.figureMeasures(), Measures{5});
  }
}

}  // namespace
}  // namespace suite::rehearsal
