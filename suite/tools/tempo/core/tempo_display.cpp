// Display settings and colours of the Tempo Viewer.  Portable.
#include "tempo_display.h"

namespace suite::tempo {

// Maps element kinds and column numbers to the colours used for drawing, and holds the two fixed
// palettes of named choices. Reading and setting an object colour both go through objectColorSlot,
// so they agree on which kinds have an entry. When there is no entry, a lookup falls back to black
// text or a white background, while a setter changes nothing and returns false.
const NamedColor kObjectColorChoices[14] = {
    {"Black", 0x000000},     {"Dark Gray", 0x808080},  {"Red", 0x0000FF},       {"Green", 0x00FF00},
    {"Blue", 0xFF0000},      {"Pink", 0xFF00FF},       {"Dark Red", 0x000080},  {"Dark Green", 0x008000},
    {"Dark Blue", 0x800000}, {"Olive", 0x008080},      {"Teal", 0x808000},      {"Purple", 0x800080},
    {"Cyan", 0xFFFF00},      {"Yellow", 0x00FFFF},
};
const NamedColor kColumnColorChoices[16] = {
    {"White", 0xFFFFFF},      {"Black", 0x000000},      {"Dark Gray", 0x808080}, {"Light Gray", 0xC0C0C0},
    {"Red", 0x0000FF},        {"Green", 0x00FF00},      {"Blue", 0xFF0000},      {"Pink", 0xFF00FF},
    {"Dark Red", 0x000080},   {"Dark Green", 0x008000}, {"Dark Blue", 0x800000}, {"Olive", 0x008080},
    {"Teal", 0x808000},       {"Purple", 0x800080},     {"Cyan", 0xFFFF00},      {"Yellow", 0x00FFFF},
};

// Matches the whole kind word, flags included: 0x1001 gives slot 1 and 0x3001 slot 2, while a
// gradual text expression (0x1004) matches no case and gives -1. The numbers index objectColors,
// so they must keep the order of its defaults.
int objectColorSlot(uint16_t kind) {
  switch (kind) {
    case kInitialTempo: return 0;
    case kToolAbsolute | kGradual: return 1;
    case kToolAbsolute | kGradual | kSlowing: return 2;
    case kToolAbsolute: return 3;
    case kTextOnNote: return 4;
    case kTextOnMeasure: return 5;
    default: return -1;
  }
}

uint32_t TempoDisplaySettings::textColor(uint16_t kind) const {
  const int slot = objectColorSlot(kind);
  // The slot test stands before the index, so -1 does not reach the array.
  return useObjectColors && slot >= 0 ? objectColors[slot] : 0x000000;
}

uint32_t TempoDisplaySettings::backgroundColor(int column) const {
  return useColumnColors && column >= 0 && column < kColumnCount ? columnColors[column] : 0xFFFFFF;
}

bool TempoDisplaySettings::setObjectColor(uint16_t kind, uint32_t color) {
  const int slot = objectColorSlot(kind);
  if (slot < 0) return false;
  objectColors[slot] = color;
  return true;
}

bool TempoDisplaySettings::setColumnColor(int column, uint32_t color) {
  if (column < 0 || column >= kColumnCount) return false;
  columnColors[column] = color;
  return true;
}

}  // namespace suite::tempo
