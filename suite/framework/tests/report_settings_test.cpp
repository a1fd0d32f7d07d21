// The report options in the report settings file: their stream body both
// ways, an older (version 1) block, a damaged block that changes nothing, and
// the file beside the plug-in, each test in its own copy of the plug-in
// folder.  Portable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/report_settings.h"

namespace fs = std::filesystem;
using namespace framework;

namespace {

class ReportSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the address of the fixture keep the folders of different tests apart.
    folder = fs::temp_directory_path() /
             ("zlt_plugins_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
              std::to_string(reinterpret_cast<uintptr_t>(this)));
    // Clears what an interrupted run may have left, since some tests depend on the settings file
    // not being there.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Only the folder part of the plug-in path matters, so the plug-in file itself is never
    // created.
    path = TF_SettingsFilePath((folder / "zeltosuite.fxt").string());
  }
  void TearDown() override { fs::remove_all(folder); }
  TF_StreamReport Sink() {
    // Each call makes a new callback, but all of them add to the same reports of this fixture,
    // with the caption and the text joined by a bar.
    return [this](const std::string& c, const std::string& t) { reports.push_back(c + "|" + t); };
  }
  // Writes one block of the report settings with the given object.
  void WriteBlockOf(TF_StreamObject& object) {
    auto s = OpenBlockFile(path, false, true, Sink());
    ASSERT_TRUE(WriteBlock(s.get(), Sink(), kReportSettingsBlock, kReportSettingsTag, kReportSettingsTitle, object));
    ASSERT_TRUE(CloseBlockFile(std::move(s), Sink()));
  }

  fs::path folder;
  std::string path;
  // Collects the messages across all calls of a test. It stays empty on success and holds a single
  // entry after a damaged block.
  std::vector<std::string> reports;
};

// Every field away from its default.
TF_ReportOptions Changed() {
  TF_ReportOptions o;
  o.customMainHeader = o.customSubtitle = o.customSectionTitle = o.customText = false;
  o.mainHeader = {"Garamond", 20, false, true, true};
  o.subtitle = {"Futura", 15, false, false, true};
  o.sectionTitle = {"Gill", 11, true, true, false};
  o.text = {"Verdana", 9, true, false, false};
  o.customTableText = o.customTableTitles = o.titleRowColorDefault = o.titleColumnColorDefault = false;
  o.tableText = {"Courier", 7, true, true, true};
  o.tableTitles = {"Helvetica", 12, false, true, false};
  const int16_t row[3] = {255, 0, 16}, column[3] = {1, 2, 3};
  // Copies three components into each colour, all different from the defaults 0x99 and 0xCC that
  // the report tests check.
  std::copy(row, row + 3, o.titleRowColor);
  std::copy(column, column + 3, o.titleColumnColor);
  o.maxColumns = 30;
  o.horizontalStripes = false;
  o.fontPreviewsForCharacters = true;
  o.headerTitle = o.headerPageNumber = false;
  o.headerDate = true;
  o.footerTitle = o.footerPageNumber = true;
  o.footerDate = false;
  return o;
}

// The body of a block written by the first version: the items of the
// current body with version 1, and only the stripes of the eight flags.
struct VersionOneOptions : TF_StreamObject {
  // Empty because this object is only written. The block is read back through TF_ReportOptions.
  void ReadFrom(TF_BaseStream&, int32_t) override {}
  void WriteTo(TF_BaseStream& s) override {
    // The version number comes first. The order of the writes below is the stored layout and must
    // not be changed.
    s.WriteInt32(1);
    // Only the second of the four switches, the one for the subtitle, is off.
    for (int i = 0; i < 4; ++i) s.WriteBool(i != 1);
    for (const char* name : {"A", "B", "C", "D"}) s.WriteText(name);
    for (int16_t size : {21, 22, 23, 24}) s.WriteInt16(size);
    for (int i = 0; i < 12; ++i) s.WriteBool(i == 0);  // only the main header bold
    // Writes the four flags twice with a different first value, true and then false. A reader that
    // kept the first group would end with customTableText on, which the test would notice.
    for (int twice = 0; twice < 2; ++twice)
      for (bool b : {twice == 0, false, false, true}) s.WriteBool(b);  // the second four count
    s.WriteText("TableText");
    s.WriteText("TableTitles");
    s.WriteInt16(6);
    s.WriteInt16(13);
    for (bool b : {false, true, false, true, false, false}) s.WriteBool(b);  // titles italic, text bold
    // Three components for the title row, 1 to 3, followed by three for the title column, 4 to 6.
    for (int16_t c : {1, 2, 3, 4, 5, 6}) s.WriteInt16(c);
    s.WriteInt16(20);
    s.WriteBool(false);  // stripes
    s.WriteEnd(TF_ReportOptions::kStreamEnd);
    // The base class part follows the end mark of the options and has a version number and an end
    // mark of its own.
    s.WriteInt32(1);
    s.WriteEnd(TF_BaseClass::kBaseBlockEnd);
  }
};

}  // namespace

TEST_F(ReportSettings, TheFileBesideThePlugin) {
  // The part after the last separator is replaced, for backslashes as well as slashes. A path
  // without a folder gives the bare file name.
  EXPECT_EQ(TF_SettingsFilePath("C:\\Finale\\Plug-ins\\zeltosuite.fxt"), "C:\\Finale\\Plug-ins\\defaults.zlt");
  EXPECT_EQ(TF_SettingsFilePath("/x/y.fxt"), "/x/defaults.zlt");
  EXPECT_EQ(TF_SettingsFilePath("y.fxt"), "defaults.zlt");
}

TEST_F(ReportSettings, AMissingFileIsCreatedEmptyAndTheDefaultsStay) {
  TF_ReportOptions o;
  EXPECT_TRUE(TF_LoadReportSettings(path, o, Sink()));
  EXPECT_EQ(o.Compare(TF_ReportOptions()), 0);
  // The new file has its 12-byte header and no block, which counts as a successful load without
  // any message.
  EXPECT_EQ(fs::file_size(path), 12u);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ReportSettings, EveryOptionGoesThereAndBack) {
  TF_ReportOptions written = Changed();
  // Makes sure that the options really differ from the defaults, as otherwise a load that did
  // nothing would pass too.
  ASSERT_NE(written.Compare(TF_ReportOptions()), 0);
  EXPECT_TRUE(TF_SaveReportSettings(path, written, Sink()));
  // The second save differs in this one value, so reading 12 back proves that the newer copy is
  // the one found.
  written.maxColumns = 12;
  EXPECT_TRUE(TF_SaveReportSettings(path, written, Sink()));  // the earlier copy is compacted away
  TF_ReportOptions read;
  EXPECT_TRUE(TF_LoadReportSettings(path, read, Sink()));
  EXPECT_EQ(read.Compare(written), 0);
  EXPECT_EQ(read.mainHeader.name, "Garamond");
  EXPECT_EQ(read.titleRowColor[2], 16);
  EXPECT_TRUE(reports.empty());
  auto s = OpenBlockFile(path, true, false, Sink());
  EXPECT_EQ(s->BlockCount(), 1);
  CloseBlockFile(std::move(s), Sink());
}

TEST_F(ReportSettings, AVersionOneBlockKeepsThePrintAndPreviewDefaults) {
  VersionOneOptions old;
  WriteBlockOf(old);
  TF_ReportOptions o;
  ASSERT_TRUE(TF_LoadReportSettings(path, o, Sink())) << (reports.empty() ? "" : reports[0]);
  EXPECT_TRUE(o.customMainHeader && !o.customSubtitle && o.customSectionTitle && o.customText);
  // Joining the four names checks each of them and their order in one comparison.
  EXPECT_EQ(o.mainHeader.name + o.subtitle.name + o.sectionTitle.name + o.text.name, "ABCD");
  EXPECT_EQ(o.text.size, 24);
  EXPECT_TRUE(o.mainHeader.bold && !o.subtitle.bold && !o.text.underline);
  EXPECT_TRUE(!o.customTableText && !o.customTableTitles && !o.titleRowColorDefault && o.titleColumnColorDefault);
  EXPECT_EQ(o.tableText.name, "TableText");
  EXPECT_EQ(o.tableTitles.size, 13);
  EXPECT_TRUE(o.tableTitles.italic && !o.tableTitles.bold && o.tableText.bold && !o.tableText.italic);
  EXPECT_EQ(o.titleRowColor[0], 1);
  EXPECT_EQ(o.titleColumnColor[2], 6);
  EXPECT_EQ(o.maxColumns, 20);
  EXPECT_FALSE(o.horizontalStripes);
  // These seven flags are not in a version 1 block, so they must have the values of a new object.
  const TF_ReportOptions d;
  EXPECT_EQ(std::make_tuple(o.fontPreviewsForCharacters, o.headerTitle, o.headerPageNumber, o.headerDate,
                            o.footerTitle, o.footerPageNumber, o.footerDate),
            std::make_tuple(d.fontPreviewsForCharacters, d.headerTitle, d.headerPageNumber, d.headerDate,
                            d.footerTitle, d.footerPageNumber, d.footerDate));
}

// A font name longer than its field is refused, never copied, and nothing of
// the damaged block is taken.
TEST_F(ReportSettings, ADamagedBlockChangesNothingAndIsReportedOnce) {
  TF_ReportOptions written = Changed();
  // 95 characters and the closing zero make 96 bytes, the longest name that is accepted. It has to
  // survive the round trip before one more character is tried.
  written.tableTitles.name = std::string(95, 'n');
  ASSERT_TRUE(TF_SaveReportSettings(path, written, Sink()));
  TF_ReportOptions read;
  ASSERT_TRUE(TF_LoadReportSettings(path, read, Sink()));
  EXPECT_EQ(read.tableTitles.name.size(), 95u);

  // One more character in that name's item (length and checksum kept right).
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const size_t at = bytes.find(std::string(95, 'n'));
  ASSERT_NE(at, std::string::npos);
  bytes.insert(at, "n");
  // The name's data starts at this position and its item head nine bytes earlier. The length is at
  // offset 3 of the head and the checksum at offset 7.
  bytes[at - 9 + 3] = char(97);                            // length 97 with the zero
  // The sum of the data bytes, to which the closing zero adds nothing: 96 * 110 is 10560, or
  // 0x2940, stored as 0x40 and then 0x29.
  const uint16_t sum = uint16_t(96 * 'n');
  bytes[at - 9 + 7] = char(sum & 0xFF);
  bytes[at - 9 + 8] = char(sum >> 8);
  // The block grew by one byte, so its size in the block head has to follow. The head lies before
  // the inserted character, so its offsets have not moved.
  const uint32_t blockSize = uint32_t(uint8_t(bytes[12 + 111])) | uint32_t(uint8_t(bytes[12 + 112])) << 8;
  bytes[12 + 111] = char((blockSize + 1) & 0xFF);
  bytes[12 + 112] = char((blockSize + 1) >> 8);
  // The temporary stream is closed at the end of this statement, so the load below sees the
  // complete file.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));

  TF_ReportOptions damaged;
  EXPECT_FALSE(TF_LoadReportSettings(path, damaged, Sink()));
  // Many items before the long name are valid, yet none of them may reach the caller's options.
  EXPECT_EQ(damaged.Compare(TF_ReportOptions()), 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Read Error|"), std::string::npos);
  EXPECT_NE(reports[0].find("Read overflow error"), std::string::npos) << reports[0];
}
