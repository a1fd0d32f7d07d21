// Finding the windows of the host's thread and what scripts call them: tool
// windows by caption, controls by name or number, the hint window, the modal
// window, open popup menus, and menus as lines.  Win32.
#include <windows.h>
#include <commctrl.h>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "window_automation.h"

namespace zhost {

// Turns the calling thread's live Win32 windows and menus into handles, and into the text lines
// that scripts read. Top-level searches all start from one enumeration of the current thread's
// windows and then filter by class, visibility or stored name, so they find the host's windows
// only when run on the host's thread. Controls are looked up below a given window. The describing
// half builds lines from the same name and class helpers. Nothing is cached here: each call asks
// the system again.
std::string windowText(HWND window) {
  char text[2048] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string windowClass(HWND window) {
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  return cls;
}

// Compares without regard to case, so class names match however they were registered or spelled.
bool isClass(HWND window, const char* name) { return lstrcmpiA(windowClass(window).c_str(), name) == 0; }

std::string uiName(HWND window) {
  // The class library keeps the name; the property points to it.
  const char* name = static_cast<const char*>(GetPropA(window, kUiNameProperty));
  return name ? std::string(name) : std::string();
}

// The name wins and the control number stands in when there is none; findControl accepts either
// form.
std::string controlRef(HWND control) {
  const std::string name = uiName(control);
  return name.empty() ? std::to_string(GetDlgCtrlID(control)) : name;
}

namespace {

BOOL CALLBACK collectWindow(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// Only non-child windows of the calling thread are listed. The enumeration finishes before the
// call returns, so passing the address of a local vector is fine.
std::vector<HWND> threadWindows() {
  std::vector<HWND> all;
  EnumThreadWindows(GetCurrentThreadId(), collectWindow, reinterpret_cast<LPARAM>(&all));
  return all;
}

// "#32768" is the system's window class for popup menus.
bool isMenuOrTip(HWND window) {
  const std::string cls = windowClass(window);
  return cls == "#32768" || lstrcmpiA(cls.c_str(), TOOLTIPS_CLASSA) == 0;
}

}  // namespace

std::vector<HWND> toolWindows() {
  std::vector<HWND> found;
  for (HWND w : threadWindows())
    if (w != app().frame && IsWindowVisible(w) && !isMenuOrTip(w)) found.push_back(w);
  return found;
}

// An exact caption wins at once. Otherwise the caption may be a beginning, but only an unambiguous
// one: with "Colors" and "Columns" open, "Colo" finds the first, while "Col" fits both and gives
// null.
HWND findToolWindow(const std::string& caption) {
  HWND starting = nullptr;
  int startingCount = 0;
  for (HWND w : toolWindows()) {
    const std::string text = windowText(w);
    if (text == caption) return w;
    if (text.compare(0, caption.size(), caption) == 0) {
      starting = w;
      ++startingCount;
    }
  }
  return startingCount == 1 ? starting : nullptr;
}

namespace {

// Carries the search through the enumeration callback; ref is borrowed from findControl's caller
// and number counts only when byNumber is set.
struct ControlSearch {
  const std::string* ref;
  bool byNumber;
  int64_t number;
  HWND found;
};

BOOL CALLBACK matchControl(HWND child, LPARAM param) {
  auto* s = reinterpret_cast<ControlSearch*>(param);
  const bool match = s->byNumber ? GetDlgCtrlID(child) == s->number : uiName(child) == *s->ref;
  if (match) s->found = child;
  // Returning FALSE ends the enumeration, so the first match is kept.
  return !match;
}

}  // namespace

// A ref that parses as an integer is compared with control numbers only, never with names. The
// search includes nested children, not just direct ones; null means no match.
HWND findControl(HWND window, const std::string& ref) {
  int64_t number = 0;
  const bool byNumber = parseScriptInt(ref, &number);
  ControlSearch search{&ref, byNumber, number, nullptr};
  EnumChildWindows(window, matchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Visibility is not checked, so a hidden hint window is returned too.
HWND findHintWindow() {
  for (HWND w : threadWindows())
    if (uiName(w) == "HintWindow") return w;
  return nullptr;
}

HWND findModalWindow() {
  // A disabled main frame is the sign that a modal form is running; without it, only "#32770"
  // dialogs count.
  const bool hostDisabled = app().frame && !IsWindowEnabled(app().frame);
  HWND found = nullptr;
  for (HWND w : threadWindows()) {
    if (!IsWindowVisible(w) || !IsWindowEnabled(w) || w == app().frame || isMenuOrTip(w)) continue;
    // Message boxes and resource dialogs are "#32770"; the suite's modal
    // forms are the one enabled named window while they disable the others
    // (unnamed ones, such as the start-up splash, are never answered).
    if (windowClass(w) == "#32770") return w;
    // Remembered rather than returned, because a dialog later in the list still takes precedence.
    if (hostDisabled && !found && !uiName(w).empty()) found = w;
  }
  return found;
}

// Returns null and a count of 0 when no menu is open; levels may be null if the caller needs only
// the window.
HWND findOpenPopupMenu(int* levels) {
  HWND innermost = nullptr;
  int count = 0;
  // Thread windows come top of the Z order first: the first is the innermost.
  for (HWND w : threadWindows()) {
    if (windowClass(w) != "#32768" || !IsWindowVisible(w)) continue;
    if (!innermost) innermost = w;
    ++count;
  }
  if (levels) *levels = count;
  return innermost;
}

// Appends one line per entry, depth first, with zero-based positions joined by dots: the first
// entry in the submenu at position 2 is "2.0". A failed count is -1, so the loop adds nothing.
void describeMenu(HMENU menu, const std::string& prefix, std::vector<std::string>* lines) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    const std::string position = prefix + std::to_string(i);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    std::string flags;
    if (state & (MF_GRAYED | MF_DISABLED)) flags += " grayed";
    if (state & MF_CHECKED) flags += " checked";
    // Submenus must be tested before separators. For a submenu, GetMenuState puts the entry count
    // in the high byte, so one with 8 entries gives 0x800, the same bit as MF_SEPARATOR.
    if (HMENU sub = GetSubMenu(menu, i)) {
      lines->push_back("menu " + position + " " + quoteText(text) + flags);
      describeMenu(sub, position + ".", lines);
    } else if (state & MF_SEPARATOR) {
      lines->push_back("separator " + position);
    } else {
      lines->push_back("item " + position + " " + quoteText(text) + " " + std::to_string(GetMenuItemID(menu, i)) + flags);
    }
  }
}

// Returns the zero-based positions from this menu down to the first match, depth first, or an
// empty vector. An entry is tested before its own submenu, so a submenu's caption can be found as
// well.
std::vector<int> findMenuPath(HMENU menu, const std::string& caption) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string label = text;
    const size_t tab = label.find('\t');
    // The shortcut text after the tab is dropped: "Open\tCtrl+O" is matched as "Open".
    if (tab != std::string::npos) label.resize(tab);
    if (!label.empty() && (label == caption || withoutAccessKeys(label) == caption)) return {i};
    if (HMENU sub = GetSubMenu(menu, i)) {
      std::vector<int> inner = findMenuPath(sub, caption);
      if (!inner.empty()) {
        // Each level puts its own position in front as the recursion unwinds: {0} found inside
        // entry 3 becomes {3, 0}.
        inner.insert(inner.begin(), i);
        return inner;
      }
    }
  }
  return {};
}

std::string describeControl(HWND control) {
  const std::string name = uiName(control);
  // "-" holds the place of a missing name, so the class stays the fourth field.
  return "control " + std::to_string(GetDlgCtrlID(control)) + " " + (name.empty() ? "-" : name) + " " +
         windowClass(control) + " " + quoteText(windowText(control));
}

// Takes a zero-based index; an index the control rejects gives a negative length and so an empty
// string.
std::string entryText(HWND control, LRESULT index) {
  const bool combo = isClass(control, "ComboBox");
  const LRESULT length = SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  // Going through c_str() cuts at the first null, which drops the extra terminator byte and any
  // unused tail.
  return text.c_str();
}

// Scripts count entries from 1, as selectEntry does, which leaves 0 to mean no selection.
std::string selectedEntry(HWND control) {
  const LRESULT index = SendMessageA(control, isClass(control, "ComboBox") ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  if (index < 0) return " selected 0";
  return " selected " + std::to_string(index + 1) + " " + quoteText(entryText(control, index));
}

bool hasCheckState(HWND control) {
  if (isClass(control, "KOBmpBtn")) return true;
  // The button type is one value in the low style bits, not a set of flags, so it is masked out
  // and compared whole.
  const LONG_PTR type = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
  return isClass(control, "Button") && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
}

std::string readControl(HWND control, const std::string& ref) {
  std::string text = "read " + ref + " " + quoteText(windowText(control));
  if (hasCheckState(control)) {
    const LRESULT state = SendMessageA(control, BM_GETCHECK, 0, 0);
    text += state == BST_CHECKED ? " checked" : state == BST_INDETERMINATE ? " indeterminate" : " unchecked";
  } else if (isClass(control, "ComboBox") || isClass(control, "ListBox")) {
    text += selectedEntry(control);
  } else if (isClass(control, WC_TABCONTROLA)) {
    // With no tab selected the message returns -1, so adding 1 gives the same 0 as for lists.
    text += " selected " + std::to_string(SendMessageA(control, TCM_GETCURSEL, 0, 0) + 1);
  }
  if (!IsWindowEnabled(control)) text += " disabled";
  if (!IsWindowVisible(control)) text += " hidden";
  return text;
}

}  // namespace zhost
