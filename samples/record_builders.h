// Builders for the host records the sample scores hold: one struct per record
// kind with its fields named, and one function that lays it out.  The byte
// offsets of every field are written once, in record_builders.cpp.
//
// Words are little-endian 16-bit values; flag words are given as unsigned
// values (0xC000) and stored as their 16-bit pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record_store.h"

namespace zsamples {

using zhost::Bytes;

// A fixed-size record under construction: fields at byte offsets, zeros elsewhere.
// Every write is range-checked so a wrong offset stops the generator instead of
// producing a quietly broken sample.
class RecordBytes {
 public:
  explicit RecordBytes(size_t size) : data_(size, 0) {}
  RecordBytes& byte(size_t offset, int value);
  RecordBytes& word(size_t offset, int value);                // -32768..65535
  RecordBytes& dword(size_t offset, int32_t value);           // low word first
  RecordBytes& dwordHighFirst(size_t offset, int32_t value);  // high word first (text block insets)
  // NUL-terminated text in a field of `capacity` bytes (terminator included).
  RecordBytes& text(size_t offset, std::string_view text, size_t capacity);
  const Bytes& bytes() const { return data_; }

 private:
  void need(size_t offset, size_t width) const;
  Bytes data_;
};

// Caret text or name as stored: the bytes and a terminating NUL.
Bytes terminatedText(std::string_view text);

// ---- Measures ------------------------------------------------------------

// End-of-measure barline codes (bits 4-7 of the measure's flag word @10).
enum Barline : int { kBarNormal = 1, kBarDouble = 2, kBarDashed = 3, kBarSolid = 4, kBarFinal = 5, kBarTick = 6 };

// SOMS (measure, 0), 24 bytes.
constexpr uint32_t kMeasureTag = zhost::makeTag('S', 'O', 'M', 'S');
struct Measure {
  int width = 0;         // EVPU
  int key = 0;           // key signature (0 = C major, n > 0 = n sharps)
  int beats = 4;         // time signature: beats of ...
  int beatEdu = 1024;    // ... this many EDU (quarter = 1024)
  int timeKeyFlags = 0;  // 0x0010 time change not counted, 0x0020 key change not counted, 0x0040 beat is 1024
  int barline = kBarNormal;
  int flags = 0;        // 0x0008 begins a repeat, 0x2000 mm rest breaks after, 0x4000 has measure expressions
  int layoutFlags = 0;  // 0x0800 (byte 17 bit 0x08) layout flag read for the system's first measure
};
constexpr int kTimeChangeNotCounted = 0x0010;
constexpr int kBeginsRepeat = 0x0008;
constexpr int kBreaksMMRestAfter = 0x2000;
constexpr int kHasMeasureExpressions = 0x4000;
Bytes measureRecord(const Measure& m);

// SOMN (region, 0), 88 bytes: a measure-number region.
constexpr uint32_t kMeasureNumberRegionTag = zhost::makeTag('S', 'O', 'M', 'N');
struct MeasureNumberRegion {
  int firstMeasure = 1;
  int endMeasure = 1;       // exclusive
  int firstSymbol = '0';    // code of the first numbering symbol
  int symbolCount = 10;     // 10 = decimal
  int offset = 0;           // displayed number of the first measure minus 1
  std::string prefix;       // up to 23 bytes
  std::string suffix;       // up to 35 bytes
  int styleFlags = 0x0080;  // 0x20 repeated symbols, 0x40 count from one, 0x80 no zero adjustment
};
Bytes measureNumberRegion(const MeasureNumberRegion& r);

// 0x4F025849 (first measure, 0), 24 bytes: a multimeasure rest.
constexpr uint32_t kMultimeasureRestTag = 0x4F025849;
struct MultimeasureRest {
  int width = 0;  // EVPU
  int lastMeasure = 0;
  int numberVertical = 0;   // number position
  int shape = 0;            // rest shape (0 = the default H-bar)
  int spacing[6] = {};      // further spacing values of the rest
  bool useSymbols = false;  // bit 0 of the last word
};
Bytes multimeasureRest(const MultimeasureRest& r);

// otAC (measure, index), 12 bytes: a Tempo Tool marking.
constexpr uint32_t kTempoMarkTag = zhost::makeTag('o', 't', 'A', 'C');
struct TempoMark {
  int32_t positionEdu = 0;
  int32_t rate = 16;
  int factor = 0;
  bool relative = false;
};
Bytes tempoMark(const TempoMark& t);
// The factor that makes an absolute marking with rate 16 play `bpm`.
int tempoFactorFor(int bpm);
// What a reader computes from rate and factor: (((factor x rate) >> 4) x 60) >> 12.
int tempoOf(const TempoMark& t);

// ---- Staves and lists -----------------------------------------------------

// SOIS (staff, 0), 66 bytes.
constexpr uint32_t kStaffTag = zhost::makeTag('S', 'O', 'I', 'S');
struct Staff {
  int fullNameBlock = 0;  // SOTX number, 0 = none
  int abbrNameBlock = 0;
  bool hidden = false;
};
Bytes staffRecord(const Staff& s);

// SOIu (list, position), 24 bytes: one entry of an instrument list.
constexpr uint32_t kListEntryTag = zhost::makeTag('S', 'O', 'I', 'u');
struct ListEntry {
  int staff = 0;
  int offsetWord = 0;         // list offset used when the position below is 0
  int32_t staffPosition = 0;  // EVPU, negative downwards
};
Bytes listEntry(const ListEntry& e);

// SDNG (list, group), 32 bytes: a staff group.
constexpr uint32_t kStaffGroupTag = zhost::makeTag('S', 'D', 'N', 'G');
struct StaffGroup {
  int firstStaff = 0;
  int lastStaff = 0;
  int fullNameBlock = 0;
  int abbrNameBlock = 0;
};
Bytes staffGroup(const StaffGroup& g);

// osDc (staff list n = 1.., 0): the staff list's name + NUL.
constexpr uint32_t kStaffListNameTag = zhost::makeTag('o', 's', 'D', 'c');

// ---- Layout ---------------------------------------------------------------

// 0x4F025353 (system, 0), 24 bytes: a staff system.
constexpr uint32_t kSystemTag = 0x4F025353;
struct StaffSystem {
  int top = 0;     // S0: equals the first staff position of the system's list
  int left = 0;    // S2
  int right = 0;   // S4
  int bottom = 0;  // S6
  int firstMeasure = 1;
  int flags = 0;       // 0x0001, 0x0002, 0x4000 the system has its own instrument list
  int endMeasure = 1;  // first measure of the next system
  int word16 = 0;
  int percent = 100;
  int distance = 0;  // S20: distance to the previous system
  int staffHeight = 96;
};
constexpr int kSystemOwnList = 0x4000;
Bytes systemRecord(const StaffSystem& s);

// SOPS (page, 0), 22 bytes.
constexpr uint32_t kPageTag = zhost::makeTag('S', 'O', 'P', 'S');
struct Page {
  int32_t height = 0;   // page value A
  int32_t width = 0;    // page value B
  int firstSystem = 0;  // -1 holds no system, 0 layout not computed
  int flags = 0;        // 0x0002 the page is scaled by its percentage
  int top = 0;          // D12 (negative)
  int left = 0;         // D14
  int bottom = 0;       // D16
  int right = 0;        // D18 (negative)
  int percent = 100;
};
Bytes pageRecord(const Page& p);

// ---- Texts ----------------------------------------------------------------

// SOTX (block, 0), 48 bytes: a text block.
constexpr uint32_t kTextBlockTag = zhost::makeTag('S', 'O', 'T', 'X');
constexpr uint32_t kRawTextTag = zhost::makeTag('t', 'x', 'b', 'l');  // (raw text, 0): caret text + NUL
struct TextBlock {
  int rawText = 0;  // txbl number
  int fixedWidth = 0;
  int fixedHeight = 0;
  int lineSpacing = 100;
  int justification = 0;  // 0 left, 1 right, 2 center, 3 full, 4 forced full
  int flags = 0x1000;     // 0x0200 border, 0x0400 no single-word expand, 0x0800 wrap, 0x1000 spacing in percent
  int32_t inset = 0;
  int32_t borderThickness = 0;
};
constexpr int kTextBorder = 0x0200;
constexpr int kTextWrap = 0x0800;
Bytes textBlock(const TextBlock& t);

// 0x4F027054 (page, position), 24 bytes: places a text block on pages.
constexpr uint32_t kPageTextTag = 0x4F027054;
struct PageTextAssignment {
  int block = 0;
  int x = 0;
  int y = 0;
  int firstPage = 0;
  int lastPage = 0;  // 0 = to the last page
  int flags = 0;     // see the constants below
};
constexpr int kNotOnEvenPages = 0x0001;
constexpr int kAlignRight = 1 << 2;  // bits 2-3 horizontal alignment
constexpr int kAlignCenter = 2 << 2;
constexpr int kScreenOnly = 0x0080;
constexpr int kAlignBottom = 1 << 8;  // bits 8-9 vertical alignment
constexpr int kAlignMiddle = 2 << 8;
constexpr int kVerticalPageEdge = 0x0400;
Bytes pageTextAssignment(const PageTextAssignment& a);

// 0x4F204845 (1, 0), 384 bytes: title, composer and copyright of the score.
constexpr uint32_t kScoreInfoTag = 0x4F204845;
struct ScoreInfo {
  std::string copyright;  // up to 63 bytes
  std::string title;      // up to 63 bytes
  std::string composer;   // up to 31 bytes
};
Bytes scoreInfo(const ScoreInfo& s);

// ---- Expressions ----------------------------------------------------------

// SODT (expression, 0) in the layout with the text inline: 14-byte head, text from @12.
constexpr uint32_t kTextExpressionTag = zhost::makeTag('S', 'O', 'D', 'T');
struct TextExpression {
  int font = 0;        // document font number
  int size = 12;       // points
  int style = 0;       // 0x01 bold, 0x02 italic, 0x04 underline, 0x40 absolute size
  int tempo = 0;       // playback tempo value
  int tempoBeat = 0;   // EDU
  int flags = 0xC000;  // low byte playback (1 = tempo), 0x0200 inline tags, 0x0400 break mm rest, 0x0800 enclosure,
                       // 0x1000 beat used, 0x2000 gradual tempo
  std::string text;
};
constexpr int kPlaysTempo = 0x0001;
constexpr int kBreaksMMRest = 0x0400;
constexpr int kHasEnclosure = 0x0800;
constexpr int kInlineTags = 0x0200;  // the text holds inline tags "<...>" (hosts of 2002 and 2003)
constexpr int kTempoBeatUsed = 0x1000;
constexpr int kGradualTempo = 0x2000;
Bytes textExpression(const TextExpression& e);

// otDe (expression, 0), 12 bytes: the enclosure of a text expression.
constexpr uint32_t kEnclosureTag = zhost::makeTag('o', 't', 'D', 'e');
struct Enclosure {
  int centerX = 0;
  int centerY = 0;
  int halfWidth = 0;
  int halfHeight = 0;
  int thickness = 0;
  int shapeAndFlags = 0;  // bits 0-3 shape (1 rectangle, 2 ellipse), 0x1000 minimum width, 0x8000 opaque
};
constexpr int kEnclosureRectangle = 1;
constexpr int kEnclosureEllipse = 2;
constexpr int kEnclosureMinWidth = 0x1000;
Bytes enclosure(const Enclosure& e);

// otDY (measure, index), 12 bytes: a measure expression assignment.
constexpr uint32_t kExpressionAssignmentTag = zhost::makeTag('o', 't', 'D', 'Y');
struct ExpressionAssignment {
  int expression = 0;
  int x = 0;
  int y = 0;
  int positionsId = 0;  // ties otDI records to this assignment
  int flags = 0;        // bits 0-9 staff or staff list, see below
};
constexpr int kPositionInMeasure = 0x0400;
constexpr int kShapeAssignment = 0x2000;  // the expression is a shape expression (otDO)
constexpr int kIndividualPositions = 0x0800;
constexpr int kOneStaff = 0x1000;
Bytes expressionAssignment(const ExpressionAssignment& a);

// otDI (measure, index), 12 bytes: one staff's position of an assignment.
constexpr uint32_t kStaffPositionTag = zhost::makeTag('o', 't', 'D', 'I');
struct StaffPosition {
  int staff = 0;
  int positionsId = 0;
  int dx = 0;
  int dy = 0;
};
Bytes staffPosition(const StaffPosition& p);

// otDO (expression, 0), 12 bytes: a shape expression definition in the layout
// before 2004 (the test host serves the 34-byte layout from it as well).
constexpr uint32_t kShapeExpressionTag = zhost::makeTag('o', 't', 'D', 'O');
struct ShapeExpression {
  int shape = 0;      // SOSD number
  int tempo = 0;      // playback tempo value
  int tempoBeat = 0;  // EDU
  int flags = 0;      // as a text expression's: low byte playback, 0x1000 beat used, 0x2000 gradual tempo
};
Bytes shapeExpression(const ShapeExpression& e);

// ---- Music ----------------------------------------------------------------

// eENT (staff, measure, layer 0..3, index in the frame): one note entry, the
// start of its 146-byte frame image up to its last note.
constexpr uint32_t kEntryTag = zhost::makeTag('e', 'E', 'N', 'T');
struct Note {
  int displacement = 0;  // staff steps from middle C
  int alteration = 0;
  int id = 1;
  bool tied = false;  // tied to the next entry
};
struct Entry {
  int32_t number = 0;  // unique in the document
  int flags = 0;       // see below
  int position = 0;    // EDU in the measure
  int32_t duration = 1024;
  int tupletNotes = 0;     // at a tuplet's first entry: its number of entries
  std::vector<Note> notes;  // none for a rest; at most 12
};
constexpr int kEntryHasDetails = 0x0001;
constexpr int kEntryRest = 0x0002;
constexpr int kEntryGrace = 0x0004;
constexpr int kEntryTupletStart = 0x0008;
constexpr int kEntryInTuplet = 0x0010;
Bytes entryRecord(const Entry& e);

// edED (entry, index), 10 bytes: an expression attached to a note entry.
constexpr uint32_t kEntryDetailTag = zhost::makeTag('e', 'd', 'E', 'D');
struct EntryDetail {
  int expression = 0;
  int dx = 0;
  int dy = 0;
  bool textExpression = true;  // else a shape expression
};
Bytes entryDetail(const EntryDetail& d);

// ---- Options --------------------------------------------------------------

// Option components, 12 bytes each at cmper -2 (inci 0 unless noted).
constexpr uint32_t kInitialTempoDivisorTag = zhost::makeTag('o', 't', '1', '3');  // @2 divisor
constexpr uint32_t kInitialTempoValueTag = zhost::makeTag('o', 't', '3', '9');    // @6 tempo
constexpr uint32_t kPartListTag = zhost::makeTag('o', 't', '2', '3');             // @8 -8: parts list used
constexpr uint32_t kGridGuideTag = zhost::makeTag('o', 't', '8', '8');            // incis 0..10; inci 7: guide counts
constexpr int16_t kOptionCmper = -2;

// A 12-byte option component ('ot..' at cmper -2) given as six words.
Bytes optionWords(int w0, int w1 = 0, int w2 = 0, int w3 = 0, int w4 = 0, int w5 = 0);

// otGU (1 horizontal / 2 vertical, k), 12 bytes: three guide positions x 64.
constexpr uint32_t kGuidesTag = zhost::makeTag('o', 't', 'G', 'U');
Bytes guides(int32_t a, int32_t b = 0, int32_t c = 0);

}  // namespace zsamples
