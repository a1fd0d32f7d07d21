// The Rehearsal Figures library in the real registry (Wine's): the tree saved
// and loaded through RegistryLibraryStorage, the keys and value names it
// uses, and stored values of the wrong size refused.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rehearsal_library.h"
#include "vxtools_rehearsalhost.h"
#include "vxtools_settings.h"

namespace suite::rehearsal {
namespace {

// Saves library trees through RegistryLibraryStorage, then checks the raw registry values as well
// as the tree read back. The fixture deletes the library's keys before and after each test, so no
// test sees another's data. Stored looks into the registry past the storage class, and
// WriteSettings plants values of chosen sizes for the loader to meet.
const std::string kRoot = std::string(kSettingsKey) + "\\RehearsalFig";

void DeleteLibraryKeys() {
  // Children come before their parents, because RegDeleteKeyA does not delete a key that still has
  // subkeys; the last entry is the library's root. Results are ignored, since keys may well be
  // missing.
  for (const char* key : {"\\Styles\\Items", "\\Styles", "\\MeasureSequences\\Items", "\\MeasureSequences", ""})
    RegDeleteKeyA(HKEY_CURRENT_USER, (kRoot + key).c_str());
}

// The type and size of a stored value; false when it is missing.
bool Stored(const std::string& key, const std::string& name, DWORD* type, DWORD* size) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, (kRoot + key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  // With no data buffer the call reports just the type and the size.
  const bool found = RegQueryValueExA(handle, name.c_str(), nullptr, type, nullptr, size) == ERROR_SUCCESS;
  RegCloseKey(handle);
  return found;
}

LibraryNode Style(const std::string& name, bool active) {
  LibraryNode node;
  node.text = name;
  node.style.numberingStyle = 6;
  node.style.fontName = "Times New Roman";
  node.active = active;
  return node;
}

class RehearsalRegistry : public testing::Test {
 protected:
  // Clears first as well, in case an interrupted run left its keys behind.
  void SetUp() override { DeleteLibraryKeys(); }
  void TearDown() override { DeleteLibraryKeys(); }
  RegistryLibraryStorage storage;
};

TEST_F(RehearsalRegistry, TreesSavedAndLoaded) {
  LibraryNode folder;
  folder.folder = true;
  folder.text = "Mine";
  // The helper gives its nodes the same style, so a loaded style can be compared with a newly made
  // one whatever the name.
  folder.children = {Style("Letters", false), Style("Numbers", true)};
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles, {folder, Style("Loose", false)}));
  LibraryNode sequence;
  sequence.text = "1 5";
  sequence.sequence.measures = {"1", "5"};
  sequence.sequence.horizontal = {0, -24};
  sequence.sequence.vertical = {96, 0};
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Sequences, {sequence}));

  DWORD type = 0, size = 0;
  ASSERT_TRUE(Stored("\\Styles", "Count", &type, &size));
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // The count is kept as four raw bytes, not as a registry DWORD.
  EXPECT_EQ(size, 4u);
  ASSERT_TRUE(Stored("\\Styles", "TreeItem0\\1", &type, &size));  // a value name, not a key
  EXPECT_EQ(size, kNodeRecordSize);
  ASSERT_TRUE(Stored("\\Styles\\Items", "2", &type, &size));
  EXPECT_EQ(size, kStyleRecordSize);
  ASSERT_TRUE(Stored("\\MeasureSequences\\Items", "PosX1", &type, &size));
  // Offsets of a sequence are stored as text, unlike the binary style records.
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

  const LibraryLoad styles = LoadLibraryTree(storage, LibraryKind::Styles);
  EXPECT_TRUE(styles.found);
  EXPECT_EQ(styles.skipped, 0u);
  ASSERT_EQ(styles.nodes.size(), 2u);
  ASSERT_EQ(styles.nodes[0].children.size(), 2u);
  EXPECT_EQ(styles.nodes[0].text, "Mine");
  EXPECT_TRUE(styles.nodes[0].children[1].active);
  EXPECT_EQ(styles.nodes[0].children[1].style, Style("", false).style);
  EXPECT_EQ(styles.nodes[1].text, "Loose");
  const LibraryLoad sequences = LoadLibraryTree(storage, LibraryKind::Sequences);
  ASSERT_EQ(sequences.nodes.size(), 1u);
  EXPECT_EQ(sequences.nodes[0].sequence.measures, sequence.sequence.measures);
  EXPECT_EQ(sequences.nodes[0].sequence.horizontal, sequence.sequence.horizontal);
}

TEST_F(RehearsalRegistry, NothingStoredAndValuesOfTheWrongSize) {
  EXPECT_FALSE(LoadLibraryTree(storage, LibraryKind::Styles).found);
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles, {Style("a", false), Style("b", false), Style("c", false)}));
  // A short style (zero-filled it would read as a style of zeros) and a long one.
  const std::vector<uint8_t> shortStyle(20, 1), longStyle(kStyleRecordSize + 8, 0);
  ASSERT_TRUE(WriteSettings(shortStyle.data(), shortStyle.size(), "RehearsalFig\\Styles\\Items", "1"));
  ASSERT_TRUE(WriteSettings(longStyle.data(), longStyle.size(), "RehearsalFig\\Styles\\Items", "3"));
  const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Styles);
  EXPECT_TRUE(load.found);
  EXPECT_EQ(load.skipped, 2u);
  ASSERT_EQ(load.nodes.size(), 1u);
  EXPECT_EQ(load.nodes[0].text, "b");
  // A stored value ending in 0xFF bytes keeps its size.
  std::vector<uint8_t> value(4, 0);
  const uint8_t ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_TRUE(WriteSettings(ones, sizeof ones, "RehearsalFig\\Styles", "Ones"));
  // WriteSettings names the key by its path and the storage by kStylesKey; both must reach the
  // same place. The buffer starts as zeros, so the bytes found in it come from the registry.
  ASSERT_TRUE(storage.readBinary(kStylesKey, "Ones", &value));
  EXPECT_EQ(value, std::vector<uint8_t>(ones, ones + 4));
}

}  // namespace
}  // namespace suite::rehearsal
