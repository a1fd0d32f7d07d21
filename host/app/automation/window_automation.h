// Finding and driving the windows of the host's thread as a user would: tool
// windows by caption, their controls by name ("ZeltoUiName" property) or
// number, clicks, checks, typing, selections, keys through the input queue and
// popup menus.  Shared by the window commands and the answers to modal
// windows.  Win32.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "script_line.h"

namespace zhost {

// ---- window_find.cpp: finding and describing ----------------------------------

constexpr const char kUiNameProperty[] = "ZeltoUiName";

std::string windowText(HWND window);
std::string windowClass(HWND window);
// Whether the window is of that class (case does not matter, as for Win32).
bool isClass(HWND window, const char* name);
// The name the class library gave the window, "" for none.
std::string uiName(HWND window);
// What a script calls a control: its name, else its number.
std::string controlRef(HWND control);

// The host thread's visible top-level windows, the host's main window excluded.
std::vector<HWND> toolWindows();
// A visible top-level window of the host's thread whose caption is the text,
// else the only one whose caption starts with it; nullptr when none.
HWND findToolWindow(const std::string& caption);
// A control of the window (at any depth) by name or by number (a decimal or
// hexadecimal word); nullptr when none.
HWND findControl(HWND window, const std::string& ref);
// The window the suite's hint pipeline shows ("HintWindow"), if it exists.
HWND findHintWindow();
// The modal window of the host's thread: a visible, enabled dialog box
// ("#32770"), or a window that is enabled while the host's main window is
// disabled (the suite's own modal forms); nullptr when none.
HWND findModalWindow();
// The innermost open popup menu window ("#32768"), and how many are open.
HWND findOpenPopupMenu(int* levels);

// Lines describing a menu's items: "item <pos> "<caption>" <command>" with
// " grayed" and " checked" when so, "menu <pos> "<caption>"" for a submenu
// followed by its items (positions nested with dots), "separator <pos>".
void describeMenu(HMENU menu, const std::string& prefix, std::vector<std::string>* lines);
// The positions of the item with that caption (exact, or without '&' and the
// text after a tab), searched depth first; empty when none.
std::vector<int> findMenuPath(HMENU menu, const std::string& caption);

// "control <number> <name or -> <class> "<text>"": a line of "controls".
std::string describeControl(HWND control);
// An entry of a combo box or list box, by index from 0.
std::string entryText(HWND control, LRESULT index);
// " selected <n> "<entry>"" of a combo box or list box (" selected 0": none).
std::string selectedEntry(HWND control);
// Check boxes, radio buttons and the host's bitmap buttons ("KOBmpBtn").
bool hasCheckState(HWND control);
// The line "read" prints for a control: "read <ref> "<text>"" and its state
// (docs/automation.md).
std::string readControl(HWND control, const std::string& ref);

// ---- window_input.cpp: acting -------------------------------------------------

// A click on the control: BM_CLICK for buttons, else a left button press and
// release at its centre, posted and taken from the queue.
void clickControl(HWND control);
// Clicks a check box or radio button when its state differs.
bool setChecked(HWND control, bool checked, std::string* error);
// As a user who selects the whole text and types: EM_SETSEL then a WM_CHAR
// per byte (a Backspace for an empty text), sent to the edit (a combo box's
// own edit).
bool typeInto(HWND control, const std::string& text, std::string* error);
// Selects an entry of a combo box, list box or tab control: by number from 1
// (unquoted) or by its text (quoted), with the notification a user's choice
// sends.  *chosen gets the entry's number.
bool selectEntry(HWND control, const ScriptToken& entry, int* chosen, std::string* error);
// Moves the pointer there and lets the move reach the windows.
void moveCursor(POINT screen);
// Mouse buttons at a point in the control's client area, posted in the order
// a user's hand makes them; "left", "double", "right".
void postMouseClick(HWND control, POINT at, const std::string& kind);

// Key chords ("ctrl+s", "F2", "return", "shift+tab", "a") as virtual keys
// with modifiers.  False for a word that is no key.
struct KeyChord {
  std::vector<WORD> modifiers;
  WORD key = 0;
};
bool parseKeyChord(const std::string& text, KeyChord* chord);
// Presses and releases the chord through the input queue (SendInput): the
// window that has the focus gets it as typed, and keyboard hooks and
// accelerators see it.
bool pressKeyChord(const KeyChord& chord, std::string* error);
// Presses (down) or releases a key alone through the input queue, so it is
// held as a user holds it, runs the message loop so its message is taken,
// and puts the key's state into the thread's key state too (GetKeyState).
bool holdKey(WORD key, bool down, std::string* error);
// A right click of the window at a screen point, posted: in its non-client
// area (the caption) as WM_NCRBUTTONDOWN with the window's hit-test code,
// then the button's release.
void rightClickAt(HWND window, POINT screen);

}  // namespace zhost
