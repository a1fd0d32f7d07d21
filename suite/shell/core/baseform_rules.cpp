// The tool window base's rules that need no window.  Portable.
#include "core/baseform_rules.h"

#include <cmath>
#include <cstring>

namespace suite {

// Pure calculations behind the tool windows: sizes, keys, hint placement, tree moves, label texts,
// unit conversion, stored records and module addresses. Each function works from its arguments and
// constants alone and keeps no state between calls, so they can be called in any order. Results
// come back by value, except that ApplyMinimumSize and ApplyStoredRecord write into the caller's
// data.
std::string CaptionWithVersion(const std::string& caption) { return caption + " " + kSuiteVersionText; }

// A minimum of 0 or less leaves that dimension unchecked.
void ApplyMinimumSize(int& width, int& height, int minimumWidth, int minimumHeight) {
  if (minimumWidth > 0 && width < minimumWidth) width = minimumWidth;
  if (minimumHeight > 0 && height < minimumHeight) height = minimumHeight;
}

// The flags must match exactly: any extra bit makes the answer false.
bool MenuCharIsAccelerator(unsigned menuFlags, bool hasMainMenu, unsigned character) {
  if (character == 0) return false;
  return menuFlags == (hasMainMenu ? 0u : kMenuFlagSysMenu);
}

int HostUndoCommandForKey(unsigned key, bool ctrl) {
  if (!ctrl) return 0;
  if (key == 'Z' || key == 'z') return kHostUndoCommand;
  if (key == 'Y' || key == 'y') return kHostRedoCommand;
  return 0;
}

// 25 and 26 are the control characters of Ctrl+Y and Ctrl+Z. Plain letters match too, as the
// modifier state is not seen here.
bool IsHostUndoChar(char ch) {
  return ch == 25 || ch == 26 || ch == 'Y' || ch == 'Z' || ch == 'y' || ch == 'z';
}

HintRect PlaceHint(const HintRect& control, int mouseX, int mouseY, const HintRect& hint) {
  const int width = hint.right - hint.left, height = hint.bottom - hint.top;
  // The halves compare doubled coordinates, so odd sizes need no rounding rule.
  const bool upper = 2 * static_cast<long long>(mouseY) < static_cast<long long>(control.top) + control.bottom;
  const bool left = 2 * static_cast<long long>(mouseX) < static_cast<long long>(control.left) + control.right;
  HintRect placed;
  placed.top = upper ? control.top - height : control.bottom;
  placed.left = left ? control.left : control.right - width;
  placed.right = placed.left + width;
  placed.bottom = placed.top + height;
  return placed;
}

// Answers in positions from before the move: count means append, -1 means no move. Moving item 1
// of 5 down gives 3, because the item must land behind item 2.
int TreeMoveInsertBefore(int index, int count, bool up, bool toEnd) {
  if (index < 0 || index >= count) return -1;
  if (up) {
    if (index == 0) return -1;
    return toEnd ? 0 : index - 1;
  }
  if (index == count - 1) return -1;
  if (toEnd || index + 2 >= count) return count;
  return index + 2;
}

UndoLabelResult MakeUndoLabel(const std::string& text) {
  UndoLabelResult result;
  result.label = text + " [Zelto!]";
  if (result.label.size() > kUndoLabelMax) {
    result.tooLong = true;
    // The suffix counts towards the limit and is the first part to be cut.
    result.label.resize(kUndoLabelMax);
  }
  return result;
}

std::string UndoLabelErrorText(const std::string& label) {
  return "Zelto! bug: String '" + label + "' is too long for Undo! Please report this!";
}

std::string ShortPath(const std::string& path, int n) {
  // Seven leaves at least one character of the tail after the three-character start and the dots.
  // With n = 12, "C:\Music\Score.mus" becomes "C:\...re.mus".
  if (n < 7) n = 7;
  const std::size_t limit = static_cast<std::size_t>(n);
  if (path.size() <= limit) return path;
  return path.substr(0, 3) + "..." + path.substr(path.size() - (limit - 6));
}

std::string Ellipsis(const std::string& text) { return text + "..."; }

std::string StripColon(const std::string& text) {
  if (!text.empty() && text.back() == ':') return text.substr(0, text.size() - 1);
  return text;
}

std::string FontDescription(const std::string& fontName, unsigned effects, int size, bool withParentheses,
                            bool withName, bool withEffects, bool withSize) {
  std::string text = withParentheses ? " (" : "";
  if (withName) text += fontName + " ";
  if (withSize) text += std::to_string(size) + " ";
  if (withEffects) {
    static const struct {
      unsigned bit;
      const char* word;
    } kWords[] = {{kEffectBold, "bold"},          {kEffectItalic, "italic"},  {kEffectUnderline, "underline"},
                  {kEffectStrikeout, "strikeout"}, {kEffectOutline, "outline"}, {kEffectShadow, "shadow"},
                  {kEffectHidden, "hidden"},       {kEffectFixed, "fixed"}};
    std::string words;
    for (const auto& entry : kWords) {
      if (!(effects & entry.bit)) continue;
      words += words.empty() ? " " : ", ";
      words += entry.word;
    }
    // The cut counts the leading space and may split a word: with all eight effects the list ends
    // in ", out". The closing parenthesis is added later and survives.
    if (words.size() > 40) words.resize(40);
    text += words.empty() ? " plain" : words;
  }
  if (withParentheses) text += ")";
  return text;
}

int32_t EfixFromEvpu(double evpu) {
  const double efix = std::round(evpu * 64.0);
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (!(efix == efix)) return 0;  // NaN
  if (efix >= 2147483647.0) return INT32_MAX;
  if (efix <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(efix);
}

double EvpuFromEfix(int32_t efix) { return efix / 64.0; }

// Returns the bytes copied. With size 12 and 8 stored bytes, the last 4 are zeroed or, without
// zeroFill, keep their values; surplus stored bytes are ignored.
std::size_t ApplyStoredRecord(void* record, std::size_t size, const void* stored, std::size_t storedSize,
                              bool zeroFill) {
  const std::size_t copied = storedSize < size ? storedSize : size;
  if (copied) std::memcpy(record, stored, copied);
  if (zeroFill && copied < size) std::memset(static_cast<unsigned char*>(record) + copied, 0, size - copied);
  return copied;
}

uint64_t PublishedValue(const unsigned char block[8], std::size_t pointerSize) {
  const std::size_t bytes = pointerSize >= 8 ? 8 : 4;
  uint64_t value = 0;
  // The lowest byte comes first: 78 56 34 12 (hex) gives 0x12345678. With 4-byte pointers the rest
  // of the block is not read.
  for (std::size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(block[i]) << (8 * i);
  return value;
}

bool AddressInModuleCode(uint64_t address, uint64_t moduleBase, uint64_t imageSize, const ModuleSection* sections,
                         std::size_t count) {
  if (address < moduleBase) return false;
  const uint64_t offset = address - moduleBase;
  if (offset >= imageSize) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const ModuleSection& section = sections[i];
    if (!(section.characteristics & kSectionExecute)) continue;
    const uint64_t begin = section.virtualAddress;
    const uint64_t end = begin + section.virtualSize;  // both < 2^32: no overflow
    // The end is exclusive: a section at 0x1000 of size 0x200 holds offset 0x11FF but not 0x1200.
    if (offset >= begin && offset < end) return true;
  }
  return false;
}

}  // namespace suite
