// Font annotation files (cordalib/core/font_annotations.h): any bytes are
// read without a hang or an out-of-bounds access, and what is kept holds
// together: at most 999 fonts, each with at least one slot, names terminated
// inside their fields, every slot taken from inside the file.  The queries
// then find every kept font and slot again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/font_annotations.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Host font number n is the name of table entry n.
class EntryFonts : public corda::HostFonts {
 public:
  explicit EntryFonts(const corda::FontAnnotationTable& table) : table_(table) {}
  bool nameOf(int16_t number, std::string& name) const override {
    if (number < 0 || static_cast<size_t>(number) >= table_.fonts().size()) return false;
    name = table_.fonts()[number].info.fontName;
    return true;
  }
  int16_t numberOf(const char*) const override { return 0; }

 private:
  const corda::FontAnnotationTable& table_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corda::FontAnnotationTable table;
  table.reset(corda::AnnotationState::kLoaded);
  // The file name comes from the data too, so long names are tried.
  const std::string fileName(reinterpret_cast<const char*>(data), size < 120 ? size : 120);
  table.addFile(data, size, fileName);

  const auto& fonts = table.fonts();
  require(fonts.size() <= corda::FontAnnotationTable::kMaxFonts);
  size_t slots = 0;
  for (const auto& font : fonts) {
    require(!font.slots.empty());
    require(font.info.slotCount == static_cast<int32_t>(font.slots.size()));
    require(std::memchr(font.info.fontName, 0, sizeof font.info.fontName) != nullptr);
    require(std::memchr(font.info.fileName, 0, sizeof font.info.fileName) != nullptr);
    slots += font.slots.size();
  }
  require(slots * 30 <= size);  // every slot is a 30-byte entry of the file

  const EntryFonts host(table);
  char text[80];
  for (size_t i = 0; i < fonts.size() && i < 50; ++i) {
    const int index = static_cast<int>(i);
    require(corda::fontAnnotationText(table, 1, text, sizeof text, index) == 0);
    require(std::strcmp(text, fonts[i].info.fileName) == 0);
    int16_t code = -1;
    const int32_t entry = corda::fontAnnotationInfo(table, host, 1, index, &code);
    require(code == 0 && entry >= 0 && entry <= index);  // the first font of that name
    require(std::strcmp(fonts[entry].info.fontName, fonts[i].info.fontName) == 0);
    for (const auto& slot : fonts[entry].slots) {
      corda::FontAnnotationSlot found;
      require(corda::fontAnnotationSlot(table, host, index, slot.slot, &found, sizeof found) == 0);
      require(found.slot == slot.slot);
    }
  }
  return 0;
}
