// The figure list: recognition of the figures under the active style, the
// match of a definition to a style, finding or creating a label's definition
// (with the description of the later layout on hosts from 2004), creating,
// rewriting, deleting, renumbering and de-duplicating figures.  Portable.
#include "rehearsal_figures.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "byte_order.h"
#include "rehearsal_labels.h"

namespace suite::rehearsal {
namespace {

using hostapi::readUword;
using hostapi::readWord;

// The head as used here: font number and size in the word at byte 0, style bits at byte 2, flags
// at byte 10, and the label text from byte 12 on.
constexpr std::size_t kDefinitionHeadSize = 12;
// The 2 bytes left over, 64 - 12 - 50, match the NUL and pad byte that FindOrCreateDefinition adds
// behind a label.
constexpr uint32_t kUsualDefinitionRoom = 64;  // a head and a label of 50 characters
// Bits of the word at byte 2 of a definition. Together the seven fill 0x7F, the mask Matches
// applies before comparing, so a new bit here needs a wider mask there.
constexpr uint16_t kStyleBold = 0x01, kStyleItalic = 0x02, kStyleUnderline = 0x04, kStyleOutline = 0x08,
                   kStyleShadow = 0x10, kStyleStrikeout = 0x20, kStyleAbsolute = 0x40;
// The later layout's record without its description, and the description's place.
constexpr uint32_t kLaterHeadSize = 36;

// StyleFromExpression takes these bits apart again one by one; the two must stay in step, or a
// style read from a definition no longer matches that definition.
uint16_t StyleBits(const Style& s) {
  uint16_t bits = 0;
  if (s.bold) bits |= kStyleBold;
  if (s.italic) bits |= kStyleItalic;
  if (s.underline) bits |= kStyleUnderline;
  if (s.outline) bits |= kStyleOutline;
  if (s.shadow) bits |= kStyleShadow;
  if (s.strikeout) bits |= kStyleStrikeout;
  if (s.absoluteFontSize) bits |= kStyleAbsolute;
  return bits;
}

// Minimum width wins when a record carries both bits, and neither bit gives kEnclosureNone.
// Matches and StyleFromExpression both read the option through here, so they agree on such
// records.
int16_t EnclosureOptionOf(uint16_t flags) {
  if (flags & kEncMinimumWidth) return kEnforceMinimumWidth;
  if (flags & kEncMatchHeightWidth) return kMatchHeightAndWidth;
  return kEnclosureNone;
}

// Reads bytes 10 and 11 without a size check, so the definition must hold its full 12-byte head.
// LoadDefinition returns true only for such a buffer.
uint16_t DefinitionFlags(const std::vector<uint8_t>& definition) { return readUword(definition.data(), 10); }

// Assignment flag bits a rewrite carries over from the old record.
constexpr uint16_t kKeptAssignmentBits = kAssignNumberMask | kAssignOneStaff | kAssignIndividual;

}  // namespace

// Matches compares field by field against the same conversions, and StyleFromExpression reverses
// them. A change to a conversion here has to be made in all three, or definitions created for a
// style stop being recognized under it.
EnclosureRecord EnclosureFromStyle(const Style& s) {
  // The mask keeps a shape value from spilling into the flag bits that share this word.
  uint16_t flags = static_cast<uint16_t>(s.enclosureShape) & kEncShapeMask;
  if (s.fixedEnclosureSize) flags |= kEncFixed;
  if (s.opaqueEnclosure) flags |= kEncOpaque;
  // The style holds one option value, so at most one of these two bits is set; any other option
  // leaves both clear and reads back as kEnclosureNone.
  if (s.enclosureOption == kEnforceMinimumWidth) flags |= kEncMinimumWidth;
  if (s.enclosureOption == kMatchHeightAndWidth) flags |= kEncMatchHeightWidth;
  EnclosureRecord enclosure;
  enclosure.set(EnclosureRecord::centerH, s.enclosureCenterH);
  enclosure.set(EnclosureRecord::centerV, s.enclosureCenterV);
  enclosure.set(EnclosureRecord::halfWidth, s.enclosureWidth / 2);  // the record holds halves
  enclosure.set(EnclosureRecord::halfHeight, s.enclosureHeight / 2);
  enclosure.set(EnclosureRecord::lineThickness, s.enclosureLineThickness);
  enclosure.set(EnclosureRecord::flags, flags);
  return enclosure;
}

// One call when the record fits the usual room (the host reports the whole
// size with the first bytes), a second one of the reported size otherwise.
bool FigureList::LoadDefinition(int16_t expression, std::vector<uint8_t>* definition) {
  hostapi::RecordAccess& records = document_.records();
  const hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(expression, 0);
  definition->assign(kUsualDefinitionRoom, 0);
  // Goes in as the room in the buffer and comes back as the size of the whole record, which is
  // what the test below relies on.
  uint32_t size = kUsualDefinitionRoom;
  if (!records.loadRecord(kDefinitionTag, numbers, definition->data(), &size, kDefinitionVersion)) return false;
  if (size > kUsualDefinitionRoom) {
    definition->assign(size, 0);
    if (!records.loadRecord(kDefinitionTag, numbers, definition->data(), &size, kDefinitionVersion)) return false;
  }
  // Cuts the zero padding off a short record. The min keeps the buffer from growing with bytes
  // that were not loaded, should the reported size exceed the room.
  definition->resize(std::min<std::size_t>(size, definition->size()));
  return definition->size() >= kDefinitionHeadSize;
}

std::string FigureList::DefinitionLabel(const std::vector<uint8_t>& definition) {
  // A bare head has no text. The empty label that results is refused by FigureIndex, so such a
  // definition does not match a style.
  if (definition.size() <= kDefinitionHeadSize) return {};
  const char* text = reinterpret_cast<const char*>(definition.data() + kDefinitionHeadSize);
  const char* end = text + (definition.size() - kDefinitionHeadSize);
  // The search is bounded by the record's end, so a label stored without a NUL simply runs to the
  // last byte.
  std::string label(text, std::find(text, end, '\0'));
  const int year = document_.hostYear();
  if ((year == 2002 || year == 2003) && (DefinitionFlags(definition) & kDefInlineTags)) {
    // Inline tags: every complete "<...>" span goes, until none is left.
    for (;;) {
      // Each round starts again from the front of the shortened text: "<x>A1<y>" becomes "A1<y>",
      // then "A1". A '<' with no '>' after it stays in the label, which then fails to parse as a
      // figure.
      const std::size_t open = label.find('<');
      if (open == std::string::npos) break;
      const std::size_t close = label.find('>', open);
      if (close == std::string::npos) break;
      label.erase(open, close - open + 1);
    }
  }
  return label;
}

// True only when font, size, style bits, enclosure and label form all agree. Which figure the
// label stands for is not tested; FindOrCreateDefinition compares the label itself before it calls
// this.
bool FigureList::Matches(const std::vector<uint8_t>& definition, const EnclosureRecord* enclosure, const Style& style,
                         bool forReuse) {
  if (definition.size() < kDefinitionHeadSize) return false;
  // The size sits in the high byte and the font number in the low one: size 12 in font 3 is stored
  // as 12 * 256 + 3 = 3075, and 3075 / 256 gives 12 again, 3075 & 0xFF gives 3.
  const uint16_t fontAndSize = readUword(definition.data(), 0);
  if (fontAndSize / 256 != style.fontSize) return false;
  // Compared by name, since the style holds a font name while the record holds only the document's
  // number for it.
  if (document_.fontName(fontAndSize & 0xFF) != style.fontName) return false;
  if ((readUword(definition.data(), 2) & 0x7F) != StyleBits(style)) return false;
  const uint16_t flags = DefinitionFlags(definition);
  // Load passes false for forReuse, so a figure is listed whatever its break-rest flag says. Reuse
  // must respect the flag, because on these hosts it is the definition that carries the style's
  // break-rest setting.
  if (forReuse && document_.hostYear() >= 2002 && ((flags & kDefBreakRest) != 0) != (style.breakMultimeasureRest != 0))
    return false;
  if (flags & kDefHasEnclosure) {
    if (enclosure == nullptr || !style.useEnclosure) return false;
    const EnclosureRecord& e = *enclosure;
    const uint16_t encFlags = static_cast<uint16_t>(e.get(EnclosureRecord::flags));
    if ((encFlags & kEncShapeMask) != style.enclosureShape) return false;
    if (e.get(EnclosureRecord::lineThickness) != style.enclosureLineThickness) return false;
    if (((encFlags & kEncOpaque) != 0) != (style.opaqueEnclosure != 0)) return false;
    // Halved as in EnclosureFromStyle; comparing the full width with the stored half would reject
    // the definitions this code creates.
    if (e.get(EnclosureRecord::halfWidth) != style.enclosureWidth / 2) return false;
    if (e.get(EnclosureRecord::halfHeight) != style.enclosureHeight / 2) return false;
    if (e.get(EnclosureRecord::centerH) != style.enclosureCenterH) return false;
    if (e.get(EnclosureRecord::centerV) != style.enclosureCenterV) return false;
    if (EnclosureOptionOf(encFlags) != style.enclosureOption) return false;
    if (((encFlags & kEncFixed) != 0) != (style.fixedEnclosureSize != 0)) return false;
  } else if (style.useEnclosure) {
    return false;
  }
  // A label that is not one of the style's own forms gives -1. Under the numbers style "12"
  // passes, while "12a" or an empty label does not.
  return FigureIndex(DefinitionLabel(definition), style.numberingStyle, style.excludeJ != 0) >= 0;
}

// The target starts as the measure the record stands in, so a Rewrite without a new target puts
// the figure back into the same measure.
RehearsalFigureEntry RehearsalFigureEntry::At(int16_t measure, int16_t index, const AssignmentRecord& record,
                                              int32_t figureIndex, std::string label) {
  RehearsalFigureEntry entry;
  entry.recordMeasure = measure;
  entry.recordIndex = index;
  entry.record = record;
  entry.targetMeasure = measure;
  entry.figureIndex = figureIndex;
  entry.label = std::move(label);
  entry.assignment = DecodeAssignment(static_cast<uint16_t>(record.get(AssignmentRecord::flags)));
  return entry;
}

// Rebuilds the list from the records, so changed targets, changed indices and delete marks that
// were not written are lost. Entries come out by measure, then by record index.
void FigureList::Load(const Style* activeStyle) {
  entries_.clear();
  if (activeStyle == nullptr) return;
  hostapi::RecordAccess& records = document_.records();
  const int measures = document_.measureCount();
  std::vector<uint8_t> definition;
  // Record numbers are int16_t, so the walk ends at 32767 even if the document reports more
  // measures.
  for (int m = 1; m <= measures && m <= INT16_MAX; ++m) {
    const auto measure = static_cast<int16_t>(m);
    AssignmentRecord record;
    // The indices of a measure are read from 0 until a load fails, so they must have no gaps. The
    // i >= 0 test ends the loop should the counter wrap past 32767.
    for (int16_t i = 0; i >= 0 && records.load(kAssignmentTag, measure, i, &record); ++i) {
      const auto flags = static_cast<uint16_t>(record.get(AssignmentRecord::flags));
      // Tested before LoadDefinition, so the expression number of a shape assignment is not looked
      // up among the text definitions.
      if (flags & kAssignShape) continue;
      if (!LoadDefinition(record.get(AssignmentRecord::expression), &definition)) continue;
      EnclosureRecord enclosure;
      const bool hasEnclosure = (DefinitionFlags(definition) & kDefHasEnclosure) != 0;
      // A definition that claims an enclosure which cannot be read is passed over rather than
      // treated as one without an enclosure.
      if (hasEnclosure && !records.load(kEnclosureTag, record.get(AssignmentRecord::expression), 0, &enclosure))
        continue;
      if (!Matches(definition, hasEnclosure ? &enclosure : nullptr, *activeStyle, false)) continue;
      std::string label = DefinitionLabel(definition);
      const int32_t figureIndex = FigureIndex(label, activeStyle->numberingStyle, activeStyle->excludeJ != 0);
      entries_.push_back(RehearsalFigureEntry::At(measure, i, record, figureIndex, std::move(label)));
    }
  }
}

// The lowest-numbered definition that fits is reused, so figures with the same label and style
// share one definition. 0 serves as the failure value because valid numbers start at 1.
int16_t FigureList::FindOrCreateDefinition(const std::string& label, const Style& style) {
  hostapi::RecordAccess& records = document_.records();
  const int count = document_.expressionCount();
  std::vector<uint8_t> definition;
  for (int e = 1; e <= count && e <= INT16_MAX; ++e) {
    const auto expression = static_cast<int16_t>(e);
    // The label first: only a definition of this label needs its enclosure.
    if (!LoadDefinition(expression, &definition) || DefinitionLabel(definition) != label) continue;
    EnclosureRecord enclosure;
    const bool hasEnclosure = (DefinitionFlags(definition) & kDefHasEnclosure) != 0;
    if (hasEnclosure && !records.load(kEnclosureTag, expression, 0, &enclosure)) continue;
    if (Matches(definition, hasEnclosure ? &enclosure : nullptr, style, true)) return expression;
  }

  // A new definition: the head, the label from byte 12, room for its NUL and a pad byte.
  std::vector<uint8_t> record(kDefinitionHeadSize + label.size() + 2, 0);
  const int font = document_.fontNumber(style.fontName);
  // The inverse of the split in Matches; the mask keeps a larger font number out of the size byte.
  hostapi::writeWord(record.data(), 0, (font & 0xFF) + style.fontSize * 256);
  hostapi::writeWord(record.data(), 2, StyleBits(style));
  uint16_t flags = kDefAlwaysFlags;
  if (style.useEnclosure) flags |= kDefHasEnclosure;
  // Before 2002 the setting goes to the measure in front of the figure instead; see CreateFigure.
  if (style.breakMultimeasureRest && document_.hostYear() >= 2002) flags |= kDefBreakRest;
  hostapi::writeWord(record.data(), 10, flags);
  std::memcpy(record.data() + kDefinitionHeadSize, label.data(), label.size());
  // The -1 leaves the number open; createRecord fills it in, and it is read back from numbers
  // below.
  hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(-1, 0);
  if (!records.createRecord(kDefinitionTag, &numbers, record.data(), static_cast<uint32_t>(record.size()),
                            kDefinitionVersion))
    return 0;
  const int16_t expression = numbers.cmper();
  if (expression <= 0) return 0;
  if (document_.hostYear() >= 2004 && !SaveLaterDescription(expression, style)) return 0;
  if (style.useEnclosure && !records.save(kEnclosureTag, expression, 0, EnclosureFromStyle(style))) return 0;
  return expression;
}

// The later layout (hosts from 2004): the record read whole, the description
// written at byte 34 and the enclosure flag at byte 10, saved as description
// length + 36 bytes.
bool FigureList::SaveLaterDescription(int16_t expression, const Style& style) {
  hostapi::RecordAccess& records = document_.records();
  const hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(expression, 0);
  const std::size_t descriptionLength = std::strlen(kDefinitionDescription);
  uint32_t size = 0;
  // A call without a buffer, made only to learn the record's size in the later layout.
  if (!records.loadRecord(kDefinitionTag, numbers, nullptr, &size, kLaterDefinitionVersion)) return false;
  const uint32_t saved = static_cast<uint32_t>(descriptionLength + kLaterHeadSize);
  // The buffer has to hold both what is read and what is saved. With a description of 20
  // characters, 56 bytes are saved: a record of 40 bytes gets max(60, 56) = 60, one of 10 bytes
  // max(30, 56) = 56.
  std::vector<uint8_t> later(std::max<std::size_t>(size + descriptionLength, saved), 0);
  uint32_t capacity = size;
  if (!records.loadRecord(kDefinitionTag, numbers, later.data(), &capacity, kLaterDefinitionVersion)) return false;
  // Clears whatever stood from the description's place on, so no old text trails the new one and
  // the 2 bytes saved behind it are zero, ending the string.
  std::fill(later.begin() + kLaterDescriptionOffset, later.end(), 0);
  std::memcpy(later.data() + kLaterDescriptionOffset, kDefinitionDescription, descriptionLength);
  // Or-ed into the word just read, so the other flags of the record survive.
  if (style.useEnclosure) hostapi::writeWord(later.data(), 10, readUword(later.data(), 10) | kDefHasEnclosure);
  return records.saveRecord(kDefinitionTag, numbers, later.data(), saved, kLaterDefinitionVersion);
}

bool FigureList::CreateAssignment(int16_t measure, int32_t figureIndex, const Style& style, int16_t* index,
                                  AssignmentRecord* record) {
  std::string label;
  // Fails for a negative index or an unknown numbering style, before any record has been created.
  if (!FigureLabel(figureIndex, style.numberingStyle, style.excludeJ != 0, &label)) return false;
  const int16_t expression = FindOrCreateDefinition(label, style);
  if (expression == 0) return false;
  hostapi::RecordAccess& records = document_.records();
  *record = AssignmentRecord{};
  record->set(AssignmentRecord::expression, expression);
  record->set(AssignmentRecord::horizontal, style.defaultHorizontal);
  record->set(AssignmentRecord::vertical, style.defaultVertical);
  record->set(AssignmentRecord::flags, style.allowIndividualPositioning ? kAssignIndividual : 0);
  // The -1 asks for a new index within the measure; the one assigned is read back through inci()
  // for the caller's list entry.
  hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(measure, -1);
  if (!records.createRecord(kAssignmentTag, &numbers, record->data(), AssignmentRecord::kSize,
                            records.callerVersion()))
    return false;
  *index = numbers.inci();
  // The measure carries expressions from now on.
  MeasureRecord measureRecord;
  if (records.load(kMeasureRecordTag, measure, 0, measureRecord.data(), measureRecord.kSize, kMeasureRecordVersion)) {
    const auto flags = static_cast<uint16_t>(measureRecord.get(MeasureRecord::flags));
    // The measure record is saved only when the flag is missing, so further figures in the same
    // measure leave it alone.
    if (!(flags & kMeasHasExpressions)) {
      measureRecord.set(MeasureRecord::flags, flags | kMeasHasExpressions);
      records.save(kMeasureRecordTag, measure, 0, measureRecord.data(), measureRecord.kSize, kMeasureRecordVersion);
    }
  }
  return true;
}

bool FigureList::CreateFigure(int16_t measure, int32_t figureIndex, const Style& style) {
  int16_t index = 0;
  AssignmentRecord record;
  if (!CreateAssignment(measure, figureIndex, style, &index, &record)) return false;
  // Hosts before 2002 break a multimeasure rest by the measure before.
  hostapi::RecordAccess& records = document_.records();
  // Measure 1 has no measure before it to carry the flag. From 2002 on the definition's own flag
  // does this work.
  if (measure > 1 && style.breakMultimeasureRest && document_.hostYear() < 2002) {
    MeasureRecord before;
    const auto previous = static_cast<int16_t>(measure - 1);
    if (records.load(kMeasureRecordTag, previous, 0, &before)) {
      const auto flags = static_cast<uint16_t>(before.get(MeasureRecord::flags));
      if (!(flags & kMeasBreakRestAfter)) {
        before.set(MeasureRecord::flags, flags | kMeasBreakRestAfter);
        records.save(kMeasureRecordTag, previous, 0, before);
      }
    }
  }
  // Appended at the end whatever the measure, so the list is in measure order again only after the
  // next Load. CreateAssignment has already built a label from this index, so the text here is not
  // the "?" placeholder.
  entries_.push_back(RehearsalFigureEntry::At(measure, index, record, figureIndex,
                                              FigureLabel(figureIndex, style.numberingStyle, style.excludeJ != 0)));
  return true;
}

// Rewritten rows leave the list with their old assignments and the new ones are not added, so the
// list needs a Load afterwards to show them.
std::size_t FigureList::Rewrite(const RowSet& rows, const Style& style) {
  hostapi::RecordAccess& records = document_.records();
  // DeleteMarked at the end deletes every marked row, so marks left from earlier calls must go
  // first, or unrelated figures would be deleted too.
  for (RehearsalFigureEntry& entry : entries_) entry.deleteMark = false;
  std::size_t rewritten = 0;
  for (std::size_t row : rows) {
    if (row >= entries_.size()) break;
    RehearsalFigureEntry& entry = entries_[row];
    int16_t index = 0;
    AssignmentRecord created;
    // The new assignment comes first, so a failure here leaves the old figure in place and
    // unmarked.
    if (!CreateAssignment(entry.targetMeasure, entry.figureIndex, style, &index, &created)) break;
    AssignmentRecord old;
    if (!records.load(kAssignmentTag, entry.recordMeasure, entry.recordIndex, &old)) break;
    // CreateAssignment filled in the style's default offsets; the old ones replace them so that a
    // figure moved by hand keeps its place.
    created.set(AssignmentRecord::horizontal, old.get(AssignmentRecord::horizontal));
    created.set(AssignmentRecord::vertical, old.get(AssignmentRecord::vertical));
    created.set(AssignmentRecord::staffPositionId, old.get(AssignmentRecord::staffPositionId));
    const auto newFlags = static_cast<uint16_t>(created.get(AssignmentRecord::flags));
    const auto oldFlags = static_cast<uint16_t>(old.get(AssignmentRecord::flags));
    // Kept bits come from the old flags and all others from the new. As kAssignIndividual is among
    // the kept ones, the old record's setting overrides the style's allowIndividualPositioning
    // here.
    created.set(AssignmentRecord::flags, (newFlags & ~kKeptAssignmentBits) | (oldFlags & kKeptAssignmentBits));
    if (!records.save(kAssignmentTag, entry.targetMeasure, index, created)) break;
    entry.deleteMark = true;  // its new copy is written: the old one may go
    ++rewritten;
  }
  // Only the old assignments whose new copies exist are deleted.
  if (!DeleteMarked()) return 0;
  // A count below rows.size() tells the caller that the loop stopped early.
  return rewritten;
}

// Adds to the marks already set, and skips row numbers past the end of the list.
void FigureList::MarkRows(const RowSet& rows) {
  for (std::size_t row : rows)
    if (row < entries_.size()) entries_[row].deleteMark = true;
}

// With indices 0 to 3 in a measure and 1 and 3 marked, 3 is deleted first, then 1, and the entry
// at 2 becomes 1. In ascending order the second deletion would aim at an index that had already
// shifted.
bool FigureList::DeleteMarked() {
  hostapi::RecordAccess& records = document_.records();
  for (RehearsalFigureEntry& entry : entries_) entry.deleted = false;
  bool ok = true;
  for (std::size_t i = 0; i < entries_.size() && ok; ++i) {
    if (!entries_[i].deleteMark || entries_[i].deleted) continue;
    const int16_t measure = entries_[i].recordMeasure;
    // This entry and the later marked ones of its measure, highest index
    // first: the host shifts the later indices of a measure down.
    for (;;) {
      RehearsalFigureEntry* next = nullptr;
      // Starting at i is enough: every marked entry before it has already been deleted.
      for (std::size_t j = i; j < entries_.size(); ++j) {
        RehearsalFigureEntry& e = entries_[j];
        if (e.deleteMark && !e.deleted && e.recordMeasure == measure &&
            (next == nullptr || e.recordIndex > next->recordIndex))
          next = &e;
      }
      if (next == nullptr) break;
      if (!records.deleteRecord(kAssignmentTag, hostapi::RecordNumbers::of(measure, next->recordIndex),
                                records.callerVersion())) {
        ok = false;
        break;
      }
      // From here on the search skips this entry. It is erased only after the loops, because
      // erasing now would move the entries that i and j count over.
      next->deleted = true;
      // Only unmarked entries need the shift, since the marked ones still waiting in this measure
      // have lower indices.
      for (RehearsalFigureEntry& e : entries_)
        if (!e.deleteMark && e.recordMeasure == measure && e.recordIndex > next->recordIndex) --e.recordIndex;
    }
  }
  // Runs after a failed deletion too, so the list drops exactly the rows whose records are gone.
  // Going backwards keeps the positions still to be visited unchanged by each erase.
  for (std::size_t i = entries_.size(); i-- > 0;)
    if (entries_[i].deleted) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  return ok;
}

// Rows with equal keys get equal figures and gaps close up: indices 4, 4, 9 with start 2 become 2,
// 2, 3. With byMeasure the key is the target measure, so rows sharing a measure share a figure.
// Only the list changes; Rewrite carries the result into the document.
void FigureList::Renumber(const RowSet& rows, int32_t start, bool byMeasure) {
  const auto key = [byMeasure](const RehearsalFigureEntry& e) -> int64_t {
    return byMeasure ? e.targetMeasure : e.figureIndex;
  };
  std::map<int64_t, int32_t> rank;  // every distinct value, ascending
  for (std::size_t row : rows)
    if (row < entries_.size()) rank[key(entries_[row])] = 0;
  int32_t k = 0;
  for (auto& [value, newIndex] : rank) newIndex = k++;
  // The key is looked up before the new index is stored, which matters when the key is the figure
  // index itself. For the same reason a row may appear only once in rows.
  for (std::size_t row : rows)
    if (row < entries_.size()) entries_[row].figureIndex = rank[key(entries_[row])] + start;
}

// All rows are checked before the first one is changed, so a refusal leaves every index as it was.
bool FigureList::SetIndicesFromMeasures(const RowSet& rows, const Style& style) {
  if (style.numberingStyle != kNumbersStyle) return false;
  for (std::size_t row : rows) {
    if (row >= entries_.size()) return false;
    const std::string text = document_.measureText(entries_[row].targetMeasure);
    if (FigureIndex(text, style.numberingStyle, style.excludeJ != 0) < 0) return false;
  }
  // Indices count from 0 while the numbers style shows index + 1: measure 12 gets index 11, which
  // is labelled "12". The rows need no bounds test here because the loop above has passed them
  // all.
  for (std::size_t row : rows) entries_[row].figureIndex = entries_[row].targetMeasure - 1;
  return true;
}

// The first of equal rows in list order stays: three identical figures give two marks. Nothing is
// deleted until DeleteMarked runs.
std::size_t FigureList::MarkDuplicates() {
  std::size_t marked = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const RehearsalFigureEntry& first = entries_[i];
    // A row already marked is going away, so it must not cause the copy that would remain to be
    // marked as well.
    if (first.deleteMark) continue;
    for (std::size_t j = i + 1; j < entries_.size(); ++j) {
      RehearsalFigureEntry& e = entries_[j];
      // The same figure in the same measure but with another staff assignment is not a duplicate.
      if (!e.deleteMark && e.targetMeasure == first.targetMeasure && e.figureIndex == first.figureIndex &&
          e.assignment == first.assignment) {
        e.deleteMark = true;
        ++marked;
      }
    }
  }
  return marked;
}

bool FigureList::StyleFromExpression(int16_t expression, Style* style) {
  std::vector<uint8_t> definition;
  if (!LoadDefinition(expression, &definition)) return false;
  // Filled in a local copy and stored through style only at the end, so a false return leaves the
  // caller's style untouched.
  Style s = CloneStartValues();
  const std::string label = DefinitionLabel(definition);
  // Stays in force when the label fits none of the numbering styles.
  s.numberingStyle = kNumbersStyle;
  // The lowest fitting style wins: "B" would fit styles 0 and 1 and gets 0, while "12" fails the
  // letter styles 0 to 2 and gets 3.
  for (int n = 0; n < kNumberingStyleCount; ++n) {
    if (FigureIndex(label, n, false) >= 0) {
      s.numberingStyle = static_cast<int16_t>(n);
      break;
    }
  }
  s.excludeJ = 1;
  const uint16_t fontAndSize = readUword(definition.data(), 0);
  s.fontName = document_.fontName(fontAndSize & 0xFF);
  s.fontSize = static_cast<int16_t>(fontAndSize / 256);
  const uint16_t bits = readUword(definition.data(), 2);
  s.bold = (bits & kStyleBold) ? 1 : 0;
  s.italic = (bits & kStyleItalic) ? 1 : 0;
  s.underline = (bits & kStyleUnderline) ? 1 : 0;
  s.outline = (bits & kStyleOutline) ? 1 : 0;
  s.shadow = (bits & kStyleShadow) ? 1 : 0;
  s.strikeout = (bits & kStyleStrikeout) ? 1 : 0;
  s.absoluteFontSize = (bits & kStyleAbsolute) ? 1 : 0;
  const uint16_t flags = DefinitionFlags(definition);
  s.allowIndividualPositioning = (flags & kDefHasEnclosure) ? 1 : 0;
  s.defaultHorizontal = s.defaultVertical = 0;
  // Before 2002 the definition's flag is not consulted, as in Matches, and the style gets 1, which
  // makes CreateFigure flag the measure in front of a new figure.
  s.breakMultimeasureRest = document_.hostYear() < 2002 ? 1 : ((flags & kDefBreakRest) ? 1 : 0);
  if (flags & kDefHasEnclosure) {
    EnclosureRecord e;
    if (!document_.records().load(kEnclosureTag, expression, 0, &e)) return false;
    const auto encFlags = static_cast<uint16_t>(e.get(EnclosureRecord::flags));
    s.useEnclosure = 1;
    s.enclosureShape = static_cast<int16_t>(encFlags & kEncShapeMask);
    s.enclosureLineThickness = e.get(EnclosureRecord::lineThickness);
    s.opaqueEnclosure = (encFlags & kEncOpaque) ? 1 : 0;
    // The record holds halves: a stored 20 gives a width of 40, which Matches halves to 20 again.
    s.enclosureWidth = 2 * e.get(EnclosureRecord::halfWidth);
    s.enclosureHeight = 2 * e.get(EnclosureRecord::halfHeight);
    s.enclosureCenterH = e.get(EnclosureRecord::centerH);
    s.enclosureCenterV = e.get(EnclosureRecord::centerV);
    s.enclosureOption = EnclosureOptionOf(encFlags);
    s.fixedEnclosureSize = (encFlags & kEncFixed) ? 1 : 0;
  } else {
    // The remaining enclosure fields keep their values from CloneStartValues; Matches does not
    // look at them while useEnclosure is 0.
    s.useEnclosure = 0;
  }
  *style = s;
  return true;
}

}  // namespace suite::rehearsal
