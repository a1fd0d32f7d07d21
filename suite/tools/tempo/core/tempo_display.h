// The Tempo Viewer's display settings (kept while the plug-in runs, never
// saved), the object colours by kind, the column colours and the colour
// choices of its menus.  Colours are 0x00BBGGRR.  Portable.
#pragma once

#include <cstdint>

#include "tempo_element.h"

namespace suite::tempo {

constexpr int kColumnCount = 6;  // Type, Method, Start, Tempo, To, End

struct NamedColor {
  const char* name;
  uint32_t color;
};
// "Object Color" and "Column Color" submenus, in menu order.
extern const NamedColor kObjectColorChoices[14];
extern const NamedColor kColumnColorChoices[16];

// The kinds that have an object colour: the initial tempo, "Accel.", "Rit.",
// Tempo Tool absolute, text expressions on notes and on measures.
constexpr int kObjectColorSlots = 6;
// The slot of an element kind; -1 when the kind has no colour entry (it draws black).
int objectColorSlot(uint16_t kind);

struct TempoDisplaySettings {
  int32_t defaultBeat = 1024;
  bool safetyQuestion = true;  // on multiple delete; no menu item changes it
  bool detailedInformation = true;
  bool useObjectColors = true;
  bool useColumnColors = false;
  bool measureEndsAsBraces = false;  // "Start/End of Measure as { and }"
  uint32_t objectColors[kObjectColorSlots] = {0x808080, 0x0000FF, 0x800080, 0x008080, 0x000080, 0x008000};
  uint32_t columnColors[kColumnCount] = {0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0};

  // The text colour of a row of this kind (black without object colours or an entry).
  uint32_t textColor(uint16_t kind) const;
  // The background of a column (white without column colours or outside 0..5).
  uint32_t backgroundColor(int column) const;
  // Sets the colour of every element of the kind; false when it has no entry.
  bool setObjectColor(uint16_t kind, uint32_t color);
  bool setColumnColor(int column, uint32_t color);
};

}  // namespace suite::tempo
