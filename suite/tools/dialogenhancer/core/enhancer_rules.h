// The Dialog Enhancer's decisions that need no window: where a dialog may be
// moved, the caption icon's place and hit test, the states of the icon
// menu's items, which modifier keys trigger Shift-bypass, Alt-revert and the
// icon menu, the colour-coding match and the texts a harvest keeps.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "enhanced_dialogs.h"

namespace dialogenhancer {

struct Point {
  int x = 0, y = 0;
};
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// A stored position is applied only when neither coordinate is kNoPosition
// and x lies in 0..screenWidth, y in 0..screenHeight.
bool StoredPositionApplies(int x, int y, int screenWidth, int screenHeight);
// "Center dialog": ((screen - size) / 2) per axis, halves rounded toward zero.
Point CentredPosition(int screenWidth, int screenHeight, int width, int height);

// The system metrics the caption icon is placed by.
struct CaptionMetrics {
  int cxBorder = 1, cxSize = 18, cyDlgFrame = 3, cxDlgFrame = 3, cySize = 18;
};
constexpr int kIconSize = 13;
// The icon's rectangle in window coordinates: right edge 2 pixels left of
// windowWidth - cxBorder - cxSize - cxDlgFrame, top at cyDlgFrame +
// (cySize - 13) / 2.
Box IconRect(int windowWidth, const CaptionMetrics& m);
// A right click given in client coordinates hits the icon when, moved by
// (cxDlgFrame, cyDlgFrame + cySize), it lies in the icon rectangle.
bool IconHit(Point client, const Box& icon, const CaptionMetrics& m);
// Where Ctrl+Alt+Space opens the menu: the icon's centre converted to screen
// coordinates as a client point (given the client area's screen origin),
// moved left by cxDlgFrame and up by cyDlgFrame + cySize.
Point IconMenuPoint(const Box& icon, Point clientOrigin, const CaptionMetrics& m);

// The icon menu: item identifiers, and the commands (their low 16 bits) that
// reach the dialog's window procedure.
enum IconCommand : int {
  kRevertSettings = 34465,     // item 100001
  kOriginalSettings = 34466,   // item 100002
  kCentreDialog = 34467,       // item 100003
  kRestoreOpened = 34468,      // item 100004
  kCopySettings = 34469,       // item 100005
  kPasteSettings = 34470,      // item 100006
};

enum class ItemState { kEnabled, kGrayed };
struct IconMenuItem {
  const char* caption;  // null: a separator
  int item;             // 100001..100006
  ItemState state;
};
// The menu, top to bottom, for the dialog's record; atOpenedPosition: the
// dialog has not moved since it opened.
std::vector<IconMenuItem> IconMenuItems(const EnhancedDialog& dialog, bool atOpenedPosition);

// Modifier rules.  Shift-bypass: Shift down, neither Ctrl nor Alt.
bool ShiftBypassKeys(bool shift, bool ctrl, bool alt);
// Alt-revert at Cancel: Alt down, neither Shift nor Ctrl.
bool AltRevertKeys(bool alt, bool shift, bool ctrl);
// Ctrl+Alt+Space, Shift up, key going down (bit 31 of the key data clear).
constexpr unsigned kSpaceKey = 0x20;
bool IconMenuChord(unsigned virtualKey, uint32_t keyData, bool ctrl, bool alt, bool shift);
// The Alt context bit (29) of a key event's data.
inline bool KeyHasAltContext(uint32_t keyData) { return (keyData & (1u << 29)) != 0; }

// Upper case in code page 1252 (the letters a-z, and the accented letters
// whose upper form the code page holds).
std::string UpperCp1252(std::string_view text);
// The text without its last "&" (a control's access-key marker).
std::string WithoutLastAmpersand(std::string_view text);

// The words of the last Settings Search, for the colour coding.
struct SearchWords {
  std::vector<std::string> words;  // as searched: upper case unless caseSensitive
  bool caseSensitive = false;
  bool includeDropDowns = true;
};
// A caption matches when a word occurs in it (last "&" removed; upper-cased
// unless the search was case sensitive).
bool CaptionMatches(std::string_view caption, const SearchWords& search);
// A combo box matches through its entries, only when drop-down lists are searched.
bool EntriesMatch(const std::vector<std::string>& entries, const SearchWords& search);

// What a harvest keeps of a dialog: its title (up to 999 characters), the
// texts of its children and the entries of its combo boxes, each as it is
// and upper-cased.
struct HarvestTarget {
  std::string title, titleUpper;
  std::vector<std::string> texts, textsUpper;
  std::vector<std::string> entries, entriesUpper;
};
constexpr std::size_t kMaxHarvestTitle = 999;
void HarvestTitle(HarvestTarget& target, std::string_view title);
// A child's text: "Edit" controls are skipped, empty texts and texts that
// begin with "-" too; the last "&" is removed.
void HarvestChildText(HarvestTarget& target, const char* className, std::string_view text);
// A combo box entry: every non-empty one.
void HarvestEntry(HarvestTarget& target, std::string_view entry);

}  // namespace dialogenhancer
