// The Dialog Enhancer's stored blocks and key names.  Portable.
#include "enhancer_settings.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"

namespace dialogenhancer {

using hostapi::readWord;
using hostapi::writeWord;

namespace {

// Reads int16 fields over their values as far as the bytes reach.
template <std::size_t N>
void decodeWords(const uint8_t* bytes, std::size_t size, std::array<int16_t, N>& fields) {
  // A null pointer leaves the fields as they are, so the caller's current values stand when there
  // is no stored block.
  if (!bytes) return;
  // The bound asks for both bytes of a word before reading it: with size 5, fields 0 and 1 are
  // read, and the odd fifth byte is ignored.
  for (std::size_t i = 0; i < N && 2 * i + 2 <= size; ++i) fields[i] = readWord(bytes, 2 * i);
}

}  // namespace

std::array<uint8_t, kGeneralBlockSize> EncodeGeneral(const GeneralSettings& settings) {
  std::array<uint8_t, kGeneralBlockSize> bytes{};
  for (int i = 0; i < kGeneralFieldCount; ++i) writeWord(bytes.data(), 2 * i, settings.fields[i]);
  return bytes;
}

void DecodeGeneral(const uint8_t* bytes, std::size_t size, GeneralSettings& settings) {
  decodeWords(bytes, size, settings.fields);
}

std::array<uint8_t, kLayoutBlockSize> EncodeLayout(const LayoutSettings& layout) {
  std::array<uint8_t, kLayoutBlockSize> bytes{};
  // The 17 words fill bytes 0 to 33; bytes 34 to 48 keep the zeros of the initialiser.
  for (int i = 0; i < kLayoutFieldCount; ++i) writeWord(bytes.data(), 2 * i, layout.fields[i]);
  return bytes;
}

void DecodeLayout(const uint8_t* bytes, std::size_t size, LayoutSettings& layout) {
  decodeWords(bytes, size, layout.fields);
}

std::array<uint8_t, kPrefsSize> EncodePrefs(const EnhancedDialog& dialog) {
  std::array<uint8_t, kPrefsSize> bytes{};
  writeWord(bytes.data(), 0, dialog.positionMode);
  writeWord(bytes.data(), 2, dialog.settingsMode);
  bytes[4] = dialog.shiftBypass;
  bytes[5] = dialog.altRevert;
  writeWord(bytes.data(), 6, dialog.savedLeft);
  writeWord(bytes.data(), 8, dialog.savedTop);
  return bytes;
}

void DecodePrefs(const uint8_t* bytes, std::size_t size, EnhancedDialog& dialog) {
  if (!bytes) return;
  // Starting from the record's own values lets a short value replace just the bytes it has: 5
  // bytes change both modes and ShiftBypass, while AltRevert and the position come back unchanged.
  std::array<uint8_t, kPrefsSize> full = EncodePrefs(dialog);
  // The smaller size keeps a longer stored value from running past the 10-byte buffer.
  std::memcpy(full.data(), bytes, std::min(size, kPrefsSize));
  dialog.positionMode = dialog.editPositionMode = readWord(full.data(), 0);
  dialog.settingsMode = dialog.editSettingsMode = readWord(full.data(), 2);
  dialog.shiftBypass = dialog.editShiftBypass = full[4];
  dialog.altRevert = dialog.editAltRevert = full[5];
  if (dialog.positionMode != 0) {
    dialog.savedLeft = readWord(full.data(), 6);
    dialog.savedTop = readWord(full.data(), 8);
  }
}

std::string DialogPrefsKey(const char* productKey, int command) {
  return std::string(productKey) + "\\Dlgs\\" + std::to_string(command);
}

std::string DialogSnapshotKey(const char* productKey, uint32_t hostVersionWord, int command) {
  // The cast makes the version print as a signed number, so 0xFFFFFFFF gives "-1"; changing it
  // would name different keys.
  return std::string(productKey) + "\\" + std::to_string(static_cast<int32_t>(hostVersionWord)) + "\\Dlgs\\" + std::to_string(command);
}

bool ColorIndexColour(int colorIndex, uint32_t& colour) {
  static constexpr uint32_t kColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000080, 0x008000,
                                          0x800000, 0xFF00FF, 0x800080, 0xFFFF00, 0x00FFFF};
  // Checked before indexing, since index 1 is entry 0 and 10 is entry 9. On false the caller's
  // colour is untouched.
  if (colorIndex < 1 || colorIndex > 10) return false;
  colour = kColours[colorIndex - 1];
  return true;
}

}  // namespace dialogenhancer
