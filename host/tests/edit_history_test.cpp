/*
 * Checks that an edit history attached to a record store can take back what was written to the
 * store during an edit. The tests write to the store directly and use the history only to open,
 * close, undo and redo edits, so they depend on it noticing the store's changes by itself. Most
 * compare a text dump of the store from before an edit with one from after it. A fresh store with
 * four records is set up for each test.
 */
#include "edit_history.h"

#include <gtest/gtest.h>

using namespace zhost;

namespace {

constexpr uint32_t kSOMS = makeTag('S', 'O', 'M', 'S');
constexpr uint32_t kOtDY = makeTag('o', 't', 'D', 'Y');

// Two stores with equal dumps hold the same records in the same order. Only the first two numbers
// are printed, which is enough because no test here uses others. A record 1,0 holding the byte 9
// ends in "1,0=9. ".
std::string dump(const RecordStore& s) {
  std::string out;
  s.forEach([&](uint32_t tag, const RecordNumbers& n, const Bytes& d) {
    out += tagText(tag) + " " + std::to_string(n.cmper()) + "," + std::to_string(n.inci()) + "=";
    for (uint8_t b : d) out += std::to_string(b) + ".";
    out += " ";
  });
  return out;
}

// A failed ASSERT leaves only this helper; the calling test continues.
void save(RecordStore& s, uint32_t tag, int16_t c, int16_t i, uint8_t v) {
  ASSERT_TRUE(s.save(tag, RecordNumbers::of(c, i), &v, 1));
}

class EditHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each byte equals its index, so a delete that moves later records down shows in the dump.
    for (int16_t i = 0; i < 3; ++i) save(store, kOtDY, 1, i, static_cast<uint8_t>(i));
    save(store, kSOMS, 1, 0, 9);
  }
  RecordStore store;
  // Declared after the store because it is constructed from it; members are built in order of
  // declaration. It therefore exists before SetUp writes the first records.
  EditHistory history{store};
};

}  // namespace

TEST_F(EditHistoryTest, UndoAndRedoRestoreEveryKindOfChange) {
  const std::string original = dump(store);
  history.start("Mixed [Zelto!]");
  save(store, kSOMS, 1, 0, 10);                              // replace
  save(store, kSOMS, 2, 0, 20);                              // create by save
  ASSERT_TRUE(store.remove(kOtDY, RecordNumbers::of(1, 0)));  // delete with index shift
  RecordNumbers n = RecordNumbers::of(-1, 0);
  uint8_t b = 5;
  ASSERT_TRUE(store.create(kSOMS, &n, &b, 1));
  ASSERT_TRUE(history.end(true));
  const std::string edited = dump(store);
  // Without this, an edit that changed nothing would let the undo comparison pass.
  ASSERT_NE(edited, original);

  ASSERT_TRUE(history.undo());
  EXPECT_EQ(dump(store), original);
  EXPECT_EQ(history.redoLabels(), std::vector<std::string>{"Mixed [Zelto!]"});
  ASSERT_TRUE(history.redo());
  EXPECT_EQ(dump(store), edited);
  EXPECT_EQ(history.undoLabels(), std::vector<std::string>{"Mixed [Zelto!]"});
}

TEST_F(EditHistoryTest, CancelAndFailedEndRollBack) {
  const std::string original = dump(store);
  history.start("Cancelled");
  save(store, kSOMS, 1, 0, 99);
  ASSERT_TRUE(store.remove(kOtDY, RecordNumbers::of(1, 1)));
  ASSERT_TRUE(history.cancel());
  EXPECT_EQ(dump(store), original);

  history.start("Failed");
  save(store, kSOMS, 1, 0, 99);
  // Ending with false undoes the write, as cancel does, and leaves no label behind.
  EXPECT_FALSE(history.end(false));
  EXPECT_EQ(dump(store), original);
  EXPECT_TRUE(history.undoLabels().empty());
  EXPECT_FALSE(history.cancel()) << "nothing open";
}

TEST_F(EditHistoryTest, EndReportsWhetherTheDocumentChanged) {
  history.start("Same value");
  save(store, kSOMS, 1, 0, 9);
  EXPECT_FALSE(history.end(true));
  history.start("Changed back");
  save(store, kSOMS, 1, 0, 1);
  // Two real writes, 9 to 1 and back to 9: the answer depends on the net result, not on whether
  // anything was written.
  save(store, kSOMS, 1, 0, 9);
  EXPECT_FALSE(history.end(true));
  EXPECT_TRUE(history.undoLabels().empty()) << "an edit without a net change leaves no undo step";
}

TEST_F(EditHistoryTest, NestedStartJoinsTheOuterEditAndNewEditClearsRedo) {
  history.start("Outer");
  history.start("Inner");
  save(store, kSOMS, 1, 0, 1);
  // Closes only the inner level. It already answers true for the change, yet the edit stays open
  // until the second end.
  EXPECT_TRUE(history.end(true));
  EXPECT_TRUE(history.inEdit());
  EXPECT_TRUE(history.end(true));
  EXPECT_EQ(history.undoLabels(), std::vector<std::string>{"Outer"});

  ASSERT_TRUE(history.undo());
  // At this point "Outer" waits to be redone. The new edit must drop it, as it was recorded
  // against a different state of the store.
  history.start("Next");
  save(store, kSOMS, 1, 0, 2);
  ASSERT_TRUE(history.end(true));
  EXPECT_TRUE(history.redoLabels().empty());
  EXPECT_FALSE(history.redo());
}

TEST_F(EditHistoryTest, ChangesOutsideEditsAreCountedNotJournaled) {
  // The fixture has already written outside an edit, so the test compares with a starting count
  // instead of zero.
  const int before = history.changesOutsideEdits();
  save(store, kSOMS, 1, 0, 1);
  EXPECT_EQ(history.changesOutsideEdits(), before + 1);
  EXPECT_FALSE(history.undo());
}

// Fault injection: the nth write of the next edit fails and changes nothing;
// writes outside that edit, the other writes of it and later edits succeed.
TEST_F(EditHistoryTest, TheArmedWriteOfTheNextEditFails) {
  uint8_t b = 7;
  // Each round lets another kind of write fail: save, create, then remove.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::string original = dump(store);
    history.failWriteOfNextEdit(n);
    EXPECT_TRUE(store.save(kSOMS, RecordNumbers::of(5, 0), &b, 1)) << "outside an edit";
    // Takes the extra record away again, so the store equals the original dump before the edit
    // starts. Both writes come after arming and must not use up the fault.
    ASSERT_TRUE(store.remove(kSOMS, RecordNumbers::of(5, 0)));
    history.start("Armed");
    RecordNumbers created = RecordNumbers::of(-1, 0);
    // Elements of a braced list are evaluated from left to right, which fixes the three calls as
    // writes 1, 2 and 3.
    const bool results[3] = {store.save(kSOMS, RecordNumbers::of(1, 0), &b, 1), store.create(kSOMS, &created, &b, 1),
                             store.remove(kOtDY, RecordNumbers::of(1, 0))};
    // For n = 2 the expected results are true, false, true.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(results[i], i + 1 != n) << "write " << i + 1;
    ASSERT_TRUE(history.cancel());
    EXPECT_EQ(dump(store), original);
    history.start("Next");
    EXPECT_TRUE(store.save(kSOMS, RecordNumbers::of(1, 0), &b, 1));
    // Restores the store for the next round.
    history.cancel();
  }
}
