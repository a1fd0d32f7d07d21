// Serves declared answers to message boxes from inside their modal loops.
// A thread timer keeps firing while a modal loop pumps messages, so it finds
// the box through its real window, reads caption and text, and presses the
// declared button; an undeclared box fails the script after a timeout and is
// closed, so a script never hangs on one.
#include <windows.h>

#include <string>

#include "automation.h"
#include "document_file.h"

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

std::string withoutAmpersand(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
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
    if (lstrcmpiA(cls, "Button") == 0 && lstrcmpiA(withoutAmpersand(windowText(child)).c_str(), caption.c_str()) == 0)
      return child;
  }
  return nullptr;
}

void press(HWND dialog, HWND button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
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
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace zhost
