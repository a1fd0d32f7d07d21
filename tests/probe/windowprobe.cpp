// windowprobe.fxt: a test plug-in whose menu item opens a modeless tool window
// of plain Win32 and comctl32 controls named the way the suite's class library
// names them ("ZeltoUiName"), so scripts can drive every kind of control: an
// edit, a check box, buttons, a combo box, a report list view, a tree view
// with label editing and node dragging, a popup menu on right-click, a main
// menu, a status bar, a hint window, and a modal dialog of its own class (as
// the suite's dialogs are, not a dialog box).  Keys typed are logged by a
// keyboard hook and an accelerator served from a message hook, which see only
// what comes through the input queue.  Win32.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "plugin_entry.h"

namespace {

// The two ranges belong to two windows: 1001 to 1008 are children of the tool window, 2001 to 2003
// children of the dialog. Each id comes back in the low word of WM_COMMAND, so the values must
// stay distinct within a window.
enum : int {
  kNameEdit = 1001, kLoudBox, kAddBtn, kKindCombo, kItemList, kPartTree, kDialogBtn, kStatusBar,
  kValueEdit = 2001, kOKBtn, kCancelBtn,
};
// Menu and control ids share the switch in onCommand, so the ranges must not meet. The kPop values
// must also stay consecutive and in this order, because showPopup uses them as an index into its
// table of words.
enum : UINT {
  kCmdLogLine = 101, kCmdDisabled, kCmdTick, kCmdAccelerator, kCmdSave,
  kPopOpen = 201, kPopDelete, kPopRed, kPopBlue, kPopLocked,
};

HINSTANCE g_instance = nullptr;
HWND g_host = nullptr;
// Null while no tool window is open. formProc clears it on WM_DESTROY, and openForm, messageProc
// and FinaleExtensionTerminate test it before touching the window.
HWND g_form = nullptr;
HWND g_hint = nullptr;
HHOOK g_keyboardHook = nullptr;
HHOOK g_messageHook = nullptr;
HACCEL g_accelerators = nullptr;
// The button's own window procedure, saved when createControls replaces it; addButtonProc hands it
// the messages it does not answer itself.
WNDPROC g_buttonProc = nullptr;
// Set from the start of a tree drag until the button is released. formProc reads it to tell the
// end of a drag from an ordinary click on the form.
HTREEITEM g_dragged = nullptr;
bool g_inMenu = false;
// Filled by note in the order things happen, and emptied only when WindowProbeLog has handed the
// text out.
std::vector<std::string> g_events;
// Names live as long as the process: the property points to them (a deque
// never moves what it holds).
std::deque<std::string>* g_names = new std::deque<std::string>();

void note(const std::string& event) { g_events.push_back(event); }

void name(HWND window, const char* text) {
  g_names->push_back(text);
  SetPropA(window, "ZeltoUiName", const_cast<char*>(g_names->back().c_str()));
}

// For a child window the menu parameter of CreateWindowExA carries the control id, hence the cast.
// That id is what item looks up and what WM_COMMAND and WM_NOTIFY report.
HWND child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id,
           const char* controlName) {
  HWND c = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_instance, nullptr);
  SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  name(c, controlName);
  return c;
}

// Looks only among the tool window's children, so its callers need g_form to be set already. The
// dialog's controls are not found here; dialogProc asks its own window for them.
HWND item(int id) { return GetDlgItem(g_form, id); }

// Text longer than 255 characters is cut to fit the buffer with its terminating null.
std::string text(HWND window) {
  char buffer[256] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

void status(const std::string& line) {
  SendMessageA(item(kStatusBar), SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(line.c_str()));
  // The host's own status bar tells the same, as the suite's tools do.
  if (HWND hostBar = FindWindowExA(g_host, nullptr, STATUSCLASSNAMEA, nullptr))
    SendMessageA(hostBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void addRow(const std::string& first, const std::string& second, int image) {
  HWND list = item(kItemList);
  LVITEMA row{};
  row.mask = LVIF_TEXT | LVIF_IMAGE;
  // The current count is the index just past the last row, so the row is appended: with the three
  // starting rows it gets index 3, which the log calls row 4.
  row.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  row.pszText = const_cast<char*>(first.c_str());
  row.iImage = image;
  const int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row)));
  // Inserting an item fills column 0 only; the second column's text needs a message of its own,
  // sent to the index the insertion returned.
  row.iSubItem = 1;
  row.pszText = const_cast<char*>(second.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
}

HTREEITEM addNode(HTREEITEM parent, const std::string& label, HTREEITEM after = TVI_LAST) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(label.c_str());
  return reinterpret_cast<HTREEITEM>(SendMessageA(item(kPartTree), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

std::string nodeText(HTREEITEM node) {
  char buffer[256] = {};
  TVITEMA tv{};
  tv.mask = TVIF_TEXT;
  tv.hItem = node;
  tv.pszText = buffer;
  tv.cchTextMax = sizeof buffer;
  SendMessageA(item(kPartTree), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
  return buffer;
}

// Win32 trees cannot move nodes: the subtree is copied under its new parent.
void copySubtree(HTREEITEM from, HTREEITEM parent) {
  HWND tree = item(kPartTree);
  // The copy is a new item with a new handle, and it must exist before the loop so that the
  // children have a parent to go under. The source stays untouched; endDrag deletes it afterwards.
  HTREEITEM copy = addNode(parent, nodeText(from));
  for (HTREEITEM c = TreeView_GetChild(tree, from); c; c = TreeView_GetNextSibling(tree, c)) copySubtree(c, copy);
  // Expanding comes last because a tree view cannot expand an item that has no children yet.
  TreeView_Expand(tree, parent, TVE_EXPAND);
}

// ---- The modal dialog: a window of its own class with its own modal loop -------

bool g_dialogDone = false;

// Neither way out destroys the window. Both only set g_dialogDone, and returning 0 for WM_CLOSE
// keeps DefWindowProcA from destroying the dialog before showDialog has enabled the other windows
// again.
LRESULT CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && (LOWORD(wParam) == kOKBtn || LOWORD(wParam) == kCancelBtn)) {
    note(LOWORD(wParam) == kOKBtn ? "dialog ok " + text(GetDlgItem(window, kValueEdit)) : "dialog cancel");
    g_dialogDone = true;
    return 0;
  }
  if (message == WM_CLOSE) {
    note("dialog cancel");
    g_dialogDone = true;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void showDialog() {
  HWND dialog = CreateWindowExA(WS_EX_DLGMODALFRAME, "WindowProbeDialog", "Probe Dialog",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 200, 260, 130, g_form, nullptr, g_instance,
                                nullptr);
  name(dialog, "TProbeDialog");
  child(dialog, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 230, 22, kValueEdit, "ValueEdit");
  child(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON, 60, 50, 80, 26, kOKBtn, "OKBtn");
  child(dialog, "BUTTON", "Cancel", BS_PUSHBUTTON, 150, 50, 80, 26, kCancelBtn, "CancelBtn");
  // As the suite's modal loop: the thread's other windows are disabled.
  EnableWindow(g_host, FALSE);
  EnableWindow(g_form, FALSE);
  ShowWindow(dialog, SW_SHOW);
  // The flag is still true from the previous dialog; without this reset a second dialog would
  // close at once.
  g_dialogDone = false;
  MSG msg;
  // A click's WM_COMMAND reaches dialogProc inside DispatchMessageA, so the flag is tested as soon
  // as the dispatch returns. The comparison with 0 also ends the loop on WM_QUIT (0) and on an
  // error (-1).
  while (!g_dialogDone && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The other windows are enabled before the dialog goes. Destroying it while they are disabled
  // would leave Windows none of them to activate, and another program could come to the front.
  EnableWindow(g_host, TRUE);
  EnableWindow(g_form, TRUE);
  DestroyWindow(dialog);
}

// ---- The tool window ------------------------------------------------------------

void showPopup(HWND owner, POINT screen, const std::string& where) {
  HMENU popup = CreatePopupMenu();
  HMENU mark = CreatePopupMenu();
  AppendMenuA(mark, MF_STRING, kPopRed, "&Red");
  AppendMenuA(mark, MF_STRING, kPopBlue, "&Blue");
  AppendMenuA(popup, MF_STRING, kPopOpen, "&Open");
  AppendMenuA(popup, MF_STRING, kPopDelete, "&Delete Row");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  // Appending the submenu hands it to the popup, so the single DestroyMenu below frees both.
  AppendMenuA(popup, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(mark), "&Mark");
  AppendMenuA(popup, MF_STRING | MF_GRAYED, kPopLocked, "&Locked");
  g_inMenu = true;  // the menu's own loop takes the keys meanwhile
  // TPM_RETURNCMD makes the chosen id the result, 0 when the menu is dismissed, and TPM_NONOTIFY
  // keeps the owner from being told. The choice is therefore handled here and does not pass
  // through onCommand.
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x,
                                                       screen.y, 0, owner, nullptr));
  g_inMenu = false;
  DestroyMenu(popup);
  const char* names[] = {"open", "delete", "red", "blue", "locked"};
  // The id's distance from kPopOpen picks the word: kPopRed is 203, and 203 - 201 = 2 gives "red".
  // A dismissed menu falls outside the range and is logged as "none".
  note("popup " + where + " " + (chosen >= kPopOpen && chosen <= kPopLocked ? names[chosen - kPopOpen] : "none"));
  // Only a row can be deleted; for a tree node the choice is just logged. The row number in the
  // text counts from 1 and the list from 0, so "row 2" deletes index 1.
  if (chosen == kPopDelete && where.compare(0, 4, "row ") == 0)
    SendMessageA(item(kItemList), LVM_DELETEITEM, std::stoul(where.substr(4)) - 1, 0);
}

// Stores the name and the row count in the registry, then the rows in a text file. If the key
// cannot be opened, it returns before the file is touched and logs nothing.
void saveSettings() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zelto Probe\\Window", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  const std::string nameText = text(item(kNameEdit));
  // The size of a REG_SZ value includes the terminating null, hence the + 1.
  RegSetValueExA(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(nameText.c_str()),
                 static_cast<DWORD>(nameText.size() + 1));
  const DWORD rows = static_cast<DWORD>(SendMessageA(item(kItemList), LVM_GETITEMCOUNT, 0, 0));
  RegSetValueExA(key, "Rows", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&rows), sizeof rows);
  RegCloseKey(key);
  std::string lines;
  for (DWORD r = 0; r < rows; ++r) {
    char first[128] = {}, second[128] = {};
    LVITEMA cell{};
    cell.pszText = first;
    cell.cchTextMax = sizeof first;
    // The message takes the row from its first parameter and the column from iSubItem, so one
    // structure serves both cells. The first starting row becomes "Tempo=120".
    SendMessageA(item(kItemList), LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&cell));
    cell.iSubItem = 1;
    cell.pszText = second;
    SendMessageA(item(kItemList), LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&cell));
    lines += std::string(first) + "=" + second + "\r\n";
  }
  // CREATE_ALWAYS empties an existing file, so the file holds the rows of the latest save and not
  // those of earlier ones.
  HANDLE file = CreateFileA("C:\\windowprobe.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  CloseHandle(file);
  note("saved");
}

// Serves menu items, accelerators and controls alike. Only the combo box and the edit look at the
// code, since they also report events such as focus changes through WM_COMMAND.
void onCommand(UINT id, UINT code) {
  switch (id) {
    case kAddBtn: {
      const bool loud = SendMessageA(item(kLoudBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
      std::string value = text(item(kNameEdit));
      // The cast to unsigned char is needed because toupper is undefined for negative values,
      // which characters above 0x7F would give where char is signed.
      if (loud) for (char& c : value) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
      addRow(value, text(item(kKindCombo)), 1);
      note("add " + value);
      status("Added " + value);
      break;
    }
    // An automatic check box changes its state before it sends the command, so the state read here
    // is the new one.
    case kLoudBox: note(std::string("loud ") + (SendMessageA(item(kLoudBox), BM_GETCHECK, 0, 0) ? "on" : "off")); break;
    case kDialogBtn: showDialog(); break;
    case kKindCombo:
      // The selection counts from 0 and the log from 1: choosing "Beta", index 1, is logged as
      // "kind 2".
      if (code == CBN_SELCHANGE) note("kind " + std::to_string(SendMessageA(item(kKindCombo), CB_GETCURSEL, 0, 0) + 1));
      break;
    case kNameEdit:
      if (code == EN_CHANGE) note("name " + text(item(kNameEdit)));
      break;
    case kCmdLogLine: note("menu log line"); break;
    case kCmdTick: {
      HMENU menu = GetMenu(g_form);
      // This is the state before the click, so both the new mark and the logged word are its
      // opposite: the first choice logs "menu tick on".
      const bool on = GetMenuState(menu, kCmdTick, MF_BYCOMMAND) & MF_CHECKED;
      CheckMenuItem(menu, kCmdTick, on ? MF_UNCHECKED : MF_CHECKED);
      note(std::string("menu tick ") + (on ? "off" : "on"));
      break;
    }
    case kCmdAccelerator: note("accelerator ctrl+k"); break;
    case kCmdSave: saveSettings(); break;
    default: break;
  }
}

// The result matters for the tree: it refuses or accepts a label edit and suppresses default
// handling. Everything else falls through to 0.
LRESULT onNotify(NMHDR* header) {
  if (header->idFrom == kItemList) {
    auto* activate = reinterpret_cast<NMITEMACTIVATE*>(header);
    // Rows and columns are logged from 1. A click below the last row has item -1 and is logged as
    // row 0.
    const std::string cell = "row " + std::to_string(activate->iItem + 1) + " column " + std::to_string(activate->iSubItem + 1);
    if (header->code == NM_CLICK) note("click " + cell);
    if (header->code == NM_DBLCLK) note("double-click " + cell);
    // A right-click outside the rows opens no menu, because the popup's delete command needs a
    // real row number.
    if (header->code == NM_RCLICK && activate->iItem >= 0) {
      // The click position is relative to the list, while showPopup needs screen coordinates.
      POINT screen = activate->ptAction;
      ClientToScreen(header->hwndFrom, &screen);
      showPopup(g_form, screen, "row " + std::to_string(activate->iItem + 1));
    }
  } else if (header->idFrom == kPartTree) {
    HWND tree = header->hwndFrom;
    switch (header->code) {
      case TVN_SELCHANGEDA: {
        auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
        note("node " + nodeText(change->itemNew.hItem) + (change->action == TVC_BYMOUSE ? " by mouse" : ""));
        break;
      }
      // A nonzero result cancels the edit. The test is on the node's current text, so it holds for
      // whichever node is labelled "Winds".
      case TVN_BEGINLABELEDITA:
        // Group nodes keep their names.
        return nodeText(reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem) == "Winds";
      case TVN_ENDLABELEDITA: {
        const char* label = reinterpret_cast<NMTVDISPINFOA*>(header)->item.pszText;
        // The label is null when the user cancels, which is not logged. An empty label is logged
        // as "rename refused" and returns 0, so the old text stays; for other labels the nonzero
        // result makes the tree take the new text.
        const bool accept = label && *label;
        if (label) note(std::string("rename ") + (accept ? label : "refused"));
        return accept;
      }
      case TVN_BEGINDRAGA:
        g_dragged = reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem;
        // With the mouse captured, the button's release reaches formProc wherever the pointer is,
        // and that is what ends the drag.
        SetCapture(g_form);
        note("drag " + nodeText(g_dragged));
        break;
      // This notification carries no position, so the cursor's is used: in screen coordinates for
      // the menu, in the tree's for the hit test.
      case NM_RCLICK: {
        TVHITTESTINFO hit{};
        GetCursorPos(&hit.pt);
        POINT screen = hit.pt;
        ScreenToClient(tree, &hit.pt);
        HTREEITEM node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        showPopup(g_form, screen, "node " + (node ? nodeText(node) : std::string("none")));
        return 1;
      }
      default: break;
    }
  }
  return 0;
}

// A drag ends where the button is released: the node goes under the node there.
void endDrag(POINT formPoint) {
  ReleaseCapture();
  HWND tree = item(kPartTree);
  TVHITTESTINFO hit{};
  hit.pt = formPoint;
  MapWindowPoints(g_form, tree, &hit.pt, 1);
  HTREEITEM target = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // The handle moves to a local and the global is cleared first, so the drag is over on each of
  // the ways out below.
  HTREEITEM dragged = g_dragged;
  g_dragged = nullptr;
  if (!target || target == dragged) {
    note("drop nowhere");
    return;
  }
  // Walks from the target up to the root. Dropping "Strings" onto "Viola" meets "Strings" on the
  // way and is refused; otherwise copySubtree would copy into the branch it is reading, and the
  // deletion would take the copy too.
  for (HTREEITEM up = target; up; up = TreeView_GetParent(tree, up))
    if (up == dragged) {
      note("drop into itself");
      return;
    }
  // The order counts: the copy and the log line both read the dragged node, so it is deleted last,
  // together with its children. Dropping "Violin" onto its own parent "Strings" thus moves it
  // behind "Viola".
  copySubtree(dragged, target);
  note("drop " + nodeText(dragged) + " onto " + nodeText(target));
  TreeView_DeleteItem(tree, dragged);
}

LRESULT CALLBACK addButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEHOVER && g_hint) {
    // The hint below the button, as the suite's hint placement puts it.
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageA(g_hint, TTM_TRACKPOSITION, 0, MAKELPARAM(r.left, r.bottom + 4));
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // The window and id must equal those createControls registered with TTM_ADDTOOLA; the hint
    // control finds the tool by this pair.
    tool.hwnd = g_form;
    tool.uId = 1;
    SendMessageA(g_hint, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    return 0;
  }
  return CallWindowProcA(g_buttonProc, window, message, wParam, lParam);
}

// g_form must be set before this runs, because addRow and addNode reach the list and the tree
// through item. That is why openForm calls it after CreateWindowExA has returned and not from a
// creation message.
void createControls(HWND form) {
  child(form, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 22, kNameEdit, "NameEdit");
  child(form, "BUTTON", "&Loud", BS_AUTOCHECKBOX, 170, 10, 70, 22, kLoudBox, "LoudBox");
  HWND add = child(form, "BUTTON", "&Add", BS_PUSHBUTTON, 250, 8, 70, 26, kAddBtn, "AddBtn");
  g_buttonProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(add, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(addButtonProc)));
  // For a drop-down combo box the height of 120 includes the list that opens, not just the closed
  // field.
  HWND combo = child(form, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 330, 10, 120, 120, kKindCombo, "KindCombo");
  for (const char* kind : {"Alpha", "Beta", "Gamma"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kind));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  HWND list = child(form, WC_LISTVIEWA, "", WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 10, 45, 300, 150, kItemList,
                    "ItemList");
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  // Two plain squares: index 0 is red and index 1 blue, the numbers addRow takes as its image.
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 2, 0);
  for (COLORREF colour : {RGB(200, 0, 0), RGB(0, 0, 200)}) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 16, 16};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // The bitmap must be out of the device context before ImageList_Add reads it. The image list
    // keeps its own copy, so the bitmap is deleted right after.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ImageList_Add(images, bitmap, nullptr);
    DeleteObject(bitmap);
  }
  // The list view now owns the image list and destroys it with itself, since it lacks the
  // LVS_SHAREIMAGELISTS style.
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
  const char* heads[] = {"Name", "Value"};
  for (int c = 0; c < 2; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 140;
    column.pszText = const_cast<char*>(heads[c]);
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
  }
  addRow("Tempo", "120", 0);
  addRow("Key", "C major", 1);
  addRow("Meter", "4/4", 0);
  LVITEMA checked{};
  checked.stateMask = LVIS_STATEIMAGEMASK;
  // With LVS_EX_CHECKBOXES, state image 1 is an empty box and 2 a ticked one, so the second row,
  // "Key", starts ticked.
  checked.state = INDEXTOSTATEIMAGEMASK(2);
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&checked));

  child(form, WC_TREEVIEWA, "", WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS |
                                    TVS_SHOWSELALWAYS,
        320, 45, 150, 150, kPartTree, "PartTree");
  HTREEITEM strings = addNode(TVI_ROOT, "Strings");
  addNode(strings, "Violin");
  addNode(strings, "Viola");
  HTREEITEM winds = addNode(TVI_ROOT, "Winds");
  addNode(winds, "Flute");
  TreeView_Expand(item(kPartTree), strings, TVE_EXPAND);
  child(form, "BUTTON", "&Dialog...", BS_PUSHBUTTON, 10, 205, 90, 26, kDialogBtn, "DialogBtn");
  // The zero position and size do not matter: a status bar places itself along the bottom of its
  // parent.
  child(form, STATUSCLASSNAMEA, "", 0, 0, 0, 0, 0, kStatusBar, "StatusBar");

  // The form owns the hint window, so destroying the form destroys it too; formProc therefore
  // clears both handles together.
  g_hint = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                           0, form, nullptr, g_instance, nullptr);
  name(g_hint, "HintWindow");
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  // A tracking tool is not shown by the control on its own but by TTM_TRACKACTIVATE, and
  // TTF_ABSOLUTE puts it exactly at the position addButtonProc sends.
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = form;
  tool.uId = 1;
  tool.lpszText = const_cast<char*>("Adds a row");
  SendMessageA(g_hint, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// The menu belongs to the window it is attached to and is destroyed with it. Each new tool window
// gets a fresh one, so the Tick item starts unticked again.
HMENU createMainMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kCmdLogLine, "&Log Line");
  AppendMenuA(file, MF_STRING | MF_GRAYED, kCmdDisabled, "&Disabled Item");
  AppendMenuA(file, MF_STRING, kCmdSave, "&Save Settings");
  HMENU options = CreatePopupMenu();
  AppendMenuA(options, MF_STRING, kCmdTick, "&Tick");
  AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(options), "&Options");
  return bar;
}

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_NOTIFY: return onNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_LBUTTONUP:
      // The coordinates must be read as signed: with the mouse captured, a release left of the
      // form gives a low word such as 0xFFF6, which means -10 and not 65526.
      if (g_dragged) endDrag(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
      g_form = nullptr;
      g_hint = nullptr;
      return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

void openForm() {
  // There is at most one tool window; choosing the menu item again shows the open one with its
  // contents unchanged.
  if (g_form) {
    ShowWindow(g_form, SW_SHOW);
    return;
  }
  g_form = CreateWindowExA(WS_EX_CONTROLPARENT, "WindowProbeForm", "Window Probe", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 120, 100, 490,
                           300, g_host, createMainMenu(), g_instance, nullptr);
  name(g_form, "TWindowProbeForm");
  createControls(g_form);
  ShowWindow(g_form, SW_SHOW);
  SetFocus(item(kNameEdit));
}

// Keys from the input queue: the keyboard hook sees each key going down.
LRESULT CALLBACK keyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  // Bit 31 of lParam is set when a key goes up, so only presses are logged, including the repeats
  // of a held key. HC_ACTION leaves out messages that are merely peeked at, which would otherwise
  // be logged twice.
  if (code == HC_ACTION && !(lParam & 0x80000000)) {
    char line[32];
    std::snprintf(line, sizeof line, "key 0x%02X", static_cast<unsigned>(wParam));
    note(line);
  }
  return CallNextHookEx(g_keyboardHook, code, wParam, lParam);
}

// The tool window's accelerators and dialog keys (Tab, Space on a check box),
// served as the suite's message hook serves them inside the host's loop.
LRESULT CALLBACK messageProc(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  // Only messages being removed from the queue count, as one that is peeked at first comes by
  // again. The window test leaves the host's own keys, and those of the dialog, to their normal
  // handling.
  if (code == HC_ACTION && wParam == PM_REMOVE && g_form && !g_inMenu && msg->message >= WM_KEYFIRST &&
      msg->message <= WM_KEYLAST && (msg->hwnd == g_form || IsChild(g_form, msg->hwnd))) {
    // The accelerator goes first, or IsDialogMessageA would deliver Ctrl+K to the focused control.
    // Either call has dealt with the message completely, so it becomes WM_NULL and the host's loop
    // does not deliver it a second time.
    if ((msg->message == WM_KEYDOWN && TranslateAcceleratorA(g_form, g_accelerators, msg)) ||
        IsDialogMessageA(g_form, msg))
      msg->message = WM_NULL;
  }
  return CallNextHookEx(g_messageHook, code, wParam, lParam);
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }

ENTRY int16_t WINAPI FinaleExtensionInit(HWND host, int32_t) {
  g_host = host;
  WNDCLASSA cls{};
  cls.lpfnWndProc = formProc;
  cls.hInstance = g_instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  cls.lpszClassName = "WindowProbeForm";
  RegisterClassA(&cls);
  // The second class differs from the first only in its procedure and name; cursor and background
  // carry over.
  cls.lpfnWndProc = dialogProc;
  cls.lpszClassName = "WindowProbeDialog";
  RegisterClassA(&cls);
  ACCEL ctrlK{FVIRTKEY | FCONTROL, 'K', static_cast<WORD>(kCmdAccelerator)};
  g_accelerators = CreateAcceleratorTableA(&ctrlK, 1);
  // Both hooks cover just the calling thread, so Init must run on the thread whose message loop
  // serves the windows. Init reports success only if both are in place.
  g_keyboardHook = SetWindowsHookExA(WH_KEYBOARD, keyboardProc, nullptr, GetCurrentThreadId());
  g_messageHook = SetWindowsHookExA(WH_GETMESSAGE, messageProc, nullptr, GetCurrentThreadId());
  return g_keyboardHook && g_messageHook;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (index != 0 || !record) return 0;
  hostapi::copyBounded(record->caption, "Window Probe...");
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) {
  openForm();
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  // The window goes first, since a class cannot be unregistered while a window of it exists. The
  // hooks go before the accelerator table messageProc uses, and must be gone before the module is
  // unloaded, or Windows would call code that is no longer there.
  if (g_form) DestroyWindow(g_form);
  if (g_keyboardHook) UnhookWindowsHookEx(g_keyboardHook);
  if (g_messageHook) UnhookWindowsHookEx(g_messageHook);
  if (g_accelerators) DestroyAcceleratorTable(g_accelerators);
  g_keyboardHook = g_messageHook = nullptr;
  g_accelerators = nullptr;
  UnregisterClassA("WindowProbeForm", g_instance);
  UnregisterClassA("WindowProbeDialog", g_instance);
}

// Takes the log: the events since it was last taken, one a line, for the
// scripts' "sequence" tables.  Returns the text's length; a buffer too small
// gets nothing and -1.
ENTRY int32_t WINAPI WindowProbeLog(char* buffer, int32_t size) {
  std::string all;
  for (const std::string& event : g_events) all += (all.empty() ? "" : "\n") + event;
  // The buffer needs room for the terminating null: "saved" has 5 characters and needs a size of
  // at least 6. On -1 the events are kept, so the caller can ask again with a larger buffer.
  if (!buffer || static_cast<int32_t>(all.size()) >= size) return -1;
  std::memcpy(buffer, all.c_str(), all.size() + 1);
  g_events.clear();
  return static_cast<int32_t>(all.size());
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  // Runs when the module is loaded, before the host can call an export, so the handle is ready for
  // the class registration in Init.
  if (reason == DLL_PROCESS_ATTACH) g_instance = instance;
  return TRUE;
}
