// The host's frame window (class "Finale"): menu bar with the plug-in menu at
// position 5, status bar, MDI client and one MDI child per open document.
#include <windows.h>
#include <commctrl.h>

#include "host_app.h"
#include "plugins.h"

namespace zhost {

namespace {

const char kFrameClass[] = "Finale";
constexpr UINT kFirstMdiChild = 50000;

HMENU buildMenuBar(HMENU* windowMenu) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kCmdExit, "E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenuA(edit, MF_STRING, kCmdUndo, "&Undo\tCtrl+Z");
  AppendMenuA(edit, MF_STRING, kCmdRedo, "&Redo\tCtrl+Y");
  HMENU units = CreatePopupMenu();
  for (int unit = 1; unit <= 6; ++unit) AppendMenuA(units, MF_STRING, kUnitCommands[unit - 1], kUnitNames[unit - 1]);
  HMENU view = CreatePopupMenu();
  AppendMenuA(view, MF_STRING, kCmdPageView, "&Page View");
  AppendMenuA(view, MF_STRING, kCmdScrollView, "&Scroll View");
  AppendMenuA(view, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(view, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(units), "&Measurement Units");
  *windowMenu = CreatePopupMenu();
  const struct {
    const char* caption;
    HMENU popup;
  } menus[] = {
      {"&File", file},
      {"&Edit", edit},
      {"&Utilities", CreatePopupMenu()},
      {"&View", view},
      {"&Document", CreatePopupMenu()},
      {"&Plug-ins", app().pluginMenu = CreatePopupMenu()},  // kPluginMenuPosition
      {"&Window", *windowMenu},
      {"&Help", CreatePopupMenu()},
  };
  for (const auto& m : menus) AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(m.popup), m.caption);
  return bar;
}

LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      HMENU windowMenu = nullptr;
      SetMenu(window, buildMenuBar(&windowMenu));
      CLIENTCREATESTRUCT ccs{windowMenu, kFirstMdiChild};
      app().mdiClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", nullptr,
                                        WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0, 0, 0,
                                        window, nullptr, app().instance, &ccs);
      app().statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                                        window, nullptr, app().instance, nullptr);
      return 0;
    }
    case WM_SIZE: {
      SendMessageA(app().statusBar, WM_SIZE, 0, 0);
      RECT status{};
      GetWindowRect(app().statusBar, &status);
      MoveWindow(app().mdiClient, 0, 0, LOWORD(lParam), HIWORD(lParam) - (status.bottom - status.top), TRUE);
      return 0;
    }
    case WM_INITMENUPOPUP:
      if (reinterpret_cast<HMENU>(wParam) == app().pluginMenu) updatePluginMenuStatus();
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) {
        if (runHostCommand(LOWORD(wParam))) return 0;
      }
      break;
    case WM_CLOSE:
      unloadPlugins();
      closeAllDocuments();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefFrameProcA(window, app().mdiClient, message, wParam, lParam);
}

}  // namespace

bool runHostCommand(UINT command) {
  if (invokePluginCommand(command)) return true;
  OpenDocument* d = app().current();
  switch (command) {
    case kCmdUndo:
      if (d && d->history->undo()) InvalidateRect(d->window, nullptr, TRUE);
      return true;
    case kCmdRedo:
      if (d && d->history->redo()) InvalidateRect(d->window, nullptr, TRUE);
      return true;
    case kCmdExit:
      PostMessageA(app().frame, WM_CLOSE, 0, 0);
      return true;
    case kCmdPageView:
    case kCmdScrollView:
      if (d) setPageView(*d, command == kCmdPageView);
      return true;
    default:
      break;
  }
  // The measurement units are known commands; the test host draws no
  // measurements, so choosing one changes nothing else.
  for (UINT unitCommand : kUnitCommands)
    if (command == unitCommand) return true;
  return false;
}

bool registerWindowClass(const char* name, WNDPROC procedure, int backgroundColor) {
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = app().instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColor + 1));
  cls.lpszClassName = name;
  cls.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  return RegisterClassExA(&cls) != 0;
}

bool createFrameWindow(int showCommand) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);

  if (!registerWindowClass(kFrameClass, frameProc, COLOR_APPWORKSPACE) || !registerDocumentWindowClass()) return false;

  app().frame = CreateWindowExA(0, kFrameClass, "Finale", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1024, 720,
                                nullptr, nullptr, app().instance, nullptr);
  if (!app().frame) return false;
  ShowWindow(app().frame, showCommand);
  UpdateWindow(app().frame);
  return true;
}

}  // namespace zhost
