// The style and measure-sequence library: two trees of folders and items
// kept in the registry under "...\RehearsalFig\Styles\" and
// "...\RehearsalFig\MeasureSequences\".  Stored values are outside input:
// every value is checked and texts end inside their fields; a broken item is
// skipped and the rest kept.  Portable (the registry is behind
// LibraryStorage).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rehearsal_style.h"

namespace suite::rehearsal {

constexpr const char* kStylesKey = "RehearsalFig\\Styles\\";
constexpr const char* kSequencesKey = "RehearsalFig\\MeasureSequences\\";
constexpr std::size_t kNodeRecordSize = 114;
constexpr std::size_t kNodeTextField = 100;

// One stored measure sequence: three texts of equally many lines.
struct MeasureSequence {
  std::vector<std::string> measures;  // measure display texts
  std::vector<int32_t> horizontal;
  std::vector<int32_t> vertical;
};

struct LibraryNode {
  bool folder = false;
  std::string text;
  std::vector<LibraryNode> children;      // folders only
  ZLSTRUCT_REHEARSALNUM_STYLE style;      // style items
  bool active = false;                    // the stored active style
  MeasureSequence sequence;               // sequence items
};

constexpr const char* kItemsSuffix = "Items";  // the items' key: the tree's key + "Items"
constexpr int32_t kMaxLibraryNodes = 10000;       // top-level nodes or children of a folder
constexpr std::size_t kMaxSequenceLines = 32767;  // figures of one stored sequence

// The registry under the suite's settings root: binary and string values by
// subkey and name.  readBinary: *value holds, on entry, as many bytes as the
// caller expects; a store that cannot tell a value's whole size (the
// registry) may answer with at most one byte more than that.
class LibraryStorage {
 public:
  virtual ~LibraryStorage() = default;
  virtual bool readBinary(const std::string& subkey, const std::string& name, std::vector<uint8_t>* value) = 0;
  virtual bool readText(const std::string& subkey, const std::string& name, std::string* value) = 0;
  virtual bool writeBinary(const std::string& subkey, const std::string& name, const std::vector<uint8_t>& value) = 0;
  virtual bool writeText(const std::string& subkey, const std::string& name, const std::string& value) = 0;
};

enum class LibraryKind { Styles, Sequences };

struct LibraryLoad {
  std::vector<LibraryNode> nodes;  // top level
  bool found = false;              // "Count" was stored: the demo styles are made only when it was not
  std::size_t skipped = 0;         // broken nodes left out (a folder's record counts once)
};
// Reads the tree over what is stored: a node whose record, style or sequence
// texts are missing or broken is skipped, the rest kept.  Of several styles
// stored as active, the first in saving order stays active.
LibraryLoad LoadLibraryTree(LibraryStorage& storage, LibraryKind kind);
// Writes the tree (folders after their children; item numbers from 1 in
// saving order).  False when a value cannot be written.
bool SaveLibraryTree(LibraryStorage& storage, LibraryKind kind, const std::vector<LibraryNode>& nodes);
// The "Demo Styles" folder.
LibraryNode DemoStylesFolder();

}  // namespace suite::rehearsal
