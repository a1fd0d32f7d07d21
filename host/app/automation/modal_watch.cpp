// Serves declared answers to message boxes, dialogs (dialog boxes and the
// suite's own modal forms) and popup menus from inside their modal loops.
// A thread timer keeps firing while a modal loop pumps messages, so it finds
// the window through its real window, reads caption and text, and presses the
// declared button, works the dialog's controls, or walks the menu with keys;
// an undeclared one fails the script after a timeout and is closed, so a
// script never hangs on one.  Win32.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "window_automation.h"

namespace zhost {

namespace {

std::deque<ModalAnswer> g_answers;
UINT_PTR g_timer = 0;
DWORD g_timeout = 5000;
HWND g_seen = nullptr;   // the modal window being timed
DWORD g_seenSince = 0;

HWND findButton(HWND dialog, const std::string& caption) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (isClass(child, "Button") &&
        lstrcmpiA(withoutAccessKeys(windowText(child)).c_str(), caption.c_str()) == 0)
      return child;
  }
  return nullptr;
}

// Cancels a modal window: a dialog box by IDCANCEL, the suite's forms (which
// take no such command) as their close box does.
void closeModal(HWND modal) {
  if (isClass(modal, "#32770")) PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
  else
    PostMessageA(modal, WM_CLOSE, 0, 0);
}

void press(HWND dialog, HWND button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Operates a dialog's controls, by name or number, through their real
// windows as a user would (window_input.cpp).
bool runDialogActions(HWND dialog, const std::vector<ScriptToken>& actions, std::string* done, std::string* error) {
  for (size_t i = 0; i < actions.size(); ++i) {
    const std::string& verb = actions[i].text;
    if (verb == "screenshot" && i + 1 < actions.size()) {
      // The main window with the dialog over it, as the user sees it.
      const std::string& file = actions[++i].text;
      if (!screenshotDialog(dialog, scriptOutputPath(file), error)) return false;
      *done += (done->empty() ? "" : ", ") + ("screenshot " + quoteText(file));
      continue;
    }
    if (verb == "controls" || verb == "position") {
      // Direct children from the top of the z-order: the order in which a
      // dialog's controls follow one another.
      if (verb == "controls")
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          scriptOutput().line(describeControl(child));
      RECT r{};
      GetWindowRect(dialog, &r);
      if (verb == "position") scriptOutput().line("position " + std::to_string(r.left) + " " + std::to_string(r.top));
      *done += (done->empty() ? "" : ", ") + verb;
      continue;
    }
    if (verb == "move" || verb == "rightclick") {
      int64_t x = 0, y = 0;
      if (i + 2 >= actions.size() || !parseScriptInt(actions[i + 1].text, &x) || !parseScriptInt(actions[i + 2].text, &y)) {
        *error = "expected two numbers after '" + verb + "'";
        return false;
      }
      i += 2;
      RECT r{};
      GetWindowRect(dialog, &r);
      if (verb == "move") {
        SetWindowPos(dialog, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      } else {
        // A window point; a negative x counts from the window's right edge.
        const POINT at{static_cast<LONG>(x < 0 ? r.right + x : r.left + x), static_cast<LONG>(r.top + y)};
        rightClickAt(dialog, at);
      }
      *done += (done->empty() ? "" : ", ") + verb + " " + std::to_string(x) + " " + std::to_string(y);
      continue;
    }
    if (i + 1 >= actions.size()) {
      *error = "expected a " +
               std::string(verb == "hold" || verb == "release" ? "key" : verb == "run" ? "script line" : "control name or number") +
               " after '" + verb + "'";
      return false;
    }
    if (verb == "run") {
      // A script line run inside the dialog's loop: a call on its controls
      // (window:dialog), a check, or any other command.
      const std::string& nested = actions[++i].text;
      if (!runNestedScriptLine(nested, error)) return false;
      *done += (done->empty() ? "" : ", ") + ("run " + quoteText(nested));
      continue;
    }
    if (verb == "hold" || verb == "release") {
      KeyChord chord;
      const std::string& key = actions[++i].text;
      if (!parseKeyChord(key, &chord) || !chord.modifiers.empty() || !holdKey(chord.key, verb == "hold", error)) {
        if (error->empty()) *error = "'" + key + "' is no single key";
        return false;
      }
      *done += (done->empty() ? "" : ", ") + verb + " " + key;
      continue;
    }
    const std::string& ref = actions[++i].text;
    HWND control = findControl(dialog, ref);
    if (!control) {
      *error = "the dialog has no control " + ref;
      return false;
    }
    std::string step = verb + " " + ref;
    if (verb == "check" || verb == "uncheck") {
      if (!setChecked(control, verb == "check", error)) return false;
    } else if (verb == "click" || verb == "press") {
      clickControl(control);
    } else if (verb == "read") {
      scriptOutput().line(readControl(control, ref));
    } else if (verb == "select" || verb == "type") {
      if (i + 1 >= actions.size()) {
        *error = "expected " + std::string(verb == "select" ? "an entry" : "a text") + " after '" + step + "'";
        return false;
      }
      const ScriptToken& what = actions[++i];
      int chosen = 0;
      if (verb == "select" ? !selectEntry(control, what, &chosen, error) : !typeInto(control, what.text, error))
        return false;
      step += " " + (what.quoted ? quoteText(what.text) : what.text);
    } else {
      *error = "unknown dialog action '" + verb + "'";
      return false;
    }
    *done += (done->empty() ? "" : ", ") + step;
  }
  return true;
}

// A popup menu being answered: the item's positions, level by level, and
// how many steps were taken (a menu that never reaches the item is given up).
struct PopupProgress {
  bool started = false;
  std::vector<int> path;
  int steps = 0;
  // What was lit when the last key went, so a key not yet taken by the
  // menu's loop is not pressed a second time.
  HMENU keyMenu = nullptr;
  int keyLit = -2;
  int waited = 0;
  POINT away{};    // where the pointer waits
  int settle = 0;  // ticks left for the pointer's move to arrive
  int settleTries = 0;
  // The menu window just answered, until it is gone: a popup that opens
  // before its close is noticed is a new one and starts afresh.
  HWND answered = nullptr;
};
PopupProgress g_popup;

// One key a tick, as a user moves through the menu: Down to the next item
// until the wanted one is lit, Right into a submenu, Return on the item.
void pressMenuKey(WORD key) {
  KeyChord chord;
  chord.key = key;
  std::string ignored;
  pressKeyChord(chord, &ignored);
}

void closePopup(const std::string& error) {
  scriptOutput().error(error + "; closed");
  EndMenu();
  g_popup = PopupProgress();
  g_seen = nullptr;
}

void servePopup(HWND popup, int levels) {
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  if (g_answers.empty() || g_answers.front().kind != "popup") {
    if (popup != g_seen) {
      g_seen = popup;
      g_seenSince = GetTickCount();
    }
    if (GetTickCount() - g_seenSince >= g_timeout) closePopup("unexpected popup menu (no answer declared)");
    return;
  }
  if (g_popup.answered) {
    if (popup == g_popup.answered) return;  // still closing
    g_popup = PopupProgress();
  }
  const ModalAnswer& answer = g_answers.front();
  const std::string declared = " (answer declared on line " + std::to_string(answer.declaredOnLine) + ")";
  if (!g_popup.started) {
    g_popup.started = true;
    // The hand leaves the menu to the keys: a pointer resting on it would
    // light items and open submenus of its own.
    RECT r{};
    GetWindowRect(popup, &r);
    g_popup.away = POINT{r.left > 40 ? r.left - 20 : r.right + 20, r.top > 40 ? r.top - 20 : r.bottom + 20};
    SetCursorPos(g_popup.away.x, g_popup.away.y);
    g_popup.settle = 3;
    if (!answer.actions.empty()) {
      std::vector<std::string> lines;
      describeMenu(menu, "", &lines);
      for (const std::string& text : lines) scriptOutput().line("popup " + text);
    }
    if (answer.button.empty()) {
      scriptOutput().line("popup -> closed");
      g_answers.pop_front();
      g_popup = PopupProgress();
      g_popup.answered = popup;
      pressMenuKey(VK_ESCAPE);
      return;
    }
    g_popup.path = findMenuPath(menu, answer.button);
    if (g_popup.path.empty()) {
      const std::string item = answer.button;
      g_answers.pop_front();
      closePopup("the popup menu has no item " + quoteText(item) + declared);
      return;
    }
  }
  if (g_popup.settle > 0) {
    // Until the display has reported the move (an earlier move may come late).
    POINT now{};
    GetCursorPos(&now);
    if ((now.x != g_popup.away.x || now.y != g_popup.away.y) && ++g_popup.settleTries < 40) {
      SetCursorPos(g_popup.away.x, g_popup.away.y);
      g_popup.settle = 3;
    }
    --g_popup.settle;
    return;
  }
  const size_t level = static_cast<size_t>(levels - 1);
  if (level >= g_popup.path.size() || ++g_popup.steps > 200) {
    // The answer goes with pop_front: its caption is copied first.
    const std::string item = answer.button;
    const std::string why = level >= g_popup.path.size() ? " (a submenu " + std::to_string(levels) + " deep opened)" : "";
    g_answers.pop_front();
    closePopup("the popup menu did not reach " + quoteText(item) + why + declared);
    return;
  }
  const int wanted = g_popup.path[level];
  int litNow = -1;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) litNow = i;
  if (menu == g_popup.keyMenu && litNow == g_popup.keyLit && ++g_popup.waited < 20) return;
  g_popup.keyMenu = menu;
  g_popup.keyLit = litNow;
  g_popup.waited = 0;
  if (litNow != wanted) {
    pressMenuKey(VK_DOWN);
    return;
  }
  if (level + 1 < g_popup.path.size()) {
    pressMenuKey(VK_RIGHT);
    return;
  }
  if (GetMenuState(menu, static_cast<UINT>(wanted), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) {
    const std::string item = answer.button;
    g_answers.pop_front();
    closePopup("popup menu item " + quoteText(item) + " is grayed" + declared);
    return;
  }
  scriptOutput().line("popup -> " + quoteText(answer.button));
  g_answers.pop_front();
  g_popup = PopupProgress();
  g_popup.answered = popup;
  pressMenuKey(VK_RETURN);
}

void serveModal();

// The dialogs whose declared actions are running, innermost last: an action
// may open another modal window (a button that opens the font dialog), which
// the next declared answer serves inside that window's own loop.
std::vector<HWND> g_dialogsServed;

void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
  // Serving an answer may pump messages (screenshots): no second serve of the
  // same window then, only of one an action opened.
  static bool serving = false;
  if (serving) {
    if (g_dialogsServed.empty() || findOpenPopupMenu(nullptr)) return;
    HWND modal = findModalWindow();
    if (!modal || std::find(g_dialogsServed.begin(), g_dialogsServed.end(), modal) != g_dialogsServed.end()) return;
  }
  const bool outer = serving;
  serving = true;
  serveModal();
  serving = outer;
}

void serveModal() {
  int levels = 0;
  if (HWND popup = findOpenPopupMenu(&levels)) {
    servePopup(popup, levels);
    return;
  }
  g_popup = PopupProgress();
  HWND modal = findModalWindow();
  if (!modal) {
    g_seen = nullptr;
    return;
  }
  if (modal != g_seen) {
    g_seen = modal;
    g_seenSince = GetTickCount();
  }
  // Message boxes carry their text in a static of identifier 0xFFFF.
  HWND textControl = GetDlgItem(modal, 0xFFFF);
  const bool isMessageBox = textControl != nullptr;
  const std::string caption = windowText(modal);
  const std::string text = isMessageBox ? windowText(textControl) : std::string();
  const std::string what = std::string(isMessageBox ? "msgbox " : "dialog ") + quoteText(caption) +
                           (isMessageBox ? " " + quoteText(text) : std::string());

  if (isMessageBox && !g_answers.empty() && g_answers.front().kind == "msgbox") {
    const ModalAnswer answer = g_answers.front();
    g_answers.pop_front();
    if (answer.button == "key") {
      // A real key in the box's own loop: the box's dialog keys answer it.
      KeyChord chord;
      std::string error;
      const std::string key = answer.actions.empty() ? std::string() : answer.actions.front().text;
      if (!parseKeyChord(key, &chord) || !pressKeyChord(chord, &error)) {
        scriptOutput().error(what + ": cannot press key \"" + key + "\" (answer declared on line " +
                             std::to_string(answer.declaredOnLine) + ")" + (error.empty() ? "" : ": " + error));
        closeModal(modal);
        return;
      }
      scriptOutput().line(what + " -> key " + key);
      g_seen = nullptr;
      return;
    }
    HWND button = findButton(modal, answer.button);
    if (!button) {
      scriptOutput().error(what + ": no button \"" + answer.button + "\" (answer declared on line " +
                           std::to_string(answer.declaredOnLine) + ")");
      closeModal(modal);
      return;
    }
    scriptOutput().line(what + " -> " + answer.button);
    press(modal, button);
    g_seen = nullptr;
    return;
  }
  if (!isMessageBox && !g_answers.empty() && g_answers.front().kind == "dialog") {
    const ModalAnswer answer = g_answers.front();
    g_answers.pop_front();
    g_seen = nullptr;
    std::string done, error;
    if (caption != answer.button) {
      scriptOutput().error(what + " opened where the answer declared on line " + std::to_string(answer.declaredOnLine) +
                           " expected dialog " + quoteText(answer.button) + "; closed");
      closeModal(modal);
      return;
    }
    scriptOutput().line(what + " opened");
    g_dialogsServed.push_back(modal);
    const bool acted = runDialogActions(modal, answer.actions, &done, &error);
    g_dialogsServed.pop_back();
    if (!acted) {
      scriptOutput().error(what + ": " + error + "; closed");
      closeModal(modal);
      return;
    }
    scriptOutput().line(what + " -> " + done);
    return;
  }
  if (GetTickCount() - g_seenSince < g_timeout) return;
  scriptOutput().error("unexpected " + what + " (no answer declared); closed");
  closeModal(modal);
  if (HWND ok = GetDlgItem(modal, IDOK)) press(modal, ok);
  g_seen = nullptr;
}

}  // namespace

void startModalWatch() {
  if (!g_timer) g_timer = SetTimer(nullptr, 0, 50, onTimer);
}

void stopModalWatch() {
  if (g_timer) KillTimer(nullptr, g_timer);
  g_timer = 0;
}

void declareModalAnswer(const ModalAnswer& answer) { g_answers.push_back(answer); }
std::deque<ModalAnswer>& pendingModalAnswers() { return g_answers; }
void setModalTimeout(DWORD milliseconds) { g_timeout = milliseconds; }

void pumpUntilIdle() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (filterHostMessage(&msg) || translateHostAccelerator(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace zhost
