// The framework core over the test host's record store: collections (growth,
// duplicates, streaming), records of a kind loaded from the sample score and
// past gaps, counted without wrapping, cloned into another document, saved
// with the overwrite rule and put back after a failed save, text records,
// the progress in the status bar, the error texts.  Portable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/collection.h"
#include "core/file_stream.h"
#include "core/status_progress.h"
#include "document_file.h"
#include "edit_history.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "store_record_access.h"
#include "thrown_code.h"

namespace fs = std::filesystem;
using namespace framework;
using testsupport::StoreRecordAccess;
using testsupport::ThrownCode;

namespace {

// A measure ('SOMS'), numbered by cmper from 1, compared by its bytes.
struct Measure : TF_NumberedRecord<Measure, hostapi::MeasureRecord, hostapi::kMeasureTag> {
  using TF_NumberedRecord::TF_NumberedRecord;
  // Orders by data size first, so the memcmp that follows reads no further than both buffers hold.
  // The record's number plays no part: measures 1 and 3 with the same bytes are equal, which the
  // duplicate tests rely on. The cast is unchecked, so other must be a Measure.
  int Compare(const TF_BaseClass& other) const override {
    const auto& o = static_cast<const Measure&>(other);
    const int c = CompareInt(DataBytes(), o.DataBytes());
    if (c != 0) return c;
    const int d = std::memcmp(Data(), o.Data(), DataBytes());
    // memcmp promises only the sign of its result, so it is brought to -1, 0 or 1 like the other
    // comparisons.
    return d < 0 ? -1 : d > 0 ? 1 : 0;
  }
};

struct Measures : TF_RecordCollection<Measure> {
  using TF_RecordCollection::TF_RecordCollection;
  int duplicates = 0;
  // Only counts. Whether the equal item is kept or dropped is decided by the collection that makes
  // the call.
  void OnDuplicate(TF_EnigmaObject&, const TF_EnigmaObject&) override { ++duplicates; }
};

// The status bar as the tests see it: what the progress did, in order.
struct RecordingStatusBar : TF_StatusBar {
  // The text shown before a run starts. A progress that cleans up after itself must bring exactly
  // this text back.
  std::string text = "Ready";
  std::vector<std::string> log;
  std::string Text() override { return text; }
  // Changes the text and logs the call, so a restored text shows up as a last entry "text Ready"
  // and not only in the text field.
  void SetText(const std::string& t) override {
    text = t;
    log.push_back("text " + t);
  }
  void ShowBar(int32_t range) override { log.push_back("bar 0.." + std::to_string(range)); }
  void SetPosition(int32_t p) override { log.push_back("at " + std::to_string(p)); }
  void HideBar() override { log.push_back("hide"); }
};

// Calls of one kind ('L' load, 'S' save, 'C' create, 'N' next) made through the access.
int Count(const StoreRecordAccess& doc, char op) {
  int n = 0;
  // The comparison gives 0 or 1, so the sum is the number of calls with this letter.
  for (const auto& call : doc.calls) n += call.op == op;
  return n;
}

// Every test has a status bar bound, as the plug-in has after its start-up.
class Framework : public ::testing::Test {
 protected:
  // The framework gets a pointer to a member of the fixture, so TearDown has to unbind it before
  // the fixture is destroyed.
  void SetUp() override { TF_SetStatusBar(&bar); }
  void TearDown() override { TF_SetStatusBar(nullptr); }

  // The sample score's records in a record store.
  static void OpenSample(StoreRecordAccess& doc) {
    // Opened as binary so that the parser gets the bytes of the file without any line end
    // translation.
    std::ifstream in(fs::path(ZELTO_SAMPLES_DIR) / "sample-score.zdoc", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    zhost::Document parsed;
    zhost::DocumentError error;
    // A failed ASSERT leaves only this helper, not the calling test. The store then keeps what it
    // had, and the count checks in the tests fail.
    ASSERT_TRUE(zhost::parseDocument(text, &parsed, &error)) << error.text();
    doc.store = std::move(parsed.records);
  }
  // Writes one line per record with its tag, its numbers and its raw data. Two equal dumps
  // therefore mean the same records with the same contents in the same order, which is how the
  // failed save test compares whole documents.
  static std::string Dump(const StoreRecordAccess& doc) {
    std::string out;
    doc.store.forEach([&](uint32_t tag, const zhost::RecordNumbers& n, const zhost::Bytes& data) {
      out += zhost::tagText(tag) + " " + zhost::numbersText(tag, n) + " " + std::string(data.begin(), data.end()) + "\n";
    });
    return out;
  }
  // Sets the width and leaves the other fields as a new MeasureRecord has them, so two results are
  // equal exactly when their widths are.
  static std::vector<uint8_t> MeasureBytes(int16_t width) {
    hostapi::MeasureRecord m;
    m.set(hostapi::MeasureRecord::width, width);
    return std::vector<uint8_t>(m.data(), m.data() + m.kSize);
  }

  RecordingStatusBar bar;
};

}  // namespace

// ---- Collections -------------------------------------------------------------

TEST_F(Framework, CollectionsGrowByTheirRuleAndRefuseIndexesOutside) {
  StoreRecordAccess doc;
  Measures c(doc);
  // One place is asked for and ten are given, so the ten items added next fit without growth. The
  // eleventh raises the capacity from 10 to 21.
  c.Reserve(1);
  EXPECT_EQ(c.Capacity(), 10);
  for (int i = 0; i < 10; ++i) c.Add(c.NewItem());
  EXPECT_EQ(c.Capacity(), 10);
  c.Add(c.NewItem());
  EXPECT_EQ(c.Capacity(), 21);
  // Adding null is accepted without an error and changes nothing: the count stays at 11.
  c.Add(nullptr);
  EXPECT_EQ(c.Count(), 11);
  EXPECT_EQ(c.Item(3).Owner(), &c);
  // With 11 items the valid indexes are 0 to 10, so these two are the nearest ones outside on
  // either side.
  for (int32_t i : {-1, 11}) EXPECT_EQ(ThrownCode<TF_Error>([&] { c.Item(i); }), TF_INDEX_OUT_OF_RANGE) << i;
  c.Remove(&c.Item(0));
  EXPECT_EQ(c.Count(), 10);
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  // Clear gives the capacity back too, not just the items.
  EXPECT_EQ(c.Capacity(), 0);
}

TEST_F(Framework, DuplicatesKeepTheFirstOrTheLast) {
  StoreRecordAccess doc;
  // Records 1 and 3 get the width 40 and record 2 gets 50, so 1 and 3 are duplicates with a
  // different item between them.
  for (int16_t cmper : {1, 2, 3}) doc.put(hostapi::kMeasureTag, cmper, 0, MeasureBytes(cmper == 2 ? 50 : 40));
  struct Case {
    bool fromEnd;
    std::vector<int16_t> kept;
  };
  // From the start, 1 is met first and 3 is dropped, leaving 1 and 2. From the end, 3 is met first
  // and 1 is dropped, leaving 2 and 3. The remaining items keep their order in both cases.
  for (const Case& k : {Case{false, {1, 2}}, Case{true, {2, 3}}}) {
    Measures c(doc);
    c.Load();  // A, B, A'
    ASSERT_EQ(c.Count(), 3);
    c.RemoveDuplicates(k.fromEnd);
    std::vector<int16_t> kept;
    for (int32_t i = 0; i < c.Count(); ++i) kept.push_back(c.At(i).GetKey().cmper());
    EXPECT_EQ(kept, k.kept) << k.fromEnd;
  }
}

TEST_F(Framework, CollectionsCompareByCountThenItems) {
  StoreRecordAccess doc;
  // The widths are 10 and 20, so the two items differ from each other while both collections load
  // the same pair.
  for (int16_t cmper : {1, 2}) doc.put(hostapi::kMeasureTag, cmper, 0, MeasureBytes(cmper * 10));
  Measures a(doc), b(doc);
  a.Load();
  b.Load();
  EXPECT_EQ(a.Compare(b), 0);
  b.At(1).Set(hostapi::MeasureRecord::width, 5);
  // Items are compared as raw bytes, so the sign need not follow the widths 20 and 5. Only the
  // difference is checked.
  EXPECT_NE(a.Compare(b), 0);
  b.Remove(&b.Item(1));
  // The items left at index 0 are equal, so the result comes from the counts alone, 2 against 1,
  // and turns round when the sides are swapped.
  EXPECT_EQ(a.Compare(b), 1);
  EXPECT_EQ(b.Compare(a), -1);
}

// ---- Loading ---------------------------------------------------------------------

TEST_F(Framework, TheSampleScoresMeasuresLoadWithOneHostCallEach) {
  StoreRecordAccess doc;
  OpenSample(doc);
  Measures c(doc);
  // The titles are for loading, saving and copying, in this order. The first must appear in the
  // status bar as soon as Load starts.
  c.SetTitles("Loading measures", "Saving measures", "Copying measures");
  c.Load();
  // Stops the test on a wrong count, because the loop below looks up a stored record for each
  // item.
  ASSERT_EQ(c.Count(), 32);
  for (int32_t i = 0; i < c.Count(); ++i) {
    const Measure& m = c.At(i);
    // The items stand in the order of their numbers, and index 0 holds record 1 because numbering
    // starts at 1.
    EXPECT_EQ(m.GetKey().cmper(), i + 1);
    // Filling an item from the document must not mark it as changed, or the next Save would write
    // back every record.
    EXPECT_FALSE(m.IsDirty());
    const auto& stored = doc.at(hostapi::kMeasureTag, int16_t(i + 1), 0);
    ASSERT_EQ(m.DataBytes(), stored.size());
    EXPECT_EQ(0, std::memcmp(m.Data(), stored.data(), stored.size()));
  }
  EXPECT_EQ(c.At(8).Get(hostapi::MeasureRecord::width), 450);
  // 32 loads, then the failing load of 33 and the host's walk that finds nothing after it.
  EXPECT_EQ(doc.calls.size(), 34u);
  EXPECT_EQ(Count(doc, 'L'), 33);
  // The title has to be the first thing shown, and the text from before the load has to be back
  // once Load returns.
  EXPECT_EQ(bar.log.front(), "text Loading measures");
  EXPECT_EQ(bar.text, "Ready");
}

// A gap in the numbering never hides the records after it.
TEST_F(Framework, LoadingWalksPastGapsToTheEndOfTheKind) {
  struct Case {
    std::vector<int16_t> present;
  };
  // The cases cover a gap in the middle, a start after 1, long gaps, the top of the 16-bit range
  // and an empty kind. After 32767 there is no higher int16_t number, so the walk has to end there
  // instead of going on with a negative one.
  const Case cases[] = {{{1, 2, 3, 5}}, {{3, 4}}, {{1, 100, 101, 32767}}, {{32766, 32767}}, {{}}};
  for (const Case& k : cases) {
    StoreRecordAccess doc;
    for (int16_t cmper : k.present) doc.put(hostapi::kMeasureTag, cmper, 0, MeasureBytes(cmper));
    doc.put(hostapi::kMeasureTag, 7, 1, MeasureBytes(1));  // another inci: not of the kind
    // A record under another tag, with a number that is missing in some of the cases. It must not
    // be loaded as a measure.
    doc.put(hostapi::kStaffTag, 1, 0, std::vector<uint8_t>(66));
    Measures c(doc);
    c.Load();
    std::vector<int16_t> loaded;
    for (int32_t i = 0; i < c.Count(); ++i) loaded.push_back(c.At(i).GetKey().cmper());
    EXPECT_EQ(loaded, k.present);
  }
}

TEST_F(Framework, SkippedRecordsAreLeftOutAndTheCollectionIsNotCleared) {
  struct Wide : Measures {
    using Measures::Measures;
    // Asked for an item whose data is already loaded, since the width is read here. The cast holds
    // because this collection creates Measure items. Returning true leaves the item out.
    bool Skip(const TF_EnigmaObject& item) override {
      return static_cast<const Measure&>(item).Get(hostapi::MeasureRecord::width) < 500;
    }
  };
  StoreRecordAccess doc;
  OpenSample(doc);
  Wide c(doc);
  c.Load();
  // Of the 32 measures in the sample, 8 are at least 500 wide.
  EXPECT_EQ(c.Count(), 8);
  // A second Load adds the same 8 items behind the first ones. A caller who wants a fresh list has
  // to clear the collection first.
  c.Load();
  EXPECT_EQ(c.Count(), 16);
}

// ---- Counting ----------------------------------------------------------------------

TEST_F(Framework, CountRecordsProbesInStridesThenScansAndNeverWraps) {
  struct Case {
    int last;  // records 1..last
    // The distance between the probes of the first pass. One case uses 0, which must still come to
    // an end with the right count.
    int16_t step;
    int32_t count;
    std::vector<int16_t> asked;  // empty: not checked
  };
  // With 40 records and a step of 15, the probes 1, 16 and 31 succeed and 46 fails. The end must
  // lie after 31, so the scan asks for 32, 33 and so on until 41 fails, which gives 40.
  std::vector<int16_t> forty = {1, 16, 31, 46};
  for (int16_t c = 32; c <= 41; ++c) forty.push_back(c);
  // With no records the failing probe of 1 is enough. With one record, 1 succeeds, 16 fails and
  // the scan stops at 2. With 32767 records the last probe that fits is 32761, since the next
  // would be 32776, and the scan must not ask beyond 32767 either.
  const Case cases[] = {
      {40, 15, 40, forty}, {0, 15, 0, {1}}, {1, 15, 1, {1, 16, 2}}, {32767, 15, 32767, {}}, {32766, 15, 32766, {}},
      {5, 0, 5, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.last);
    StoreRecordAccess doc(0x0A010000);
    for (int c = 1; c <= k.last; ++c) doc.put(hostapi::kMeasureTag, int16_t(c), 0, MeasureBytes(1));
    Measures m(doc);
    // As large as the data of one Measure. CountRecords is given its size and loads the records it
    // probes into it.
    uint8_t buffer[24];
    EXPECT_EQ(m.CountRecords(hostapi::kMeasureTag, sizeof buffer, k.step, buffer, 0x0A010000), k.count);
    if (!k.asked.empty()) {
      EXPECT_EQ(doc.asked(hostapi::kMeasureTag), k.asked);
    }
    // A 16-bit number stepped past 32767 would come out negative, so each number asked for has to
    // be above zero.
    for (const auto& call : doc.calls) ASSERT_GT(call.first, 0) << "a number wrapped";
  }
}

// ---- Copying and saving ------------------------------------------------------------

TEST_F(Framework, ClonesAreCreatedInTheOtherDocumentNeverOverwritten) {
  StoreRecordAccess source, target;
  OpenSample(source);
  // These two records have their own width, 7, and occupy the numbers 1 and 2 that the first
  // source measures also have. Writing a clone under its old number would destroy them.
  for (int16_t cmper : {1, 2}) target.put(hostapi::kMeasureTag, cmper, 0, MeasureBytes(7));
  Measures from(source), into(target);
  from.Load();
  into.AddFrom(from, true);
  ASSERT_EQ(into.Count(), 32);
  // A clone exists only in memory at first, so it has to be dirty for Save to write it.
  EXPECT_TRUE(into.At(0).IsDirty());
  EXPECT_TRUE(into.Save());
  // Clones have no number in the target yet, so each has to go through create and none through
  // save.
  EXPECT_EQ(Count(target, 'S'), 0);
  EXPECT_EQ(Count(target, 'C'), 32);
  // The host gave them the free numbers after the two it had.
  for (int16_t cmper = 3; cmper <= 34; ++cmper)
    EXPECT_EQ(target.at(hostapi::kMeasureTag, cmper, 0), source.at(hostapi::kMeasureTag, int16_t(cmper - 2), 0));
  // Save stores the number given by the host in the item, so a later change to it goes to record 3
  // and not to a second new record.
  EXPECT_EQ(into.At(0).GetKey().cmper(), 3);
  // Save clears the dirty marks as it succeeds and returns false when it had nothing to write.
  EXPECT_FALSE(into.Save()) << "nothing dirty is left";

  // Copied again, every item is equal to one already there.
  Measures again(target);
  // Loads the target's own 2 records and the 32 created above, 34 in all.
  again.Load();
  // With false here, an item equal to one already in the collection is reported through
  // OnDuplicate and left out. Equality is by bytes, so the different numbers in the two documents
  // do not matter.
  again.AddFrom(from, false);
  EXPECT_EQ(again.Count(), 34);
  EXPECT_EQ(again.duplicates, 32);
}

TEST_F(Framework, WithoutOverwriteOnlyClonesAndVanishedRecordsAreWritten) {
  StoreRecordAccess doc;
  for (int16_t cmper : {1, 2, 3}) doc.put(hostapi::kMeasureTag, cmper, 0, MeasureBytes(cmper));
  Measures c(doc);
  c.Load();
  // Makes all three items dirty, so what Save leaves out below is left out by the overwrite rule
  // and not for lack of a change.
  for (int32_t i = 0; i < 3; ++i) c.At(i).Set(hostapi::MeasureRecord::width, 99);
  // Removes the record behind the collection's back. Its item still has number 2, but there is
  // nothing left in the document to overwrite.
  doc.erase(hostapi::kMeasureTag, 2, 0);
  // The clone takes over the width 99 set just above, but not the number 1.
  c.Add(c.At(0).Clone());
  c.OverwriteExisting = false;
  // Forgets the calls made by Load, so the counts below belong to Save alone.
  doc.calls.clear();
  EXPECT_TRUE(c.Save());
  EXPECT_EQ(Count(doc, 'S'), 1);  // the vanished record 2
  EXPECT_EQ(Count(doc, 'C'), 1);  // the clone
  // The item for record 1 is changed, but its record exists, so the old width 1 stays in the
  // document.
  EXPECT_EQ(doc.at(hostapi::kMeasureTag, 1, 0), MeasureBytes(1));
  EXPECT_EQ(doc.at(hostapi::kMeasureTag, 2, 0), MeasureBytes(99));
  // The clone is stored under 4, the number after the highest one in use.
  EXPECT_EQ(doc.at(hostapi::kMeasureTag, 4, 0), MeasureBytes(99));
}

// A save that meets a failing write: the host edit is cancelled, the document
// is as before, and the collection is as before the save (saved again, it
// writes everything).
TEST_F(Framework, AFailedSaveLeavesTheDocumentAndTheCollectionAsBefore) {
  // The save has three writes to make, two changed measures and one clone, so each of them gets
  // its turn to fail.
  for (int failAt = 1; failAt <= 3; ++failAt) {
    SCOPED_TRACE(failAt);
    StoreRecordAccess doc;
    OpenSample(doc);
    zhost::EditHistory history(doc.store);
    Measures c(doc);
    c.Load();
    c.At(0).Set(hostapi::MeasureRecord::width, 1);
    c.At(5).Set(hostapi::MeasureRecord::width, 2);
    // The clone is added after the 32 loaded measures and so has index 32.
    c.Add(c.At(9).Clone());
    // Taken after the changes on purpose: up to here they exist only in the collection, and the
    // document is untouched.
    const std::string before = Dump(doc);
    // Has to be set before start, because it applies to the next edit that is opened.
    history.failWriteOfNextEdit(failAt);
    history.start("Save [Zelto!]");
    EXPECT_EQ(ThrownCode<TF_Error>([&] { c.Save(); }), TF_SAVE_FAILED);
    history.cancel();
    EXPECT_EQ(Dump(doc), before);
    // When the second or third write fails, earlier items were already written. Their dirty marks
    // have to come back as well, because cancelling the edit takes their records back out of the
    // document.
    EXPECT_TRUE(c.At(0).IsDirty() && c.At(5).IsDirty() && c.At(32).IsDirty());
    // The clone must be without a number after the failure. If it kept one, the next save would
    // treat it as an existing record instead of creating it.
    EXPECT_TRUE(c.At(32).IsUnassigned(c.At(32).Numbers()));
    EXPECT_EQ(bar.text, "Ready");
    // Clears the log of the failed attempt, so the counts show that the second save repeats the
    // full work: two saves and one create.
    doc.calls.clear();
    history.start("Again");
    EXPECT_TRUE(c.Save());
    history.end(true);
    EXPECT_EQ(Count(doc, 'S'), 2);
    EXPECT_EQ(Count(doc, 'C'), 1);
  }
}

// ---- One record --------------------------------------------------------------------

TEST_F(Framework, OneRecordsLoadSaveAndRules) {
  StoreRecordAccess doc;
  doc.put(hostapi::kMeasureTag, 1, 0, std::vector<uint8_t>(40, 3));  // larger than the class's 24 bytes
  Measure m(doc);
  // The record has neither numbers nor data yet. Saving it and reading its fields are both refused
  // with the same code.
  EXPECT_EQ(ThrownCode<TF_Error>([&] { m.Save(); }), TF_NOT_LOADED);
  EXPECT_EQ(ThrownCode<TF_Error>([&] { m.Fields(); }), TF_NOT_LOADED);
  // Points the record at number 1, the first of its kind, which is the one stored above.
  m.SetFirstNumbers();
  m.Load();
  EXPECT_EQ(m.DataBytes(), 24u) << "never more than the buffer holds";
  EXPECT_TRUE(m.ExistsInDocument());
  m.Save();
  // Save writes only the 24 bytes the class holds, so the stored record shrinks from 40 bytes to
  // 24.
  EXPECT_EQ(doc.at(hostapi::kMeasureTag, 1, 0), std::vector<uint8_t>(24, 3));
  Measure missing(doc);
  missing.SetNumbers(hostapi::RecordNumbers::of(9, 0));
  EXPECT_EQ(ThrownCode<TF_Error>([&] { missing.Load(); }), TF_LOAD_FAILED);
  EXPECT_FALSE(missing.ExistsInDocument());
  Measure empty(doc);
  // The failed load left missing without data, so there is nothing to take over from it.
  EXPECT_EQ(ThrownCode<TF_Error>([&] { empty.AssignData(missing); }), TF_NO_DATA_TO_ASSIGN);
  struct Tolerant : Measure {
    using Measure::Measure;
    // Shows what the hook is given after a failed load: a buffer of the full record size, filled
    // with zeros. Returning true makes Load go on with that buffer instead of throwing.
    bool AcceptFailedLoad(const TF_DataBuffer& b) override { return b.size() == 24 && b[0] == 0; }
  };
  Tolerant t(doc);
  t.SetNumbers(hostapi::RecordNumbers::of(9, 0));
  t.Load();
  EXPECT_TRUE(t.IsLoaded());
  // The accepted record counts as loaded, and its fields read as zero.
  EXPECT_EQ(t.Get(hostapi::MeasureRecord::width), 0);
}

TEST_F(Framework, TextRecords) {
  StoreRecordAccess doc;
  Measure m(doc);
  const uint32_t tag = hostapi::kRawTextTag;
  // Neither no text nor an empty text creates a record. Both give 0, which stands for no text, and
  // the first real text still gets number 1.
  EXPECT_EQ(m.CreateText(std::nullopt, tag, -1), 0);
  EXPECT_EQ(m.CreateText(std::string(), tag, -1), 0);
  const int16_t number = m.CreateText(std::string("Allegro"), tag, -1);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(m.LoadText(number, true, tag), std::optional<std::string>("Allegro"));
  // The flag chooses the result when there is no text: true gives no value, false an empty string.
  // Number 0 and the unused number 5 are treated alike.
  EXPECT_EQ(m.LoadText(0, true, tag), std::nullopt);
  EXPECT_EQ(m.LoadText(0, false, tag), std::optional<std::string>(""));
  EXPECT_EQ(m.LoadText(5, true, tag), std::nullopt);
  EXPECT_EQ(m.LoadText(5, false, tag), std::optional<std::string>(""));
  // CopyText follows the same rule for a missing text. The flag makes no difference when there is
  // one.
  EXPECT_EQ(TF_EnigmaObject::CopyText(std::nullopt, true), std::nullopt);
  EXPECT_EQ(TF_EnigmaObject::CopyText(std::nullopt, false), std::optional<std::string>(""));
  EXPECT_EQ(TF_EnigmaObject::CopyText(std::string("a"), true), std::optional<std::string>("a"));
}

TEST(FrameworkHelpers, ComparisonsAndErrorTexts) {
  EXPECT_EQ(TF_BaseClass::CompareInt(1, 2), -1);
  EXPECT_EQ(TF_BaseClass::CompareBool(true, false), 1);
  EXPECT_EQ(TF_BaseClass::CompareBool(false, true), -1);
  // The first numbers of the pairs are equal, so the second ones decide, 5 against 4.
  EXPECT_EQ(TF_BaseClass::ComparePair(1, 5, 1, 4), 1);
  // Null sorts before an object and equals another null, so lists with empty places can be
  // compared.
  EXPECT_EQ(TF_BaseClass::CompareObjects(nullptr, nullptr), 0);
  StoreRecordAccess doc;
  Measure m(doc);
  EXPECT_EQ(TF_BaseClass::CompareObjects(nullptr, &m), -1);
  EXPECT_EQ(TF_BaseClass::CompareObjects(&m, nullptr), 1);
  EXPECT_STREQ(TF_ErrorText(TF_SAVE_FAILED), "Could not save a record to the document");
  // A number without a text of its own gives an empty string and not a null pointer.
  EXPECT_STREQ(TF_ErrorText(6), "");
  std::string message;
  // TF_Guarded runs the function, turns what it throws into a message and returns false. Framework
  // and stream errors bring their text and code, while a thrown int gets the general text.
  EXPECT_FALSE(TF_Guarded([] { throw TF_Error(TF_NOT_LOADED); }, &message));
  EXPECT_EQ(message, "Record data used before it was loaded. (code 9)");
  EXPECT_FALSE(TF_Guarded([] { throw TF_StreamError(TFS_CHECKSUM_ERROR); }, &message));
  EXPECT_EQ(message, "Checksum error in data block. (stream code 12)");
  EXPECT_FALSE(TF_Guarded([] { throw 42; }, &message));
  EXPECT_EQ(message, "Unexpected error.");
  EXPECT_TRUE(TF_Guarded([] {}, &message));
}

// ---- Streaming ---------------------------------------------------------------------

TEST_F(Framework, CollectionsStreamTheirItemsAndRefuseACountTheBlockCannotHold) {
  // The address of the fixture is part of the name, so fixtures alive at the same time in one
  // process do not share a folder.
  const fs::path dir = fs::temp_directory_path() / ("zlt_collection_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  fs::create_directories(dir);
  const std::string path = (dir / "defaults.zlt").string();
  StoreRecordAccess doc;
  std::vector<std::string> reports;
  // Keeps a reference to reports, so reports has to live as long as the callback is used.
  const TF_StreamReport report = [&](const std::string& c, const std::string& t) { reports.push_back(c + ": " + t); };
  Measures written(doc);
  for (int i = 0; i < 3; ++i) written.Add(written.NewItem());
  // Set to a value other than zero to show that the collection's own field is streamed along with
  // its items.
  written.Flag = 1;
  {
    // The inner block limits the life of the stream, and closing takes over its ownership. The
    // file is thus finished before it is opened again for reading.
    auto s = OpenBlockFile(path, false, true, report);
    ASSERT_TRUE(WriteBlock(s.get(), report, "MEASURES", 7, "Measures", written));
    ASSERT_TRUE(CloseBlockFile(std::move(s), report));
  }
  Measures read(doc);
  {
    auto s = OpenBlockFile(path, true, false, report);
    ASSERT_TRUE(ReadBlock(s.get(), report, "MEASURES", 7, read));
    ASSERT_TRUE(CloseBlockFile(std::move(s), report));
  }
  EXPECT_EQ(read.Count(), 3);
  EXPECT_EQ(read.Flag, 1);
  EXPECT_TRUE(reports.empty());

  // The count item (its value at a known place) raised beyond what the block holds.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), {});
  // Each bracketed pair is the nine-byte head of an item and the length of its data. The sum is
  // 193, so the data of the count starts at byte 202.
  const size_t countItem = 12 + 128 + (9 + 9) + (9 + 4) + 9 + (9 + 4);
  ASSERT_EQ(bytes[countItem + 2], 3) << "an int32 item";
  // Raises the count from 3 to 48.
  bytes[countItem + 9] = 0x30;
  // The checksum of an item is the sum of its data bytes, here 0x30 alone. It is corrected so that
  // the block fails on the impossible count and not already on the checksum.
  bytes[countItem + 7] = char(0x30);
  // A file stream needs a seek between reading and writing. The length is unchanged, so the old
  // bytes are overwritten in place.
  f.seekp(0);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  f.close();
  {
    auto s = OpenBlockFile(path, true, false, report);
    EXPECT_FALSE(ReadBlock(s.get(), report, "MEASURES", 7, read));
    CloseBlockFile(std::move(s), report);
  }
  // Exactly one message for the whole failed read, even though the stream is closed with the same
  // callback afterwards.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Read overflow error"), std::string::npos) << reports[0];
  fs::remove_all(dir);
}

// ---- Progress ----------------------------------------------------------------------

TEST_F(Framework, ProgressShowsInTheStatusBarAndPutsItsTextBack) {
  {
    StatusProgress p;
    // With an unknown length of 0 the bar gets the range 0 to 500 and moves one place per step.
    p.Begin(0, "Loading");
    for (int i = 0; i < 3; ++i) p.Step();
    StatusProgress inner;  // one run at a time: the inner one shows nothing
    inner.Begin(10, "Inner");
    inner.Step();
  }
  // Neither run is ended by hand. The destructors do it at the closing brace, and the inner one
  // adds nothing to the log, not even a restored text.
  EXPECT_EQ(bar.log, (std::vector<std::string>{"text Loading", "bar 0..500", "at 1", "at 2", "at 3", "hide",
                                               "text Ready"}));
  bar.log.clear();
  {
    StatusProgress p;
    // A known length is scaled to 0 to 100. One step of 4 gives 25, three give 75, and twelve are
    // held at 100.
    p.Begin(4, "Saving");
    p.Step();
    p.Step(2);
    p.Step(9);
    EXPECT_EQ(p.Position(), 100);
  }
  EXPECT_EQ(bar.log, (std::vector<std::string>{"text Saving", "bar 0..100", "at 25", "at 75", "at 100", "hide",
                                               "text Ready"}));
  // Long runs never wrap.
  StatusProgress big;
  big.Begin(100000000, "Big");
  // Half the work must give 50. The product 50000000 * 100 is 5000000000, more than 32 bits hold,
  // so the scaling cannot be done in int32_t.
  big.Step(50000000);
  EXPECT_EQ(big.Position(), 50);
  big.End();
}

TEST_F(Framework, KeepingTheStatusTextOffBracketsManyRuns) {
  // While this is off, a run leaves its title standing when it ends. The switch is shared by all
  // runs, so it has to be turned on again, which also brings back the text from before the first
  // run.
  StatusProgress::KeepStatusText(false);
  for (const char* title : {"One", "Two"}) {
    StatusProgress p;
    p.Begin(1, title);
  }
  EXPECT_EQ(bar.text, "Two");
  StatusProgress::KeepStatusText(true);
  EXPECT_EQ(bar.text, "Ready");
}

TEST(FrameworkProgress, AProgressWithoutItsStatusBarIsRefused) {
  // This test does not use the fixture, so it unbinds the bar itself and does not depend on which
  // tests ran before it.
  TF_SetStatusBar(nullptr);
  StatusProgress p;
  EXPECT_EQ(ThrownCode<TF_Error>([&] { p.Begin(1, "x"); }), TF_NOT_SUPPORTED);
}
