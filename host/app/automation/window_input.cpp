// Acting on controls as a user does: clicks, checks, typing, choosing
// entries, mouse buttons on a point, and key chords through the input queue.
// Win32.
#include <windows.h>
#include <commctrl.h>

#include <cctype>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "window_automation.h"

namespace zhost {

namespace {

LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageA(window, message, wParam, lParam);
}

// A control's notification to its parent, as the control sends it when the
// user chooses.
void notifyCommand(HWND control, WORD code) {
  send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

}  // namespace

void clickControl(HWND control) {
  const LONG_PTR type = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
  if ((isClass(control, "Button") && type != BS_GROUPBOX) || isClass(control, "KOBmpBtn")) {
    send(control, BM_CLICK);
    return;
  }
  RECT r{};
  GetClientRect(control, &r);
  postMouseClick(control, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, "left");
}

bool setChecked(HWND control, bool checked, std::string* error) {
  if (!hasCheckState(control)) {
    *error = "control " + controlRef(control) + " is no check box or radio button";
    return false;
  }
  if ((send(control, BM_GETCHECK) == BST_CHECKED) != checked) send(control, BM_CLICK);
  if ((send(control, BM_GETCHECK) == BST_CHECKED) != checked) {
    *error = "control " + controlRef(control) + " stayed " + (checked ? "unchecked" : "checked") + " after a click";
    return false;
  }
  return true;
}

bool typeInto(HWND control, const std::string& text, std::string* error) {
  HWND edit = control;
  if (isClass(control, "ComboBox")) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    edit = GetComboBoxInfo(control, &info) ? info.hwndItem : nullptr;
    if (edit == control) edit = nullptr;  // a drop-down list has no edit
  }
  if (!edit || !isClass(edit, "Edit")) {
    *error = "control " + controlRef(control) + " takes no typing";
    return false;
  }
  SetFocus(edit);
  send(edit, EM_SETSEL, 0, -1);
  if (text.empty()) send(edit, WM_CHAR, VK_BACK, 1);
  for (unsigned char c : text) send(edit, WM_CHAR, c == '\n' ? '\r' : c, 1);
  return true;
}

bool selectEntry(HWND control, const ScriptToken& entry, int* chosen, std::string* error) {
  const bool combo = isClass(control, "ComboBox");
  const bool list = isClass(control, "ListBox");
  const bool tabs = isClass(control, WC_TABCONTROLA);
  if (!combo && !list && !tabs) {
    *error = "control " + controlRef(control) + " has no entries to select";
    return false;
  }
  const int count = static_cast<int>(combo  ? send(control, CB_GETCOUNT)
                                     : list ? send(control, LB_GETCOUNT)
                                            : send(control, TCM_GETITEMCOUNT));
  int index = -1;
  int64_t number = 0;
  if (!entry.quoted && parseScriptInt(entry.text, &number)) {
    index = number >= 1 && number <= count ? static_cast<int>(number - 1) : -1;
  } else if (combo || list) {
    const LRESULT found = send(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(entry.text.c_str()));
    index = found >= 0 ? static_cast<int>(found) : -1;
  } else {
    for (int i = 0; i < count && index < 0; ++i) {
      char text[256] = {};
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      send(control, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      if (entry.text == text || entry.text == withoutAccessKeys(text)) index = i;
    }
  }
  if (index < 0) {
    *error = "control " + controlRef(control) + " has no entry " + (entry.quoted ? quoteText(entry.text) : entry.text);
    return false;
  }
  if (combo) {
    send(control, CB_SETCURSEL, static_cast<WPARAM>(index));
    notifyCommand(control, CBN_SELCHANGE);
  } else if (list) {
    if (GetWindowLongPtrA(control, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
      send(control, LB_SETSEL, FALSE, -1);
      send(control, LB_SETSEL, TRUE, index);
    } else {
      send(control, LB_SETCURSEL, static_cast<WPARAM>(index));
    }
    notifyCommand(control, LBN_SELCHANGE);
  } else {
    // The tab control asks its parent (TCN_SELCHANGING) and tells it (TCN_SELCHANGE).
    send(control, TCM_SETCURFOCUS, static_cast<WPARAM>(index));
  }
  *chosen = index + 1;
  return true;
}

void moveCursor(POINT screen) {
  // The display reports moves a little later, an earlier move possibly after
  // this one: the pointer is set again until it has stayed there a while, so
  // no late move lands in the middle of what the clicks open.
  int stable = 0;
  for (int tries = 0; tries < 50 && stable < 3; ++tries) {
    POINT now{};
    GetCursorPos(&now);
    if (now.x == screen.x && now.y == screen.y) {
      ++stable;
    } else {
      stable = 0;
      SetCursorPos(screen.x, screen.y);
    }
    pumpUntilIdle();
    Sleep(10);
  }
}

void postMouseClick(HWND control, POINT at, const std::string& kind) {
  // The pointer is where the hand is: owners read it (GetCursorPos, GetMessagePos).
  POINT screen = at;
  ClientToScreen(control, &screen);
  moveCursor(screen);
  const LPARAM where = MAKELPARAM(at.x, at.y);
  if (kind == "right") {
    PostMessageA(control, WM_RBUTTONDOWN, MK_RBUTTON, where);
    PostMessageA(control, WM_RBUTTONUP, 0, where);
    return;
  }
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageA(control, WM_LBUTTONUP, 0, where);
  if (kind == "double") {
    PostMessageA(control, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    PostMessageA(control, WM_LBUTTONUP, 0, where);
  }
}

// ---- Keys ---------------------------------------------------------------------

namespace {

struct KeyName {
  const char* name;
  WORD key;
};

constexpr KeyName kKeyNames[] = {
    {"return", VK_RETURN}, {"enter", VK_RETURN},  {"esc", VK_ESCAPE},     {"escape", VK_ESCAPE},
    {"tab", VK_TAB},       {"space", VK_SPACE},   {"back", VK_BACK},      {"backspace", VK_BACK},
    {"delete", VK_DELETE}, {"del", VK_DELETE},    {"insert", VK_INSERT},  {"home", VK_HOME},
    {"end", VK_END},       {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT},  {"up", VK_UP},
    {"down", VK_DOWN},     {"left", VK_LEFT},     {"right", VK_RIGHT},    {"apps", VK_APPS},
    {"ctrl", VK_CONTROL},  {"shift", VK_SHIFT},   {"alt", VK_MENU},
};

bool isExtended(WORD key) {
  switch (key) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_APPS:
      return true;
    default:
      return false;
  }
}

bool parseKey(std::string word, WORD* key) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const KeyName& k : kKeyNames)
    if (word == k.name) {
      *key = k.key;
      return true;
    }
  if (word.size() == 1 && (std::isalnum(static_cast<unsigned char>(word[0])))) {
    *key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(word[0])));
    return true;
  }
  int64_t f = 0;
  if (word.size() >= 2 && word[0] == 'f' && parseScriptInt(word.substr(1), &f) && f >= 1 && f <= 24) {
    *key = static_cast<WORD>(VK_F1 + f - 1);
    return true;
  }
  return false;
}

INPUT keyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, 0));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (isExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

}  // namespace

bool parseKeyChord(const std::string& text, KeyChord* chord) {
  *chord = KeyChord();
  size_t at = 0;
  while (true) {
    const size_t plus = text.find('+', at + 1);  // "+" itself is no part of a name
    const std::string word = text.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
    WORD key = 0;
    if (!parseKey(word, &key)) return false;
    if (plus == std::string::npos) {
      chord->key = key;
      return true;
    }
    if (key != VK_CONTROL && key != VK_SHIFT && key != VK_MENU) return false;
    chord->modifiers.push_back(key);
    at = plus + 1;
  }
}

namespace {

// Input goes to the thread of the foreground window: the host's, as when the
// user types into it.
void bringHostToFront() {
  DWORD process = 0;
  HWND foreground = GetForegroundWindow();
  if (!foreground || GetWindowThreadProcessId(foreground, &process) != GetCurrentThreadId()) {
    HWND focus = GetFocus();
    SetForegroundWindow(focus ? GetAncestor(focus, GA_ROOT) : app().frame);
  }
}

bool sendInputs(std::vector<INPUT>& inputs, const char* what, std::string* error) {
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent == inputs.size()) return true;
  *error = "the system took " + std::to_string(sent) + " of " + std::to_string(inputs.size()) + " " + what;
  return false;
}

}  // namespace

bool holdKey(WORD key, bool down, std::string* error) {
  bringHostToFront();
  std::vector<INPUT> inputs;
  // A lone Alt released is the menu key: a key without meaning in between
  // keeps the system from opening a menu, as a held Alt used with a click does.
  if (!down && (key == VK_MENU || key == VK_LMENU || key == VK_RMENU)) {
    inputs.push_back(keyInput(VK_NONAME, false));
    inputs.push_back(keyInput(VK_NONAME, true));
  }
  inputs.push_back(keyInput(key, !down));
  if (!sendInputs(inputs, "key events", error)) return false;
  pumpUntilIdle();
  // The thread's key state says so even where the input came before the
  // host's window was in front, or the display's keyboard sync let it go.
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE state = down ? static_cast<BYTE>(keys[key] | 0x80) : static_cast<BYTE>(keys[key] & ~0x80);
  keys[key] = state;
  if (key == VK_SHIFT) keys[VK_LSHIFT] = state;
  if (key == VK_CONTROL) keys[VK_LCONTROL] = state;
  if (key == VK_MENU) keys[VK_LMENU] = state;
  SetKeyboardState(keys);
  return true;
}

void rightClickAt(HWND window, POINT screen) {
  // The pointer is where the hand is; the press goes where the window's own
  // hit test puts the point (its caption: WM_NCRBUTTONDOWN), the release
  // follows as the release of a press in a non-client area does.
  moveCursor(screen);
  const LPARAM at = MAKELPARAM(screen.x, screen.y);
  const LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, at);
  POINT client = screen;
  ScreenToClient(window, &client);
  if (hit == HTCLIENT) {
    postMouseClick(window, client, "right");
    return;
  }
  PostMessageA(window, WM_NCRBUTTONDOWN, static_cast<WPARAM>(hit), at);
  PostMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
}

bool pressKeyChord(const KeyChord& chord, std::string* error) {
  bringHostToFront();
  std::vector<INPUT> inputs;
  for (WORD m : chord.modifiers) inputs.push_back(keyInput(m, false));
  inputs.push_back(keyInput(chord.key, false));
  inputs.push_back(keyInput(chord.key, true));
  for (auto m = chord.modifiers.rbegin(); m != chord.modifiers.rend(); ++m) inputs.push_back(keyInput(*m, true));
  return sendInputs(inputs, "key events", error);
}

}  // namespace zhost
