// Contents of the sample scores, one function per area.  Font numbers refer to
// each document's font table (README.md): Sample Score 0 Maestro, 1 Times New
// Roman, 2 Arial, 3 EngraverFontSet, 4 Times; Second Score 0 Arial, 1 Maestro,
// 2 Times New Roman, 3 Courier New.
#include "sample_documents.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "record_builders.h"

namespace zsamples {

namespace {

using zhost::Document;
using zhost::RecordNumbers;

RecordNumbers numbers(int cmper, int inci) {
  return RecordNumbers::of(static_cast<int16_t>(cmper), static_cast<int16_t>(inci));
}

// Raw text numbers run one ahead of text block numbers (raw text 1 is unused,
// as after a deletion), so a reader that mixes up the two numbers finds the
// wrong text instead of passing by luck.
constexpr int kRawTextAhead = 1;

class ScoreBuilder {
 public:
  explicit ScoreBuilder(std::string path) { doc_.path = std::move(path); }

  void put(uint32_t tag, int cmper, int inci, const Bytes& data) {
    doc_.records.save(tag, numbers(cmper, inci), data.data(), static_cast<uint32_t>(data.size()));
  }

  // Appends to cmper's list as a host Create with inci -1 does.
  void append(uint32_t tag, int cmper, const Bytes& data) {
    RecordNumbers n = numbers(cmper, -1);
    if (!doc_.records.create(tag, &n, data.data(), static_cast<uint32_t>(data.size())))
      throw std::logic_error("cannot append to " + zhost::tagText(tag) + " " + std::to_string(cmper));
  }

  // A text block and its raw text; returns the block number.
  int addText(std::string_view caretText, TextBlock style = {}) {
    const int block = ++lastBlock_;
    style.rawText = block + kRawTextAhead;
    put(kRawTextTag, style.rawText, 0, terminatedText(caretText));
    put(kTextBlockTag, block, 0, textBlock(style));
    return block;
  }
  int addTextOrNone(std::string_view caretText) { return caretText.empty() ? 0 : addText(caretText); }

  // Sets bits of a measure's flag word @10, as the host does when an expression is assigned.
  void setMeasureFlags(int measure, int bits) {
    const Bytes* found = doc_.records.find(kMeasureTag, numbers(measure, 0));
    if (!found) throw std::logic_error("no measure " + std::to_string(measure));
    Bytes data = *found;
    data[10] = static_cast<uint8_t>(data[10] | (bits & 0xFF));
    data[11] = static_cast<uint8_t>(data[11] | (bits >> 8));
    put(kMeasureTag, measure, 0, data);
  }

  // Appends an entry to the frame (staff, measure, layer 0..3) under the next
  // entry number, with its entry details (which set its "has details" flag);
  // returns the entry number.
  int32_t addEntry(int staff, int measure, int layer, Entry e, const std::vector<EntryDetail>& details = {}) {
    e.number = ++lastEntry_;
    if (!details.empty()) e.flags |= kEntryHasDetails;
    int& index = frameSizes_[std::make_tuple(staff, measure, layer)];
    const Bytes data = entryRecord(e);
    doc_.records.save(kEntryTag,
                      RecordNumbers::of(static_cast<int16_t>(staff), static_cast<int16_t>(measure),
                                        static_cast<int16_t>(layer), static_cast<int16_t>(index)),
                      data.data(), static_cast<uint32_t>(data.size()));
    ++index;
    for (const EntryDetail& d : details) {
      RecordNumbers n = RecordNumbers::ofEntry(e.number, -1);
      const Bytes detail = entryDetail(d);
      if (!doc_.records.create(kEntryDetailTag, &n, detail.data(), static_cast<uint32_t>(detail.size())))
        throw std::logic_error("cannot add a detail to entry " + std::to_string(e.number));
    }
    return e.number;
  }

  Document take() { return std::move(doc_); }
  // The font table, numbered from 0 in the order given.
  void setFonts(std::initializer_list<const char*> names) {
    int16_t number = 0;
    for (const char* name : names) doc_.fonts[number++] = name;
  }

 private:
  Document doc_;
  int lastBlock_ = 0;
  int32_t lastEntry_ = 0;
  std::map<std::tuple<int, int, int>, int> frameSizes_;
};

// ---- Shared helpers -------------------------------------------------------

struct StaffDef {
  std::string fullName;  // caret text; empty = no name
  std::string abbrName;
  bool hidden = false;
};

// Staves 1..n with their names as text blocks.
void addStaves(ScoreBuilder& b, const std::vector<StaffDef>& staves) {
  int number = 0;
  for (const StaffDef& def : staves) {
    Staff staff;
    staff.fullNameBlock = b.addTextOrNone(def.fullName);
    staff.abbrNameBlock = b.addTextOrNone(def.abbrName);
    staff.hidden = def.hidden;
    b.put(kStaffTag, ++number, 0, staffRecord(staff));
  }
}

struct Placed {
  int staff;
  int32_t position;
};

// An instrument list; entry 0 also carries its position in the offset word,
// the way the host keeps the two in step.
void addList(ScoreBuilder& b, int list, const std::vector<Placed>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    ListEntry e;
    e.staff = entries[i].staff;
    e.staffPosition = entries[i].position;
    e.offsetWord = i == 0 ? static_cast<int16_t>(entries[i].position) : 0;
    b.put(kListEntryTag, list, static_cast<int>(i), listEntry(e));
  }
}

// Staves in order, `first` from the top and `gap` apart.
std::vector<Placed> spaced(const std::vector<int>& staves, int32_t first, int32_t gap) {
  std::vector<Placed> out;
  for (size_t i = 0; i < staves.size(); ++i) out.push_back({staves[i], first - gap * static_cast<int32_t>(i)});
  return out;
}

void addGroup(ScoreBuilder& b, int list, int group, int first, int last, std::string_view full, std::string_view abbr) {
  StaffGroup g;
  g.firstStaff = first;
  g.lastStaff = last;
  g.fullNameBlock = b.addTextOrNone(full);
  g.abbrNameBlock = b.addTextOrNone(abbr);
  b.put(kStaffGroupTag, list, group, staffGroup(g));
}

void addStaffListName(ScoreBuilder& b, int n, std::string_view name) {
  b.put(kStaffListNameTag, n, 0, terminatedText(name));
}

// Systems of `perSystem` measures each, all like `like` except for their measures.
void addSystems(ScoreBuilder& b, int measures, int perSystem, const StaffSystem& like,
                void (*adjust)(int system, StaffSystem&)) {
  int system = 0;
  for (int first = 1; first <= measures; first += perSystem) {
    StaffSystem s = like;
    s.firstMeasure = first;
    s.endMeasure = std::min(first + perSystem, measures + 1);
    ++system;
    if (adjust) adjust(system, s);
    b.put(kSystemTag, system, 0, systemRecord(s));
  }
}

void addScoreInfo(ScoreBuilder& b, const ScoreInfo& info) { b.put(kScoreInfoTag, 1, 0, scoreInfo(info)); }

void addTempoMarks(ScoreBuilder& b, int measure, const std::vector<TempoMark>& marks) {
  for (const TempoMark& t : marks) b.append(kTempoMarkTag, measure, tempoMark(t));
}

TempoMark absoluteTempo(int32_t position, int bpm) {
  TempoMark t;
  t.positionEdu = position;
  t.factor = tempoFactorFor(bpm);
  return t;
}

void assign(ScoreBuilder& b, int measure, const ExpressionAssignment& a) {
  b.append(kExpressionAssignmentTag, measure, expressionAssignment(a));
  b.setMeasureFlags(measure, kHasMeasureExpressions);
}

ExpressionAssignment assignment(int expression, int y, int flags = 0) {
  ExpressionAssignment a;
  a.expression = expression;
  a.y = y;
  a.flags = flags;
  return a;
}

// ---- Music ----------------------------------------------------------------------

Entry notes(int position, int32_t duration, std::initializer_list<int> displacements) {
  Entry e;
  e.position = position;
  e.duration = duration;
  int id = 0;
  for (int d : displacements) e.notes.push_back(Note{d, 0, ++id, false});
  return e;
}

Entry rest(int position, int32_t duration) {
  Entry e;
  e.position = position;
  e.duration = duration;
  e.flags = kEntryRest;
  return e;
}

// ---- Sample Score -----------------------------------------------------------

constexpr int kSampleMeasures = 32;

// 4/4, then 3/4 from m. 9 and 2/2 from m. 25 (a change that is not counted);
// two sharps from m. 17.
void addSampleMeasures(ScoreBuilder& b) {
  for (int m = 1; m <= kSampleMeasures; ++m) {
    Measure s;
    s.beats = m < 9 ? 4 : m < 25 ? 3 : 2;
    s.beatEdu = m < 25 ? 1024 : 2048;
    s.width = m < 9 ? 600 : m < 25 ? 450 : 420;
    if (m == 1) s.width += 180;  // clef, key and time at the start
    s.key = m < 17 ? 0 : 2;
    switch (m) {
      case 8:
        s.barline = kBarDouble;
        break;
      case 12:
        s.barline = kBarDashed;
        s.flags |= kBreaksMMRestAfter;
        break;
      case 16:
        s.barline = kBarFinal;
        break;
      case 20:
        s.barline = kBarTick;
        break;
      case 24:
        s.barline = kBarSolid;
        break;
      case 25:
        s.timeKeyFlags = kTimeChangeNotCounted;
        s.flags |= kBeginsRepeat;
        break;
      case 32:
        s.barline = kBarFinal;
        break;
      default:
        break;
    }
    if (m == 5) s.layoutFlags = 0x0800;  // first measure of system 2
    b.put(kMeasureTag, m, 0, measureRecord(s));
  }

  MultimeasureRest rest;  // m. 13-15
  rest.width = 480;
  rest.lastMeasure = 15;
  rest.numberVertical = 28;
  rest.spacing[0] = 24;
  rest.spacing[1] = 36;
  rest.spacing[2] = 2;
  rest.useSymbols = false;
  b.put(kMultimeasureRestTag, 13, 0, multimeasureRest(rest));
}

// Plain numbers: m. 17 is shown as 17 through region 2's offset.
void addSampleMeasureNumbers(ScoreBuilder& b) {
  MeasureNumberRegion first;
  first.firstMeasure = 1;
  first.endMeasure = 17;
  MeasureNumberRegion second = first;
  second.firstMeasure = 17;
  second.endMeasure = kSampleMeasures + 1;
  second.offset = 16;
  b.put(kMeasureNumberRegionTag, 1, 0, measureNumberRegion(first));
  b.put(kMeasureNumberRegionTag, 2, 0, measureNumberRegion(second));
}

constexpr const char* kWindHead = "^font(Times New Roman,8192)^size(12)";

// Staves 1-9: Flute (hidden), Oboe, Clarinet, Violin 1-3, Viola and a piano
// pair without names; groups, staff sets and staff-list names.
void addSampleStaves(ScoreBuilder& b) {
  addStaves(b, {{std::string(kWindHead) + "Flute", "Fl.", true},
                {std::string(kWindHead) + "Oboe", "Ob."},
                {std::string(kWindHead) + "Clarinet", "Cl."},
                {"Violin 1", "Vln. 1"},
                {"Violin 2", "Vln. 2"},
                {"Violin 3", "Vln. 3"},
                {"Viola", "Vla."},
                {},
                {}});

  // Score list; the piano staves sit closer together.
  std::vector<Placed> score = spaced({1, 2, 3, 4, 5, 6, 7, 8}, -96, 288);
  score.push_back({9, score.back().position - 240});
  addList(b, 0, score);
  addList(b, -8, spaced({1, 2, 3, 4, 5, 6, 7, 8, 9}, -96, 264));  // extracted parts (not in use)
  // System 3's own list: strings and piano only.
  std::vector<Placed> system3 = spaced({4, 5, 6, 7, 8}, -120, 288);
  system3.push_back({9, system3.back().position - 240});
  addList(b, 3, system3);
  // Staff sets n = 1..3 live in lists n - 37.
  addList(b, -36, spaced({1}, -96, 288));
  addList(b, -35, spaced({4, 5, 6, 7}, -96, 288));
  addList(b, -34, spaced({1, 2, 3}, -96, 288));

  addGroup(b, 0, 1, 4, 6, "Violins", "Vlns.");
  addGroup(b, 0, 2, 8, 9, "Piano", "");
  addGroup(b, 0, 3, 4, 7, "", "");  // strings bracket without a name

  addStaffListName(b, 1, "Strings");
  addStaffListName(b, 2, "Winds");
}

// Letter pages (2448 x 3168 EVPU), 8 systems of 4 measures: pages hold
// systems 1-3, 4-6 and 7-8.
void addSampleLayout(ScoreBuilder& b) {
  StaffSystem like;
  like.top = -96;  // first position of the score list
  like.left = 36;
  like.right = -24;
  like.bottom = -192;
  like.distance = -288;
  addSystems(b, kSampleMeasures, 4, like, [](int system, StaffSystem& s) {
    if (system == 1) s.left = 144;  // indented first system
    if (system == 3) {
      s.flags = kSystemOwnList;
      s.top = -120;  // first position of list 3
    }
    if (system == 7) s.percent = 85;
  });

  Page page;
  page.height = 3168;
  page.width = 2448;
  page.top = -144;
  page.left = 144;
  page.bottom = 144;
  page.right = -144;
  Page first = page;
  first.firstSystem = 1;
  first.top = -288;  // room for the title
  Page second = page;
  second.firstSystem = 4;
  Page third = page;
  third.firstSystem = 7;
  third.flags = 0x0002;
  third.percent = 90;
  b.put(kPageTag, 1, 0, pageRecord(first));
  b.put(kPageTag, 2, 0, pageRecord(second));
  b.put(kPageTag, 3, 0, pageRecord(third));
}

void addPageText(ScoreBuilder& b, int page, std::string_view caretText, PageTextAssignment a, TextBlock style = {}) {
  a.block = b.addText(caretText, style);
  if (page != 0) a.firstPage = a.lastPage = page;
  b.append(kPageTextTag, page, pageTextAssignment(a));
}

PageTextAssignment at(int x, int y, int flags) {
  PageTextAssignment a;
  a.x = x;
  a.y = y;
  a.flags = flags;
  return a;
}

void addSampleTexts(ScoreBuilder& b) {
  TextBlock centered;
  centered.justification = 2;
  centered.flags |= kTextWrap;
  TextBlock right;
  right.justification = 1;
  TextBlock boxed = centered;
  boxed.flags |= kTextBorder;
  boxed.inset = 32;
  boxed.borderThickness = 128;

  // Not tied to one page: odd pages from page 1 on.
  PageTextAssignment pageNumber = at(0, 72, kNotOnEvenPages | kAlignRight | kVerticalPageEdge);
  pageNumber.firstPage = 1;
  pageNumber.lastPage = 0;
  addPageText(b, 0, "Page ^page(0)", pageNumber);

  addPageText(b, 1, "^font(Times New Roman,8192)^size(24)^title()", at(0, -144, kAlignCenter), centered);
  addPageText(b, 1, "^font(Times New Roman,8192)^size(12)^composer()", at(0, -360, kAlignRight), right);
  addPageText(b, 1, "^font(Times New Roman,8192)^size(9)^copyright()",
              at(0, 96, kAlignCenter | kAlignBottom | kVerticalPageEdge), boxed);
  addPageText(b, 2, "a^^b", at(288, -288, 0));
  addPageText(b, 2, "Hello^size(14) World", at(0, -576, kAlignCenter), centered);
  addPageText(b, 3, "^font(EngraverFontSet,8192)^size(24)\xBB", at(0, 0, kAlignCenter | kAlignMiddle));
  addPageText(b, 3, "50^ off", at(144, -144, kScreenOnly));

  addScoreInfo(b, {"\xA9 2005 Sample Editions", "Sample Score", "A. N. Composer"});
}

// Dynamics, tempo texts and rehearsal figures in the two demo styles
// ("Arial Bold/Square" A-C, "Times/Circle" 1-2), assigned across the score.
void addSampleExpressions(ScoreBuilder& b) {
  constexpr int kTimesNewRoman = 1, kArial = 2;
  const auto text = [](int font, int size, int style, std::string label) {
    TextExpression e;
    e.font = font;
    e.size = size;
    e.style = style;
    e.text = std::move(label);
    return e;
  };
  TextExpression allegro = text(kTimesNewRoman, 14, 0x01, "Allegro");
  allegro.tempo = 120;
  allegro.tempoBeat = 1024;
  allegro.flags |= kPlaysTempo | kTempoBeatUsed;
  TextExpression andante = text(kTimesNewRoman, 14, 0x01, "Andante");
  andante.tempo = 76;
  andante.tempoBeat = 1024;
  andante.flags |= kPlaysTempo | kTempoBeatUsed;
  TextExpression rit = text(kTimesNewRoman, 12, 0x02, "rit.");
  rit.flags |= kPlaysTempo | kGradualTempo;

  const int figureFlags = kHasEnclosure | kBreaksMMRest;
  Enclosure square{0, 0, 18, 18, 256, kEnclosureRectangle | kEnclosureMinWidth};
  Enclosure circle{0, 0, 18, 18, 192, kEnclosureEllipse | kEnclosureMinWidth};

  const std::vector<std::pair<TextExpression, const Enclosure*>> definitions = {
      {text(kTimesNewRoman, 14, 0x03, "mf"), nullptr},  // 1
      {text(kTimesNewRoman, 14, 0x03, "p"), nullptr},   // 2
      {allegro, nullptr},                               // 3
      {rit, nullptr},                                   // 4
      {text(kArial, 16, 0x01, "A"), &square},           // 5
      {text(kArial, 16, 0x01, "B"), &square},           // 6
      {text(kArial, 16, 0x01, "C"), &square},           // 7
      {text(kTimesNewRoman, 16, 0, "1"), &circle},      // 8
      {text(kTimesNewRoman, 16, 0, "2"), &circle},      // 9
      {andante, nullptr},                               // 10
  };
  int number = 0;
  for (auto [definition, frame] : definitions) {
    ++number;
    if (frame) {
      definition.flags |= figureFlags;
      b.put(kEnclosureTag, number, 0, enclosure(*frame));
    }
    b.put(kTextExpressionTag, number, 0, textExpression(definition));
  }

  assign(b, 1, assignment(3, 120));                 // Allegro
  assign(b, 3, assignment(1, -96, kOneStaff | 2));  // mf on the oboe
  ExpressionAssignment a = assignment(5, 168, kIndividualPositions);
  a.positionsId = 1;
  assign(b, 5, a);  // A, moved on the first violins
  b.append(kStaffPositionTag, 5, staffPosition({1, 1, 0, 0}));
  b.append(kStaffPositionTag, 5, staffPosition({4, 1, 24, -36}));
  assign(b, 9, assignment(6, 168));  // B twice: a duplicate
  assign(b, 9, assignment(6, 168));
  assign(b, 10, assignment(2, -96, kOneStaff | 4));  // p on Violin 1
  ExpressionAssignment ritAt = assignment(4, 120, kPositionInMeasure);
  ritAt.x = 1024;
  assign(b, 15, ritAt);
  assign(b, 17, assignment(7, 168, kOneStaff | 4));  // C on Violin 1 only
  assign(b, 25, assignment(8, 168, 1));              // 1 on staff list 1
  assign(b, 29, assignment(9, 168));

  // Shape expressions that play a tempo: 1 on measure 21, 2 on a note.
  ShapeExpression measureTempo{1, 108, 1024, kPlaysTempo | kTempoBeatUsed};
  ShapeExpression noteTempo{2, 88, 1024, kPlaysTempo | kTempoBeatUsed};
  b.put(kShapeExpressionTag, 1, 0, shapeExpression(measureTempo));
  b.put(kShapeExpressionTag, 2, 0, shapeExpression(noteTempo));
  assign(b, 21, assignment(1, 120, kShapeAssignment));
  // mf where the accelerando of m. 20 starts: a dynamic at a tempo marking's position.
  ExpressionAssignment mfAt = assignment(1, -96, kPositionInMeasure);
  mfAt.x = 0;
  assign(b, 20, mfAt);
}

int sampleBeats(int m) { return m < 9 ? 4 : m < 25 ? 3 : 2; }
int sampleBeatEdu(int m) { return m < 25 ? 1024 : 2048; }

// Notes: Violin 1 on every beat of every measure, with half-note chords in
// layer 2 in m. 1-8; the oboe with a triplet in m. 1; the clarinet with a
// grace note in m. 2 and rests; a piano chord per measure on staff 8.
// Expressions on notes: mf and "Andante" (a tempo) on Violin 1's first note of
// m. 6, the tempo shape 2 on the oboe's half note in m. 7, "rit." (gradual) on
// Violin 1's first note of m. 28.
void addSampleMusic(ScoreBuilder& b) {
  constexpr int kOboe = 2, kClarinet = 3, kViolin1 = 4, kPiano = 8;
  for (int m = 1; m <= kSampleMeasures; ++m) {
    const int beats = sampleBeats(m), beat = sampleBeatEdu(m), length = beats * beat;
    for (int i = 0; i < beats; ++i) {
      std::vector<EntryDetail> details;
      if (m == 6 && i == 0) details = {EntryDetail{1, 0, -48, true}, EntryDetail{10, 0, 60, true}};
      if (m == 28 && i == 0) details = {EntryDetail{4, 0, 60, true}};
      b.addEntry(kViolin1, m, 0, notes(i * beat, beat, {2 + i}), details);
    }
    if (m <= 8) {
      b.addEntry(kViolin1, m, 1, notes(0, 2048, {-3, 0}));
      b.addEntry(kViolin1, m, 1, notes(2048, 2048, {-2, 1}));
    }
    b.addEntry(kPiano, m, 0, notes(0, length, {-7, -5, -3}));
  }

  // Oboe: a triplet of eighths, a quarter and a half in m. 1; halves in m. 2-8.
  for (int i = 0; i < 3; ++i) {
    Entry e = notes(i * 341, 512, {4 + i});
    e.flags |= kEntryInTuplet | (i == 0 ? kEntryTupletStart : 0);
    e.tupletNotes = i == 0 ? 3 : 0;
    b.addEntry(kOboe, 1, 0, e);
  }
  b.addEntry(kOboe, 1, 0, notes(1024, 1024, {7}));
  b.addEntry(kOboe, 1, 0, notes(2048, 2048, {6}));
  for (int m = 2; m <= 8; ++m) {
    b.addEntry(kOboe, m, 0, notes(0, 2048, {5}));
    const std::vector<EntryDetail> tempoShape = {EntryDetail{2, 0, 72, false}};
    b.addEntry(kOboe, m, 0, notes(2048, 2048, {3}), m == 7 ? tempoShape : std::vector<EntryDetail>{});
  }

  // Clarinet: a rest and a half in m. 1, a grace note before a whole note in
  // m. 2, whole-measure rests in m. 3-8.
  b.addEntry(kClarinet, 1, 0, rest(0, 2048));
  b.addEntry(kClarinet, 1, 0, notes(2048, 2048, {0, 4}));
  Entry grace = notes(0, 256, {1});
  grace.flags |= kEntryGrace;
  b.addEntry(kClarinet, 2, 0, grace);
  b.addEntry(kClarinet, 2, 0, notes(0, 4096, {0}));
  for (int m = 3; m <= 8; ++m) b.addEntry(kClarinet, m, 0, rest(0, 4096));
}

// Initial tempo 96 and Tempo Tool markings: an accelerando in m. 20, two equal
// marks in m. 22, a relative mark in m. 23, marks 3000 EDU apart in m. 24, a
// ritardando in m. 27.
void addSampleTempo(ScoreBuilder& b) {
  b.put(kInitialTempoDivisorTag, kOptionCmper, 0, optionWords(0, 1024));
  b.put(kInitialTempoValueTag, kOptionCmper, 0, optionWords(0, 0, 0, 96));
  addTempoMarks(b, 20, {absoluteTempo(0, 60), absoluteTempo(1024, 70), absoluteTempo(2048, 80)});
  addTempoMarks(b, 22, {absoluteTempo(0, 100), absoluteTempo(1024, 100)});
  TempoMark faster;
  faster.factor = 4915;  // about 120 %
  faster.relative = true;
  addTempoMarks(b, 23, {faster});
  addTempoMarks(b, 24, {absoluteTempo(0, 90), absoluteTempo(3000, 96)});
  addTempoMarks(b, 27, {absoluteTempo(0, 120), absoluteTempo(1024, 110), absoluteTempo(2048, 100)});
}

// The parts list is not in use; one horizontal page guide 1 inch from the top.
void addSampleOptions(ScoreBuilder& b) {
  b.put(kPartListTag, kOptionCmper, 0, optionWords(0));
  for (int inci = 0; inci <= 10; ++inci)
    b.put(kGridGuideTag, kOptionCmper, inci, inci == 7 ? optionWords(1, 0) : optionWords(0));
  b.append(kGuidesTag, 1, guides(288 * 64));
}

// ---- Second Score -----------------------------------------------------------

constexpr int kSecondMeasures = 20;

void addSecondMeasures(ScoreBuilder& b) {
  for (int m = 1; m <= kSecondMeasures; ++m) {
    Measure s;
    s.beats = 2;
    s.beatEdu = m < 13 ? 1536 : 1024;  // 6/8, then 2/4
    s.width = m < 13 ? 400 : 300;
    s.key = 1;
    if (m == 10) s.barline = kBarDouble;
    if (m == 12) s.flags |= kBreaksMMRestAfter;
    if (m == kSecondMeasures) s.barline = kBarFinal;
    b.put(kMeasureTag, m, 0, measureRecord(s));
  }
  MultimeasureRest rest;  // m. 13-15, other settings than the Sample Score's
  rest.width = 360;
  rest.lastMeasure = 15;
  rest.numberVertical = 36;
  rest.shape = 0;
  rest.spacing[0] = 12;
  rest.spacing[1] = 48;
  rest.spacing[2] = 3;
  rest.useSymbols = true;
  b.put(kMultimeasureRestTag, 13, 0, multimeasureRest(rest));
}

// Both regions start again at 1, so m. 15 reads "2:5".
void addSecondMeasureNumbers(ScoreBuilder& b) {
  MeasureNumberRegion first;
  first.firstMeasure = 1;
  first.endMeasure = 11;
  MeasureNumberRegion second = first;
  second.firstMeasure = 11;
  second.endMeasure = kSecondMeasures + 1;
  b.put(kMeasureNumberRegionTag, 1, 0, measureNumberRegion(first));
  b.put(kMeasureNumberRegionTag, 2, 0, measureNumberRegion(second));
}

// Violin 1, a staff named "2" in the group "Violins", Viola, Cello and an
// unnamed staff in no group.  The parts list is in use.
void addSecondStaves(ScoreBuilder& b) {
  addStaves(b, {{"Violin 1", "Vln. 1"}, {"2", ""}, {"Viola", "Vla."}, {"Violoncello", "Vc."}, {}});
  addList(b, 0, spaced({1, 2, 3, 4, 5}, -96, 288));
  addList(b, -8, spaced({1, 2, 3, 4, 5}, -72, 312));
  addList(b, -36, spaced({3, 4}, -96, 288));
  addGroup(b, 0, 1, 1, 2, "Violins", "");
  addStaffListName(b, 1, "Low Strings");
}

// A4 pages (2381 x 3368 EVPU): page 1 holds systems 1-3, page 2's layout has
// not been computed, page 3 is blank.
void addSecondLayout(ScoreBuilder& b) {
  StaffSystem like;
  like.top = -72;  // first position of the parts list
  like.left = 0;
  like.right = 0;
  like.bottom = -144;
  like.distance = -240;
  addSystems(b, kSecondMeasures, 4, like, nullptr);

  Page page;
  page.height = 3368;
  page.width = 2381;
  page.top = -120;
  page.left = 120;
  page.bottom = 120;
  page.right = -120;
  const int firstSystems[] = {1, 0, -1};
  for (int p = 1; p <= 3; ++p) {
    page.firstSystem = firstSystems[p - 1];
    b.put(kPageTag, p, 0, pageRecord(page));
  }
}

void addSecondTexts(ScoreBuilder& b) {
  TextBlock centered;
  centered.justification = 2;
  PageTextAssignment pageNumber = at(0, 72, kAlignCenter | kAlignBottom | kVerticalPageEdge);
  pageNumber.firstPage = 2;
  pageNumber.lastPage = 0;
  addPageText(b, 0, "Page ^page(0)", pageNumber, centered);
  addPageText(b, 1, "^font(Arial,8192)^size(20)^title()", at(0, -120, kAlignCenter), centered);
  addPageText(b, 1, "^composer()", at(0, -288, kAlignRight));
  addScoreInfo(b, {"", "Second Score", "B. Composer"});
}

void addSecondExpressions(ScoreBuilder& b) {
  constexpr int kTimesNewRoman = 2;
  TextExpression mf;  // equal to the Sample Score's by font name
  mf.font = kTimesNewRoman;
  mf.size = 14;
  mf.style = 0x03;
  mf.text = "mf";
  TextExpression allegro;
  allegro.font = kTimesNewRoman;
  allegro.size = 14;
  allegro.style = 0x01;
  allegro.tempo = 132;
  allegro.tempoBeat = 1536;
  allegro.flags |= kPlaysTempo | kTempoBeatUsed;
  allegro.text = "Allegro";
  b.put(kTextExpressionTag, 1, 0, textExpression(mf));
  b.put(kTextExpressionTag, 2, 0, textExpression(allegro));
  assign(b, 1, assignment(2, 120));
}

void addSecondOptions(ScoreBuilder& b) {
  b.put(kInitialTempoDivisorTag, kOptionCmper, 0, optionWords(0, 1536));
  b.put(kInitialTempoValueTag, kOptionCmper, 0, optionWords(0, 0, 0, 72));
  b.put(kPartListTag, kOptionCmper, 0, optionWords(0, 0, 0, 0, -8));
}

// ---- Figures 2003 ------------------------------------------------------------

constexpr int kFiguresMeasures = 16;

// Rehearsal figures in the "Arial Bold/Square" style whose texts carry inline
// tags: with the inline-tags flag a host of 2002 or 2003 shows them without
// the spans from "<" to the next ">", so their labels read "A" and "B" there
// and stay as written from 2004 on.
void addFiguresExpressions(ScoreBuilder& b) {
  constexpr int kArial = 0, kTimesNewRoman = 1;
  const Enclosure square{0, 0, 18, 18, 256, kEnclosureRectangle | kEnclosureMinWidth};
  const auto figure = [](std::string text, int flags) {
    TextExpression e;
    e.font = kArial;
    e.size = 16;
    e.style = 0x01;
    e.flags |= kHasEnclosure | kBreaksMMRest | flags;
    e.text = std::move(text);
    return e;
  };
  TextExpression mf;
  mf.font = kTimesNewRoman;
  mf.size = 14;
  mf.style = 0x03;
  mf.text = "mf";
  const std::vector<TextExpression> definitions = {
      figure("<b>A</b>", kInlineTags),       // 1: "A" on 2002 and 2003
      figure("<i>B</i>", kInlineTags),       // 2: "B" on 2002 and 2003
      figure("C", 0),                        // 3: "C" on every year
      figure("<b>D</b>", 0),                 // 4: no flag: never a figure
      figure("E<", kInlineTags),             // 5: an unclosed span stays: never a figure
      mf,                                    // 6
  };
  int number = 0;
  for (const TextExpression& definition : definitions) {
    ++number;
    if (definition.flags & kHasEnclosure) b.put(kEnclosureTag, number, 0, enclosure(square));
    b.put(kTextExpressionTag, number, 0, textExpression(definition));
  }
  assign(b, 1, assignment(1, 168));
  assign(b, 3, assignment(6, -96, kOneStaff | 2));
  assign(b, 5, assignment(2, 168));
  assign(b, 9, assignment(3, 168));
  assign(b, 11, assignment(4, 168));
  assign(b, 13, assignment(5, 168));
}

}  // namespace

Document buildSampleScore() {
  ScoreBuilder b("C:\\Scores\\Sample Score.MUS");
  b.setFonts({"Maestro", "Times New Roman", "Arial", "EngraverFontSet", "Times"});
  addSampleMeasures(b);
  addSampleMeasureNumbers(b);
  addSampleStaves(b);
  addSampleLayout(b);
  addSampleTexts(b);
  addSampleExpressions(b);
  addSampleTempo(b);
  addSampleMusic(b);
  addSampleOptions(b);
  return b.take();
}

Document buildSecondScore() {
  ScoreBuilder b("C:\\Scores\\Second Score.MUS");
  b.setFonts({"Arial", "Maestro", "Times New Roman", "Courier New"});
  addSecondMeasures(b);
  addSecondMeasureNumbers(b);
  addSecondStaves(b);
  addSecondLayout(b);
  addSecondTexts(b);
  addSecondExpressions(b);
  addSecondOptions(b);
  return b.take();
}

Document buildFiguresScore() {
  ScoreBuilder b("C:\\Scores\\Figures 2003.MUS");
  b.setFonts({"Arial", "Times New Roman"});
  for (int m = 1; m <= kFiguresMeasures; ++m) b.put(kMeasureTag, m, 0, measureRecord(Measure{}));
  MeasureNumberRegion region;
  region.firstMeasure = 1;
  region.endMeasure = kFiguresMeasures + 1;
  b.put(kMeasureNumberRegionTag, 1, 0, measureNumberRegion(region));
  addStaves(b, {{"Flute", "Fl."}, {"Oboe", "Ob."}, {"Clarinet", "Cl."}});
  addList(b, 0, spaced({1, 2, 3}, -96, 288));
  StaffSystem like;
  like.top = -96;  // first position of the score list
  like.left = 36;
  like.right = -24;
  like.bottom = -192;
  like.distance = -288;
  addSystems(b, kFiguresMeasures, 4, like, nullptr);
  Page page;  // Letter
  page.height = 3168;
  page.width = 2448;
  page.top = -144;
  page.left = 144;
  page.bottom = 144;
  page.right = -144;
  page.firstSystem = 1;
  b.put(kPageTag, 1, 0, pageRecord(page));
  addScoreInfo(b, {"", "Figures 2003", ""});
  addFiguresExpressions(b);
  return b.take();
}

Document buildLargeScore(int measures, int staves) {
  if (measures < 1 || measures > 32767 || staves < 1 || staves > 32767) throw std::out_of_range("large score size");
  ScoreBuilder b("C:\\Scores\\Large Score.MUS");
  b.setFonts({"Maestro", "Times New Roman"});
  for (int m = 1; m <= measures; ++m) b.put(kMeasureTag, m, 0, measureRecord(Measure{}));
  std::vector<StaffDef> defs(static_cast<size_t>(staves));
  addStaves(b, defs);
  std::vector<int> order;
  for (int s = 1; s <= staves; ++s) order.push_back(s);
  addList(b, 0, spaced(order, -96, 288));

  TextExpression allegro;
  allegro.font = 1;
  allegro.text = "Allegro";
  allegro.tempo = 120;
  allegro.tempoBeat = 1024;
  allegro.flags |= kPlaysTempo | kTempoBeatUsed;
  TextExpression mf;
  mf.font = 1;
  mf.text = "mf";
  b.put(kTextExpressionTag, 1, 0, textExpression(allegro));
  b.put(kTextExpressionTag, 2, 0, textExpression(mf));
  b.put(kInitialTempoDivisorTag, kOptionCmper, 0, optionWords(0, 1024));
  b.put(kInitialTempoValueTag, kOptionCmper, 0, optionWords(0, 0, 0, 96));

  // Every measure of every staff: four quarters in layer 1, a half-note
  // layer 2 on every fourth staff; tempo markings and expressions now and then.
  for (int m = 1; m <= measures; ++m) {
    if (m % 50 == 1) assign(b, m, assignment(1, 120));
    if (m % 100 == 20) addTempoMarks(b, m, {absoluteTempo(0, 60), absoluteTempo(1024, 70), absoluteTempo(2048, 80)});
    for (int s = 1; s <= staves; ++s) {
      for (int i = 0; i < 4; ++i) {
        std::vector<EntryDetail> details;
        if (i == 0 && m % 25 == 0 && s % 10 == 1) details = {EntryDetail{2, 0, -48, true}, EntryDetail{1, 0, 60, true}};
        b.addEntry(s, m, 0, notes(i * 1024, 1024, {(s + i) % 9}), details);
      }
      if (s % 4 == 0) b.addEntry(s, m, 1, notes(0, 2048, {-2, 0}));
    }
  }
  return b.take();
}

const std::vector<SampleFile>& sampleFiles() {
  static const std::vector<SampleFile> files = {
      {"sample-score.zdoc", &buildSampleScore},
      {"second-score.zdoc", &buildSecondScore},
      {"figures-2003.zdoc", &buildFiguresScore},
  };
  return files;
}

}  // namespace zsamples
