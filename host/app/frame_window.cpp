// The host's frame window (class "Finale"): menu bar with the plug-in menu at
// position 5, status bar, MDI client and one MDI child per open document.
#include <windows.h>
#include <commctrl.h>

#include "host_app.h"
#include "plugins.h"

namespace zhost {

namespace {

const char kFrameClass[] = "Finale";
const char kDocumentClass[] = "FinaleDocument";
constexpr UINT kFirstMdiChild = 50000;

HMENU buildMenuBar(HMENU* windowMenu) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kCmdExit, "E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenuA(edit, MF_STRING, kCmdUndo, "&Undo\tCtrl+Z");
  AppendMenuA(edit, MF_STRING, kCmdRedo, "&Redo\tCtrl+Y");
  *windowMenu = CreatePopupMenu();
  const struct {
    const char* caption;
    HMENU popup;
  } menus[] = {
      {"&File", file},
      {"&Edit", edit},
      {"&Utilities", CreatePopupMenu()},
      {"&View", CreatePopupMenu()},
      {"&Document", CreatePopupMenu()},
      {"&Plug-ins", app().pluginMenu = CreatePopupMenu()},  // kPluginMenuPosition
      {"&Window", *windowMenu},
      {"&Help", CreatePopupMenu()},
  };
  for (const auto& m : menus) AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(m.popup), m.caption);
  return bar;
}

OpenDocument* documentOfWindow(HWND window) {
  for (auto& d : app().documents)
    if (d->window == window) return d.get();
  return nullptr;
}

LRESULT CALLBACK documentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MDIACTIVATE:
      // The document brought to the front becomes the one FX_ calls work on.
      if (reinterpret_cast<HWND>(lParam) == window)
        if (OpenDocument* d = documentOfWindow(window)) app().currentDocument = d->number;
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (OpenDocument* d = documentOfWindow(window)) {
        const std::string line = d->doc.path + "  (" + std::to_string(d->doc.records.size()) + " records)";
        TextOutA(dc, 8, 8, line.c_str(), static_cast<int>(line.size()));
      }
      EndPaint(window, &ps);
      return 0;
    }
    default:
      break;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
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
    default:
      return false;
  }
}

bool createFrameWindow(int showCommand) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);

  WNDCLASSEXA frame{};
  frame.cbSize = sizeof frame;
  frame.lpfnWndProc = frameProc;
  frame.hInstance = app().instance;
  frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
  frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  frame.lpszClassName = kFrameClass;
  frame.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  if (!RegisterClassExA(&frame)) return false;

  WNDCLASSEXA doc{};
  doc.cbSize = sizeof doc;
  doc.lpfnWndProc = documentProc;
  doc.hInstance = app().instance;
  doc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  doc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  doc.lpszClassName = kDocumentClass;
  doc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  if (!RegisterClassExA(&doc)) return false;

  app().frame = CreateWindowExA(0, kFrameClass, "Finale", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1024, 720,
                                nullptr, nullptr, app().instance, nullptr);
  if (!app().frame) return false;
  ShowWindow(app().frame, showCommand);
  UpdateWindow(app().frame);
  return true;
}

HWND createDocumentWindow(const std::string& title) {
  // Sent to the MDI client as Win32 does, so window hooks see WM_MDICREATE.
  MDICREATESTRUCTA mcs{};
  mcs.szClass = kDocumentClass;
  mcs.szTitle = title.c_str();
  mcs.hOwner = app().instance;
  mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
  return reinterpret_cast<HWND>(SendMessageA(app().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}

void setStatusText(const std::string& text) {
  if (app().statusBar) SendMessageA(app().statusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace zhost
