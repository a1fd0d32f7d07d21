// The figure list on small documents: recognition, matching, finding or
// creating definitions in both layouts, creating, rewriting, deleting,
// renumbering, duplicates and cloning a style; and on the sample score.
#include <gtest/gtest.h>

#include "byte_order.h"
#include "rehearsal_figures.h"
#include "rehearsal_fixture.h"
#include "rehearsal_labels.h"

namespace suite::rehearsal {
namespace {

using test::FixtureDocument;

constexpr int kTimes = 1, kArial = 2;

// The demo styles (numbers); the square one with capitals, as the sample uses it.
Style SquareStyle() {
  Style s = DemoStyles()[0].second;  // Arial 16 bold, rectangle
  s.numberingStyle = 1;
  return s;
}
Style CircleStyle() { return DemoStyles()[1].second; }  // Times New Roman 16, ellipse

// A document with figures "A" (m1), "B" (m3, twice: list order), "1" in
// another style (m2), a dynamic (m1) and a shape expression over "A" (m4).
struct SmallScore {
  FixtureDocument doc;
  SmallScore() {
    doc.measureRecords(6);
    const uint16_t figure = kDefAlwaysFlags | kDefHasEnclosure | kDefBreakRest;
    doc.definition(1, kArial, 16, 0x01, "A", figure);
    doc.enclosure(1, SquareStyle());
    doc.definition(2, kArial, 16, 0x01, "B", figure);
    doc.enclosure(2, SquareStyle());
    doc.definition(3, kTimes, 16, 0, "1", figure);
    doc.enclosure(3, CircleStyle());
    doc.definition(4, kTimes, 14, 0x03, "mf");
    doc.assign(1, 4, -96);
    doc.assign(1, 1, 10, 20, kAssignIndividual, 7);
    doc.assign(2, 3);
    doc.assign(3, 2, 0, 0, kAssignOneStaff | 5);
    doc.assign(3, 2);
    doc.assign(4, 1, 0, 0, kAssignShape);
  }
};

std::vector<std::string> Rows(const FigureList& list) {
  std::vector<std::string> rows;
  for (const RehearsalFigureEntry& e : list.entries())
    rows.push_back(std::to_string(e.recordMeasure) + "/" + std::to_string(e.recordIndex) + " " + e.label + " #" +
                   std::to_string(e.figureIndex) + " k" + std::to_string(static_cast<int>(e.assignment.kind)) + ":" +
                   std::to_string(e.assignment.number));
  return rows;
}

TEST(RehearsalFigures, RecognitionUnderTheActiveStyle) {
  SmallScore s;
  FigureList list(s.doc);
  const Style square = SquareStyle();
  list.Load(&square);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"1/1 A #0 k0:0", "3/0 B #1 k1:5", "3/1 B #1 k0:0"}));
  EXPECT_EQ(list.entries()[0].record.get(AssignmentRecord::staffPositionId), 7);
  const Style circle = CircleStyle();
  list.Load(&circle);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"2/0 1 #0 k0:0"}));
  list.Load(nullptr);
  EXPECT_TRUE(list.entries().empty());
  // "1" is no label of a letter style: not a figure even with its formatting.
  Style lettersCircle = circle;
  lettersCircle.numberingStyle = 1;
  list.Load(&lettersCircle);
  EXPECT_TRUE(list.entries().empty());
  // A definition whose enclosure record is missing is skipped.
  s.doc.store.erase(kEnclosureTag, 2, 0);
  list.Load(&square);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"1/1 A #0 k0:0"}));
}

TEST(RehearsalFigures, MatchesEveryFormattingField) {
  FixtureDocument doc;
  doc.fonts[250] = "Engraver Text";
  FigureList list(doc);
  Style base = NewStyleDefaults();
  base.fontName = "Engraver Text";
  base.useEnclosure = 1;
  base.enclosureShape = 3;
  base.enclosureLineThickness = 300;
  base.enclosureWidth = 41;  // half 20, truncated
  base.enclosureHeight = 30;
  base.enclosureCenterH = 5;
  base.enclosureCenterV = 6;
  base.enclosureOption = kMatchHeightAndWidth;
  base.opaqueEnclosure = 1;
  base.fixedEnclosureSize = 1;
  base.bold = base.absoluteFontSize = 1;
  doc.definition(1, 250, 16, 0x41, "12", kDefAlwaysFlags | kDefHasEnclosure | kDefBreakRest);
  doc.enclosure(1, base);
  std::vector<uint8_t> definition;
  ASSERT_TRUE(list.LoadDefinition(1, &definition));
  EnclosureRecord enclosure;
  ASSERT_TRUE(doc.store.load(kEnclosureTag, 1, 0, &enclosure));
  EXPECT_TRUE(list.Matches(definition, &enclosure, base, false));  // font 250, size 16
  EXPECT_TRUE(list.Matches(definition, &enclosure, base, true));
  EXPECT_FALSE(list.Matches(definition, nullptr, base, false));

  struct Case {
    const char* what;
    void (*change)(Style*);
    bool forReuse;
  };
  const Case cases[] = {
      {"font name case", [](Style* s) { s->fontName = "engraver text"; }, false},
      {"size", [](Style* s) { s->fontSize = 17; }, false},
      {"italic", [](Style* s) { s->italic = 1; }, false},
      {"absolute size", [](Style* s) { s->absoluteFontSize = 0; }, false},
      {"no enclosure", [](Style* s) { s->useEnclosure = 0; }, false},
      {"shape", [](Style* s) { s->enclosureShape = 2; }, false},
      {"thickness", [](Style* s) { s->enclosureLineThickness = 301; }, false},
      {"width", [](Style* s) { s->enclosureWidth = 42; }, false},
      {"height", [](Style* s) { s->enclosureHeight = 32; }, false},
      {"centre h", [](Style* s) { s->enclosureCenterH = 0; }, false},
      {"centre v", [](Style* s) { s->enclosureCenterV = 0; }, false},
      {"option", [](Style* s) { s->enclosureOption = kEnforceMinimumWidth; }, false},
      {"opaque", [](Style* s) { s->opaqueEnclosure = 0; }, false},
      {"fixed", [](Style* s) { s->fixedEnclosureSize = 0; }, false},
      {"not a label", [](Style* s) { s->numberingStyle = 1; }, false},
      {"break rest on reuse", [](Style* s) { s->breakMultimeasureRest = 0; }, true},
  };
  for (const Case& c : cases) {
    Style style = base;
    c.change(&style);
    EXPECT_FALSE(list.Matches(definition, &enclosure, style, c.forReuse)) << c.what;
  }
  // Recognition ignores the break; so do hosts before 2002 on reuse.
  Style noBreak = base;
  noBreak.breakMultimeasureRest = 0;
  EXPECT_TRUE(list.Matches(definition, &enclosure, noBreak, false));
  doc.store.year = 2001;
  EXPECT_TRUE(list.Matches(definition, &enclosure, noBreak, true));
}

TEST(RehearsalFigures, InlineTagsStrippedOn2002And2003Only) {
  FixtureDocument doc;
  FigureList list(doc);
  doc.definition(1, kArial, 16, 0, "<b>1<x>2</b><", kDefAlwaysFlags | kDefInlineTags);
  doc.definition(2, kArial, 16, 0, "<b>3", kDefAlwaysFlags);
  std::vector<uint8_t> tagged, plain;
  ASSERT_TRUE(list.LoadDefinition(1, &tagged));
  ASSERT_TRUE(list.LoadDefinition(2, &plain));
  for (int year : {2001, 2002, 2003, 2004}) {
    doc.store.year = year;
    const bool strips = year == 2002 || year == 2003;
    EXPECT_EQ(list.DefinitionLabel(tagged), strips ? "12<" : "<b>1<x>2</b><") << year;
    EXPECT_EQ(list.DefinitionLabel(plain), "<b>3") << year;
  }
  // A text without its NUL ends with the record.
  EXPECT_EQ(list.DefinitionLabel({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A', 'B'}), "AB");
}

TEST(RehearsalFigures, FindOrCreateReusesThenCreatesInBothLayouts) {
  for (int year : {2001, 2003, 2004}) {
    SCOPED_TRACE(year);
    SmallScore s;
    s.doc.store.year = year;
    FigureList list(s.doc);
    Style square = SquareStyle();
    // Hosts from 2002 carry the break in the definition: reuse needs it to match.
    EXPECT_EQ(list.FindOrCreateDefinition("B", square), 2);
    const int16_t created = list.FindOrCreateDefinition("C", square);
    ASSERT_EQ(created, 5);
    const zhost::Bytes& record = s.doc.store.at(kDefinitionTag, 5, 0);
    EXPECT_EQ(record.size(), 1u + 14u);
    EXPECT_EQ(hostapi::readUword(record.data(), 0), kArial + 16 * 256);
    EXPECT_EQ(hostapi::readUword(record.data(), 2), 0x01);
    const uint16_t flags = kDefAlwaysFlags | kDefHasEnclosure | (year >= 2002 ? kDefBreakRest : 0);
    EXPECT_EQ(hostapi::readUword(record.data(), 10), flags);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 12)), "C");
    EnclosureRecord enclosure;
    ASSERT_TRUE(s.doc.store.load(kEnclosureTag, 5, 0, &enclosure));
    EXPECT_EQ(enclosure.get(EnclosureRecord::halfWidth), 18);
    EXPECT_EQ(enclosure.get(EnclosureRecord::lineThickness), 256);
    EXPECT_EQ(static_cast<uint16_t>(enclosure.get(EnclosureRecord::flags)), 1 | kEncMinimumWidth);
    // The later layout: the description at byte 34, description length + 36 bytes.
    if (year >= 2004) {
      const zhost::Bytes& later = s.doc.store.at(test::kLaterImageTag, 5, 0);
      EXPECT_EQ(later.size(), std::strlen(kDefinitionDescription) + 36);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(later.data() + 34)), kDefinitionDescription);
      EXPECT_EQ(hostapi::readUword(later.data(), 10) & kDefHasEnclosure, kDefHasEnclosure);
      EXPECT_EQ(s.doc.store.count('S', kDefinitionTag), 1);
    } else {
      EXPECT_EQ(s.doc.store.count('S', kDefinitionTag), 0);
    }
    // Now found again, not created twice.
    EXPECT_EQ(list.FindOrCreateDefinition("C", square), 5);
    // A style without the break gets its own definition from 2002 on.
    Style noBreak = square;
    noBreak.breakMultimeasureRest = 0;
    EXPECT_EQ(list.FindOrCreateDefinition("B", noBreak), year >= 2002 ? 6 : 2);
  }
}

TEST(RehearsalFigures, FindOrCreateFailures) {
  SmallScore s;
  FigureList list(s.doc);
  s.doc.store.failNth('C', kDefinitionTag, 1);
  EXPECT_EQ(list.FindOrCreateDefinition("Q", SquareStyle()), 0);
  s.doc.store.failNth('S', kEnclosureTag, 1);
  EXPECT_EQ(list.FindOrCreateDefinition("Q", SquareStyle()), 0);
  s.doc.store.failNth('S', kDefinitionTag, 1);  // the later layout's description
  EXPECT_EQ(list.FindOrCreateDefinition("R", SquareStyle()), 0);
}

TEST(RehearsalFigures, CreateFigureWritesAssignmentAndMeasureFlags) {
  for (int year : {2001, 2002}) {
    SCOPED_TRACE(year);
    SmallScore s;
    s.doc.store.year = year;
    FigureList list(s.doc);
    Style square = SquareStyle();
    square.defaultHorizontal = -24;
    square.defaultVertical = 96;
    square.allowIndividualPositioning = 1;
    ASSERT_TRUE(list.CreateFigure(3, 3, square));
    ASSERT_EQ(list.entries().size(), 1u);
    const RehearsalFigureEntry& e = list.entries()[0];
    EXPECT_EQ(e.recordMeasure, 3);
    EXPECT_EQ(e.recordIndex, 2);
    EXPECT_EQ(e.label, "D");
    const AssignmentRecord r = s.doc.assignment(3, 2);
    EXPECT_EQ(r.get(AssignmentRecord::expression), 5);
    EXPECT_EQ(r.get(AssignmentRecord::horizontal), -24);
    EXPECT_EQ(r.get(AssignmentRecord::vertical), 96);
    EXPECT_EQ(static_cast<uint16_t>(r.get(AssignmentRecord::flags)), kAssignIndividual);
    EXPECT_TRUE(s.doc.measureFlags(3) & kMeasHasExpressions);
    // Before 2002 the measure before breaks the multimeasure rest.
    EXPECT_EQ((s.doc.measureFlags(2) & kMeasBreakRestAfter) != 0, year < 2002);
    // A failed assignment leaves no row.
    s.doc.store.failNth('C', kAssignmentTag, 1);
    EXPECT_FALSE(list.CreateFigure(4, 0, square));
    EXPECT_EQ(list.entries().size(), 1u);
    EXPECT_FALSE(list.CreateFigure(4, -1, square));  // no label
    EXPECT_EQ(list.entries().size(), 1u);
  }
}

TEST(RehearsalFigures, DeletingMarkedGoesFromTheHighestIndexDown) {
  FixtureDocument doc;
  doc.measureRecords(2);
  doc.definition(1, kArial, 16, 0, "1");
  for (int i = 0; i < 4; ++i) doc.assign(2, 1, static_cast<int16_t>(i));  // horizontal = original index
  Style style = NewStyleDefaults();
  FigureList list(doc);
  list.Load(&style);
  ASSERT_EQ(list.entries().size(), 4u);
  list.MarkRows({0, 2});
  ASSERT_TRUE(list.DeleteMarked());
  const std::vector<int16_t> deleted = doc.store.asked(kAssignmentTag, 'D');
  // The index 2 goes first, then 0; what remains are the figures 1 and 3.
  std::vector<std::pair<int16_t, int16_t>> order;
  for (const auto& c : doc.store.calls)
    if (c.op == 'D') order.emplace_back(c.first, c.second);
  EXPECT_EQ(order, (std::vector<std::pair<int16_t, int16_t>>{{2, 2}, {2, 0}}));
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.entries()[0].recordIndex, 0);
  EXPECT_EQ(list.entries()[1].recordIndex, 1);  // was 3
  EXPECT_EQ(doc.assignment(2, 1).get(AssignmentRecord::horizontal), 3);
  // Marked in reverse list order gives the same result.
  list.Load(&style);
  list.MarkRows({1, 0});
  ASSERT_TRUE(list.DeleteMarked());
  ASSERT_EQ(list.entries().size(), 0u);
  EXPECT_EQ(doc.count(2), 0);
}

TEST(RehearsalFigures, RewriteKeepsPositionsAssignmentAndIdentifier) {
  SmallScore s;
  FigureList list(s.doc);
  const Style square = SquareStyle();
  list.Load(&square);
  list.entries()[0].targetMeasure = 5;  // "A" at m1 moves to m5 as "C"
  list.entries()[0].figureIndex = 2;
  list.entries()[1].figureIndex = 0;    // "B" for staff 5 becomes "A" in place
  EXPECT_EQ(list.Rewrite({0, 1}, square), 2u);
  list.Load(&square);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"3/0 B #1 k0:0", "3/1 A #0 k1:5", "5/0 C #2 k0:0"}));
  const AssignmentRecord moved = s.doc.assignment(5, 0);
  EXPECT_EQ(moved.get(AssignmentRecord::horizontal), 10);
  EXPECT_EQ(moved.get(AssignmentRecord::vertical), 20);
  EXPECT_EQ(moved.get(AssignmentRecord::staffPositionId), 7);
  EXPECT_EQ(static_cast<uint16_t>(moved.get(AssignmentRecord::flags)), kAssignIndividual);
  EXPECT_EQ(s.doc.count(1), 1);  // the dynamic stays
  // A failure part-way: only the figures whose copy exists lose their old record.
  list.entries()[0].figureIndex = 5;
  list.entries()[1].figureIndex = 6;
  list.entries()[2].figureIndex = 7;
  s.doc.store.failNth('C', kAssignmentTag, 2);
  EXPECT_EQ(list.Rewrite({0, 1, 2}, square), 1u);
  list.Load(&square);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"3/0 A #0 k1:5", "3/1 F #5 k0:0", "5/0 C #2 k0:0"}));
}

TEST(RehearsalFigures, RenumberWalksEveryValue) {
  struct Case {
    std::vector<int32_t> indices;
    std::vector<int16_t> measures;
    int32_t start;
    bool byMeasure;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {{2, 2, 7}, {1, 2, 3}, 4, false, {4, 4, 5}},
      {{9, 3, 0}, {7, 7, 2}, 0, true, {1, 1, 0}},
      {{10000, 9999, 12000}, {1, 2, 3}, 0, false, {1, 0, 2}},      // values from 9999 up
      {{0, 0, 0}, {9999, 12000, 9999}, 1, true, {1, 2, 1}},       // measures from 9999 up
      {{5}, {3}, 10000, false, {10000}},
  };
  for (const Case& c : cases) {
    FixtureDocument doc;
    FigureList list(doc);
    RowSet rows;
    for (std::size_t i = 0; i < c.indices.size(); ++i) {
      RehearsalFigureEntry e;
      e.figureIndex = c.indices[i];
      e.targetMeasure = c.measures[i];
      list.entries().push_back(e);
      rows.push_back(i);
    }
    list.Renumber(rows, c.start, c.byMeasure);
    std::vector<int32_t> got;
    for (const RehearsalFigureEntry& e : list.entries()) got.push_back(e.figureIndex);
    EXPECT_EQ(got, c.expected);
  }
  // Rows left out keep their index.
  FixtureDocument doc;
  FigureList list(doc);
  for (int32_t i : {8, 6, 4}) list.entries().push_back(RehearsalFigureEntry{0, 0, {}, 1, i, {}, {}});
  list.Renumber({0, 2}, 0, false);
  EXPECT_EQ(list.entries()[0].figureIndex, 1);
  EXPECT_EQ(list.entries()[1].figureIndex, 6);
  EXPECT_EQ(list.entries()[2].figureIndex, 0);
}

TEST(RehearsalFigures, FigureEqualsMeasureAndDuplicates) {
  FixtureDocument doc;
  FigureList list(doc);
  for (int16_t m : {3, 8, 3, 3}) list.entries().push_back(RehearsalFigureEntry{m, 0, {}, m, 0, {}, {}});
  Style numbers = NewStyleDefaults();
  ASSERT_TRUE(list.SetIndicesFromMeasures({0, 1}, numbers));
  EXPECT_EQ(list.entries()[0].figureIndex, 2);
  EXPECT_EQ(list.entries()[1].figureIndex, 7);
  EXPECT_EQ(list.entries()[2].figureIndex, 0);
  doc.measureTexts[8] = "8a";  // a measure shown otherwise is no label: nothing changes
  list.entries()[0].figureIndex = 0;
  EXPECT_FALSE(list.SetIndicesFromMeasures({0, 1}, numbers));
  EXPECT_EQ(list.entries()[0].figureIndex, 0);
  Style letters = numbers;
  letters.numberingStyle = 1;
  EXPECT_FALSE(list.SetIndicesFromMeasures({0}, letters));

  // Duplicates: same measure, index and assignment; the first survives.
  list.entries()[3].assignment = {AssignmentKind::OneStaff, 2};
  EXPECT_EQ(list.MarkDuplicates(), 1u);
  EXPECT_FALSE(list.entries()[0].deleteMark);
  EXPECT_TRUE(list.entries()[2].deleteMark);
  EXPECT_FALSE(list.entries()[3].deleteMark);
}

TEST(RehearsalFigures, StyleFromExpression) {
  SmallScore s;
  FigureList list(s.doc);
  Style cloned;
  ASSERT_TRUE(list.StyleFromExpression(3, &cloned));  // "1" in Times 16 with an ellipse
  EXPECT_EQ(cloned.numberingStyle, 3);
  EXPECT_EQ(cloned.excludeJ, 1);
  EXPECT_EQ(cloned.fontName, "Times New Roman");
  EXPECT_EQ(cloned.fontSize, 16);
  EXPECT_EQ(cloned.useEnclosure, 1);
  EXPECT_EQ(cloned.enclosureShape, 2);
  EXPECT_EQ(cloned.enclosureLineThickness, 192);
  EXPECT_EQ(cloned.enclosureWidth, 36);
  EXPECT_EQ(cloned.enclosureOption, kEnforceMinimumWidth);
  EXPECT_EQ(cloned.allowIndividualPositioning, 1);  // the definition's 0x0800
  EXPECT_EQ(cloned.breakMultimeasureRest, 1);
  // Recognised again under its own clone.
  list.Load(&cloned);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"2/0 1 #0 k0:0"}));

  ASSERT_TRUE(list.StyleFromExpression(4, &cloned));  // "mf": no label, no enclosure
  EXPECT_EQ(cloned.numberingStyle, 0);               // the first style it is a label of
  EXPECT_EQ(cloned.italic, 1);
  EXPECT_EQ(cloned.useEnclosure, 0);
  EXPECT_EQ(cloned.enclosureLineThickness, 4);
  EXPECT_EQ(cloned.enclosureWidth, 30);
  EXPECT_EQ(cloned.opaqueEnclosure, 1);
  EXPECT_EQ(cloned.breakMultimeasureRest, 0);
  s.doc.definition(5, kArial, 12, 0, "-");
  ASSERT_TRUE(list.StyleFromExpression(5, &cloned));
  EXPECT_EQ(cloned.numberingStyle, 3);  // none fits: numbers
  s.doc.store.erase(kEnclosureTag, 1, 0);
  EXPECT_FALSE(list.StyleFromExpression(1, &cloned));
  EXPECT_FALSE(list.StyleFromExpression(99, &cloned));
}

TEST(RehearsalFigures, SampleScoreFiguresInTheDemoStyles) {
  FixtureDocument doc;
  std::string error;
  ASSERT_TRUE(doc.loadSample("sample-score.zdoc", &error)) << error;
  FigureList list(doc);
  const Style square = SquareStyle();
  list.Load(&square);
  std::vector<std::string> labels;
  for (const RehearsalFigureEntry& e : list.entries()) labels.push_back(std::to_string(e.targetMeasure) + e.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"5A", "9B", "9B", "17C"}));
  EXPECT_EQ(list.entries()[3].assignment, (StaffAssignment{AssignmentKind::OneStaff, 4}));
  const Style circle = CircleStyle();
  list.Load(&circle);
  labels.clear();
  for (const RehearsalFigureEntry& e : list.entries()) labels.push_back(std::to_string(e.targetMeasure) + ":" + e.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"25:1", "29:2"}));
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.entries()[0].assignment, (StaffAssignment{AssignmentKind::StaffList, 1}));
  EXPECT_EQ(list.entries()[1].figureIndex, 1);
  // The demo style reuses the sample's definition of "B" and creates "D".
  list.Load(&square);
  EXPECT_EQ(list.FindOrCreateDefinition("B", square), 6);
  EXPECT_EQ(list.FindOrCreateDefinition("D", square), 11);
}

// Inline tags count on hosts of 2002 and 2003 only: "<b>A</b>" is figure "A"
// there and no figure from 2004 on; an unclosed span and a text without the
// flag never are.
TEST(RehearsalFigures, SampleOf2003WithInlineTags) {
  FixtureDocument doc;
  std::string error;
  ASSERT_TRUE(doc.loadSample("figures-2003.zdoc", &error)) << error;
  FigureList list(doc);
  const Style square = SquareStyle();
  for (int year : {2002, 2003, 2004}) {
    doc.store.year = year;
    list.Load(&square);
    std::vector<std::string> labels;
    for (const RehearsalFigureEntry& e : list.entries())
      labels.push_back(std::to_string(e.targetMeasure) + e.label + "#" + std::to_string(e.figureIndex));
    const std::vector<std::string> expected =
        year < 2004 ? std::vector<std::string>{"1A#0", "5B#1", "9C#2"} : std::vector<std::string>{"9C#2"};
    EXPECT_EQ(labels, expected) << year;
  }
  // On 2003 the tagged "A" is found again for reuse by its shown label.
  doc.store.year = 2003;
  EXPECT_EQ(list.FindOrCreateDefinition("A", square), 1);
}

}  // namespace
}  // namespace suite::rehearsal
