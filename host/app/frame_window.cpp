// The host's frame window (class "Finale"): menu bar with the plug-in menu at
// position 5, status bar, MDI client and one MDI child per open document; its
// accelerators, and the log of the commands it receives.
#include <windows.h>
#include <commctrl.h>

#include "host_app.h"
#include "measurement_units.h"
#include "plugins.h"

namespace zhost {

namespace {

// Runs the main window: creates it with its menus, status bar and MDI client, and carries out the
// commands that reach it. createFrameWindow sets the measurement unit before the window exists,
// because WM_CREATE already reads it to mark a menu item. A WM_COMMAND is first logged with its
// origin, which the queue hook's g_dequeued helps to tell, and then goes to runHostCommand, where
// plug-ins are asked before the host's own cases. Closing unloads the plug-ins, then closes the
// documents, then destroys the window.
const char kFrameClass[] = "Finale";
// The MDI client numbers the entries of its window list upward from here (50000, 50001 and so on),
// so no other command id may fall in that range.
constexpr UINT kFirstMdiChild = 50000;

HACCEL g_accelerators = nullptr;

// The last message taken from the queue, when it was a WM_COMMAND to the main
// window: the window procedure then logs that command as posted.  Seen by a
// WH_GETMESSAGE hook of the host's own, installed before any plug-in's, so it
// runs after theirs and sees the message as they left it.
struct Dequeued {
  bool command = false;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
} g_dequeued;
HHOOK g_dequeueHook = nullptr;

LRESULT CALLBACK dequeueHook(int code, WPARAM wParam, LPARAM lParam) {
  // A message that is only peeked at stays in the queue and comes by again, so just the removal
  // counts.
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    // Any other message taken from the queue resets this to false, so an old command does not
    // linger.
    g_dequeued.command = m->hwnd == app().frame && m->message == WM_COMMAND;
    g_dequeued.wParam = m->wParam;
    g_dequeued.lParam = m->lParam;
  }
  return CallNextHookEx(g_dequeueHook, code, wParam, lParam);
}

void logCommand(WPARAM wParam, LPARAM lParam) {
  const char* how = "sent";
  // A menu command has 0 in the high word and an accelerator 1. A control can also send code 1,
  // but then lParam holds its window handle.
  if (HIWORD(wParam) == 1 && lParam == 0) how = "accelerator";
  else if (g_dequeued.command && g_dequeued.wParam == wParam && g_dequeued.lParam == lParam)
    how = "posted";
  // Used up at once, so that a command sent later with the same parameters is not logged as
  // posted.
  g_dequeued.command = false;
  app().commands.add(std::to_string(LOWORD(wParam)) + " " + how);
}

// Units count from 1 and the table from 0, so unit 3 marks kUnitCommands[2]. CheckMenuRadioItem
// clears the other items from the first to the last id, which keeps a single mark. It needs
// app().frame to be set.
void checkUnitItem() {
  const int16_t unit = measurementUnitOf(app().programRecords);
  if (isMeasurementUnit(unit))
    CheckMenuRadioItem(GetMenu(app().frame), kUnitCommands[0], kUnitCommands[5], kUnitCommands[unit - 1], MF_BYCOMMAND);
}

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
  // The order here is the order on the bar; with File at 0, the plug-in menu lands at 5. Moving an
  // entry before it changes that position.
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
      // CreateWindowExA has not returned yet at this point, and checkUnitItem needs the handle to
      // find the menu.
      app().frame = window;
      checkUnitItem();
      return 0;
    }
    case WM_SIZE: {
      // The status bar works out its own size on this message, so it goes first and is measured
      // afterwards. With a client height of 700 and a bar of 22, the MDI client gets 678.
      // DefFrameProcA is not called, as it would stretch the MDI client over the whole client
      // area.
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
      logCommand(wParam, lParam);
      if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) {
        // Ids that nobody claims, such as those of the window list, go on to DefFrameProcA, which
        // activates the chosen child.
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

// True means the command is known, not that it had an effect: undo without a current document also
// returns true.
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
      // Posted, so that this command's handler finishes before the window is closed.
      PostMessageA(app().frame, WM_CLOSE, 0, 0);
      return true;
    case kCmdPageView:
    case kCmdScrollView:
      if (d) setPageView(*d, command == kCmdPageView);
      return true;
    default:
      break;
  }
  // The measurement unit is what lengths are written and read in
  // (FX_SetDlgItemUser, FX_GetDlgItemUser); the test host draws none.
  for (int unit = 1; unit <= 6; ++unit) {
    if (command != kUnitCommands[unit - 1]) continue;
    setMeasurementUnit(app().programRecords, static_cast<int16_t>(unit));
    checkUnitItem();
    return true;
  }
  return false;
}

bool translateHostAccelerator(MSG* message) {
  HWND frame = app().frame;
  // IsChild covers deeper descendants too, such as the page box. Keys typed in other top-level
  // windows, dialogs included, are not translated here.
  if (!frame || !g_accelerators || (message->hwnd != frame && !IsChild(frame, message->hwnd))) return false;
  return TranslateAcceleratorA(frame, g_accelerators, message) != 0;
}

bool filterHostMessage(MSG* message) {
  // A menu's loop ends before the chosen command is posted, so without this
  // call no WH_MSGFILTER hook would see a menu command (docs/host-abi.md).
  return CallMsgFilterA(message, kHostLoopFilterCode) != 0;
}

bool registerWindowClass(const char* name, WNDPROC procedure, int backgroundColor) {
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = app().instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // Windows takes a system color index plus one in place of a brush: COLOR_WINDOW is 5 and is
  // passed as 6. Without the addition, index 0 would mean no brush.
  cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColor + 1));
  cls.lpszClassName = name;
  cls.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  return RegisterClassExA(&cls) != 0;
}

bool createFrameWindow(int showCommand) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);

  if (!registerWindowClass(kFrameClass, frameProc, COLOR_APPWORKSPACE) || !registerDocumentWindowClass() ||
      !registerMassEditWindowClass())
    return false;
  ACCEL keys[] = {
      {FCONTROL | FVIRTKEY, 'Z', static_cast<WORD>(kCmdUndo)},
      {FCONTROL | FVIRTKEY, 'Y', static_cast<WORD>(kCmdRedo)},
  };
  g_accelerators = CreateAcceleratorTableA(keys, 2);
  // The hook covers this thread only and its procedure lies in the program itself, so no module
  // handle is given.
  g_dequeueHook = SetWindowsHookExA(WH_GETMESSAGE, dequeueHook, nullptr, GetCurrentThreadId());
  setMeasurementUnit(app().programRecords, 1);  // EVPU

  app().frame = CreateWindowExA(0, kFrameClass, "Finale", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1024, 720,
                                nullptr, nullptr, app().instance, nullptr);
  if (!app().frame) return false;
  ShowWindow(app().frame, showCommand);
  UpdateWindow(app().frame);
  return true;
}

}  // namespace zhost
