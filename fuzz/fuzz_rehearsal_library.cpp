// The Rehearsal Figures library (suite/tools/rehearsal/core/rehearsal_library.h)
// over stored values from the input: the first byte picks the tree, then each
// value the loader asks for comes from the next piece of the input (present
// or not, its size, its bytes).  Checks: no read outside any value, counts
// and texts within their bounds, at most one active style; what loaded is
// saved and reads back the same, with nothing skipped.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "rehearsal_library.h"
#include "rehearsal_memory_storage.h"

using namespace suite::rehearsal;

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

class InputStorage : public LibraryStorage {
 public:
  explicit InputStorage(FuzzedDataProvider& input) : input_(input) {}
  bool readBinary(const std::string&, const std::string& name, std::vector<uint8_t>* value) override {
    if (!input_.ConsumeBool()) return false;
    // Mostly the size asked for (so that deeper levels are reached), else any.
    std::size_t size = value->size();
    if (input_.ConsumeBool()) size = input_.ConsumeIntegralInRange<std::size_t>(0, 300);
    *value = input_.ConsumeBytes<uint8_t>(size);
    if (name == "Count" && value->size() == 4) (*value)[2] = (*value)[3] = 0;  // counts within reach
    return true;
  }
  bool readText(const std::string&, const std::string&, std::string* value) override {
    if (!input_.ConsumeBool()) return false;
    *value = input_.ConsumeRandomLengthString(400);
    return true;
  }
  bool writeBinary(const std::string&, const std::string&, const std::vector<uint8_t>&) override { return false; }
  bool writeText(const std::string&, const std::string&, const std::string&) override { return false; }

 private:
  FuzzedDataProvider& input_;
};

void check(const std::vector<LibraryNode>& nodes, bool topLevel, int* active) {
  require(nodes.size() <= static_cast<std::size_t>(kMaxLibraryNodes));
  for (const LibraryNode& n : nodes) {
    require(n.text.size() < kNodeTextField && n.text.find('\0') == std::string::npos);
    require(topLevel || !n.folder);
    if (n.folder) {
      check(n.children, false, active);
      continue;
    }
    require(n.style.fontName.size() < kStyleFontNameField);
    *active += n.active ? 1 : 0;
    const MeasureSequence& s = n.sequence;
    require(s.measures.size() == s.horizontal.size() && s.measures.size() == s.vertical.size());
    require(s.measures.size() <= kMaxSequenceLines);
  }
}

bool same(const std::vector<LibraryNode>& a, const std::vector<LibraryNode>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const LibraryNode &x = a[i], &y = b[i];
    if (x.folder != y.folder || x.text != y.text || x.active != y.active || x.style != y.style ||
        x.sequence.measures != y.sequence.measures || x.sequence.horizontal != y.sequence.horizontal ||
        x.sequence.vertical != y.sequence.vertical || !same(x.children, y.children))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const LibraryKind kind = input.ConsumeBool() ? LibraryKind::Sequences : LibraryKind::Styles;
  InputStorage storage(input);
  const LibraryLoad load = LoadLibraryTree(storage, kind);
  require(load.found || (load.nodes.empty() && load.skipped == 0));
  int active = 0;
  check(load.nodes, true, &active);
  require(active <= 1);

  suite::rehearsal::test::MemoryStorage memory;
  require(SaveLibraryTree(memory, kind, load.nodes));
  const LibraryLoad again = LoadLibraryTree(memory, kind);
  require(again.found && again.skipped == 0);
  require(same(again.nodes, load.nodes));
  return 0;
}
