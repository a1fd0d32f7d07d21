// The Dialog Enhancer's window-free decisions.  Portable.
#include "enhancer_rules.h"

namespace dialogenhancer {

bool StoredPositionApplies(int x, int y, int screenWidth, int screenHeight) {
  if (x == kNoPosition || y == kNoPosition) return false;
  return x >= 0 && x <= screenWidth && y >= 0 && y <= screenHeight;
}

Point CentredPosition(int screenWidth, int screenHeight, int width, int height) {
  // A dialog larger than the screen gets a negative coordinate: width 1001 on a screen of 800
  // gives -201 / 2 = -100.
  return Point{(screenWidth - width) / 2, (screenHeight - height) / 2};  // C++ division truncates toward zero
}

// With the default metrics and a window 400 wide, right is 400 - 1 - 18 - 3 - 2 = 376 and left
// 363; top is 3 + 5 / 2 = 5 and bottom 18.
Box IconRect(int windowWidth, const CaptionMetrics& m) {
  Box box;
  box.right = windowWidth - m.cxBorder - m.cxSize - m.cxDlgFrame - 2;
  box.left = box.right - kIconSize;
  box.top = m.cyDlgFrame + (m.cySize - kIconSize) / 2;
  box.bottom = box.top + kIconSize;
  return box;
}

bool IconHit(Point client, const Box& icon, const CaptionMetrics& m) {
  // The caption lies above the client area, so a hit has a negative client y: client (365, -10)
  // becomes (368, 11), inside the 363..376 by 5..18 box of a 400 wide window.
  return icon.contains(Point{client.x + m.cxDlgFrame, client.y + m.cyDlgFrame + m.cySize});
}

// Applies the shift of IconHit in reverse, so both must use the same metrics. For that box the
// centre is (369, 11); with the client origin at (100, 200) the result is (466, 190).
Point IconMenuPoint(const Box& icon, Point clientOrigin, const CaptionMetrics& m) {
  const int cx = (icon.left + icon.right) / 2, cy = (icon.top + icon.bottom) / 2;
  return Point{clientOrigin.x + cx - m.cxDlgFrame, clientOrigin.y + cy - m.cyDlgFrame - m.cySize};
}

// The low 16 bits of each item number are the matching IconCommand value: 100003 - 65536 = 34467,
// so the two lists must change together. Paste tests whether a copied snapshot is present, not its
// length, so an empty one still enables it.
std::vector<IconMenuItem> IconMenuItems(const EnhancedDialog& d, bool atOpenedPosition) {
  auto state = [](bool grayed) { return grayed ? ItemState::kGrayed : ItemState::kEnabled; };
  const bool noSnapshot = d.noSnapshot != 0, noSticky = d.noStickySettings != 0;
  return {
      {"Center dialog", 100003, ItemState::kEnabled},
      {"Restore opened position", 100004, state(d.positionMode == 0 || atOpenedPosition)},
      {nullptr, 0, ItemState::kEnabled},
      {"Revert settings", 100001, state(!(d.altRevert != 0 && !noSnapshot))},
      {"Original/Default settings", 100002, state(noSticky)},
      {nullptr, 0, ItemState::kEnabled},
      {"Copy all settings", 100005, state(noSnapshot)},
      {"Paste all settings", 100006, state(noSnapshot || !d.clipboardSettings)},
  };
}

bool ShiftBypassKeys(bool shift, bool ctrl, bool alt) { return shift && !ctrl && !alt; }
bool AltRevertKeys(bool alt, bool shift, bool ctrl) { return alt && !shift && !ctrl; }

bool IconMenuChord(unsigned virtualKey, uint32_t keyData, bool ctrl, bool alt, bool shift) {
  return virtualKey == kSpaceKey && ctrl && alt && !shift && (keyData & 0x80000000u) == 0;
}

std::string UpperCp1252(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // 0xF7 is the division sign, and subtracting 0x20 would turn it into the multiplication sign.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
      ch = static_cast<char>(c - 0x20);
    } else if (c == 0x9A || c == 0x9C || c == 0x9E) {  // s, oe, z with caron / ligature
      ch = static_cast<char>(c - 0x10);
    } else if (c == 0xFF) {
      // Subtracting 0x20 would give 0xDF, the sharp s; the capital of this letter sits at 0x9F.
      ch = static_cast<char>(0x9F);
    }
  }
  return upper;
}

std::string WithoutLastAmpersand(std::string_view text) {
  std::string result(text);
  // Only one marker goes, so "A && B" becomes "A & B".
  const std::size_t at = result.rfind('&');
  if (at != std::string::npos) result.erase(at, 1);
  return result;
}

namespace {

bool anyWordIn(const std::string& text, const SearchWords& search) {
  // An empty word is skipped because find would report it in every text.
  for (const std::string& word : search.words)
    if (!word.empty() && text.find(word) != std::string::npos) return true;
  return false;
}

// Only the text is upper-cased, so the words must already be in upper case for a search that
// ignores case.
std::string comparable(std::string_view text, const SearchWords& search) {
  std::string plain = WithoutLastAmpersand(text);
  return search.caseSensitive ? plain : UpperCp1252(plain);
}

}  // namespace

bool CaptionMatches(std::string_view caption, const SearchWords& search) {
  return anyWordIn(comparable(caption, search), search);
}

bool EntriesMatch(const std::vector<std::string>& entries, const SearchWords& search) {
  if (!search.includeDropDowns) return false;
  for (const std::string& entry : entries)
    if (anyWordIn(comparable(entry, search), search)) return true;
  return false;
}

void HarvestTitle(HarvestTarget& target, std::string_view title) {
  // Cut before upper-casing so that both forms cover the same characters.
  target.title = std::string(title.substr(0, kMaxHarvestTitle));
  target.titleUpper = UpperCp1252(target.title);
}

void HarvestChildText(HarvestTarget& target, const char* className, std::string_view text) {
  if (className && std::string_view(className) == "Edit") return;
  if (text.empty() || text[0] == '-') return;
  std::string plain = WithoutLastAmpersand(text);
  // The upper-case copy must be made before plain is moved away. Both lists grow together, so
  // equal indexes belong to the same text.
  target.textsUpper.push_back(UpperCp1252(plain));
  target.texts.push_back(std::move(plain));
}

// Unlike a child's text, an entry keeps its "&" and may begin with "-".
void HarvestEntry(HarvestTarget& target, std::string_view entry) {
  if (entry.empty()) return;
  target.entries.emplace_back(entry);
  target.entriesUpper.push_back(UpperCp1252(entry));
}

}  // namespace dialogenhancer
