// The menu table, captions and the enumeration record.  Portable.
#include "core/menu_table.h"

#include <cstring>

namespace suite {

// Builds menu captions from one table and fills the record that describes an item to the host. A
// row's position is its item index: rows 0 to 5 are announced and FillEnumeration treats index 0
// specially, so reordering rows changes what the host is told. MenuCaption serves both that record
// and the caption search of the menu grouping, so a change to its format affects both.
const MenuTableEntry kMenuTable[kMenuTableSize] = {
    {"Dialog Enhancer", "&Dialog Enhancer", "Settings for dialog enhancements and the Quick Navigator."},
    {"Razo VERI", "&Razo VERI", "Manipulate MIDI controls for staves."},
    {"Text Block Manager", "&Text Block Manager", "Manage page text blocks"},
    {"Rehearsal Figures", "&Rehearsal Figures", "Create/delete/modify rehearsal figures"},
    {"Tempo Viewer", "Te&mpo Viewer", "View tempo changes in the document"},
    {"Settings Transfer", "&Settings Transfer", "Transfer document settings to other opened documents."},
    {"Layout Manager", "&Layout Manager", ""},
    {"ZeltoScript", "&ZeltoScript", ""},
    {"Workplace Manager", "&Workplace Manager", ""},
    {"Style Manager", "St&yle Manager", ""},
    {"Document Transfer", "D&ocument Transfer", ""},
    {"Metatool Manager", "&Metatool Manager", ""},
    {"???", "???", ""},
};

// Index 4 with all three options gives "Zelto! Lite - Te&mpo Viewer [v 0.17c]...".
std::string MenuCaption(int index, bool withPrefix, bool withAccelerator, bool withVersion) {
  if (index < 0 || index >= kMenuTableSize) return "";
  std::string caption;
  if (withPrefix) caption = std::string(kProductCaption) + kCaptionJoiner;
  caption += withAccelerator ? kMenuTable[index].accelerated : kMenuTable[index].name;
  if (withVersion) caption += std::string(" [") + kMenuVersionText + "]";
  return caption + "...";
}

int32_t VersionAnswer(uint32_t hostVersionWord) {
  // The comparison is unsigned, so 0x0AFFFFFF is accepted while 0x0B000000 and 0x80000000 both get
  // -1.
  return hostVersionWord <= kNewestAcceptedVersionWord ? 0x05000005 : -1;
}

std::string CompatibilityMessage() {
  return std::string("This version of Zelto! (") + kMenuVersionText +
         ") has not proven compatible with this Finale version.\n\nPlease download a later version of Zelto! at:\n"
         "https://www.razorezaz.example/zelto/download/";
}

bool FillEnumeration(int index, uint32_t hostVersionWord, bool gantryLoaded, hostapi::EnumerationRecord& record) {
  if (index < 0 || index >= kAnnouncedItems) return false;
  const bool options = !gantryLoaded;
  const std::string caption = MenuCaption(index, options, options, options);
  // Leaves one byte for the terminator written below, so a caption exactly as long as the field
  // loses its last character.
  const size_t n = caption.size() < sizeof record.caption ? caption.size() : sizeof record.caption - 1;
  std::memcpy(record.caption, caption.data(), n);
  record.caption[n] = '\0';
  hostapi::copyBounded(record.description, kMenuTable[index].description);
  hostapi::copyBounded(record.plainName, kMenuTable[index].name);
  record.word192 = 0;
  record.word194 = 0;
  // Written only in this case; otherwise dword202 keeps the value the caller's record came with.
  if (index == 0 && hostVersionWord >= 0x09000000u) record.dword202 = 1;
  return true;
}

}  // namespace suite
