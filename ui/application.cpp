// Process-wide start-up, dialog-key routing, hints and exception reports.  Win32.
#include "application.h"

#include <commctrl.h>

#include <string>

#include "control.h"
#include "font.h"
#include "form.h"
#include "hint_window.h"

namespace ui {

// Keeps the state the library shares across a process: two window classes, the hint window and the
// callbacks an owner may set. Control::CreateHandle calls Initialize before it makes a window, and
// Shutdown undoes that. Control's window procedure feeds the hint methods and passes the
// exceptions it catches to ReportException.
std::function<void(const char*, const char*)> Application::OnException;
bool Application::ShowHint = true;
Form* Application::activeForm_ = nullptr;
std::function<void(HintInfo&)> Application::OnShowHint;

namespace {
bool initialized = false;
}  // namespace

HINSTANCE Application::Instance() {
  static HMODULE module = nullptr;
  if (!module) {
    // The address of this very function finds the module it is linked into, which in a DLL is not
    // the program's. The reference count is left alone, so nothing has to be freed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&Application::Instance), &module);
  }
  return module;
}

void Application::Initialize() {
  if (initialized) return;
  initialized = true;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                     ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                                                     ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = reinterpret_cast<WNDPROC>(Control::Thunk);
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFormClass;
  RegisterClassA(&windowClass);
  windowClass.lpszClassName = kPanelClass;
  RegisterClassA(&windowClass);
}

// UnregisterClassA fails while a window of the class exists, so forms and panels must be gone by
// now. Clearing the flag lets a later Initialize register the classes again.
void Application::Shutdown() {
  if (!initialized) return;
  initialized = false;
  Hints().Destroy();
  ReleaseSharedGdiObjects();
  UnregisterClassA(kFormClass, Instance());
  UnregisterClassA(kPanelClass, Instance());
}

bool Application::HandleDialogKey(const MSG& msg) {
  Form* form = FindForm(msg.hwnd);
  return form && form->DialogKey(msg);
}

Form* Application::FindForm(HWND window) {
  if (!window) return nullptr;
  // GA_ROOT follows parents but not owners, so an edit inside a panel leads to its own form, not
  // to that form's owner.
  HWND root = GetAncestor(window, GA_ROOT);
  return dynamic_cast<Form*>(Control::FromHandle(root));
}

void Application::ReportException(const char* where, const char* what) {
  if (OnException) {
    // If the handler itself throws, the report still reaches the debug output below.
    try {
      OnException(where, what);
      return;
    } catch (...) {
    }
  }
  std::string text = std::string("ui: exception in ") + where + ": " + what + "\n";
  OutputDebugStringA(text.c_str());
}

HintWindow& Application::Hints() {
  static HintWindow hints;
  return hints;
}

void Application::TrackHint(Control* control) {
  if (!ShowHint || !control->Handle()) return;
  // A reported hover uses the request up, so it has to be made again on later mouse moves.
  TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, control->Handle(), HOVER_DEFAULT};
  TrackMouseEvent(&track);
}

void Application::ActivateHint(Control* control, POINT cursor) {
  if (!ShowHint) return;
  Hints().ActivateFor(control, cursor);
}

void Application::CancelHint(Control* control) {
  if (!control || Hints().HintControl() == control) Hints().Hide();
}

}  // namespace ui
