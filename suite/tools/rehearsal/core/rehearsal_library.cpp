// The style and measure-sequence library in the registry: the node records,
// the item values, loading over outside input (bounded counts and sizes,
// texts terminated inside their fields, broken items skipped) and saving.
// Portable.
#include "rehearsal_library.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"

namespace suite::rehearsal {
namespace {

using hostapi::readDword;
using hostapi::readWord;
using hostapi::writeDword;
using hostapi::writeWord;

// Turns a two-level tree of folders and items into stored values and back. Saver writes a count,
// one fixed-size record per node, and separate values for each item, which the node's record
// refers to by number. Loader starts from the count, rebuilds the same names from the positions,
// decodes each record and fetches its item, counting and dropping what does not check out. Both
// directions rely on the same key names, record offsets and line format, so a change on one side
// has to be matched on the other.
constexpr std::size_t kCountSize = 4;
// Record layout: a dword that is 1 at offset 0, the folder word at 4, the child count at 6, the
// item number at 10 and the text from 14. With the 100 text bytes this makes the 114 of
// kNodeRecordSize.
constexpr std::size_t kNodeTextOffset = 14;

std::string TreeKey(LibraryKind kind) { return kind == LibraryKind::Styles ? kStylesKey : kSequencesKey; }
std::string ItemsKey(LibraryKind kind) { return TreeKey(kind) + kItemsSuffix; }
std::string TopName(std::size_t k) { return "TreeItem" + std::to_string(k); }
// A child's name extends its parent's: the first child of TreeItem2 is TreeItem2\0. The backslash
// is part of the value name handed to the storage, not of the subkey.
std::string ChildName(const std::string& parent, std::size_t j) { return parent + "\\" + std::to_string(j); }

struct NodeRecord {
  bool folder = false;
  int32_t children = 0;
  int32_t item = 0;
  std::string text;
};

// The image starts as zeros and takes at most 99 characters, so the text field keeps a terminating
// zero; a longer text is cut.
std::vector<uint8_t> EncodeNode(const NodeRecord& node) {
  std::vector<uint8_t> image(kNodeRecordSize, 0);
  writeDword(image.data(), 0, 1);
  writeWord(image.data(), 4, node.folder ? 1 : 0);
  writeDword(image.data(), 6, node.children);
  writeDword(image.data(), 10, node.item);
  std::memcpy(image.data() + kNodeTextOffset, node.text.data(), std::min(node.text.size(), kNodeTextField - 1));
  return image;
}

bool DecodeNode(const std::vector<uint8_t>& image, NodeRecord* node) {
  // The size is checked first because the storage may hand back a buffer of another length, and
  // the fixed offsets below are valid only for a full record.
  if (image.size() != kNodeRecordSize || readDword(image.data(), 0) != 1) return false;
  const int16_t folder = readWord(image.data(), 4);
  if (folder != 0 && folder != 1) return false;
  node->folder = folder == 1;
  node->children = readDword(image.data(), 6);
  node->item = readDword(image.data(), 10);
  // Only the field that the node's kind uses is checked: a folder may have 0 to 10000 children,
  // and an item number must be at least 1, where Saver's numbering begins.
  if (node->folder ? (node->children < 0 || node->children > kMaxLibraryNodes) : node->item <= 0) return false;
  const char* text = reinterpret_cast<const char*>(image.data() + kNodeTextOffset);
  node->text.assign(text, std::find(text, text + kNodeTextField - 1, '\0'));  // the 100th byte ends it
  return true;
}

// Splits at '\n' and drops one '\r' before it, so "a\r\nb\r\n" first gives "a", "b" and an empty
// tail, and the tail is then removed. "a\r\n\r\n" keeps its empty second line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // Stopping at one line above the limit bounds the work on a huge text. With exactly 32767
    // terminated lines, the extra one is the empty tail dropped below.
    if (end == std::string::npos || lines.size() > kMaxSequenceLines) break;
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last line's break
  return lines;
}

bool ParseInt32(const std::string& text, int32_t* value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  if (i >= text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Testing after each digit keeps v far from the int64 limit. 2147483648 passes here because
    // its negative is a valid int32; the range check after the sign is applied refuses the
    // positive value.
    if (v > INT32_MAX + int64_t{1}) return false;
  }
  v = negative ? -v : v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

// Every line ends in a line break, so an empty last line survives the trip.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
template <class T>
std::string JoinNumbers(const std::vector<T>& values) {
  std::vector<std::string> lines;
  for (T v : values) lines.push_back(std::to_string(v));
  return JoinLines(lines);
}

class Loader {
 public:
  Loader(LibraryStorage& storage, LibraryKind kind)
      : storage_(storage), kind_(kind), key_(TreeKey(kind)), items_(ItemsKey(kind)) {}

  // Walks the top-level nodes in order and appends those that can be read completely. A folder
  // survives broken children with the rest of them, while a folder whose own record is broken is
  // dropped without looking at its children.
  LibraryLoad run() {
    LibraryLoad load;
    std::vector<uint8_t> count(kCountSize, 0);
    if (!storage_.readBinary(key_, "Count", &count)) return load;
    load.found = true;
    // A count of the wrong size becomes -1 and so shares the exit for values out of range: found
    // stays true, the tree is empty and one skip is reported.
    const int32_t top = count.size() == kCountSize ? readDword(count.data(), 0) : -1;
    if (top < 0 || top > kMaxLibraryNodes) {
      load.skipped = 1;
      return load;
    }
    for (int32_t k = 0; k < top; ++k) {
      const std::string name = TopName(static_cast<std::size_t>(k));
      NodeRecord record;
      if (!readNode(name, &record)) {
        ++load.skipped;
        continue;
      }
      LibraryNode node;
      node.folder = record.folder;
      node.text = record.text;
      if (record.folder) {
        for (int32_t j = 0; j < record.children; ++j) {
          NodeRecord childRecord;
          LibraryNode child;
          // Two levels only: a folder inside a folder is broken.
          if (!readNode(ChildName(name, static_cast<std::size_t>(j)), &childRecord) || childRecord.folder ||
              !readItem(childRecord, &child)) {
            ++load.skipped;
            continue;
          }
          node.children.push_back(std::move(child));
        }
      } else if (!readItem(record, &node)) {
        ++load.skipped;
        continue;
      }
      load.nodes.push_back(std::move(node));
    }
    return load;
  }

 private:
  bool readNode(const std::string& name, NodeRecord* record) {
    std::vector<uint8_t> image(kNodeRecordSize, 0);
    return storage_.readBinary(key_, name, &image) && DecodeNode(image, record);
  }

  // Fills the node from the item values its record points to. For sequences, node->sequence is
  // assigned only after every line has parsed, so a failure leaves no half-read sequence behind.
  bool readItem(const NodeRecord& record, LibraryNode* node) {
    node->folder = false;
    node->text = record.text;
    const std::string number = std::to_string(record.item);
    if (kind_ == LibraryKind::Styles) {
      std::vector<uint8_t> image(kStyleRecordSize, 0);
      bool active = false;
      if (!storage_.readBinary(items_, number, &image) ||
          !DecodeStyle(image.data(), image.size(), &node->style, &active))
        return false;
      // activeFound_ lasts for the whole load, across folders, and changes only after a style has
      // decoded, so a broken style cannot take the active mark from a later good one.
      node->active = active && !activeFound_;  // the first active one in saving order
      activeFound_ = activeFound_ || active;
      return true;
    }
    std::string measures, xs, ys;
    if (!storage_.readText(items_, "Measures" + number, &measures) || !storage_.readText(items_, "PosX" + number, &xs) ||
        !storage_.readText(items_, "PosY" + number, &ys))
      return false;
    MeasureSequence sequence;
    sequence.measures = Lines(measures);
    const std::vector<std::string> x = Lines(xs), y = Lines(ys);
    // The three texts are parallel lists, with line i of each describing the same entry, so
    // unequal line counts reject the whole item. Three empty texts match at zero lines and give an
    // empty sequence.
    if (sequence.measures.size() > kMaxSequenceLines || x.size() != sequence.measures.size() ||
        y.size() != sequence.measures.size())
      return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      int32_t h = 0, v = 0;
      if (!ParseInt32(x[i], &h) || !ParseInt32(y[i], &v)) return false;
      sequence.horizontal.push_back(h);
      sequence.vertical.push_back(v);
    }
    node->sequence = std::move(sequence);
    return true;
  }

  LibraryStorage& storage_;
  LibraryKind kind_;
  std::string key_, items_;
  bool activeFound_ = false;
};

class Saver {
 public:
  Saver(LibraryStorage& storage, LibraryKind kind)
      : storage_(storage), kind_(kind), key_(TreeKey(kind)), items_(ItemsKey(kind)) {}

  bool run(const std::vector<LibraryNode>& nodes) {
    std::vector<uint8_t> count(kCountSize, 0);
    writeDword(count.data(), 0, static_cast<int32_t>(nodes.size()));
    bool ok = storage_.writeBinary(key_, "Count", count);
    // The write stands before "&& ok" so that it still runs after an earlier failure: the
    // remaining nodes are saved and only the result turns false.
    for (std::size_t k = 0; k < nodes.size(); ++k) ok = writeNode(nodes[k], TopName(k), true) && ok;
    return ok;
  }

 private:
  // A folder's record is written after its children's.
  bool writeNode(const LibraryNode& node, const std::string& name, bool topLevel) {
    bool ok = true;
    NodeRecord record;
    record.folder = node.folder && topLevel;
    record.text = node.text;
    if (record.folder) {
      // j counts only the children written, which keeps their names contiguous from 0 as Loader
      // expects. The folder's record has to wait for this final count.
      std::size_t j = 0;
      for (const LibraryNode& child : node.children)
        if (!child.folder) ok = writeNode(child, ChildName(name, j++), false) && ok;
      record.children = static_cast<int32_t>(j);
    } else {
      // One counter serves the whole tree: a folder with two items followed by a top-level item
      // uses numbers 1, 2 and 3. The folder's own record keeps item 0.
      record.item = nextItem_++;
      ok = writeItem(node, record.item) && ok;
    }
    return storage_.writeBinary(key_, name, EncodeNode(record)) && ok;
  }

  // Unlike the node loop, a sequence stops at its first failed text, since Loader needs all three
  // to accept the item.
  bool writeItem(const LibraryNode& node, int32_t item) {
    const std::string number = std::to_string(item);
    if (kind_ == LibraryKind::Styles) {
      const StyleImage image = EncodeStyle(node.style, node.active);
      return storage_.writeBinary(items_, number, std::vector<uint8_t>(image.begin(), image.end()));
    }
    const MeasureSequence& s = node.sequence;
    return storage_.writeText(items_, "Measures" + number, JoinLines(s.measures)) &&
           storage_.writeText(items_, "PosX" + number, JoinNumbers(s.horizontal)) &&
           storage_.writeText(items_, "PosY" + number, JoinNumbers(s.vertical));
  }

  LibraryStorage& storage_;
  LibraryKind kind_;
  std::string key_, items_;
  int32_t nextItem_ = 1;
};

}  // namespace

LibraryLoad LoadLibraryTree(LibraryStorage& storage, LibraryKind kind) { return Loader(storage, kind).run(); }

bool SaveLibraryTree(LibraryStorage& storage, LibraryKind kind, const std::vector<LibraryNode>& nodes) {
  return Saver(storage, kind).run(nodes);
}

// Builds the folder in memory only; nothing is stored here, and its items keep the default active
// = false.
LibraryNode DemoStylesFolder() {
  LibraryNode folder;
  folder.folder = true;
  folder.text = "Demo Styles";
  for (const auto& [name, style] : DemoStyles()) {
    LibraryNode item;
    item.text = name;
    item.style = style;
    folder.children.push_back(std::move(item));
  }
  return folder;
}

}  // namespace suite::rehearsal
