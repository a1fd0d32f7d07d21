/*
 * Hands out accelerator letters in two stages that share one table of used letters. The first
 * stage walks the dialog's children and records the letters already marked, or removes the marks
 * of listed controls on request. The second gives unmarked listed controls a free letter and
 * records it at once, so later controls cannot take it. The table must be complete before the
 * second stage starts.
 */
#include "core/shortcut_letters.h"

#include <algorithm>

namespace corda {

size_t acceleratorMark(const std::string& text) {
  // Stopping one short of the end means a trailing "&" is no mark, and callers may read the
  // character after the mark. "A&&B&C" gives 4.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return i;
    ++i;  // "&&" stands for one ampersand
  }
  return std::string::npos;
}

namespace {

struct UsedLetters {
  bool used[256] = {};
  bool has(unsigned char upper) const { return used[upper]; }
  void add(unsigned char upper) { used[upper] = true; }
};

// The first character that may carry the accelerator, or npos.
size_t shortcutPosition(const std::string& text, bool upperOnly, const UsedLetters& used, const CharClass& chars) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!chars.isAlphaNumeric(c) || used.has(chars.toUpper(c))) continue;
    if (upperOnly && !chars.isUpper(c)) continue;
    return i;
  }
  return std::string::npos;
}

}  // namespace

void resolveShortcuts(ShortcutDialog& dialog, const int32_t* ids, size_t count, bool releaseListed,
                      bool upperCaseFirst, const CharClass& chars) {
  const int32_t* idsEnd = ids + count;
  UsedLetters used;
  for (size_t child = 0; child < dialog.childCount(); ++child) {
    std::string text = dialog.childText(child);
    const size_t mark = acceleratorMark(text);
    if (mark == std::string::npos) continue;
    if (releaseListed && std::find(ids, idsEnd, dialog.childId(child)) != idsEnd) {
      // The released letter is not recorded as used, so any listed control may get it again.
      text.erase(mark, 1);
      dialog.setChildText(child, text);
    } else {
      used.add(chars.toUpper(static_cast<unsigned char>(text[mark + 1])));
    }
  }

  // With upperCaseFirst, "Open" and "Options" become "&Open" and, in the second pass, "O&ptions".
  // Controls served in the first pass are skipped in the second because they now carry a mark.
  for (int pass = 0; pass < 2; ++pass) {
    bool everyControlServed = true;
    for (const int32_t* id = ids; id != idsEnd; ++id) {
      const size_t child = dialog.findChild(*id);
      // A listed control the dialog lacks does not count as unserved and causes no second pass.
      if (child == std::string::npos) continue;
      std::string text = dialog.childText(child);
      if (acceleratorMark(text) != std::string::npos) continue;
      const size_t position = shortcutPosition(text, pass == 0 && upperCaseFirst, used, chars);
      if (position == std::string::npos) {
        everyControlServed = false;
        continue;
      }
      used.add(chars.toUpper(static_cast<unsigned char>(text[position])));
      text.insert(position, 1, '&');
      dialog.setChildText(child, text);
    }
    if (everyControlServed) break;
  }
}

}  // namespace corda
