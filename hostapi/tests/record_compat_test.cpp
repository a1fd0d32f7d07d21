/*
 * Exercises the compatibility layer over a test host that keeps records in a store, logs calls and
 * collects alerts. Tests put option records straight into the store, go through the layer, then
 * look at the bytes returned, the option records left in the store and the log lines, which show
 * what the layer really asked of the host. Where earlier steps would blur a count, the log is
 * cleared first. The last test queries the emulation tables directly, without the layer.
 */
#include "record_compat.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pf_records.h"
#include "byte_order.h"
#include "record_tags.h"
#include "store_record_access.h"

using hostapi::optionTag;
using hostapi::RecordCompat;
using zhost::Bytes;
using zhost::makeTag;
using zhost::RecordNumbers;

namespace {

constexpr uint32_t kNew = 0x0A010000;   // the suite's version word
constexpr uint32_t kLib = 0x0B000000;   // the library's

// Offset is in bytes, not words, and is not checked against the size of the block.
uint16_t wordAt(const Bytes& b, size_t offset) { return hostapi::readUword(b.data(), offset); }

// GoogleTest builds a new fixture object per test, so store, log and alerts do not carry over from
// one test to the next. The load and save helpers address inci 0.
class CompatTest : public ::testing::Test {
 protected:
  // Writes to the store without passing the layer, so the starting data does not depend on the
  // code under test.
  void putOption(uint32_t tag, int16_t cmper, int16_t inci, std::array<uint16_t, 6> words) {
    Bytes b(12);
    for (int i = 0; i < 6; ++i) hostapi::writeWord(b.data(), 2 * i, words[i]);
    host.store.save(tag, RecordNumbers::of(cmper, inci), b.data(), 12);
  }
  // Null when the store has no such record, which tests use to show that nothing was written.
  const Bytes* option(uint32_t tag, int16_t cmper, int16_t inci) {
    return host.store.find(tag, RecordNumbers::of(cmper, inci));
  }
  // Loads through the layer into a buffer of the given size (filled with 0xEE first).
  int16_t load(uint32_t tag, int16_t cmper, Bytes* out, uint32_t capacity, uint32_t version = kNew) {
    // The 0xEE fill makes bytes the layer failed to write stand out from zeros.
    out->assign(capacity, 0xEE);
    RecordNumbers n = RecordNumbers::of(cmper, 0);
    uint32_t size = capacity;
    const int16_t ok = layer.load(tag, n.bytes, out->data(), &size, version);
    // The reported size may exceed the capacity, as for an empty shape, so the block is cut to the
    // smaller; after a failure it keeps its full length.
    if (ok) out->resize(std::min(size, capacity));
    return ok;
  }
  int16_t save(uint32_t tag, int16_t cmper, const Bytes& data, uint32_t version = kNew) {
    RecordNumbers n = RecordNumbers::of(cmper, 0);
    return layer.save(tag, n.bytes, data.data(), static_cast<uint32_t>(data.size()), version);
  }

  // Declaration order matters: members are built top down, the table comes from the host and the
  // layer is built on the table.
  testsupport::StoreRecordAccess host;
  hostapi::HostRecordCalls table = host.hostCalls();
  RecordCompat layer{table};
};

// One field of each field-mapped record: option words in -> record words out,
// then a changed record saved -> option words back.
struct FieldRow {
  const char* name;
  uint32_t tag;
  uint32_t component;
  int16_t componentCmper, componentInci;
  int word;                          // first option word of the field
  std::vector<uint16_t> optionIn;    // words from `word` on
  uint16_t offset;
  std::vector<uint16_t> recordOut;   // record words from `offset` on
  std::vector<uint16_t> recordSaved; // written at `offset` and saved ...
  std::vector<uint16_t> optionSaved; // ... gives these option words from `word` on
};

// Reading the pfDP row: words 4 and 5 of option record 68 hold 0x1111 and 0x2222, so the load must
// give 0x2222 at byte 18 and 0x1111 at byte 20. Saving 0x0A0B and 0x0C0D there must leave 0x0C0D
// and 0x0A0B in words 4 and 5.
const FieldRow kFieldRows[] = {
    {"pf04", 0x70663034, optionTag('2', '2'), -2, 0, 0, {5}, 0, {5}, {6}, {6}},
    {"pf05", 0x70663035, optionTag('4', '1'), -2, 2, 2, {0x0102}, 14, {0x0102}, {7}, {7}},
    {"pfDP", 0x70664450, optionTag('6', '8'), -2, 0, 4, {0x1111, 0x2222}, 18, {0x2222, 0x1111}, {0x0A0B, 0x0C0D}, {0x0C0D, 0x0A0B}},
    {"pfEX", 0x70664558, optionTag('7', '7'), -2, 7, 4, {7}, 46, {7}, {8}, {8}},
    {"pfLy", 0x70664C79, optionTag('8', '7'), -2, 1, 2, {0xFFFD}, 14, {0xFFFD}, {3}, {3}},
    {"pfMS inverse", 0x70664D53, optionTag('3', '6'), -2, 0, 1, {0}, 12, {1}, {0}, {1}},
    {"pfMS inverse of non-zero", 0x70664D53, optionTag('3', '6'), -2, 0, 1, {5}, 12, {0}, {7}, {0}},
    {"pfMS low byte", 0x70664D53, optionTag('1', '9'), -2, 0, 4, {0x1280}, 52, {0x0080}, {0x0081}, {0xFF81}},
    {"pfMS numbered option", 0x70664D53, optionTag('F', 'I'), 10, 0, 2, {9}, 102, {9}, {10}, {10}},
    {"pfPB", 0x70665042, optionTag('6', '5'), -2, 0, 2, {0x0001, 0x0002}, 0, {0x0002, 0x0001}, {0x0003, 0x0004}, {0x0004, 0x0003}},
    {"pfPF", 0x70665046, optionTag('3', '9'), -2, 0, 2, {39}, 8, {39}, {40}, {40}},
    {"pfPL", 0x7066504C, optionTag('3', '7'), -2, 0, 2, {12}, 12, {12}, {13}, {13}},
    {"pfRP", 0x70665250, optionTag('0', '5'), -2, 0, 3, {24}, 24, {24}, {25}, {25}},
    {"pfSI", 0x70665349, optionTag('9', '7'), -2, 0, 0, {0x3333, 0x4444}, 34, {0x4444, 0x3333}, {1, 2}, {2, 1}},
    {"pfSS", 0x70665353, optionTag('F', 'I'), 12, 0, 0, {0x0001, 0x0002}, 16, {0x0002, 0x0001}, {0x0005, 0x0006}, {0x0006, 0x0005}},
    {"pfSS low byte", 0x70665353, optionTag('6', '9'), -2, 0, 4, {0x00FF}, 32, {0x00FF}, {0x007F}, {0x007F}},
};

}  // namespace

TEST_F(CompatTest, FieldMappedRecordsMoveEachFieldBothWays) {
  for (const FieldRow& row : kFieldRows) {
    SCOPED_TRACE(row.name);
    // Two rows use the same option word, so a record left by one must not feed the next.
    host.store.clear();
    std::array<uint16_t, 6> words{};
    for (size_t i = 0; i < row.optionIn.size(); ++i) words[row.word + i] = row.optionIn[i];
    putOption(row.component, row.componentCmper, row.componentInci, words);

    Bytes record;
    ASSERT_TRUE(load(row.tag, 0, &record, 200));
    for (size_t i = 0; i < row.recordOut.size(); ++i) EXPECT_EQ(wordAt(record, row.offset + 2 * i), row.recordOut[i]);

    // Changes the loaded record in place, so other fields go back as they came and the checked
    // words show this field's effect.
    for (size_t i = 0; i < row.recordSaved.size(); ++i)
      hostapi::writeWord(record.data(), row.offset + 2 * i, row.recordSaved[i]);
    ASSERT_TRUE(save(row.tag, 0, record));
    const Bytes* saved = option(row.component, row.componentCmper, row.componentInci);
    ASSERT_NE(saved, nullptr);
    for (size_t i = 0; i < row.optionSaved.size(); ++i) EXPECT_EQ(wordAt(*saved, 2 * (row.word + i)), row.optionSaved[i]);
  }
}

// With a null buffer the layer reports the size and succeeds, even from an initial size of 0,
// because the capacity is compared just when a buffer is given.
TEST_F(CompatTest, RecordSizesAndSizeQueries) {
  struct Case {
    uint32_t tag;
    int16_t cmper;
    uint32_t size;
  } cases[] = {
      {0x70663034, 0, 8},   {0x70663035, 0, 22}, {0x70664450, 0, 76},  {0x70664558, 0, 50},
      {0x70664C79, 0, 30},  {0x70664D53, 0, 104}, {0x70665042, 0, 44}, {0x70665046, 0, 48},
      {0x7066504C, 0, 14},  {0x70665250, 0, 40}, {0x70665349, 0, 54},  {0x70665353, 0, 96},
      {0x70665046, 1, 48},  // 'pfPF' cmper 1 is the split form: four option records
      {0x70664747, 0, 132}, {0x7066534E, 3, 12}, {0x70665458, 5, 96},
  };
  for (const Case& c : cases) {
    RecordNumbers n = RecordNumbers::of(c.cmper, 0);
    uint32_t size = 0;
    EXPECT_TRUE(layer.load(c.tag, n.bytes, nullptr, &size, kNew)) << std::hex << c.tag;
    EXPECT_EQ(size, c.size) << std::hex << c.tag;
  }
  EXPECT_EQ(host.log.lines().size(), 0u) << "a size query asks the host nothing";
}

TEST_F(CompatTest, SplitRecordsAreRunsOfOptionRecords) {
  // Eleven components at inci 0 to 10 with distinct first words; 11 x 12 gives the 132 bytes
  // loaded below.
  for (int16_t k = 0; k < 11; ++k) putOption(optionTag('8', '8'), -2, k, {static_cast<uint16_t>(k + 1), 0, 0, 0, 0, 0});
  Bytes record;
  ASSERT_TRUE(load(0x70664747, 0, &record, 132));  // 'pfGG'
  for (int k = 0; k < 11; ++k) EXPECT_EQ(wordAt(record, 12 * k), k + 1);

  putOption(optionTag('4', '0'), -2, 2, {42, 0, 0, 0, 0, 0});
  ASSERT_TRUE(load(0x7066534E, 3, &record, 12));  // 'pfSN' cmper 3 is option inci 2
  EXPECT_EQ(wordAt(record, 0), 42);

  record.assign(12, 0);
  record[0] = 99;
  ASSERT_TRUE(save(0x7066534E, 3, record));
  EXPECT_EQ(wordAt(*option(optionTag('4', '0'), -2, 2), 0), 99);

  // A missing option record reads as zeros, not as what the buffer held.
  ASSERT_TRUE(load(0x70665473, 4, &record, 12));  // 'pfTs' cmper 4: 'ot90' inci 3, absent
  EXPECT_EQ(record, Bytes(12, 0));
}

TEST_F(CompatTest, SplitTagsOutsideTheirRangeGoToTheHost) {
  const uint8_t raw[12] = {1, 2};
  // Placed in the store under the pf tag itself, since cmper 129 lies past the emulated range and
  // the layer must pass it on.
  host.store.save(0x7066534E, RecordNumbers::of(129, 0), raw, 12);  // 'pfSN' 129: the host's own record
  Bytes record;
  ASSERT_TRUE(load(0x7066534E, 129, &record, 12));
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(host.callsStartingWith("FX_LoadEData pfSN 129 0"), 1);
  EXPECT_FALSE(load(0x70664773, 2, &record, 12)) << "'pfGs' only for cmper 1; the host has no such record";
  EXPECT_FALSE(load(0x70665046, 2, &record, 48)) << "'pfPF' cmper 2 is neither form";
}

TEST_F(CompatTest, LoadMakesOneHostCallPerDistinctComponent) {
  struct Case {
    uint32_t tag;
    int components;
  } cases[] = {{0x70663034, 4}, {0x70664450, 15}, {0x70664D53, 23}, {0x70665353, 12}};
  for (const Case& c : cases) {
    host.log.clear();
    Bytes record;
    // Nothing was put in the store: absent option records are still asked for once each, and the
    // load succeeds.
    ASSERT_TRUE(load(c.tag, 0, &record, 200));
    EXPECT_EQ(host.callsStartingWith("FX_LoadEData"), c.components) << std::hex << c.tag;
    EXPECT_EQ(host.log.lines().size(), static_cast<size_t>(c.components));
  }
}

TEST_F(CompatTest, SaveWritesOnlyChangedComponents) {
  // Two option records hold non-zero words, the rest are absent. Absent ones must round-trip too:
  // an inverse field loads as 1 from a zero word and saves back as 0, so no change is seen.
  putOption(optionTag('2', '2'), -2, 0, {1, 2, 3, 4, 5, 6});
  putOption(optionTag('1', '4'), -2, 0, {1, 2, 3, 4, 5, 6});
  Bytes record;
  ASSERT_TRUE(load(0x70664D53, 0, &record, 104));  // 'pfMS'
  host.log.clear();
  ASSERT_TRUE(save(0x70664D53, 0, record));
  EXPECT_EQ(host.callsStartingWith("FX_SaveEData"), 0) << "an unchanged record writes nothing";

  // Byte 94 maps to word 2 of the component, hence byte 4 of the option record in the last check.
  record[94] = 77;  // 94 <- 41.2: one field of 'ot41'
  host.log.clear();
  ASSERT_TRUE(save(0x70664D53, 0, record));
  EXPECT_EQ(host.callsStartingWith("FX_SaveEData"), 1);
  EXPECT_EQ(host.callsStartingWith("FX_SaveEData ot41 -2 0"), 1);
  EXPECT_EQ(wordAt(*option(optionTag('4', '1'), -2, 0), 4), 77);
}

TEST_F(CompatTest, SaveBelow2003GoesToTheHostDirectly) {
  const Bytes record(104, 0);
  ASSERT_TRUE(save(0x70664D53, 0, record, 0x07FFFFFF));
  EXPECT_EQ(host.callsStartingWith("FX_SaveEData pfMS 0 0 v=0x07FFFFFF size=104"), 1);
  // A single line means no option record was read or written.
  EXPECT_EQ(host.log.lines().size(), 1u);
}

// Neighbouring fields come from different option records, so a component buffer reused without
// clearing would show 44, word 3 of ot22, at byte 2.
TEST_F(CompatTest, MissingComponentNeverLendsAnotherComponentsWords) {
  // 'pf04': 0<-22.0, 2<-14.3, 4<-35.5, 6<-57.0, with 'ot14' absent.
  putOption(optionTag('2', '2'), -2, 0, {11, 22, 33, 44, 55, 66});
  Bytes record;
  ASSERT_TRUE(load(0x70663034, 0, &record, 8));
  EXPECT_EQ(wordAt(record, 0), 11);
  EXPECT_EQ(wordAt(record, 2), 0) << "not 'ot22' word 3";

  ASSERT_TRUE(save(0x70663034, 0, record));
  EXPECT_EQ(option(optionTag('1', '4'), -2, 0), nullptr) << "an all-zero field of a missing component writes nothing";
  record[2] = 9;
  ASSERT_TRUE(save(0x70663034, 0, record));
  const Bytes* written = option(optionTag('1', '4'), -2, 0);
  ASSERT_NE(written, nullptr);
  // Word 3 of the option record is bytes 6 and 7, low byte first, so the 9 lands at byte 6.
  EXPECT_EQ(*written, (Bytes{0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0})) << "only its own field, no words of 'ot22'";
}

TEST_F(CompatTest, BadArgumentsAreRefusedWithoutTouchingMemory) {
  RecordNumbers n = RecordNumbers::of(0, 0);
  // One byte short of the 76 that the record needs; the 0xEE fill and the size of 75 must both
  // survive the refusal.
  Bytes small(75, 0xEE);
  uint32_t size = 75;
  EXPECT_FALSE(layer.load(0x70664450, n.bytes, small.data(), &size, kNew)) << "buffer below the record's 76 bytes";
  EXPECT_EQ(small, Bytes(75, 0xEE));
  EXPECT_EQ(size, 75u);
  EXPECT_FALSE(layer.load(0x70664450, n.bytes, small.data(), nullptr, kNew)) << "no size pointer";
  EXPECT_FALSE(layer.load(0x70664747, n.bytes, nullptr, nullptr, kNew));
  size = 131;
  Bytes split(131, 0);
  EXPECT_FALSE(layer.load(0x70664747, n.bytes, split.data(), &size, kNew));
  EXPECT_FALSE(layer.save(0x70664450, n.bytes, nullptr, 76, kNew)) << "no buffer on save";
  EXPECT_FALSE(layer.save(0x70664450, n.bytes, small.data(), 75, kNew));
  EXPECT_FALSE(layer.save(0x70664747, n.bytes, split.data(), 131, kNew));
  // A refused save must fail before its first option write, leaving no half-written record.
  EXPECT_EQ(host.callsStartingWith("FX_SaveEData"), 0);
}

TEST_F(CompatTest, PatternFilledTagsAreZeroedWithinTheCallersBuffer) {
  struct Case {
    uint32_t tag;
    uint32_t pattern;
  } cases[] = {{hostapi::kArticulationTag, 48}, {hostapi::kTablatureTag, 108}};
  for (const Case& c : cases) {
    // A 10-byte buffer inside a larger block: nothing past the 10 bytes changes.
    Bytes block(200, 0xAB);
    RecordNumbers n = RecordNumbers::of(1, 0);
    // Below both pattern lengths, so the zeroing is limited to min(48, 10) or min(108, 10), in
    // each case 10.
    uint32_t size = 10;
    EXPECT_FALSE(layer.load(c.tag, n.bytes, block.data(), &size, kNew)) << "absent, and zeroed bytes stay zero";
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 10), Bytes(10, 0));
    EXPECT_EQ(Bytes(block.begin() + 10, block.end()), Bytes(190, 0xAB));

    // Eight bytes longer than the pattern, to show that the zeroing beforehand does not shorten or
    // alter a record the host does have.
    Bytes record(c.pattern + 8, 0);
    record[3] = 1;
    host.store.save(c.tag, RecordNumbers::of(2, 0), record.data(), static_cast<uint32_t>(record.size()));
    Bytes loaded(c.pattern + 8, 0xEE);
    size = static_cast<uint32_t>(loaded.size());
    n = RecordNumbers::of(2, 0);
    EXPECT_TRUE(layer.load(c.tag, n.bytes, loaded.data(), &size, kNew));
    EXPECT_EQ(loaded, record);
  }
}

TEST_F(CompatTest, ShapeWithOnlyItsOptionRecordIsPresentAndEmpty) {
  putOption(hostapi::kShapeOptionTag, 5, 0, {7, 0, 0, 0, 0, 0});  // 'otSD' 5
  Bytes record;
  ASSERT_TRUE(load(hostapi::kShapeTag, 5, &record, 80));
  EXPECT_EQ(record, Bytes(66, 0));
  RecordNumbers n = RecordNumbers::of(5, 0);
  uint32_t size = 0;
  ASSERT_TRUE(layer.load(hostapi::kShapeTag, n.bytes, nullptr, &size, kNew));
  EXPECT_EQ(size, 66u);
  Bytes small(20, 0xEE);
  size = 20;
  ASSERT_TRUE(layer.load(hostapi::kShapeTag, n.bytes, small.data(), &size, kNew));
  EXPECT_EQ(small, Bytes(20, 0)) << "never more than the caller's size";
  EXPECT_FALSE(load(hostapi::kShapeTag, 6, &record, 80)) << "neither record exists";
}

TEST_F(CompatTest, VersionAdjustmentAndWarnings) {
  const uint8_t data[48] = {};
  RecordNumbers n = RecordNumbers::of(1, 0);
  struct Case {
    uint32_t tag, size, version;
    const char* hostSees;  // start of the host's log line
    const char* warning;   // or null
  } cases[] = {
      {hostapi::kTextBlockTag, 48, kNew, "FX_SaveEData SOTX 1 0 v=0x08000000", nullptr},  // old layout: lowered
      {hostapi::kTextBlockTag, 48, 0x08000000, "FX_SaveEData SOTX 1 0 v=0x08000000", nullptr},
      {hostapi::kTextBlockTag, 26, 0x09000000, "FX_SaveEData SOTX 1 0 v=0x09000000", nullptr},
      {hostapi::kTextBlockTag, 26, 0x08000000, "FX_SaveEData SOTX 1 0 v=0x08000000",
       "Warning to plug-in developer: EDTTextBlock2004 used with wrong version parameter"},
      {hostapi::kShapeExpressionTag, 12, kLib, "FX_SaveEData otDO 1 0 v=0x08000000", nullptr},
      {hostapi::kShapeExpressionTag, 34, 0x05000005, "FX_SaveEData otDO 1 0 v=0x05000005",
       "Warning to plug-in developer: EDTShapeExpression2004 used with wrong version parameter"},
      {hostapi::kGfholdTag, 12, kNew, "FX_SaveEData SDGF 1 0 v=0x08000000", nullptr},
      {hostapi::kGfholdTag, 20, kNew, "FX_SaveEData SDGF 1 0 v=0x0A010000", nullptr},  // other sizes pass
  };
  for (const Case& c : cases) {
    host.log.clear();
    host.alerts.clear();
    layer.save(c.tag, n.bytes, data, c.size, c.version);
    ASSERT_FALSE(host.log.lines().empty());
    // rfind with position 0 can match at the start alone, so this is a prefix test; the rest of
    // the log line is left open.
    EXPECT_EQ(host.log.lines().back().rfind(c.hostSees, 0), 0u) << host.log.lines().back();
    // Comparing whole vectors also catches a second alert, or one where none is due.
    EXPECT_EQ(host.alerts, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
  }

  // Load, Create and Next get the same adjustment; the warning does not stop the call.
  host.log.clear();
  host.alerts.clear();
  Bytes gf(10);
  uint32_t size = 10;
  // Ten bytes is the new layout and 0x08000000 is below 0x09000000, so the warning fires and the
  // version goes through as it is.
  layer.load(hostapi::kGfholdTag, n.bytes, gf.data(), &size, 0x08000000);
  EXPECT_EQ(host.alerts, std::vector<std::string>{"Warning to plug-in developer: EDTGfhold2004 used with wrong version parameter"});
  EXPECT_EQ(host.callsStartingWith("FX_LoadEData SDGF 1 0 v=0x08000000"), 1);
  RecordNumbers created = RecordNumbers::of(-1, 0);
  EXPECT_TRUE(layer.create(hostapi::kTextBlockTag, created.bytes, data, 48, kNew));
  EXPECT_EQ(host.callsStartingWith("FX_CreateEData SOTX -1 0 v=0x08000000"), 1);
  // Next starts from cmper 0; the saves above left SOTX 1 for it to find.
  RecordNumbers walk = RecordNumbers::of(0, 0);
  size = 48;
  Bytes text(48);
  EXPECT_TRUE(layer.next(hostapi::kTextBlockTag, walk.bytes, text.data(), &size, kNew));
  EXPECT_EQ(host.callsStartingWith("FX_NextEData SOTX 0 0 v=0x08000000"), 1);
}

// The tag alone does not decide: 0x70665046 is field-mapped at cmper 0 and split at cmper 1, so
// the two look-ups must not overlap. 0x7066534E is split up to 128; cmper 0 must not match, as
// cmper - 1 would start the run at inci -1.
TEST(PfRecordTables, EveryTagIsEmulatedOnlyWhereItApplies) {
  size_t mappedCount = 0, splitCount = 0;
  hostapi::fieldMappedRecords(&mappedCount);
  hostapi::splitRecords(&splitCount);
  EXPECT_EQ(mappedCount, 12u);
  EXPECT_EQ(splitCount, 18u);
  EXPECT_NE(hostapi::findFieldMappedRecord(0x70665046, 0), nullptr);
  EXPECT_EQ(hostapi::findFieldMappedRecord(0x70665046, 1), nullptr);
  EXPECT_NE(hostapi::findSplitRecord(0x70665046, 1), nullptr);
  EXPECT_EQ(hostapi::findSplitRecord(0x7066534E, 0), nullptr);
  EXPECT_NE(hostapi::findSplitRecord(0x7066534E, 128), nullptr);
  EXPECT_EQ(hostapi::findSplitRecord(0x7066534E, 129), nullptr);
}
