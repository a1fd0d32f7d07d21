// The style and sequence library over a registry of the test's own: what is
// written where, the round trip, and stored values as outside input (broken
// items skipped, the rest kept; texts ending inside their fields).
#include <gtest/gtest.h>

#include "byte_order.h"
#include "rehearsal_library.h"
#include "rehearsal_memory_storage.h"

namespace suite::rehearsal {
namespace {

using test::MemoryStorage;

// Saves small trees of styles and sequences into a MemoryStorage and loads them back, checking
// both the raw stored values and the rebuilt nodes. Tree nodes are stored under the library's own
// key and the styles or sequences under the same key with "Items" added; a node record points to
// its item by number. Several tests save a good tree first, then change or erase stored values by
// their "subkey|name" key and load again. StyleTree gives the common input, and Names turns a load
// result into one line of text that can be compared.
const std::string kStyles = kStylesKey;
const std::string kStyleItems = std::string(kStylesKey) + "Items";
const std::string kSequences = kSequencesKey;
const std::string kSequenceItems = std::string(kSequencesKey) + "Items";

// Numbering style is the one style field set here, so a test can tell styles apart by the word
// stored at offset 2 of the style record.
LibraryNode StyleItem(const std::string& name, int16_t numbering, bool active = false) {
  LibraryNode node;
  node.text = name;
  node.style.numberingStyle = numbering;
  node.active = active;
  return node;
}
LibraryNode Folder(const std::string& name, std::vector<LibraryNode> children) {
  LibraryNode node;
  node.folder = true;
  node.text = name;
  node.children = std::move(children);
  return node;
}

// Folder "Mine" with two styles, a top-level style, an empty folder.
std::vector<LibraryNode> StyleTree() {
  return {Folder("Mine", {StyleItem("Letters", 1), StyleItem("Numbers", 3, true)}), StyleItem("Loose", 6),
          Folder("Empty", {})};
}

// Writes the tree as one line: top-level nodes separated by spaces, a folder's children in
// brackets with a semicolon after each, and a star after an active node. StyleTree gives
// "Mine[Letters;Numbers*;] Loose Empty[]". It goes one folder level deep, so a folder among the
// children would look like a plain item.
std::string Names(const LibraryLoad& load) {
  std::string out;
  for (const LibraryNode& n : load.nodes) {
    out += (out.empty() ? "" : " ") + n.text + (n.active ? "*" : "");
    if (n.folder) {
      out += "[";
      for (const LibraryNode& c : n.children) out += c.text + (c.active ? "*" : "") + ";";
      out += "]";
    }
  }
  return out;
}

TEST(RehearsalLibrary, StoredLayoutAndRoundTrip) {
  MemoryStorage storage;
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles, StyleTree()));
  // Count holds the top-level nodes, 3 here, although the tree has 5 nodes in total. The children
  // are counted in their folder's record.
  EXPECT_EQ(hostapi::readDword(storage.binary.at(kStyles + "|Count").data(), 0), 3);
  // Children before their folder; items numbered from 1 in saving order.
  EXPECT_EQ(storage.written, (std::vector<std::string>{"Count", "1", "TreeItem0\\0", "2", "TreeItem0\\1", "TreeItem0",
                                                       "3", "TreeItem1", "TreeItem2"}));
  const std::vector<uint8_t>& folder = storage.binary.at(kStyles + "|TreeItem0");
  ASSERT_EQ(folder.size(), kNodeRecordSize);
  // Node record layout as checked here: a dword that must be 1 at offset 0, the folder flag as a
  // word at 4, the child count at 6, the item number at 10, and the text from 14. A folder has no
  // item of its own and stores 0 as its item number.
  EXPECT_EQ(hostapi::readDword(folder.data(), 0), 1);
  EXPECT_EQ(hostapi::readWord(folder.data(), 4), 1);
  EXPECT_EQ(hostapi::readDword(folder.data(), 6), 2);
  EXPECT_EQ(hostapi::readDword(folder.data(), 10), 0);
  // Reading through a char pointer stops at the first NUL, so this also checks that the name is
  // terminated inside the record.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(folder.data() + 14)), "Mine");
  const std::vector<uint8_t>& second = storage.binary.at(kStyles + "|TreeItem0\\1");
  // The second child is no folder (flag 0) and refers to item 2, since "Letters" took number 1
  // before it.
  EXPECT_EQ(hostapi::readWord(second.data(), 4), 0);
  EXPECT_EQ(hostapi::readDword(second.data(), 10), 2);
  const std::vector<uint8_t>& style2 = storage.binary.at(kStyleItems + "|2");
  ASSERT_EQ(style2.size(), kStyleRecordSize);
  EXPECT_EQ(hostapi::readWord(style2.data(), 0), 1);  // the active one
  // Offset 2 of a style record holds the numbering style. Item 3 is "Loose", which was made with
  // 6.
  EXPECT_EQ(hostapi::readWord(storage.binary.at(kStyleItems + "|3").data(), 2), 6);

  const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Styles);
  EXPECT_TRUE(load.found);
  EXPECT_EQ(load.skipped, 0u);
  EXPECT_EQ(Names(load), "Mine[Letters;Numbers*;] Loose Empty[]");
  EXPECT_EQ(load.nodes[1].style.numberingStyle, 6);
  // Saving what was loaded writes the same values.
  MemoryStorage again;
  ASSERT_TRUE(SaveLibraryTree(again, LibraryKind::Styles, load.nodes));
  // Compares the keys and every byte of the records, so bytes a record does not use must also come
  // out the same on each save.
  EXPECT_EQ(again.binary, storage.binary);
}

TEST(RehearsalLibrary, SequencesAsThreeTexts) {
  LibraryNode item;
  item.text = "1 5 9";
  item.sequence.measures = {"1", "5", "9"};
  // The positions include both ends of the int32 range, which must survive being written as
  // decimal text and parsed again.
  item.sequence.horizontal = {0, -24, 2147483647};
  item.sequence.vertical = {96, 0, -2147483647 - 1};
  MemoryStorage storage;
  // The same sequence is saved twice, so the copy in the folder becomes item 1 and the top-level
  // copy item 2. The value names below end in these numbers.
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Sequences, {Folder("Folder", {item}), item}));
  EXPECT_EQ(storage.text.at(kSequenceItems + "|Measures1"), "1\r\n5\r\n9\r\n");
  EXPECT_EQ(storage.text.at(kSequenceItems + "|PosX2"), "0\r\n-24\r\n2147483647\r\n");
  LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Sequences);
  ASSERT_EQ(load.nodes.size(), 2u);
  EXPECT_EQ(load.nodes[1].sequence.vertical, item.sequence.vertical);
  EXPECT_EQ(load.nodes[0].children[0].sequence.measures, item.sequence.measures);
  // Plain line breaks, and none after the last line, read the same.
  storage.text[kSequenceItems + "|Measures2"] = "1\n5\n9";
  load = LoadLibraryTree(storage, LibraryKind::Sequences);
  EXPECT_EQ(load.skipped, 0u);
  EXPECT_EQ(load.nodes[1].sequence.measures, item.sequence.measures);
  // An empty sequence, and one whose last measure text is empty, come back as they were.
  LibraryNode empty;
  empty.text = "none";
  LibraryNode blank = item;
  // The last line of the measures text is now empty. The loader has to tell such a line from the
  // end of the text, or it would find two measures against three positions and skip the item.
  blank.sequence.measures.back() = "";
  MemoryStorage second;
  ASSERT_TRUE(SaveLibraryTree(second, LibraryKind::Sequences, {empty, blank}));
  load = LoadLibraryTree(second, LibraryKind::Sequences);
  ASSERT_EQ(load.nodes.size(), 2u);
  EXPECT_TRUE(load.nodes[0].sequence.measures.empty());
  EXPECT_EQ(load.nodes[1].sequence.measures, blank.sequence.measures);
}

TEST(RehearsalLibrary, NothingStoredMeansDemoStyles) {
  MemoryStorage storage;
  const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Styles);
  // found is what tells an untouched registry from a stored library that yields no nodes. The load
  // itself adds no demo styles; they come from DemoStylesFolder.
  EXPECT_FALSE(load.found);
  EXPECT_TRUE(load.nodes.empty());
  const LibraryNode demo = DemoStylesFolder();
  EXPECT_TRUE(demo.folder);
  EXPECT_EQ(demo.text, "Demo Styles");
  ASSERT_EQ(demo.children.size(), 2u);
  EXPECT_EQ(demo.children[0].text, "Arial Bold/Square");
  EXPECT_EQ(demo.children[1].text, "Times/Circle");
  EXPECT_FALSE(demo.children[0].active || demo.children[1].active);
  EXPECT_EQ(demo.children[1].style, DemoStyles()[1].second);
}

// One broken value at a time: the node it belongs to is skipped, everything
// else is kept, and the library counts as found (the demo styles never
// replace it).
TEST(RehearsalLibrary, BrokenItemsAreSkippedAndTheRestKept) {
  // breakIt is a plain function pointer. The lambdas below convert to it because they capture
  // nothing; the key strings they use are at namespace scope.
  struct Case {
    const char* what;
    void (*breakIt)(MemoryStorage&);
    const char* kept;
    std::size_t skipped;
  };
  // StyleTree is stored as TreeItem0 "Mine" (items 1 and 2), TreeItem1 "Loose" (item 3) and
  // TreeItem2 "Empty". A bad folder record costs the folder and its children but counts as one
  // skip. A count slightly too high costs one skip per node not found: 5 against 3 gives 2. An
  // absurd child count drops the folder at once, and an unusable top-level count leaves no nodes
  // and one skip.
  const Case cases[] = {
      {"missing style record", [](MemoryStorage& s) { s.binary.erase(kStyleItems + "|1"); },
       "Mine[Numbers*;] Loose Empty[]", 1},
      {"short style record", [](MemoryStorage& s) { s.binary[kStyleItems + "|3"].resize(100); },
       "Mine[Letters;Numbers*;] Empty[]", 1},
      {"missing child record", [](MemoryStorage& s) { s.binary.erase(kStyles + "|TreeItem0\\1"); },
       "Mine[Letters;] Loose Empty[]", 1},
      {"missing top record", [](MemoryStorage& s) { s.binary.erase(kStyles + "|TreeItem1"); },
       "Mine[Letters;Numbers*;] Empty[]", 1},
      {"folder record not starting with 1",
       [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|TreeItem0"].data(), 0, 7); },
       "Loose Empty[]", 1},
      {"folder flag 2", [](MemoryStorage& s) { hostapi::writeWord(s.binary[kStyles + "|TreeItem1"].data(), 4, 2); },
       "Mine[Letters;Numbers*;] Empty[]", 1},
      {"huge child count",
       [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|TreeItem2"].data(), 6, 0x7FFFFFFF); },
       "Mine[Letters;Numbers*;] Loose", 1},
      {"child count beyond the children",
       [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|TreeItem0"].data(), 6, 3); },
       "Mine[Letters;Numbers*;] Loose Empty[]", 1},
      {"folder inside a folder",
       [](MemoryStorage& s) { hostapi::writeWord(s.binary[kStyles + "|TreeItem0\\0"].data(), 4, 1); },
       "Mine[Numbers*;] Loose Empty[]", 1},
      {"item number 0", [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|TreeItem1"].data(), 10, 0); },
       "Mine[Letters;Numbers*;] Empty[]", 1},
      {"count beyond the nodes", [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|Count"].data(), 0, 5); },
       "Mine[Letters;Numbers*;] Loose Empty[]", 2},
      {"negative count", [](MemoryStorage& s) { hostapi::writeDword(s.binary[kStyles + "|Count"].data(), 0, -1); },
       "", 1},
      {"short count", [](MemoryStorage& s) { s.binary[kStyles + "|Count"].resize(2); }, "", 1},
  };
  for (const Case& c : cases) {
    // A fresh storage for each case keeps one broken value from adding to the next one's skip
    // count.
    MemoryStorage storage;
    ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles, StyleTree()));
    c.breakIt(storage);
    const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Styles);
    EXPECT_TRUE(load.found) << c.what;
    EXPECT_EQ(Names(load), c.kept) << c.what;
    EXPECT_EQ(load.skipped, c.skipped) << c.what;
  }
}

TEST(RehearsalLibrary, BrokenSequencesAreSkipped) {
  // Each row replaces the measures, horizontal and vertical texts of item 1, in that order. The
  // three must have the same number of lines, so the last row fails with one measure and no
  // horizontal position.
  const char* broken[][3] = {
      {"1\r\n5", "0", "0\r\n0"},          // unequal line counts
      {"1", "x", "0"},                    // a position that is no number
      {"1", "2147483648", "0"},           // beyond int32
      {"1", "", "0"},
  };
  for (const auto& texts : broken) {
    MemoryStorage storage;
    LibraryNode item;
    item.text = "s";
    // Both items start as empty sequences, which are valid. Item 2 is left alone and must be the
    // one node that remains.
    ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Sequences, {item, item}));
    storage.text[kSequenceItems + "|Measures1"] = texts[0];
    storage.text[kSequenceItems + "|PosX1"] = texts[1];
    storage.text[kSequenceItems + "|PosY1"] = texts[2];
    const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Sequences);
    EXPECT_EQ(load.nodes.size(), 1u) << texts[0] << "|" << texts[1];
    EXPECT_EQ(load.skipped, 1u);
  }
  MemoryStorage storage;
  LibraryNode item;
  item.text = "s";
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Sequences, {item}));
  // A text that is absent altogether costs the item as well; it is not read as an empty list of
  // positions.
  storage.text.erase(kSequenceItems + "|PosY1");
  EXPECT_TRUE(LoadLibraryTree(storage, LibraryKind::Sequences).nodes.empty());
}

TEST(RehearsalLibrary, TextsEndInsideTheirFields) {
  MemoryStorage storage;
  // Both texts are longer than their 100-byte fields, so saving has to cut them to 99 characters
  // and a NUL.
  std::vector<LibraryNode> tree = {StyleItem(std::string(140, 'n'), 3)};
  tree[0].style.fontName = std::string(120, 'f');
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles, tree));
  std::vector<uint8_t>& node = storage.binary[kStyles + "|TreeItem0"];
  EXPECT_EQ(node[14 + 99], 0);
  // Stored data need not be terminated. The loader must stop at the end of the field by itself and
  // return 99 characters, not read on past the record.
  std::fill(node.begin() + 14, node.end(), 'z');  // no NUL anywhere in the field
  std::vector<uint8_t>& style = storage.binary[kStyleItems + "|1"];
  // The font name occupies bytes 10 to 109 of the style record. The fill stops there so that the
  // fields on either side stay valid and the item is not skipped for another reason.
  std::fill(style.begin() + 10, style.begin() + 110, 'g');
  const LibraryLoad load = LoadLibraryTree(storage, LibraryKind::Styles);
  ASSERT_EQ(load.nodes.size(), 1u);
  EXPECT_EQ(load.nodes[0].text, std::string(99, 'z'));
  EXPECT_EQ(load.nodes[0].style.fontName, std::string(99, 'g'));
}

// Two styles are marked active, "b" in the folder and "c" after it. Children are saved before the
// top-level nodes that follow, so "b" keeps the mark and "c" comes back without it.
TEST(RehearsalLibrary, FirstActiveStyleInSavingOrderWins) {
  MemoryStorage storage;
  ASSERT_TRUE(SaveLibraryTree(storage, LibraryKind::Styles,
                          {Folder("F", {StyleItem("a", 1), StyleItem("b", 1, true)}), StyleItem("c", 1, true)}));
  EXPECT_EQ(Names(LoadLibraryTree(storage, LibraryKind::Styles)), "F[a;b*;] c");
}

TEST(RehearsalLibrary, WriteFailureIsReported) {
  MemoryStorage storage;
  // MemoryStorage compares this with the value name alone and notes the name in written before it
  // fails, so written lists attempts, not successes.
  storage.failWrite = "TreeItem0\\1";
  EXPECT_FALSE(SaveLibraryTree(storage, LibraryKind::Styles, StyleTree()));
  EXPECT_EQ(storage.written.back(), "TreeItem2");  // the rest is still written
}

}  // namespace
}  // namespace suite::rehearsal
