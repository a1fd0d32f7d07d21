// The suite's menu table (13 entries, six announced to the host), the caption
// builder, the version answer and the enumeration record the host asks for
// each item.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "plugin_entry.h"

namespace suite {

constexpr int kMenuTableSize = 13;   // entries 6..12 only take part in the menu grouping
constexpr int kAnnouncedItems = 6;   // item indexes the host gets: 0..5

struct MenuTableEntry {
  const char* name;         // "Tempo Viewer"
  const char* accelerated;  // "Te&mpo Viewer"
  const char* description;  // "" for the reserved entries
};
extern const MenuTableEntry kMenuTable[kMenuTableSize];

constexpr const char* kProductCaption = "Zelto! Lite";
constexpr const char* kGroupMenuCaption = "Zel&to! Lite";
constexpr const char* kMenuVersionText = "v 0.17c";
constexpr const char* kCaptionJoiner = " - ";

// The menu caption of entry index: "Zelto! Lite - " with the prefix, the name
// with or without its accelerator, " [v 0.17c]" with the version, and "..."
// always.  Index outside the table: "".
std::string MenuCaption(int index, bool withPrefix, bool withAccelerator, bool withVersion);
// All three options, the caption the host shows unless the Gantry loader loaded the suite.
inline std::string FullMenuCaption(int index) { return MenuCaption(index, true, true, true); }

// What FinaleExtensionVersion answers: 0x05000005 below 0x0B000000 (unsigned), else -1.
constexpr uint32_t kNewestAcceptedVersionWord = 0x0AFFFFFF;
int32_t VersionAnswer(uint32_t hostVersionWord);
// The "Compatibility error" message for a host too new.
std::string CompatibilityMessage();

// FinaleExtensionEnumerate: fills the record for index 0..5 and answers true;
// any other index answers false and leaves the record untouched.  The caption
// carries all three options, or none when the Gantry loader loaded the suite;
// offset 202 gets 1 only for index 0 from host version 0x09000000 on.
bool FillEnumeration(int index, uint32_t hostVersionWord, bool gantryLoaded, hostapi::EnumerationRecord& record);

}  // namespace suite
