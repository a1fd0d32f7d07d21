// The rules of the tool window base and its helpers that need no window: the
// caption, minimum sizes, Alt+letter and undo keys, hint placement, subtree
// moves among siblings, undo labels, short paths, font descriptions, user-unit
// arithmetic, stored settings records, published values of other plug-ins and
// the code-range check before calling one.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace suite {

// The version text every tool window's caption ends with.
constexpr const char* kSuiteVersionText = "v 0.17c";
// "Razo VERI" -> "Razo VERI v 0.17c".
std::string CaptionWithVersion(const std::string& caption);

// Raises a new size to the minimum sizes (0 = no bound).
void ApplyMinimumSize(int& width, int& height, int minimumWidth, int minimumHeight);

// WM_MENUCHAR: the high word of wParam must be 0 for a window with a main menu
// and MF_SYSMENU (0x2000) for one without; the character must not be 0.
constexpr unsigned kMenuFlagSysMenu = 0x2000;
bool MenuCharIsAccelerator(unsigned menuFlags, bool hasMainMenu, unsigned character);

// The host's undo and redo commands.
constexpr int kHostUndoCommand = 10501;
constexpr int kHostRedoCommand = 10502;
constexpr int kHostToggleCommand = 10703;
// Ctrl+Z -> 10501, Ctrl+Y -> 10502 (virtual key or character, either case);
// 0 for anything else or without Ctrl.
int HostUndoCommandForKey(unsigned key, bool ctrl);
// The characters a key-press handler swallows: 25, 26, "Y", "Z", "y", "z".
bool IsHostUndoChar(char ch);

// Hint placement: the hint keeps its size; it goes above the control when the
// mouse is in the control's upper half, else below; left-aligned with the
// control when the mouse is in its left half, else right-aligned.
struct HintRect {
  int left, top, right, bottom;
};
HintRect PlaceHint(const HintRect& control, int mouseX, int mouseY, const HintRect& hint);

// A node at `index` among `count` siblings moved up or down (to the end): the
// index it is inserted before (count: last), or -1 when it does not move.
int TreeMoveInsertBefore(int index, int count, bool up, bool toEnd);

// Undo labels: text + " [Zelto!]", cut to kUndoLabelMax characters.  The limit
// holds the longest label the suite builds (64 characters for a 30-character
// path in "Settings Transfer from '...' [Zelto!]").
constexpr std::size_t kUndoLabelMax = 79;
constexpr const char* kUndoLabelErrorCaption = "Zelto! Undo String Error";
struct UndoLabelResult {
  std::string label;
  bool tooLong = false;  // the caller shows UndoLabelErrorText
};
UndoLabelResult MakeUndoLabel(const std::string& text);
std::string UndoLabelErrorText(const std::string& label);

// A path longer than n characters: its first 3, "...", its last n - 6; n is
// raised to 7, the least that keeps one character of the end.
std::string ShortPath(const std::string& path, int n);

std::string Ellipsis(const std::string& text);
std::string StripColon(const std::string& text);

// Font effects bits of the host.
enum FontEffect : unsigned {
  kEffectBold = 0x01, kEffectItalic = 0x02, kEffectUnderline = 0x04, kEffectOutline = 0x08,
  kEffectShadow = 0x10, kEffectStrikeout = 0x20, kEffectFixed = 0x40, kEffectHidden = 0x80,
};
// " (" (parentheses), the name and " ", the size and " ", the effects
// (" bold, italic", cut to 40 characters, or " plain"), ")".
std::string FontDescription(const std::string& fontName, unsigned effects, int size, bool withParentheses,
                            bool withName, bool withEffects, bool withSize);

// A value in EVPU as EFIX (x 64, rounded half away from zero, held inside int32) and back.
int32_t EfixFromEvpu(double evpu);
double EvpuFromEfix(int32_t efix);

// A stored settings value read into a caller's record of `size` bytes: the
// stored bytes up to the size; the rest keeps the caller's defaults, or is
// zeroed when asked.  Returns the bytes copied.
std::size_t ApplyStoredRecord(void* record, std::size_t size, const void* stored, std::size_t storedSize,
                              bool zeroFill);

// The value of a published 8-byte block, little-endian, as a pointer-sized
// value: a 32-bit process reads the first int32 only.
uint64_t PublishedValue(const unsigned char block[8], std::size_t pointerSize);

// One section of a loaded module's image, from its section headers.
constexpr uint32_t kSectionCode = 0x00000020;     // IMAGE_SCN_CNT_CODE
constexpr uint32_t kSectionExecute = 0x20000000;  // IMAGE_SCN_MEM_EXECUTE
struct ModuleSection {
  uint32_t virtualAddress;  // relative to the module's base
  uint32_t virtualSize;
  uint32_t characteristics;
};
// Whether the address lies inside an executable section of the module at
// `moduleBase` (of `imageSize` bytes); no arithmetic overflows.
bool AddressInModuleCode(uint64_t address, uint64_t moduleBase, uint64_t imageSize, const ModuleSection* sections,
                         std::size_t count);

}  // namespace suite
