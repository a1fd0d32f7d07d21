// Record layouts of the sample scores: each field's byte offset appears here once.
#include "record_builders.h"

#include <stdexcept>

namespace zsamples {

// The end of a field may touch the end of the record: in 24 bytes a word at 22 passes and one at
// 23 throws. The setters call this before they store anything, because the writes through data_[]
// have no bounds check of their own.
void RecordBytes::need(size_t offset, size_t width) const {
  if (offset + width > data_.size())
    throw std::out_of_range("field at " + std::to_string(offset) + " beyond a " + std::to_string(data_.size()) +
                            "-byte record");
}

RecordBytes& RecordBytes::byte(size_t offset, int value) {
  need(offset, 1);
  if (value < 0 || value > 0xFF) throw std::out_of_range("byte value " + std::to_string(value));
  data_[offset] = static_cast<uint8_t>(value);
  return *this;
}

// The range spans signed and unsigned 16-bit values, so coordinates and flag words share one
// setter; -1 and 0xFFFF store the same two bytes. Shifting the bits out by hand keeps the low byte
// first on any machine.
RecordBytes& RecordBytes::word(size_t offset, int value) {
  need(offset, 2);
  if (value < -0x8000 || value > 0xFFFF) throw std::out_of_range("word value " + std::to_string(value));
  const auto bits = static_cast<uint16_t>(value);
  data_[offset] = static_cast<uint8_t>(bits & 0xFF);
  data_[offset + 1] = static_cast<uint8_t>(bits >> 8);
  return *this;
}

// Both halves are masked or shifted to 0..0xFFFF, so word() can only reject the offset, never the
// value. -2 becomes the words 0xFFFE, 0xFFFF.
RecordBytes& RecordBytes::dword(size_t offset, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  word(offset, static_cast<int>(bits & 0xFFFF));
  return word(offset + 2, static_cast<int>(bits >> 16));
}

// Only the two words trade places; each is still stored low byte first. 0x00010002 gives the bytes
// 01 00 02 00, where dword() gives 02 00 01 00.
RecordBytes& RecordBytes::dwordHighFirst(size_t offset, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  word(offset, static_cast<int>(bits >> 16));
  return word(offset + 2, static_cast<int>(bits & 0xFFFF));
}

// The NUL is not written here: it is the zero left by the constructor, so the field must not have
// been filled before. The whole capacity has to fit the record, even for a short text.
RecordBytes& RecordBytes::text(size_t offset, std::string_view text, size_t capacity) {
  if (text.size() + 1 > capacity) throw std::length_error("text '" + std::string(text) + "' too long for its field");
  need(offset, capacity);
  for (size_t i = 0; i < text.size(); ++i) data_[offset + i] = static_cast<uint8_t>(text[i]);
  return *this;
}

Bytes terminatedText(std::string_view text) {
  Bytes out(text.begin(), text.end());
  out.push_back(0);
  return out;
}

// The barline code is shifted into bits 4-7, and a code above 15 would spill into the flags above
// them. The flags are ORed in unchecked and must leave those bits clear: kBarFinal with
// kBreaksMMRestAfter gives 0x2050.
Bytes measureRecord(const Measure& m) {
  if (m.barline < 0 || m.barline > 15) throw std::out_of_range("barline code");
  // bytes() refers into the temporary record; returning Bytes by value copies the data before that
  // temporary is destroyed.
  return RecordBytes(24)
      .word(0, m.width)
      .word(2, m.key)
      .word(4, m.beats)
      .word(6, m.beatEdu)
      .word(8, m.timeKeyFlags)
      .word(10, (m.barline << 4) | m.flags)
      .word(16, m.layoutFlags)
      .bytes();
}

// The texts fill 22..45 and 46..81 without a gap, right up to the style flags at 82, so neither
// capacity can grow.
Bytes measureNumberRegion(const MeasureNumberRegion& r) {
  return RecordBytes(88)
      .word(6, r.firstMeasure)
      .word(8, r.endMeasure)
      .word(12, r.firstSymbol)
      .word(14, r.symbolCount)
      .word(16, r.offset)
      .text(22, r.prefix, 24)
      .text(46, r.suffix, 36)
      .word(82, r.styleFlags)
      .bytes();
}

Bytes multimeasureRest(const MultimeasureRest& r) {
  RecordBytes out(24);
  out.word(0, r.width).word(2, r.lastMeasure).word(4, r.numberVertical).word(6, r.shape);
  for (int i = 0; i < 6; ++i) out.word(8 + 2 * i, r.spacing[i]);  // @8..@18
  return out.word(22, r.useSymbols ? 1 : 0).bytes();
}

Bytes tempoMark(const TempoMark& t) {
  return RecordBytes(12)
      .dword(0, t.positionEdu)
      .dword(4, t.rate)
      .word(8, t.factor)
      .byte(10, t.relative ? 1 : 0)
      .bytes();
}

// With rate 16 the shift by 4 cancels the rate, and factor 8192 gives 8192 x 60 / 4096 = 120. Both
// products must fit a signed 32-bit value.
int tempoOf(const TempoMark& t) {
  const int32_t scaled = (static_cast<int32_t>(t.factor) * t.rate) >> 4;
  return (scaled * 60) >> 12;
}

int tempoFactorFor(int bpm) {
  // The smallest factor that reaches bpm; checked against the reader's formula.
  TempoMark probe;
  // Adding 59 rounds the division up, since tempoOf() rounds down. For 100 bpm the factor is 6827,
  // which reads back as 100; 6826 would read back as 99. From 960 bpm on, the factor exceeds 65535
  // and tempoMark() throws when storing it.
  probe.factor = (bpm * 4096 + 59) / 60;
  if (tempoOf(probe) != bpm) throw std::logic_error("no tempo factor for " + std::to_string(bpm));
  return probe.factor;
}

Bytes staffRecord(const Staff& s) {
  return RecordBytes(66).byte(22, s.hidden ? 0x04 : 0).word(30, s.fullNameBlock).word(32, s.abbrNameBlock).bytes();
}

Bytes listEntry(const ListEntry& e) {
  return RecordBytes(24).word(0, e.staff).word(2, e.offsetWord).dword(8, e.staffPosition).bytes();
}

Bytes staffGroup(const StaffGroup& g) {
  return RecordBytes(32)
      .word(0, g.firstStaff)
      .word(2, g.lastStaff)
      .word(4, g.fullNameBlock)
      .word(22, g.abbrNameBlock)
      .bytes();
}

// The words follow each other without gaps; the explicit 0 at 14 only keeps the list complete, as
// the record starts zeroed.
Bytes systemRecord(const StaffSystem& s) {
  return RecordBytes(24)
      .word(0, s.top)
      .word(2, s.left)
      .word(4, s.right)
      .word(6, s.bottom)
      .word(8, s.firstMeasure)
      .word(10, s.flags)
      .word(12, s.endMeasure)
      .word(14, 0)
      .word(16, s.word16)
      .word(18, s.percent)
      .word(20, s.distance)
      .word(22, s.staffHeight)
      .bytes();
}

// The margins run top, left, bottom, right, while systemRecord() stores right before bottom.
Bytes pageRecord(const Page& p) {
  return RecordBytes(22)
      .dword(0, p.height)
      .dword(4, p.width)
      .word(8, p.firstSystem)
      .word(10, p.flags)
      .word(12, p.top)
      .word(14, p.left)
      .word(16, p.bottom)
      .word(18, p.right)
      .word(20, p.percent)
      .bytes();
}

// Justification shares a word with the flags, which must leave the low three bits clear: 0x1000
// with center (2) is stored as 0x1002.
Bytes textBlock(const TextBlock& t) {
  if (t.justification < 0 || t.justification > 4) throw std::out_of_range("justification");
  return RecordBytes(48)
      .word(0, t.rawText)
      .word(2, t.fixedWidth)
      .word(4, t.fixedHeight)
      .word(8, t.lineSpacing)
      .word(14, t.flags | t.justification)
      .dwordHighFirst(16, t.inset)
      .dwordHighFirst(20, t.borderThickness)
      .bytes();
}

Bytes pageTextAssignment(const PageTextAssignment& a) {
  return RecordBytes(24)
      .word(0, a.block)
      .word(2, a.x)
      .word(4, a.y)
      .word(6, a.firstPage)
      .word(8, a.lastPage)
      .word(10, a.flags)
      .bytes();
}

// The title field ends at 245, directly before the composer at 246; a title of 64 bytes throws
// instead of running into it.
Bytes scoreInfo(const ScoreInfo& s) {
  return RecordBytes(384).text(0, s.copyright, 64).text(182, s.title, 64).text(246, s.composer, 32).bytes();
}

// Font and size share the first word, hence the one-byte limits: font 0 at 12 points is 0x0C00.
// "Allegro" makes a 21-byte record, with the text at 12..18 and its NUL at 19.
Bytes textExpression(const TextExpression& e) {
  if (e.font < 0 || e.font > 0xFF || e.size < 1 || e.size > 0xFF) throw std::out_of_range("expression font");
  // The head is 14 bytes and the text starts inside it, at 12: text, NUL and one spare byte.
  return RecordBytes(14 + e.text.size())
      .word(0, e.font | (e.size << 8))
      .word(2, e.style)
      .word(4, e.tempo)
      .word(6, e.tempoBeat)
      .word(10, e.flags)
      .text(12, e.text, e.text.size() + 1)
      .bytes();
}

Bytes enclosure(const Enclosure& e) {
  return RecordBytes(12)
      .word(0, e.centerX)
      .word(2, e.centerY)
      .word(4, e.halfWidth)
      .word(6, e.halfHeight)
      .word(8, e.thickness)
      .word(10, e.shapeAndFlags)
      .bytes();
}

Bytes expressionAssignment(const ExpressionAssignment& a) {
  return RecordBytes(12)
      .word(0, a.expression)
      .word(2, a.x)
      .word(4, a.y)
      .word(6, a.positionsId)
      .word(10, a.flags)
      .bytes();
}

Bytes staffPosition(const StaffPosition& p) {
  return RecordBytes(12).word(0, p.staff).word(2, p.positionsId).word(4, p.dx).word(6, p.dy).bytes();
}

// Tempo, beat and flags sit at the same offsets, 4, 6 and 10, as in textExpression().
Bytes shapeExpression(const ShapeExpression& e) {
  return RecordBytes(12).word(0, e.shape).word(4, e.tempo).word(6, e.tempoBeat).word(10, e.flags).bytes();
}

// The size follows the note count: a rest takes 16 bytes, three notes take 46.
Bytes entryRecord(const Entry& e) {
  if (e.notes.size() > 12) throw std::out_of_range("more than 12 notes in an entry");
  RecordBytes out(16 + 10 * e.notes.size());
  out.dword(0, e.number).word(4, e.flags).word(6, e.position).dword(8, e.duration).word(12, e.tupletNotes);
  out.word(14, static_cast<int>(e.notes.size()));
  for (size_t i = 0; i < e.notes.size(); ++i) {
    const Note& n = e.notes[i];
    // Notes are 10 bytes apart but only 8 are written; the last two of each stay zero.
    const size_t at = 16 + 10 * i;
    out.word(at, n.displacement).word(at + 2, n.alteration).word(at + 4, n.id).word(at + 6, n.tied ? 1 : 0);
  }
  return out.bytes();
}

Bytes entryDetail(const EntryDetail& d) {
  return RecordBytes(10).word(0, d.expression).word(2, d.dx).word(4, d.dy).byte(9, d.textExpression ? 0x80 : 0).bytes();
}

// Word n lands at byte 2n, so a value documented at @6 is passed as w3.
Bytes optionWords(int w0, int w1, int w2, int w3, int w4, int w5) {
  return RecordBytes(12).word(0, w0).word(2, w1).word(4, w2).word(6, w3).word(8, w4).word(10, w5).bytes();
}

// Values are stored as given; the caller has already multiplied the positions by 64.
Bytes guides(int32_t a, int32_t b, int32_t c) { return RecordBytes(12).dword(0, a).dword(4, b).dword(8, c).bytes(); }

}  // namespace zsamples
