// Serves declared answers to message boxes from inside their modal loops.
// A thread timer keeps firing while a modal loop pumps messages, so it finds
// the box through its real window, reads caption and text, and presses the
// declared button; an undeclared box fails the script after a timeout and is
// closed, so a script never hangs on one.
#include <windows.h>

#include <string>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"

namespace zhost {

namespace {

std::deque<ModalAnswer> g_answers;
UINT_PTR g_timer = 0;
DWORD g_timeout = 5000;
HWND g_seen = nullptr;   // the modal window being timed
DWORD g_seenSince = 0;

std::string windowText(HWND window) {
  char text[2048] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

BOOL CALLBACK findModalProc(HWND w, LPARAM param) {
  char cls[32] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(w) && IsWindowEnabled(w)) {
    *reinterpret_cast<HWND*>(param) = w;
    return FALSE;
  }
  return TRUE;
}

// The top modal window of this thread: a visible, enabled dialog.
HWND findModal() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findModalProc, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND findButton(HWND dialog, const std::string& caption) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[32] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Button") == 0 && lstrcmpiA(withoutAccessKeys(windowText(child)).c_str(), caption.c_str()) == 0)
      return child;
  }
  return nullptr;
}

void press(HWND dialog, HWND button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Operates a dialog's controls through their real windows, as a user would.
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
    int64_t id = 0;
    if (i + 1 >= actions.size() || !parseScriptInt(actions[i + 1].text, &id)) {
      *error = "expected a control number after '" + verb + "'";
      return false;
    }
    HWND control = GetDlgItem(dialog, static_cast<int>(id));
    if (!control) {
      *error = "the dialog has no control " + std::to_string(id);
      return false;
    }
    std::string step = verb + " " + std::to_string(id);
    i += 1;
    if (verb == "check" || verb == "uncheck") {
      const bool want = verb == "check";
      if ((SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) != want) SendMessageA(control, BM_CLICK, 0, 0);
    } else if (verb == "click" || verb == "press") {
      SendMessageA(control, BM_CLICK, 0, 0);
    } else if (verb == "select") {
      int64_t entry = 0;
      if (i + 1 >= actions.size() || !parseScriptInt(actions[i + 1].text, &entry)) {
        *error = "expected an entry number (from 1) after 'select " + std::to_string(id) + "'";
        return false;
      }
      i += 1;
      SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(entry - 1), 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
      step += " " + std::to_string(entry);
    } else if (verb == "type") {
      if (i + 1 >= actions.size()) {
        *error = "expected a text after 'type " + std::to_string(id) + "'";
        return false;
      }
      i += 1;
      SetWindowTextA(control, actions[i].text.c_str());
      step += " " + quoteText(actions[i].text);
    } else {
      *error = "unknown dialog action '" + verb + "'";
      return false;
    }
    *done += (done->empty() ? "" : ", ") + step;
  }
  return true;
}

void serveModal();

void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
  // Serving an answer may pump messages (screenshots): no second serve then.
  static bool serving = false;
  if (serving) return;
  serving = true;
  serveModal();
  serving = false;
}

void serveModal() {
  HWND modal = findModal();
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
    HWND button = findButton(modal, answer.button);
    g_answers.pop_front();
    if (!button) {
      scriptOutput().error(what + ": no button \"" + answer.button + "\" (answer declared on line " +
                           std::to_string(answer.declaredOnLine) + ")");
      PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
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
      PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    scriptOutput().line(what + " opened");
    if (!runDialogActions(modal, answer.actions, &done, &error)) {
      scriptOutput().error(what + ": " + error + "; closed");
      PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    scriptOutput().line(what + " -> " + done);
    return;
  }
  if (GetTickCount() - g_seenSince < g_timeout) return;
  scriptOutput().error("unexpected " + what + " (no answer declared); closed");
  PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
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
    if (translateHostAccelerator(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace zhost
