// The plug-ins' record vocabulary (hostapi/record_layouts.h, record_numbers.h,
// record_tags.h) read against what the sample generator's builders and the
// test host write: each keeps its own offsets and tags, so a field placed
// wrongly on either side fails here instead of agreeing with itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "record_builders.h"
#include "record_key.h"
#include "record_layouts.h"
#include "record_numbers.h"
#include "record_tags.h"

namespace {

using namespace hostapi;
namespace zs = zsamples;

// A builder must write exactly R::kSize bytes. The check is EXPECT_EQ because ASSERT_EQ cannot be
// used in a function that returns a value, so a mismatch is reported and decoding still goes on.
// Callers pass temporary bytes and read the record later, so R has to hold its own data.
template <class R>
R decoded(const zs::Bytes& bytes) {
  EXPECT_EQ(bytes.size(), R::kSize);
  return recordFrom<R>(bytes.data());
}

// Each block fills a builder struct, has its bytes written, and reads every checked field back by
// name. Values within a block mostly differ, so a field read at a neighbour's offset shows up as a
// wrong number.
TEST(RecordLayouts, ReadWhatTheSampleBuildersWrite) {
  {
    zs::Page p;
    p.height = 70000;  // past 16 bits: both halves of the 32-bit field
    p.width = -2448;
    p.firstSystem = 4;
    p.flags = 0x0002;
    p.top = -288;
    p.left = 144;
    // One off from left's 144, and right is -146, so exchanged margins cannot compare equal even
    // if the sign were lost.
    p.bottom = 145;
    p.right = -146;
    p.percent = 90;
    const auto page = decoded<PageRecord>(zs::pageRecord(p));
    // 70000 is 65536 + 4464, so a read of the low 16 bits alone would give 4464.
    EXPECT_EQ(page.get(PageRecord::height), 70000);
    EXPECT_EQ(page.get(PageRecord::width), -2448);
    EXPECT_EQ(page.get(PageRecord::firstSystem), 4);
    EXPECT_TRUE(page.get(PageRecord::scaled));
    EXPECT_EQ(page.get(PageRecord::top), -288);
    EXPECT_EQ(page.get(PageRecord::left), 144);
    EXPECT_EQ(page.get(PageRecord::bottom), 145);
    EXPECT_EQ(page.get(PageRecord::right), -146);
    EXPECT_EQ(page.get(PageRecord::percent), 90);
  }
  {
    zs::StaffSystem s;
    s.top = -96;
    s.left = 36;
    s.right = -24;
    s.bottom = -192;
    s.firstMeasure = 5;
    // The second bit is a plain literal, so the check of kSystemWidthUnscaled below does not rest
    // on a constant shared with the builders.
    s.flags = zs::kSystemOwnList | 0x0001;
    s.endMeasure = 9;
    s.word16 = -7;
    s.percent = 85;
    s.distance = -288;
    s.staffHeight = 1536;
    const auto system = decoded<NewSystemRecord>(zs::systemRecord(s));
    using N = NewSystemRecord;
    EXPECT_EQ(system.get(N::top), -96);
    EXPECT_EQ(system.get(N::left), 36);
    EXPECT_EQ(system.get(N::right), -24);
    EXPECT_EQ(system.get(N::bottom), -192);
    EXPECT_EQ(system.get(N::firstMeasure), 5);
    EXPECT_TRUE(system.get(N::ownList));
    EXPECT_EQ(system.get(N::flags) & kSystemWidthUnscaled, kSystemWidthUnscaled);
    // Neither bit set above may overlap the height flag, which has to read as clear.
    EXPECT_EQ(system.get(N::flags) & kSystemHeightScaled, 0);
    EXPECT_EQ(system.get(N::endMeasure), 9);
    EXPECT_EQ(system.get(N::word16), -7);
    EXPECT_EQ(system.get(N::percent), 85);
    EXPECT_EQ(system.get(N::distance), -288);
    EXPECT_EQ(system.get(N::staffHeight), 1536);
  }
  {
    // The offset word and the position differ on purpose. In the sample scores entry 0 carries the
    // same value in both, which would hide a reader that took one for the other. Cut to 16 bits,
    // -70000 would read as -4464.
    const auto entry = decoded<ListEntryRecord>(zs::listEntry({7, -96, -70000}));
    EXPECT_EQ(entry.get(ListEntryRecord::staff), 7);
    EXPECT_EQ(entry.get(ListEntryRecord::offsetWord), -96);
    EXPECT_EQ(entry.get(ListEntryRecord::staffPosition), -70000);
  }
  // Both states are tried, and the name blocks must read the same whichever way the hidden bit is
  // set.
  for (bool hidden : {false, true}) {
    const auto staff = decoded<StaffRecord>(zs::staffRecord({11, 12, hidden}));
    EXPECT_EQ(staff.get(StaffRecord::hidden), hidden);
    EXPECT_EQ(staff.get(StaffRecord::fullNameBlock), 11);
    EXPECT_EQ(staff.get(StaffRecord::abbreviatedNameBlock), 12);
  }
  {
    const auto group = decoded<GroupRecord>(zs::staffGroup({2, 5, 21, 22}));
    EXPECT_EQ(group.get(GroupRecord::firstStaff), 2);
    EXPECT_EQ(group.get(GroupRecord::lastStaff), 5);
    EXPECT_EQ(group.get(GroupRecord::fullNameBlock), 21);
    EXPECT_EQ(group.get(GroupRecord::abbreviatedNameBlock), 22);
  }
  {
    zs::TextBlock t;
    t.rawText = 31;
    EXPECT_EQ(decoded<TextBlockRecord>(zs::textBlock(t)).get(TextBlockRecord::rawText), 31);
  }
  // With 0 the flag must read false and with 0x0800 true, while the width stays 412, so the flag
  // is tied to that one bit.
  for (int layoutFlags : {0, 0x0800}) {
    zs::Measure m;
    m.width = 412;
    m.layoutFlags = layoutFlags;
    const auto measure = decoded<MeasureRecord>(zs::measureRecord(m));
    EXPECT_EQ(measure.get(MeasureRecord::width), 412);
    EXPECT_EQ(measure.get(MeasureRecord::layoutFlag), layoutFlags != 0);
  }
  {
    zs::MeasureNumberRegion r;
    r.firstMeasure = 11;
    // The end is exclusive, as in the sample scores, where one region ends at 17 and the next
    // starts there: this one covers measures 11 to 20.
    r.endMeasure = 21;
    r.firstSymbol = 'a';
    r.symbolCount = 26;
    r.offset = 10;
    r.prefix = "m.";
    r.suffix = ")";
    r.styleFlags = 0x0040;
    const auto region = decoded<RegionRecord>(zs::measureNumberRegion(r));
    EXPECT_EQ(region.get(RegionRecord::firstMeasure), 11);
    EXPECT_EQ(region.get(RegionRecord::endMeasure), 21);
    EXPECT_EQ(region.get(RegionRecord::symbolBase), 'a');
    EXPECT_EQ(region.get(RegionRecord::symbolCount), 26);
    EXPECT_EQ(region.get(RegionRecord::offset), 10);
    // EXPECT_STREQ compares characters up to the terminator, so the affix must be stored
    // null-terminated. EXPECT_EQ would compare pointers.
    EXPECT_STREQ(region.get(RegionRecord::prefix), "m.");
    EXPECT_STREQ(region.get(RegionRecord::suffix), ")");
    EXPECT_EQ(region.get(RegionRecord::styleFlags), 0x0040);
  }
  // Only the fifth word is nonzero, so reading any of the four before it gives 0 instead of -8.
  EXPECT_EQ(decoded<PartListOptionRecord>(zs::optionWords(0, 0, 0, 0, -8)).get(PartListOptionRecord::list), -8);
}

TEST(RecordLayouts, ReadTheMusicTheSampleBuildersWrite) {
  zs::Entry e;
  e.number = 70001;  // past 16 bits
  e.flags = zs::kEntryHasDetails | zs::kEntryTupletStart | zs::kEntryInTuplet;
  e.position = 341;
  e.duration = 512;
  e.tupletNotes = 3;
  e.notes = {zs::Note{-3, 1, 1, false}, zs::Note{4, -1, 2, true}};
  zs::Bytes bytes = zs::entryRecord(e);
  // An entry's stored size depends on its notes, so decoded() does not fit here. This has to be
  // checked before the resize, which would hide a wrong length.
  ASSERT_EQ(bytes.size(), EntryRecord::kNotesOffset + 2 * NoteRecord::kSize) << "stored up to the last note";
  bytes.resize(EntryRecord::kSize, 0);  // as a frame holds it
  const auto entry = recordFrom<EntryRecord>(bytes.data());
  EXPECT_EQ(entry.get(EntryRecord::entryNumber), 70001);
  EXPECT_TRUE(entry.get(EntryRecord::hasDetails));
  EXPECT_TRUE(entry.get(EntryRecord::tupletStart));
  EXPECT_TRUE(entry.get(EntryRecord::inTuplet));
  // The rest and grace bits were left clear, so these fail if either field reads one of the three
  // bits that were set.
  EXPECT_FALSE(entry.get(EntryRecord::rest));
  EXPECT_FALSE(entry.get(EntryRecord::grace));
  EXPECT_EQ(entry.get(EntryRecord::position), 341);
  EXPECT_EQ(entry.get(EntryRecord::duration), 512);
  EXPECT_EQ(entry.get(EntryRecord::tupletNotes), 3);
  // The test never sets a count; the builder derives it from the two elements of e.notes.
  EXPECT_EQ(entry.get(EntryRecord::noteCount), 2);
  // Note indexes start at 0. The second note differs from the first in all four fields, so a wrong
  // offset or stride between notes is caught.
  const NoteRecord second = noteOf(entry, 1);
  EXPECT_EQ(second.get(NoteRecord::displacement), 4);
  EXPECT_EQ(second.get(NoteRecord::alteration), -1);
  EXPECT_EQ(second.get(NoteRecord::noteId), 2);
  EXPECT_TRUE(second.get(NoteRecord::tiedForward));
  EXPECT_FALSE(noteOf(entry, 0).get(NoteRecord::tiedForward));

  const auto text = decoded<EntryDetailRecord>(zs::entryDetail({10, 12, -48, true}));
  EXPECT_EQ(text.get(EntryDetailRecord::expression), 10);
  EXPECT_EQ(text.get(EntryDetailRecord::horizontal), 12);
  EXPECT_EQ(text.get(EntryDetailRecord::vertical), -48);
  EXPECT_TRUE(text.get(EntryDetailRecord::textExpression));
  EXPECT_FALSE(decoded<EntryDetailRecord>(zs::entryDetail({2, 0, 0, false})).get(EntryDetailRecord::textExpression));

  const auto shape = decoded<ExpressionPlaybackRecord>(zs::shapeExpression({1, 108, 1536, zs::kPlaysTempo | zs::kGradualTempo}));
  EXPECT_EQ(shape.get(ExpressionPlaybackRecord::tempo), 108);
  EXPECT_EQ(shape.get(ExpressionPlaybackRecord::beat), 1536);
  EXPECT_TRUE(shape.get(ExpressionPlaybackRecord::playsTempo));
  EXPECT_TRUE(shape.get(ExpressionPlaybackRecord::gradualTempo));
  zs::TextExpression allegro;
  allegro.tempo = 120;
  allegro.tempoBeat = 1024;
  allegro.flags = zs::kPlaysTempo;
  allegro.text = "Allegro";
  // Read without decoded() and its size check, as the record also carries the text. The same
  // layout serves both expression kinds. The temporary bytes live only until the end of this
  // statement.
  const auto text14 = recordFrom<ExpressionPlaybackRecord>(zs::textExpression(allegro).data());
  EXPECT_EQ(text14.get(ExpressionPlaybackRecord::tempo), 120);
  EXPECT_EQ(text14.get(ExpressionPlaybackRecord::beat), 1024);
  EXPECT_TRUE(text14.get(ExpressionPlaybackRecord::playsTempo));
  EXPECT_FALSE(text14.get(ExpressionPlaybackRecord::gradualTempo));
}

// A tag that differed between the two sides would make a plug-in look for records under a number
// the builders never used. Some constants are named differently on each side, such as
// kNewSystemTag and kSystemTag.
TEST(RecordLayouts, TagsAgreeWithTheSampleBuilders) {
  EXPECT_EQ(kEntryDetailTag, zs::kEntryDetailTag);
  EXPECT_EQ(kShapeExpressionTag, zs::kShapeExpressionTag);
  EXPECT_EQ(kMeasureTag, zs::kMeasureTag);
  EXPECT_EQ(kRegionTag, zs::kMeasureNumberRegionTag);
  EXPECT_EQ(kStaffTag, zs::kStaffTag);
  EXPECT_EQ(kListEntryTag, zs::kListEntryTag);
  EXPECT_EQ(kGroupTag, zs::kStaffGroupTag);
  EXPECT_EQ(kNewSystemTag, zs::kSystemTag);
  EXPECT_EQ(kPageTag, zs::kPageTag);
  EXPECT_EQ(kTextBlockTag, zs::kTextBlockTag);
  EXPECT_EQ(kRawTextTag, zs::kRawTextTag);
  EXPECT_EQ(kTextExpressionTag, zs::kTextExpressionTag);
  EXPECT_EQ(kPartListTag, zs::kPartListTag);
}

TEST(RecordNumbers, LaidOutAsTheTestHostReadsThem) {
  // The last row has the 16-bit limits and four different values, so swapped slots or lost signs
  // show.
  const struct {
    int16_t cmper, inci, more1, more2;
  } plain[] = {{1, 0, 0, 0}, {-2, 7, 0, 0}, {-32768, 32767, -1, 3}};
  for (const auto& c : plain) {
    const RecordNumbers n = RecordNumbers::of(c.cmper, c.inci, c.more1, c.more2);
    // Comparing raw bytes with the host's own version catches a layout that the accessors below
    // would merely agree with themselves about. Four 16-bit numbers make the 8 bytes.
    EXPECT_EQ(0, std::memcmp(n.bytes, zhost::RecordNumbers::of(c.cmper, c.inci, c.more1, c.more2).bytes, 8));
    EXPECT_EQ(n.cmper(), c.cmper);
    EXPECT_EQ(n.inci(), c.inci);
    EXPECT_EQ(n.more1(), c.more1);
    EXPECT_EQ(n.more2(), c.more2);
  }
  // Entry numbers need 32 bits: the low half of 2147483647 is 0xFFFF, which alone would read as
  // -1. Index -1 is what the sample builder passes when it appends a detail.
  const struct {
    int32_t entry;
    int16_t index;
  } entries[] = {{1, 0}, {70000, 3}, {-5, -1}, {2147483647, 32767}};
  for (const auto& c : entries) {
    const RecordNumbers n = RecordNumbers::entry(c.entry, c.index);
    EXPECT_EQ(0, std::memcmp(n.bytes, zhost::RecordNumbers::ofEntry(c.entry, c.index).bytes, 8)) << c.entry;
    EXPECT_EQ(n.entryNumber(), c.entry);
    EXPECT_EQ(n.entryIndex(), c.index);
  }
}

}  // namespace
