// The committed sample scores load, save back byte for byte, and hang
// together: every number a reader follows leads to a record that exists, and
// systems, pages and measure-number regions cover the measures without gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "document_file.h"

namespace {

namespace fs = std::filesystem;
using zhost::Bytes;
using zhost::Document;
using zhost::makeTag;
using zhost::RecordNumbers;

// Runs three checks on each .zdoc file in the samples folder, and one on the set of file names.
// The fixture parses a file and copies its records into lists by tag, in the order the document
// visits them; the tests walk these lists and look up the numbers they find in the document
// itself. Fields are read from raw record bytes at fixed offsets. A tag with no records gives an
// empty list, so a loop over it checks nothing.
const uint32_t kSOMS = makeTag('S', 'O', 'M', 'S');
const uint32_t kSOMN = makeTag('S', 'O', 'M', 'N');
const uint32_t kSOIS = makeTag('S', 'O', 'I', 'S');
const uint32_t kSOIu = makeTag('S', 'O', 'I', 'u');
const uint32_t kSDNG = makeTag('S', 'D', 'N', 'G');
const uint32_t kSOTX = makeTag('S', 'O', 'T', 'X');
const uint32_t kTxbl = makeTag('t', 'x', 'b', 'l');
const uint32_t kSODT = makeTag('S', 'O', 'D', 'T');
const uint32_t kOtDe = makeTag('o', 't', 'D', 'e');
const uint32_t kOtDY = makeTag('o', 't', 'D', 'Y');
const uint32_t kSOPS = makeTag('S', 'O', 'P', 'S');
const uint32_t kOtDO = makeTag('o', 't', 'D', 'O');
const uint32_t kEntry = makeTag('e', 'E', 'N', 'T');
const uint32_t kEdED = makeTag('e', 'd', 'E', 'D');
const uint32_t kSystem = 0x4F025353;
const uint32_t kPageText = 0x4F027054;

// Directory iteration has no fixed order, so the names are sorted for a stable test order and for
// the comparison with a literal list in the last test.
std::vector<std::string> sampleNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ZELTO_SAMPLES_DIR))
    if (entry.path().extension() == ".zdoc") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps line endings untranslated, which the byte-for-byte comparison depends on.
std::string readFile(const std::string& name) {
  std::ifstream in(fs::path(ZELTO_SAMPLES_DIR) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads a signed little-endian 16-bit field: bytes FF FF give -1, bytes 2C 01 give 300. A field
// past the end gives INT16_MIN, whose low 15 bits are zero, so the flag tests below see a short
// record as having the flag clear.
int word(const Bytes& data, size_t offset) {
  return offset + 2 <= data.size() ? static_cast<int16_t>(data[offset] | (data[offset + 1] << 8)) : INT16_MIN;
}

struct Record {
  RecordNumbers numbers;
  Bytes data;
};

class SampleScore : public ::testing::TestWithParam<std::string> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on a parsed doc_.
  void SetUp() override {
    text_ = readFile(GetParam());
    zhost::DocumentError error;
    ASSERT_TRUE(zhost::parseDocument(text_, &doc_, &error)) << error.text();
    doc_.records.forEach([&](uint32_t tag, const RecordNumbers& n, const Bytes& data) {
      byTag_[tag].push_back({n, data});
    });
  }
  const std::vector<Record>& all(uint32_t tag) { return byTag_[tag]; }
  bool has(uint32_t tag, int cmper, int inci = 0) const {
    return doc_.records.find(tag, RecordNumbers::of(static_cast<int16_t>(cmper), static_cast<int16_t>(inci)));
  }
  // Records of `tag` numbered 1, 2, ... without a gap; returns how many.
  int countFromOne(uint32_t tag) {
    // n advances even after a mismatch, so 1, 2, 4 reports one failure and returns 3, the number
    // of records and not the highest number.
    int n = 0;
    for (const Record& r : all(tag)) {
      EXPECT_EQ(r.numbers.cmper(), n + 1) << zhost::tagText(tag) << " numbered with a gap";
      EXPECT_EQ(r.numbers.inci(), 0);
      ++n;
    }
    return n;
  }

  std::string text_;
  Document doc_;
  std::map<uint32_t, std::vector<Record>> byTag_;
};

TEST_P(SampleScore, SavesBackByteForByte) {
  EXPECT_EQ(zhost::formatDocument(doc_), text_);
  EXPECT_NE(doc_.path.find("C:\\Scores\\"), std::string::npos) << doc_.path;
}

TEST_P(SampleScore, NumbersInRecordsLeadToRecords) {
  for (const Record& r : all(kSOTX)) {
    const Bytes* raw = doc_.records.find(kTxbl, RecordNumbers::of(static_cast<int16_t>(word(r.data, 0)), 0));
    if (!raw) {
      ADD_FAILURE() << "text block " << r.numbers.cmper() << " names a missing raw text";
      continue;
    }
    // The first NUL must be the last byte, so a NUL in the middle fails, and so does a text with
    // none.
    EXPECT_EQ(std::find(raw->begin(), raw->end(), 0), raw->end() - 1) << "raw text ends at its only NUL";
  }
  // Block 0 stands for no text, so it is accepted without a lookup.
  const auto expectBlock = [&](int block, const char* what, int number) {
    if (block != 0) {
      EXPECT_TRUE(has(kSOTX, block)) << what << " " << number << " names block " << block;
    }
  };
  for (const Record& r : all(kSOIS)) {
    expectBlock(word(r.data, 30), "staff", r.numbers.cmper());
    expectBlock(word(r.data, 32), "staff", r.numbers.cmper());
  }
  for (const Record& r : all(kSDNG)) {
    expectBlock(word(r.data, 4), "group", r.numbers.inci());
    expectBlock(word(r.data, 22), "group", r.numbers.inci());
    EXPECT_TRUE(has(kSOIS, word(r.data, 0)) && has(kSOIS, word(r.data, 2)));
  }
  for (const Record& r : all(kPageText)) expectBlock(word(r.data, 0), "page text on page", r.numbers.cmper());
  for (const Record& r : all(kSOIu)) EXPECT_TRUE(has(kSOIS, word(r.data, 0))) << "list " << r.numbers.cmper();
  EXPECT_TRUE(has(kSOIu, 0, 0)) << "score list";

  for (const Record& r : all(kSODT))
    EXPECT_EQ((word(r.data, 10) & 0x0800) != 0, has(kOtDe, r.numbers.cmper())) << "enclosure of " << r.numbers.cmper();
  std::set<int> withExpressions;
  for (const Record& r : all(kOtDY)) {
    const bool shape = (word(r.data, 10) & 0x2000) != 0;
    EXPECT_TRUE(has(shape ? kOtDO : kSODT, word(r.data, 0))) << "assignment in measure " << r.numbers.cmper();
    withExpressions.insert(r.numbers.cmper());
  }
  // The set must be complete before this loop; several assignments in one measure count once.
  for (const Record& r : all(kSOMS))
    EXPECT_EQ((word(r.data, 10) & 0x4000) != 0, withExpressions.count(r.numbers.cmper()) == 1)
        << "expression flag of measure " << r.numbers.cmper();
}

// Frames are numbered from 0 without gaps in existing measures and staves,
// entry numbers are unique, positions lie inside the measure, and an entry
// has the "has details" flag exactly when entry details belong to it, each
// naming an expression of its kind.
TEST_P(SampleScore, MusicHangsTogether) {
  // Details are gathered first because each entry's flag is compared with withDetails as the entry
  // is visited.
  std::set<int32_t> numbers, withDetails;
  for (const Record& r : all(kEdED)) {
    withDetails.insert(r.numbers.entry());
    const bool text = (r.data[9] & 0x80) != 0;
    EXPECT_TRUE(has(text ? kSODT : kOtDO, word(r.data, 0))) << "detail of entry " << r.numbers.entry();
  }
  int expectedIndex = 0;
  int lastFrame[3] = {0, 0, -1};
  for (const Record& r : all(kEntry)) {
    const int frame[3] = {r.numbers.word(0), r.numbers.word(1), r.numbers.word(2)};
    // A change in any of the three frame words restarts the index at 0. This counts on a frame's
    // entries being adjacent in the list: a frame that came back later would be expected to start
    // at 0 again.
    if (!std::equal(frame, frame + 3, lastFrame)) expectedIndex = 0;
    std::copy(frame, frame + 3, lastFrame);
    EXPECT_EQ(r.numbers.word(3), expectedIndex++) << "index in frame " << frame[0] << " " << frame[1] << " " << frame[2];
    EXPECT_TRUE(has(kSOIS, frame[0]) && has(kSOMS, frame[1])) << "frame " << frame[0] << " " << frame[1];
    EXPECT_TRUE(frame[2] >= 0 && frame[2] <= 3);
    // The entry number is split into a low word at 0 and a high word at 2. The uint16_t casts stop
    // a low word of 0x8000 or more from sign-extending over the high one. Bytes 70 11 01 00 give
    // 0x1170 + 0x10000 = 70000.
    const int32_t number = static_cast<int32_t>(static_cast<uint16_t>(word(r.data, 0)) | (static_cast<uint32_t>(static_cast<uint16_t>(word(r.data, 2))) << 16));
    EXPECT_TRUE(numbers.insert(number).second) << "entry number " << number << " used twice";
    EXPECT_EQ((word(r.data, 4) & 0x0001) != 0, withDetails.count(number) == 1) << "details flag of entry " << number;
    const Bytes& m = *doc_.records.find(kSOMS, RecordNumbers::of(static_cast<int16_t>(frame[1]), 0));
    // The measure's length is word 4 times word 6, or times 1024 when bit 0x40 of byte 8 is set.
    // With 4 and 1024 it is 4096, so positions 0 to 4095 pass.
    const int length = word(m, 4) * ((m[8] & 0x40) ? 1024 : word(m, 6));
    EXPECT_TRUE(word(r.data, 6) >= 0 && word(r.data, 6) < length) << "position of entry " << number;
  }
  for (int32_t entry : withDetails) EXPECT_EQ(numbers.count(entry), 1u) << "details of a missing entry " << entry;
}

TEST_P(SampleScore, LayoutAndMeasureNumbersCoverEveryMeasure) {
  const int measures = countFromOne(kSOMS);
  ASSERT_GT(measures, 0);

  // A region's end is exclusive and must equal the next one's start. With 32 measures, regions 1
  // to 17 and 17 to 33 leave next at 33; with no regions it stays at 1 and the check after the
  // loop fails.
  int next = 1;
  for (const Record& r : all(kSOMN)) {
    EXPECT_EQ(word(r.data, 6), next) << "region " << r.numbers.cmper();
    next = word(r.data, 8);
  }
  EXPECT_EQ(next, measures + 1) << "regions end after the last measure";

  const int systems = countFromOne(kSystem);
  next = 1;
  for (const Record& r : all(kSystem)) {
    const int system = r.numbers.cmper();
    EXPECT_EQ(word(r.data, 8), next) << "system " << system;
    next = word(r.data, 12);
    EXPECT_GT(next, word(r.data, 8)) << "system " << system;
    EXPECT_EQ(word(r.data, 22), 96);
    if (word(r.data, 10) & 0x4000) {
      EXPECT_TRUE(has(kSOIu, system, 0)) << "own list of system " << system;
    }
  }
  EXPECT_EQ(next, measures + 1) << "systems end after the last measure";

  countFromOne(kSOPS);
  // First systems must rise strictly over the pages that have one: 1, 4, 0, 7 passes, while 1, 4,
  // 4 fails.
  int lastFirst = 0;
  for (const Record& r : all(kSOPS)) {
    const int first = word(r.data, 8);  // -1 holds none, 0 not computed yet
    if (first <= 0) continue;
    EXPECT_GT(first, lastFirst) << "page " << r.numbers.cmper();
    EXPECT_LE(first, systems) << "page " << r.numbers.cmper();
    lastFirst = first;
  }
  // An empty page list yields 0 and fails here, where the loop above would let it pass.
  EXPECT_EQ(all(kSOPS).empty() ? 0 : word(all(kSOPS).front().data, 8), 1) << "page 1 starts with system 1";
}

INSTANTIATE_TEST_SUITE_P(Committed, SampleScore, ::testing::ValuesIn(sampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so sample-score.zdoc becomes sample_score.
                           std::string name = info.param.substr(0, info.param.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The parameterized tests cover whatever files are found, so a deleted sample would go unnoticed
// without this exact list. Adding a sample means extending it, in sorted order.
TEST(SampleScores, EveryDocumentIsCommitted) {
  EXPECT_EQ(sampleNames(), (std::vector<std::string>{"figures-2003.zdoc", "sample-score.zdoc", "second-score.zdoc"}));
}

}  // namespace
