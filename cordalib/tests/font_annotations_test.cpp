/*
 * Tests the reading of font annotation files and the queries on the resulting table. Files are
 * built in memory by FanWriter or taken from the generated samples, then passed to a
 * FontAnnotationTable that has first been reset to the loaded state. The reading tests damage
 * headers, chunks and entries one at a time and check which fonts or slots survive. The query
 * tests fill the table from the samples and use a fake host to translate between font numbers and
 * names.
 */
#include "core/font_annotations.h"
#include "core/translation.h"  // result codes

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../../samples/fan/fan_samples.h"

namespace {

using namespace corda;
using fansamples::FanWriter;
using Bytes = std::vector<uint8_t>;

std::filesystem::path samplesFolder() { return std::filesystem::path(ZELTO_SAMPLES_DIR) / "fan"; }

// The committed sample files are what the generator writes.  With
// ZELTO_WRITE_FAN_SAMPLES=1 the test writes them instead.
TEST(FanSamples, CommittedFilesAreUpToDate) {
  // Only the presence of the variable counts, not its value.
  const bool write = std::getenv("ZELTO_WRITE_FAN_SAMPLES") != nullptr;
  for (const auto& sample : fansamples::sampleFiles()) {
    const auto path = samplesFolder() / sample.name;
    if (write) {
      // The stream is a temporary, so it is closed at the end of this statement and the read below
      // sees the whole file. Binary mode keeps line-end translation from changing bytes.
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(sample.bytes.data()), static_cast<std::streamsize>(sample.bytes.size()));
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened yields no bytes and so fails the comparison.
    const Bytes committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(committed, sample.bytes) << path << " is out of date: run with ZELTO_WRITE_FAN_SAMPLES=1";
  }
}

// Copies each name into its own string, so the result outlives the local table in load().
std::vector<std::string> fontNames(const FontAnnotationTable& table) {
  std::vector<std::string> names;
  for (const auto& font : table.fonts()) names.emplace_back(font.info.fontName);
  return names;
}

std::vector<std::string> load(const Bytes& bytes, std::string_view fileName = "TEST.FAN") {
  FontAnnotationTable table;
  table.reset(AnnotationState::kLoaded);
  table.addFile(bytes.data(), bytes.size(), fileName);
  return fontNames(table);
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The sizes are checked
// first because the loop indexes both lists by the same position.
void expectSlots(const AnnotatedFont& font, const std::vector<fansamples::Slot>& slots) {
  ASSERT_EQ(font.info.slotCount, static_cast<int32_t>(slots.size()));
  ASSERT_EQ(font.slots.size(), slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    // The braces make a copy, since the test macros bind their arguments to references. A slot is
    // 26 bytes, a 16-bit number and six 32-bit values without padding, so its values need not be
    // aligned for such a reference.
    EXPECT_EQ(int16_t{font.slots[i].slot}, slots[i].number);
    for (int v = 0; v < 6; ++v) EXPECT_EQ(int32_t{font.slots[i].values[v]}, slots[i].values[v]);
  }
}

// The expected names follow the table's order, and the slot checks below rely on it: entry 0 is
// Arial, 1 EngraverFontSet and 2 Maestro. Arial comes from the damaged sample, which shows that a
// font read before the damage is kept whole.
TEST(FontAnnotationFile, SamplesInBothByteOrders) {
  FontAnnotationTable table;
  table.reset(AnnotationState::kLoaded);
  for (const auto& sample : fansamples::sampleFiles()) table.addFile(sample.bytes.data(), sample.bytes.size(), sample.name);
  ASSERT_EQ(fontNames(table), (std::vector<std::string>{"Arial", "EngraverFontSet", "Maestro"}));
  EXPECT_STREQ(table.fonts()[0].info.fileName, "Damaged.FAN");
  EXPECT_STREQ(table.fonts()[1].info.fileName, "EngraverSwapped.FAN");
  expectSlots(table.fonts()[0], fansamples::arialSlots());
  expectSlots(table.fonts()[1], fansamples::engraverSlots());
  expectSlots(table.fonts()[2], fansamples::maestroSlots());
}

// A font chunk whose entries the test writes itself.
void fontWithEntries(FanWriter& w, const std::string& name, const std::function<void(FanWriter&)>& entries) {
  // The length is known only after the entries are written, so 0 holds its place until setLength.
  // It counts the whole chunk from its type on: the head alone is 2 + 4 + 2 + 2 + 32 = 42 bytes.
  const size_t start = w.size();
  w.u16(14);
  w.u32(0);
  w.u16(1);
  w.u16(36);
  char field[32] = {};
  // A name of 32 characters fills the field and leaves no terminator, which the name-cutting test
  // needs.
  std::memcpy(field, name.data(), std::min<size_t>(name.size(), 32));
  w.raw(field, 32);
  entries(w);
  w.setLength(start, w.size() - start);
}

// The length includes the entry's own 4-byte head: 4 + 2 for the number + 6 * 4 for the values =
// 30. Anything beyond that is filled with zeros, so the next entry starts where the length says.
void slotEntry(FanWriter& w, int16_t number, uint16_t length = 30) {
  w.u16(2);
  w.u16(length);
  w.u16(static_cast<uint16_t>(number));
  for (int i = 0; i < 6; ++i) w.u32(static_cast<uint32_t>(number * 10 + i));
  if (length > 30) w.zeros(length - 30u);
}

const std::vector<fansamples::Slot> kOne = {{1, {1, 2, 3, 4, 5, 6}}};

// A fault in the header rejects the whole file. A chunk length that is too small, negative or past
// the end stops the reading, but fonts already read stay. An unknown chunk, or a font chunk too
// short for its head, still has a usable length and is stepped over, so later fonts are found. The
// header cases patch offset 96, the header length, and offset 98, the byte order.
TEST(FontAnnotationFile, DamagedFilesKeepWhatCameBefore) {
  struct Case {
    const char* what;
    std::function<Bytes()> file;
    std::vector<std::string> fonts;
  } cases[] = {
      {"header shorter than 512 bytes", [] { Bytes b = fansamples::maestroFile(); b.resize(511); return b; }, {}},
      {"byte order 0", [] { Bytes b = fansamples::maestroFile(); b[98] = 0; return b; }, {}},
      {"byte order 3", [] { Bytes b = fansamples::maestroFile(); b[98] = 3; return b; }, {}},
      {"header length 500", [] { FanWriter w(false, 500); w.fontChunk("A", kOne); return w.bytes(); }, {}},
      {"header length beyond the file",
       [] { FanWriter w(false); w.fontChunk("A", kOne); Bytes b = w.bytes(); b[96] = 0xFF; b[97] = 0x7F; return b; },
       {}},
      {"chunk length 0", [] { return fansamples::damagedFile(); }, {"Arial"}},
      {"chunk length 5",
       [] { FanWriter w(false); w.fontChunk("A", kOne); size_t at = w.size(); w.fontChunk("B", kOne); w.setLength(at, 5); return w.bytes(); },
       {"A"}},
      {"negative chunk length",
       [] { FanWriter w(false); w.fontChunk("A", kOne); size_t at = w.size(); w.fontChunk("B", kOne); w.setLength(at, 0xFFFFFFF0u); return w.bytes(); },
       {"A"}},
      {"chunk beyond the end",
       [] { FanWriter w(false); w.fontChunk("A", kOne); w.fontChunk("B", kOne); Bytes b = w.bytes(); b.resize(b.size() - 1); return b; },
       {"A"}},
      {"font chunk shorter than its head is skipped",
       [] { FanWriter w(false); size_t at = w.size(); w.fontChunk("A", kOne); w.setLength(at, 41); Bytes b = w.bytes();
            // The chunk is cut to 41 bytes, one less than its head, to match its stated length.
            // The second writer produces a complete file, so its 512-byte header is dropped before
            // its chunk is appended.
            b.resize(at + 41); FanWriter rest(false); rest.fontChunk("B", kOne);
            b.insert(b.end(), rest.bytes().begin() + 512, rest.bytes().end()); return b; },
       {"B"}},
      {"font head not 1, 36 ends the file",
       [] { FanWriter w(false); w.fontChunk("A", kOne); size_t at = w.size(); w.fontChunk("B", kOne); w.fontChunk("C", kOne);
            // Offset 8 follows the type (2 bytes), the length (4) and the value 1 (2), so this
            // turns 36 into 35. Unlike a short chunk, this ends the reading: C is intact but is
            // not read either.
            Bytes b = w.bytes(); b[at + 8] = 35; return b; },
       {"A"}},
      {"other chunks are skipped",
       [] { FanWriter w(false); w.otherChunk(13, 100); w.fontChunk("A", kOne); w.otherChunk(-1, 0); w.fontChunk("B", kOne); return w.bytes(); },
       {"A", "B"}},
      {"a font without slots adds nothing",
       [] { FanWriter w(false); w.fontChunk("A", {}); w.fontChunk("B", kOne); return w.bytes(); }, {"B"}},
      {"partial chunk head at the end",
       [] { FanWriter w(false); w.fontChunk("A", kOne); w.zeros(3); return w.bytes(); }, {"A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(load(c.file()), c.fonts) << c.what;
}

// A length below the 4-byte entry head, or one that runs past the chunk, stops the walk and keeps
// the slots found so far. A type 2 entry of 8 bytes is too short for a slot but is stepped over,
// so slot 2 after it is still found.
TEST(FontAnnotationFile, EntryWalk) {
  struct Case {
    const char* what;
    std::function<void(FanWriter&)> entries;
    std::vector<int16_t> slots;
  } cases[] = {
      {"entry length 0 stops the walk", [](FanWriter& w) { slotEntry(w, 1); w.u16(2); w.u16(0); slotEntry(w, 2); }, {1}},
      {"entry length 3 stops the walk", [](FanWriter& w) { slotEntry(w, 1); w.u16(1); w.u16(3); slotEntry(w, 2); }, {1}},
      {"entry length 1 stops the walk", [](FanWriter& w) { slotEntry(w, 1); w.u16(2); w.u16(1); slotEntry(w, 2); }, {1}},
      {"entry beyond the chunk", [](FanWriter& w) { slotEntry(w, 1); w.u16(2); w.u16(200); slotEntry(w, 2); }, {1}},
      {"short slot entry is no slot", [](FanWriter& w) { slotEntry(w, 1); w.u16(2); w.u16(8); w.u32(0); slotEntry(w, 2); }, {1, 2}},
      {"longer slot entry", [](FanWriter& w) { slotEntry(w, 1, 40); slotEntry(w, 2); }, {1, 2}},
      {"other entry types", [](FanWriter& w) { w.u16(7); w.u16(4); slotEntry(w, 1); w.u16(3); w.u16(30); w.zeros(26); }, {1}},
      {"partial entry head at the end", [](FanWriter& w) { slotEntry(w, 1); w.u16(2); }, {1}},
  };
  for (const Case& c : cases) {
    FanWriter w(false);
    fontWithEntries(w, "F", c.entries);
    FontAnnotationTable table;
    table.reset(AnnotationState::kLoaded);
    table.addFile(w.bytes().data(), w.size(), "F.FAN");
    std::vector<int16_t> slots;
    for (const auto& font : table.fonts()) {
      for (const auto& slot : font.slots) slots.push_back(slot.slot);
    }
    EXPECT_EQ(slots, c.slots) << c.what;
  }
}

// Both names keep room for a terminator: 31 of 32 characters for the font and 79 of 80 for the
// file.
TEST(FontAnnotationFile, NamesAreCutToTheirFields) {
  FanWriter w(false);
  fontWithEntries(w, std::string(32, 'N'), [](FanWriter& f) { slotEntry(f, 1); });  // no terminator in the file
  FontAnnotationTable table;
  table.reset(AnnotationState::kLoaded);
  const std::string longFileName(100, 'f');
  table.addFile(w.bytes().data(), w.size(), longFileName);
  ASSERT_EQ(table.fonts().size(), 1u);
  EXPECT_EQ(std::string(table.fonts()[0].info.fontName), std::string(31, 'N'));
  EXPECT_EQ(std::string(table.fonts()[0].info.fileName), std::string(79, 'f'));
}

// The limit holds for the table, not for each file. The first call adds F0 to F998 and drops F999;
// the second finds no room and adds nothing.
TEST(FontAnnotationFile, AtMost999Fonts) {
  FanWriter w(false);
  for (int i = 0; i < 1000; ++i) w.fontChunk("F" + std::to_string(i), kOne);
  FontAnnotationTable table;
  table.reset(AnnotationState::kLoaded);
  EXPECT_EQ(table.addFile(w.bytes().data(), w.size(), "MANY.FAN"), 999u);
  EXPECT_EQ(table.addFile(w.bytes().data(), w.size(), "MORE.FAN"), 0u);
  EXPECT_EQ(table.fonts().size(), 999u);
  EXPECT_STREQ(table.fonts().back().info.fontName, "F998");
}

class FakeFonts : public HostFonts {
 public:
  // Times New Roman is known to the host but has no annotations in the samples, which separates
  // kNotFound from kOutOfRange in the queries.
  std::map<int16_t, std::string> names{{0, "Maestro"}, {1, "Times New Roman"}, {2, "Arial"}, {3, "EngraverFontSet"}};
  bool nameOf(int16_t number, std::string& name) const override {
    const auto it = names.find(number);
    if (it == names.end()) return false;
    name = it->second;
    return true;
  }
  // Gives -1 for an unknown name. The map is ordered, so the lowest number would win if two fonts
  // shared a name.
  int16_t numberOf(const char* name) const override {
    for (const auto& [number, n] : names) {
      if (n == name) return number;
    }
    return -1;
  }
};

// Each test gets a new fixture object, so a test may reset or change the table without affecting
// the others.
class FontAnnotationQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    table.reset(AnnotationState::kLoaded);
    for (const auto& sample : fansamples::sampleFiles()) table.addFile(sample.bytes.data(), sample.bytes.size(), sample.name);
  }
  FontAnnotationTable table;
  FakeFonts host;
};

// Request 1 goes from a font number to a table entry and request 2 goes back. Font 3 is
// EngraverFontSet, entry 1; entry 0 is Arial, font 2. A refusal gives -1 as the result, and the
// reason is in the code.
TEST_F(FontAnnotationQueries, Info) {
  struct Case {
    int request, argument;
    int16_t code;
    int32_t result;
  } cases[] = {
      {0, 0, 0, 3},
      {1, 0, 0, 2},                 // Maestro is entry 2
      {1, 3, 0, 1},
      {1, 1, kNotFound, -1},    // Times New Roman has no annotations
      {1, 42, kOutOfRange, -1}, // not a font of the document
      {2, 0, 0, 2},                 // entry 0 is Arial
      {2, 3, kOutOfRange, -1},
      {2, -1, kOutOfRange, -1},
      {3, 0, 0, 7},
      {4, 1, 0, 3},
      {5, 0, kUnsupported, -1},
  };
  for (const Case& c : cases) {
    // A value that no case expects, so a code left unwritten fails even where 0 is right.
    int16_t code = -99;
    EXPECT_EQ(fontAnnotationInfo(table, host, c.request, c.argument, &code), c.result) << c.request << "/" << c.argument;
    EXPECT_EQ(code, c.code) << c.request << "/" << c.argument;
  }
  EXPECT_EQ(fontAnnotationInfo(table, host, 0, 0, nullptr), 3);
}

// The font is given by its number in the host, not by its table entry. Font 1 exists but has no
// annotations, while font 9 does not exist at all. The structure size has to be 26; a padded size
// of 28 is refused.
TEST_F(FontAnnotationQueries, Slots) {
  FontAnnotationSlot slot{};
  EXPECT_EQ(fontAnnotationSlot(table, host, 0, 207, &slot, 26), 0);
  EXPECT_EQ(int16_t{slot.slot}, 207);
  EXPECT_EQ(int32_t{slot.values[1]}, -24);
  EXPECT_EQ(fontAnnotationSlot(table, host, 3, 100, &slot, 26), 0);  // from the swapped file
  EXPECT_EQ(int32_t{slot.values[5]}, -1);
  EXPECT_EQ(fontAnnotationSlot(table, host, 0, 1, &slot, 26), 18);
  EXPECT_EQ(fontAnnotationSlot(table, host, 1, 207, &slot, 26), kNotFound);
  EXPECT_EQ(fontAnnotationSlot(table, host, 9, 207, &slot, 26), kOutOfRange);
  EXPECT_EQ(fontAnnotationSlot(table, host, 0, 207, nullptr, 26), kNullPointer);
  EXPECT_EQ(fontAnnotationSlot(table, host, 0, 207, &slot, 28), kBadSize);
}

// The second argument selects the file name (1) or the font name (2), and the last one is a table
// entry, so no host is needed. The stated size is checked against the field, 80 or 32 bytes, and
// not against the real buffer.
TEST_F(FontAnnotationQueries, Texts) {
  char buffer[100];
  EXPECT_EQ(fontAnnotationText(table, 1, buffer, 80, 2), 0);
  EXPECT_STREQ(buffer, "Maestro.FAN");
  EXPECT_EQ(fontAnnotationText(table, 2, buffer, 32, 1), 0);
  EXPECT_STREQ(buffer, "EngraverFontSet");
  EXPECT_EQ(fontAnnotationText(table, 1, buffer, 79, 2), kBadSize);
  EXPECT_EQ(fontAnnotationText(table, 2, buffer, 31, 2), kBadSize);
  EXPECT_EQ(fontAnnotationText(table, 1, nullptr, 80, 2), kNullPointer);
  EXPECT_EQ(fontAnnotationText(table, 1, buffer, 80, 3), kOutOfRange);
  EXPECT_EQ(fontAnnotationText(table, 3, buffer, 80, 0), kUnsupported);
}

// All three queries report the code of the table's state, although the arguments would be valid
// for the loaded samples.
TEST_F(FontAnnotationQueries, WithoutAnnotations) {
  struct Case {
    AnnotationState state;
    int16_t code;
  } cases[] = {{AnnotationState::kNotSupported, kUnsupported}, {AnnotationState::kNoFolder, 7}};
  for (const Case& c : cases) {
    table.reset(c.state);
    int16_t code = 0;
    EXPECT_EQ(fontAnnotationInfo(table, host, 0, 0, &code), -1);
    EXPECT_EQ(code, c.code);
    FontAnnotationSlot slot;
    EXPECT_EQ(fontAnnotationSlot(table, host, 0, 207, &slot, 26), c.code);
    char buffer[80];
    EXPECT_EQ(fontAnnotationText(table, 1, buffer, 80, 0), c.code);
  }
}

}  // namespace
