// The block file format, its damage cases and the safe rewrite of the
// settings file.  Each test works in its own temporary folder.  Portable.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/file_stream.h"
#include "settings_fixture.h"

namespace fs = std::filesystem;
using namespace framework;

namespace {

using Bytes = std::vector<uint8_t>;

using Settings = SampleSettings;

Settings Sample(int16_t small, int32_t big, const char* font) {
  Settings s;
  s.small = small;
  s.big = big;
  s.flag = true;
  // The copy is unchecked, so the text and its zero must fit in Settings::font.
  std::strcpy(s.font, font);
  return s;
}

// Fails every raw write from the Nth on (counting from 0).
struct FailingStream : TF_FileStream {
  FailingStream(const std::string& p, int failAt) : TF_FileStream(p), left(failAt) {}
  void RawWrite(const void* b, int32_t n) override {
    // The count drops with each call, so failAt 2 lets writes 0 and 1 through and throws on the
    // third and on every later one. The throw comes before the base call, so no byte of a failed
    // write reaches the file.
    if (left-- <= 0) throw TF_StreamError(TFS_WRITE_ERROR);
    TF_FileStream::RawWrite(b, n);
  }
  int left;
};

struct Reports {
  std::vector<std::pair<std::string, std::string>> seen;
  // The callback keeps a pointer to this object, so the Reports must outlive any stream call that
  // uses it.
  TF_StreamReport sink() {
    return [this](const std::string& c, const std::string& t) { seen.emplace_back(c, t); };
  }
};

class BlockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the fixture's address make the folder name, which keeps tests running at
    // the same time apart.
    dir = fs::temp_directory_path() /
          ("zlt_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(reinterpret_cast<uintptr_t>(this)));
    // An aborted run may have left a folder with the same name, and its files would change what
    // the test sees.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / kSettingsFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }

  Bytes Load() {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }
  void Store(const Bytes& b) {
    // Truncation matters when the new bytes are fewer than the old ones, since the old tail would
    // otherwise stay in the file.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  void Write(Settings s) {
    auto st = OpenBlockFile(path, false, true, reports.sink());
    // A failed ASSERT in a helper returns from the helper only; the test that called it goes on
    // with the file as it is.
    ASSERT_TRUE(st);
    ASSERT_TRUE(WriteBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag,
                           kReportSettingsTitle, s));
    ASSERT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
  }
  // Reads the settings block; false when missing or refused.
  bool Read(Settings& s) {
    // The stream is opened for reading only, so the Read in a test cannot repair or compact the
    // file it examines.
    auto st = OpenBlockFile(path, true, false, reports.sink());
    if (!st) return false;
    bool ok = ReadBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, s);
    // The close must succeed even after a refused block: a read error may not leave the stream
    // unable to close.
    EXPECT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
    return ok;
  }

  fs::path dir;
  std::string path;
  Reports reports;
};

uint32_t At32(const Bytes& b, size_t o) {
  // The value is put together from the low byte up, whatever the byte order of the machine: 4, 3,
  // 2, 1 gives 0x01020304.
  return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24;
}

// The last four bytes are the block count, zero here, and the first block would start right after
// them at offset 12.
const Bytes kEmptyFile = {0x4E, 0x91, 0xF2, 0x3B, 1, 0, 0, 0, 0, 0, 0, 0};
// Offsets in a file holding the one sample block.
constexpr size_t kBlock = 12, kData = kBlock + 128;
// An item is 9 bytes (marker 2, type 1, length 4, checksum 2) followed by its data. The title has
// 22 data bytes, so from 140 the items start at 171 (int16), 182 (int32), 195 (bool) and 205
// (text).
constexpr size_t kTitleItem = kData, kInt16Item = kTitleItem + 9 + 22, kInt32Item = kInt16Item + 11,
                 kBoolItem = kInt32Item + 13, kTextItem = kBoolItem + 10;

}  // namespace

TEST(BlockStreamTexts, CodesAndTexts) {
  EXPECT_STREQ(TFS_ErrorText(0), "Open() method wasn't called");
  EXPECT_STREQ(TFS_ErrorText(2), "Wrong file format (in file header)");
  EXPECT_STREQ(TFS_ErrorText(13), "Read overflow error");
  EXPECT_STREQ(TFS_ErrorText(15), "Internal end-of-object error");
  // Codes on either side of the table, 16 and -1, must give an empty text and not a null pointer,
  // which EXPECT_STREQ would tell apart.
  EXPECT_STREQ(TFS_ErrorText(16), "");
  EXPECT_STREQ(TFS_ErrorText(-1), "");
}

TEST_F(BlockFile, OpeningAMissingFileCreatesTheEmptyHeader) {
  // Opening for reading is enough to create the file; no write access is asked for.
  auto st = OpenBlockFile(path, true, false, reports.sink());
  ASSERT_TRUE(st);
  EXPECT_EQ(st->BlockCount(), 0);
  Settings s;
  EXPECT_FALSE(ReadBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, s));
  EXPECT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
  EXPECT_EQ(Load(), kEmptyFile);
  EXPECT_TRUE(reports.seen.empty());  // a missing block is no error
}

TEST_F(BlockFile, LayoutOfABlockAndItsItems) {
  Write(Sample(-2, 0x01020304, "abc"));
  Bytes b = Load();
  // The text item at 205 takes 9 + 4 bytes and the end marker 9 more, so the whole file is 227
  // bytes.
  ASSERT_EQ(b.size(), kTextItem + 9 + 4 + 9);
  EXPECT_EQ(At32(b, 8), 1u);
  EXPECT_EQ(b[kBlock], 1);
  EXPECT_EQ(At32(b, kBlock + 1), 0x9E2ABF51u);
  EXPECT_EQ(At32(b, kBlock + 5), 0x59920001u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[kBlock + 9])), "ZLT_REPORTSETTINGS");
  EXPECT_EQ(b[kBlock + 57], 0);
  // The block header records its own offset in the file, 12 for the first block.
  EXPECT_EQ(At32(b, kBlock + 107), kBlock);
  // The data size leaves out the 128-byte block header: 227 - 140 = 87.
  EXPECT_EQ(At32(b, kBlock + 111), b.size() - kData);
  EXPECT_EQ(b[kBlock + 115], 1);
  EXPECT_EQ(b[kBlock + 116], 0);
  // The year comes from the clock at the time of the test, so only a lower bound can be checked.
  EXPECT_GE(b[kBlock + 117] | b[kBlock + 118] << 8, 2024);
  // Items: marker D3 A7, type, length, checksum, data.
  const Bytes title = {0xD3, 0xA7, 8, 22, 0, 0, 0};
  EXPECT_TRUE(std::equal(title.begin(), title.end(), b.begin() + kTitleItem));
  // The checksum is the sum of the data bytes: 0xFE + 0xFF = 0x1FD, stored as FD 01.
  const Bytes int16 = {0xD3, 0xA7, 2, 2, 0, 0, 0, 0xFD, 0x01, 0xFE, 0xFF};
  EXPECT_TRUE(std::equal(int16.begin(), int16.end(), b.begin() + kInt16Item));
  const Bytes int32 = {0xD3, 0xA7, 3, 4, 0, 0, 0, 10, 0, 4, 3, 2, 1};
  EXPECT_TRUE(std::equal(int32.begin(), int32.end(), b.begin() + kInt32Item));
  const Bytes boolean = {0xD3, 0xA7, 7, 1, 0, 0, 0, 1, 0, 1};
  EXPECT_TRUE(std::equal(boolean.begin(), boolean.end(), b.begin() + kBoolItem));
  // "abc": length 4 with its zero, checksum 0x0126.
  const Bytes text = {0xD3, 0xA7, 8, 4, 0, 0, 0, 0x26, 0x01, 'a', 'b', 'c', 0};
  EXPECT_TRUE(std::equal(text.begin(), text.end(), b.begin() + kTextItem));
  // The end marker has no data. Its tag 0x1234 stands where other items have their length, and its
  // checksum is zero.
  const Bytes end = {0xD3, 0xA7, 0x78, 0x34, 0x12, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(end.begin(), end.end(), b.end() - 9));

  Settings r;
  ASSERT_TRUE(Read(r));
  EXPECT_EQ(r.small, -2);
  EXPECT_EQ(r.big, 0x01020304);
  EXPECT_TRUE(r.flag);
  EXPECT_STREQ(r.font, "abc");
}

TEST_F(BlockFile, RewritingLeavesOneBlockWithItsCreationDate) {
  Write(Sample(1, 1, "first"));
  Bytes first = Load();
  first[kBlock + 117] = 0xD0;  // creation year 2000, to see it carried over
  first[kBlock + 118] = 0x07;
  Store(first);
  // The text first grows and then shrinks, so a rewrite that reused the old block's place or kept
  // its length would show up in the checks below.
  Write(Sample(2, 2, "second, longer"));
  Write(Sample(3, 3, "third"));
  Bytes b = Load();
  EXPECT_EQ(At32(b, 8), 1u);
  EXPECT_EQ(At32(b, kBlock + 107), kBlock);
  EXPECT_EQ(b[kBlock + 115], 1);
  // The bytes D0 07 read as 0x07D0, which is 2000. The date has passed through two rewrites by
  // now.
  EXPECT_EQ(b[kBlock + 117] | b[kBlock + 118] << 8, 2000);
  EXPECT_EQ(b.size(), kData + At32(b, kBlock + 111));  // the compacted file is no longer than its blocks
  Settings r;
  ASSERT_TRUE(Read(r));
  EXPECT_STREQ(r.font, "third");
  // Compaction builds its new file under this name, and a finished one leaves nothing there.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(BlockFile, OtherBlocksSurviveCompaction) {
  Settings other = Sample(7, 7, "other");
  {
    auto st = OpenBlockFile(path, false, true, reports.sink());
    // Three blocks go through one open stream, so each write has to find its place after the
    // blocks written just before it.
    ASSERT_TRUE(WriteBlock(st.get(), reports.sink(), "OTHER", 5, "t", other));
    Settings s = Sample(1, 1, "one");
    ASSERT_TRUE(WriteBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, "t", s));
    ASSERT_TRUE(WriteBlock(st.get(), reports.sink(), "OTHER", 6, "t", other));  // same name, other tag
    ASSERT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
  }
  // This rewrite replaces one block among three, and its close compacts the file; the two OTHER
  // blocks have to be carried over.
  Write(Sample(2, 2, "two"));
  auto st = OpenBlockFile(path, true, false, reports.sink());
  ASSERT_TRUE(st);
  // The count covers OTHER with tag 5, OTHER with tag 6 and the settings: name and tag together
  // identify a block.
  EXPECT_EQ(st->BlockCount(), 3);
  Settings r;
  EXPECT_TRUE(ReadBlock(st.get(), reports.sink(), "OTHER", 5, r));
  EXPECT_STREQ(r.font, "other");
  EXPECT_TRUE(ReadBlock(st.get(), reports.sink(), "OTHER", 6, r));
  EXPECT_TRUE(ReadBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, r));
  EXPECT_STREQ(r.font, "two");
  // A name that is only the beginning of a stored one must not match, even with the right tag.
  EXPECT_FALSE(ReadBlock(st.get(), reports.sink(), "OTHE", 5, r));
  EXPECT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
  EXPECT_TRUE(reports.seen.empty());
}

TEST_F(BlockFile, AReaderSkipsItemsItDoesNotKnow) {
  Settings s = Sample(4, 4, "font");
  s.extraItems = 3;
  Write(s);
  Settings r;
  EXPECT_TRUE(Read(r));
  EXPECT_STREQ(r.font, "font");
  // An unknown item is not damage, so skipping it must not produce a report.
  EXPECT_TRUE(reports.seen.empty());
}

// Damaged files: each case changes the bytes of a good one; the reader
// reports once, keeps its buffers terminated and closes the file.
TEST_F(BlockFile, DamagedFilesAreReported) {
  // Each row names one change to a good file, with the caption and the error code the reader must
  // answer with. The word "text" in what also switches on the buffer checks in the loop.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* caption;
    int code;
  };
  // Header damage is caught when the file is opened, block and item damage when the block is read.
  // Several rows change one byte of a wider field: 1 at kBlock + 113 adds 0x10000 to the data
  // size, 0x80 in the byte after it makes the size negative, and 0x7F at kTextItem + 6 turns the
  // text length 4 into 0x7F000004.
  const Case cases[] = {
      {"file magic", [](Bytes& b) { b[0] = 0x4F; }, "File Open Error", 2},
      {"version", [](Bytes& b) { b[4] = 2; }, "File Open Error", 2},
      {"padding", [](Bytes& b) { b[6] = 1; }, "File Open Error", 2},
      {"short header", [](Bytes& b) { b.resize(7); }, "File Open Error", 10},
      {"count beyond the file", [](Bytes& b) { b[8] = 5; }, "File Open Error", 2},
      {"negative count", [](Bytes& b) { b[11] = 0x80; }, "File Open Error", 2},
      {"block magic", [](Bytes& b) { b[kBlock + 1] ^= 1; }, "Read Error", 3},
      {"size beyond the file", [](Bytes& b) { b[kBlock + 113] = 1; }, "Read Error", 3},
      {"negative size", [](Bytes& b) { b[kBlock + 114] = 0x80; }, "Read Error", 3},
      {"int32 where text", [](Bytes& b) { b[kTextItem + 2] = 3; }, "Read Error", 14},
      {"bad marker", [](Bytes& b) { b[kInt32Item] = 0; }, "Read Error", 14},
      {"int32 of length 5", [](Bytes& b) { b[kInt32Item + 3] = 5; }, "Read Error", 14},
      {"flipped data byte", [](Bytes& b) { b[kInt32Item + 9] ^= 0x10; }, "Read Error", 12},
      {"flipped text byte", [](Bytes& b) { b[kTextItem + 10] ^= 1; }, "Read Error", 12},
      {"text past its buffer", [](Bytes& b) { b[kTextItem + 3] = 96; }, "Read Error", 13},
      {"text past the block", [](Bytes& b) { b[kTextItem + 6] = 0x7F; }, "Read Error", 13},
      {"text without its zero",
       [](Bytes& b) {
         b[kTextItem + 12] = 'd';
         // The new 'd' adds 100 to the sum of the data, so the checksum's low byte is raised from
         // 0x26 to 0x8A to match. Without this the read would stop at the checksum with code 12
         // and not reach the check for the zero.
         b[kTextItem + 7] += 'd';
       },
       "Read Error", 14},
      {"end tag", [](Bytes& b) { b.end()[-6] = 0x35; }, "Read Error", 15},
      {"end marker missing", [](Bytes& b) { b.end()[-9] = 0; }, "Read Error", 14},
      {"data cut short", [](Bytes& b) { b.resize(b.size() - 1); }, "Read Error", 3},
  };
  Write(Sample(-2, 0x01020304, "abc"));
  const Bytes good = Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy, so the damages do not add up.
    Bytes b = good;
    c.damage(b);
    Store(b);
    // The list is emptied for each case, or the count of exactly one report below would include
    // earlier ones.
    reports.seen.clear();
    Settings r;
    // A text read that fails leaves its buffer terminated.
    const bool textCase = std::strstr(c.what, "text") != nullptr;
    // With the whole buffer set to 'x', a zero found afterwards can only have been put there by
    // the failed read.
    if (textCase) std::memset(r.font, 'x', sizeof r.font);
    EXPECT_FALSE(Read(r));
    ASSERT_EQ(reports.seen.size(), 1u);  // one report, and the close succeeded
    EXPECT_EQ(reports.seen[0].first, c.caption);
    // The code is recognised by its text inside the message, since the callback receives no
    // number.
    EXPECT_NE(reports.seen[0].second.find(TFS_ErrorText(c.code)), std::string::npos) << reports.seen[0].second;
    EXPECT_NE(reports.seen[0].second.find("File name: " + path), std::string::npos);
    if (textCase) {
      EXPECT_LT(std::strlen(r.font), sizeof r.font);
    }
    // The block's name and tag are expected only in read errors; an open error occurs before any
    // block is looked up.
    if (std::string(c.caption) == "Read Error") {
      EXPECT_NE(reports.seen[0].second.find("Block name: ZLT_REPORTSETTINGS\nTag: 0x59920001"), std::string::npos);
    }
  }
}

TEST_F(BlockFile, AccessRightsAreKept) {
  auto st = OpenBlockFile(path, true, false, reports.sink());
  Settings s;
  // The refusal must come with a report, unlike a block that is merely missing.
  EXPECT_FALSE(WriteBlock(st.get(), reports.sink(), "B", 1, "t", s));
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen[0].first, "Write Error");
  EXPECT_NE(reports.seen[0].second.find("No write support in file"), std::string::npos);
  EXPECT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
  // A null stream, as a failed open returns it, counts as a failed close and must not crash.
  EXPECT_FALSE(CloseBlockFile(nullptr, reports.sink()));

  // The settings block has to exist for the next part: without it the read would return false
  // anyway, and the test would not show that access was the reason.
  Write(Sample(1, 1, "a"));
  reports.seen.clear();
  st = OpenBlockFile(path, false, true, reports.sink());
  EXPECT_FALSE(ReadBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, s));
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_NE(reports.seen[0].second.find("No read support in file"), std::string::npos);
  EXPECT_TRUE(CloseBlockFile(std::move(st), reports.sink()));
}

// A write that fails at any raw write (or in the object) leaves the old
// settings readable, during the session and after the close.
TEST_F(BlockFile, AFailedRewriteKeepsTheOldSettings) {
  Write(Sample(1, 1, "old"));
  const Bytes old = Load();
  // 15 raw writes make a rewrite: block header, 12 of items, the header again,
  // the file header, the old copy retired.
  for (int failAt = 0; failAt <= 15; ++failAt) {
    SCOPED_TRACE(failAt);
    Store(old);
    // The stream is built and opened directly, because OpenBlockFile chooses its own stream class
    // and could not be made to fail.
    auto st = std::make_unique<FailingStream>(path, failAt);
    st->Open(false, true);
    Settings s = Sample(2, 2, "new");
    bool written = WriteBlock(st.get(), nullptr, kReportSettingsBlock, kReportSettingsTag, "t", s);
    // The result of the close is ignored: the stream may still fail here, and what counts is what
    // can be read afterwards.
    CloseBlockFile(std::move(st), nullptr);
    Settings r;
    EXPECT_TRUE(Read(r));
    // Only the last round, which lets writes 0 to 14 through, may report success. A success in an
    // earlier round would mean that a failed write went unnoticed.
    EXPECT_EQ(written, failAt == 15);
    EXPECT_STREQ(r.font, written ? "new" : "old");
    // The next rewrite replaces whatever copies the failure left.
    Write(Sample(3, 3, "third"));
    EXPECT_TRUE(Read(r));
    EXPECT_STREQ(r.font, "third");
    auto st2 = OpenBlockFile(path, true, false, nullptr);
    // Leftovers of the failed rewrite must be gone after one good rewrite and close, whichever
    // write had failed.
    EXPECT_EQ(st2->BlockCount(), 1);
    CloseBlockFile(std::move(st2), nullptr);
  }
  Store(old);
  Settings s = Sample(2, 2, "new");
  // Here the object itself throws while it is being written, not the stream.
  s.throwInWrite = true;
  auto st = OpenBlockFile(path, false, true, nullptr);
  EXPECT_FALSE(WriteBlock(st.get(), reports.sink(), kReportSettingsBlock, kReportSettingsTag, "t", s));
  // Reports from the loop above may still be in the list, so only the newest one is examined.
  EXPECT_EQ(reports.seen.back().second, "Error while writing to file.");
  EXPECT_TRUE(CloseBlockFile(std::move(st), nullptr));
  Settings r;
  EXPECT_TRUE(Read(r));
  EXPECT_STREQ(r.font, "old");
}

TEST_F(BlockFile, ACompactionThatCannotFinishLeavesTheOldFile) {
  Write(Sample(1, 1, "old"));
  fs::create_directory(path + ".tmp");  // the new file cannot be created
  auto st = OpenBlockFile(path, false, true, nullptr);
  Settings s = Sample(2, 2, "new");
  // The write still succeeds, because the new block goes into the settings file itself; the second
  // file is needed only by the compaction in the close.
  EXPECT_TRUE(WriteBlock(st.get(), nullptr, kReportSettingsBlock, kReportSettingsTag, "t", s));
  EXPECT_FALSE(CloseBlockFile(std::move(st), reports.sink()));
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen[0].first, "File Close Error");
  // The directory has done its work and is removed, so the read below sees a folder as any later
  // session would.
  fs::remove(path + ".tmp");
  Settings r;
  EXPECT_TRUE(Read(r));
  EXPECT_STREQ(r.font, "new");  // the uncompacted file holds both copies; the new one is in use
}

TEST_F(BlockFile, DestroyingAnOpenStreamIsQuiet) {
  Write(Sample(1, 1, "old"));
  {
    auto st = OpenBlockFile(path, false, true, nullptr);
    Settings s = Sample(2, 2, "new");
    EXPECT_TRUE(WriteBlock(st.get(), nullptr, kReportSettingsBlock, kReportSettingsTag, "t", s));
  }  // destroyed without a close: no exception, no compaction
  Settings r;
  EXPECT_TRUE(Read(r));
  // The new block is already the one in use when WriteBlock returns, so losing the close costs
  // only the compaction.
  EXPECT_STREQ(r.font, "new");
}

TEST_F(BlockFile, ItemsOutsideAnOpenStreamAreRefused) {
  TF_FileStream st(path);
  // A try block is used in place of EXPECT_THROW so that the error's code can be checked as well;
  // ADD_FAILURE covers a write that does not throw.
  try {
    st.WriteInt16(1);
    ADD_FAILURE();
  } catch (const TF_StreamError& e) {
    EXPECT_EQ(e.code, TFS_NOT_OPENED);
  }
}

// The items of the format, one case a row: what each write puts in the file
// and what reads back.  A bool reads any non-zero byte as true; the empty
// text is its zero alone; the end marker carries its tag in the length field.
TEST_F(BlockFile, EachItemsBytesAndWhatReadsBack) {
  struct Case {
    const char* what;
    // Left null where the bytes cannot come from this writer; the loop then puts the row's bytes
    // into the file by hand.
    std::function<void(TF_BaseStream&)> write;
    Bytes bytes;
    std::function<void(TF_BaseStream&)> read;
  };
  // Numbers are stored low byte first, so the end tag 0x12340002 appears as 02 00 34 12 in the
  // length field.
  const Case cases[] = {
      {"int16 -2", [](TF_BaseStream& s) { s.WriteInt16(-2); }, {0xD3, 0xA7, 2, 2, 0, 0, 0, 0xFD, 1, 0xFE, 0xFF},
       [](TF_BaseStream& s) { EXPECT_EQ(s.ReadInt16(), -2); }},
      {"int32", [](TF_BaseStream& s) { s.WriteInt32(0x01020304); }, {0xD3, 0xA7, 3, 4, 0, 0, 0, 10, 0, 4, 3, 2, 1},
       [](TF_BaseStream& s) { EXPECT_EQ(s.ReadInt32(), 0x01020304); }},
      {"bool true", [](TF_BaseStream& s) { s.WriteBool(true); }, {0xD3, 0xA7, 7, 1, 0, 0, 0, 1, 0, 1},
       [](TF_BaseStream& s) { EXPECT_TRUE(s.ReadBool()); }},
      {"bool false", [](TF_BaseStream& s) { s.WriteBool(false); }, {0xD3, 0xA7, 7, 1, 0, 0, 0, 0, 0, 0},
       [](TF_BaseStream& s) { EXPECT_FALSE(s.ReadBool()); }},
      {"bool 0x80 as written by another writer", nullptr, {0xD3, 0xA7, 7, 1, 0, 0, 0, 0x80, 0, 0x80},
       [](TF_BaseStream& s) { EXPECT_TRUE(s.ReadBool()); }},
      {"text abc", [](TF_BaseStream& s) { s.WriteText("abc"); },
       {0xD3, 0xA7, 8, 4, 0, 0, 0, 0x26, 0x01, 'a', 'b', 'c', 0},
       [](TF_BaseStream& s) {
         // The buffer holds exactly three letters and the zero, the tightest size that must still
         // be accepted.
         char t[4];
         s.ReadText(t, sizeof t);
         EXPECT_STREQ(t, "abc");
       }},
      {"empty text", [](TF_BaseStream& s) { s.WriteText(""); }, {0xD3, 0xA7, 8, 1, 0, 0, 0, 0, 0, 0},
       [](TF_BaseStream& s) {
         // One byte is enough for an empty text, and the 'x' shows that the zero was really
         // written.
         char t[1] = {'x'};
         s.ReadText(t, sizeof t);
         EXPECT_STREQ(t, "");
       }},
      {"end marker", [](TF_BaseStream& s) { s.WriteEnd(0x12340002); }, {0xD3, 0xA7, 0x78, 2, 0, 0x34, 0x12, 0, 0},
       [](TF_BaseStream& s) { s.SkipToEnd(0x12340002); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = kEmptyFile;
    if (c.write) {
      Store(kEmptyFile);
      TF_FileStream s(path);
      s.Open(false, true);
      // The item goes straight after the 12-byte file header without any block around it, so the
      // bytes from there to the end of the file are the item alone.
      s.Seek(12);
      c.write(s);
      s.Close();
      file = Load();
      EXPECT_EQ(Bytes(file.begin() + 12, file.end()), c.bytes);
    } else {
      file.insert(file.end(), c.bytes.begin(), c.bytes.end());
    }
    // Written and hand-made rows meet here: both are read back from the same kind of file through
    // a new stream, so nothing held by the writing stream can help the read.
    Store(file);
    TF_FileStream s(path);
    s.Open(true, false);
    s.Seek(12);
    c.read(s);
    s.Close();
  }
}
