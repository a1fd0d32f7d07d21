// The Dialog Enhancer's stored settings: the general block
// "DlgEnhanceGeneral", the window layout block "DlgEnhanceVCL", each dialog's
// "Prefs" value, the names of the keys that hold them, and the colours of the
// colour coding.  Portable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "enhanced_dialogs.h"

namespace dialogenhancer {

constexpr const char* kProductKey = "Software\\RAZorezaz\\Zelto";
constexpr const char* kGeneralValue = "DlgEnhanceGeneral";
constexpr const char* kLayoutValue = "DlgEnhanceVCL";
constexpr const char* kPrefsValue = "Prefs";
constexpr const char* kLastValue = "Last";
constexpr const char* kOriginalValue = "Original";
constexpr const char* kPasteValue = "Paste";

// The general settings block: 19 little-endian int16 fields, 38 bytes.
enum GeneralField : int {
  kSearchTitles = 0,        // include dialog titles in the Settings Search
  kSearchDropDowns = 1,     // include drop-down list entries
  kColourBackground = 2,    // colour coding colours the background (1) or the text (0)
  kColorIndex = 3,          // colour of the colour coding, 0 none
  kFrameComboBoxes = 4,
  kFramePushButtons = 5,
  kPositionAtCancel = 6,    // store the position also at Cancel/Close
  kSettingsAtCancel = 7,    // store the settings also at Cancel/Close
  kShowIcon = 8,            // the enhancement icon in dialogs
  kQnConceal = 9,
  kQnSwitchMenus = 10,
  kQnNamedStaffSets = 11,
  kQnAllThreeModifiers = 12,
  kQnFunctionKey = 13,      // 1..12 for F1..F12
  kQnCtrl = 14,
  kQnAlt = 15,
  kQnShift = 16,
  kReplaceDefaultFonts = 17,
  kReservedFlag = 18,
};
constexpr int kGeneralFieldCount = 19;
constexpr std::size_t kGeneralBlockSize = 38;

struct GeneralSettings {
  std::array<int16_t, kGeneralFieldCount> fields{1, 1, 0, 4, 1, 1, 1, 0, 1, 0, 1, 1, 1, 12, 1, 0, 0, 1, 1};
  int16_t operator[](GeneralField f) const { return fields[f]; }
  int16_t& operator[](GeneralField f) { return fields[f]; }
  bool on(GeneralField f) const { return fields[f] != 0; }
};
std::array<uint8_t, kGeneralBlockSize> EncodeGeneral(const GeneralSettings& settings);
// The block read over `settings`: a shorter value keeps the fields it lacks,
// bytes beyond 38 are ignored.
void DecodeGeneral(const uint8_t* bytes, std::size_t size, GeneralSettings& settings);

// The window layout block of the Dialog Enhancer window: 17 little-endian
// int16 fields, then 15 reserved bytes of 0 (49 bytes).  Read here with the
// other settings, written by the window itself.
constexpr int kLayoutFieldCount = 17;
constexpr std::size_t kLayoutBlockSize = 49;
struct LayoutSettings {
  std::array<int16_t, kLayoutFieldCount> fields{-32768, -32768, -32768, -32768, 0, -32768, -32768, 0, -32768,
                                                1,      -1,     0,      1,      1, 1,      1,      1};
};
std::array<uint8_t, kLayoutBlockSize> EncodeLayout(const LayoutSettings& layout);
void DecodeLayout(const uint8_t* bytes, std::size_t size, LayoutSettings& layout);

// A dialog's "Prefs" value (10 bytes): int16 PositionMode at 0, int16
// SettingsMode at 2, uint8 ShiftBypass at 4, uint8 AltRevert at 5, int16
// SavedLeft at 6, int16 SavedTop at 8.
constexpr std::size_t kPrefsSize = 10;
std::array<uint8_t, kPrefsSize> EncodePrefs(const EnhancedDialog& dialog);
// Reads a stored value into the record: the four modes (and the pending
// copies of the Enhancements page); the position only when the stored
// PositionMode is not 0.  A value shorter than 10 bytes is read over the
// record's values.
void DecodePrefs(const uint8_t* bytes, std::size_t size, EnhancedDialog& dialog);

// Keys, as full paths under HKEY_CURRENT_USER:
// "<product>\Dlgs\<command>" holds "Prefs" (shared by all host versions);
// "<product>\<version>\Dlgs\<command>" holds the snapshots of one host
// interface version.  command: translated; version: as received at load.
std::string DialogPrefsKey(const char* productKey, int command);
std::string DialogSnapshotKey(const char* productKey, uint32_t hostVersionWord, int command);

// ColorIndex 1..10 as a Windows COLORREF (0x00BBGGRR); false for 0 and
// anything outside 1..10 (no colour coding).
bool ColorIndexColour(int colorIndex, uint32_t& colour);

}  // namespace dialogenhancer
