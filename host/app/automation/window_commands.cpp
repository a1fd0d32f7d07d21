// The script commands that drive tool windows as a user does: choose a window
// by caption, then click, check, type into, select in and read its controls,
// list and select list view rows and tree nodes, click cells, rename and drag
// nodes, use the window's menu and popup menus, press keys through the input
// queue, and read rectangles, the hint, the status bar, the registry and
// files.  Their rows join the command table (docs/automation.md, "Tool
// windows").  Win32.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "script_commands.h"
#include "window_automation.h"

namespace zhost {

namespace {

// Each command handler here turns one script line into actions on a tool window and into result
// lines a later "expect" can look at. "window" stores its choice in g_window, and the handlers
// that name a control reach it through chosenWindow and controlArg, so "window" must run before
// them. A handler that fails leaves its message in the command line and returns false. Handlers
// that act on a window pump messages before they return, so the next script line sees the effects.
// The table in windowCommands joins the handlers to their words and argument counts.
HWND g_window = nullptr;  // the window "window" chose
// The full caption at the time of the choice, kept so that error messages can still name the
// window after it is destroyed.
std::string g_caption;

// Calls the window procedure and waits for its result, unlike the posted messages below, which
// take effect when the queue is pumped.
LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageA(window, message, wParam, lParam);
}

std::string rectText(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

// Checks the choice afresh for each command, because an earlier line may have closed the window.
// The failure is already recorded when this returns nullptr, so callers just return false.
HWND chosenWindow(const CommandLine& line) {
  if (!g_window) {
    line.fail("no window chosen (window \"<caption>\")");
    return nullptr;
  }
  // The handle outlives its window, so being non-null is not enough.
  if (!IsWindow(g_window)) {
    line.fail("the window " + quoteText(g_caption) + " is gone");
    return nullptr;
  }
  return g_window;
}

// The control named by argument i, of the class wanted ("" for any).
HWND controlArg(const CommandLine& line, size_t i, const char* wantedClass = "") {
  HWND window = chosenWindow(line);
  if (!window) return nullptr;
  HWND control = findControl(window, line.arg(i));
  if (!control) {
    line.fail("the window " + quoteText(g_caption) + " has no control " + line.arg(i));
    return nullptr;
  }
  // An empty wantedClass skips the check. Handlers that send class-specific messages pass a class,
  // since another control would not understand them.
  if (*wantedClass && !isClass(control, wantedClass)) {
    line.fail("control " + line.arg(i) + " is a " + windowClass(control) + ", not a " + wantedClass);
    return nullptr;
  }
  return control;
}

// ---- Windows and controls -----------------------------------------------------

std::string windowLine(HWND w) {
  // Prints the class library's name for the window when it has one, else its window class.
  const std::string name = uiName(w);
  return "window " + quoteText(windowText(w)) + " " + (name.empty() ? windowClass(w) : name);
}

bool windowsCommand(const CommandLine&) {
  for (HWND w : toolWindows()) scriptOutput().line(windowLine(w));
  return true;
}

bool windowCommand(const CommandLine& line) {
  // On failure the earlier choice stays in force, since g_window is assigned only after a window
  // was found.
  HWND w = findToolWindow(line.arg(1));
  if (!w) return line.fail("no window " + quoteText(line.arg(1)));
  g_window = w;
  // The argument may be just the start of the caption, so the window's real text is stored.
  g_caption = windowText(w);
  scriptOutput().line(windowLine(w));
  return true;
}

BOOL CALLBACK listControl(HWND child, LPARAM) {
  scriptOutput().line(describeControl(child));
  // TRUE keeps the enumeration going; FALSE would end the list at this control.
  return TRUE;
}

bool controlsCommand(const CommandLine& line) {
  HWND window = chosenWindow(line);
  if (!window) return false;
  // EnumChildWindows also visits children of children, so controls inside panels are listed too,
  // matching what findControl can reach.
  EnumChildWindows(window, listControl, 0);
  return true;
}

bool clickCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control) return false;
  clickControl(control);
  // The click may only have queued work, so the queue is emptied before the next script line looks
  // at the result.
  pumpUntilIdle();
  return true;
}

bool checkCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  // One handler serves two rows: the command's name decides the wanted state, "tick" for checked
  // and "untick" for unchecked. When control is null the || stops there, which keeps the message
  // controlArg wrote.
  if (!control || !setChecked(control, std::string(line.command.name) == "tick", line.errorOut())) return false;
  pumpUntilIdle();
  return true;
}

bool typeCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control || !typeInto(control, line.arg(2), line.errorOut())) return false;
  pumpUntilIdle();
  return true;
}

bool selectCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  int chosen = 0;
  // Passes the token rather than its text, because quoting decides the meaning: 2 is the second
  // entry, "2" is the entry with that text. The index is in range since the command's row demands
  // two arguments.
  if (!control || !selectEntry(control, line.tokens[line.first + 1], &chosen, line.errorOut())) return false;
  pumpUntilIdle();
  return true;
}

bool readCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control) return false;
  scriptOutput().line(readControl(control, line.arg(1)));
  return true;
}

bool itemsCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control) return false;
  // Combo boxes and list boxes answer different messages for the same questions, so this flag
  // picks the message in each pair below.
  const bool combo = isClass(control, "ComboBox");
  if (!combo && !isClass(control, "ListBox")) return line.fail("control " + line.arg(1) + " has no items to list");
  const int count = static_cast<int>(send(control, combo ? CB_GETCOUNT : LB_GETCOUNT));
  const LRESULT current = send(control, combo ? CB_GETCURSEL : LB_GETCURSEL);
  for (int i = 0; i < count; ++i) {
    // A list box is asked about each entry, so a multiple selection shows in full; the > 0 also
    // rejects LB_ERR, which is negative. A combo box has one current entry, and its CB_ERR for
    // none is -1, which equals no index.
    const bool selected = combo ? current == i : send(control, LB_GETSEL, static_cast<WPARAM>(i)) > 0;
    scriptOutput().line("item " + std::to_string(i + 1) + " " + quoteText(entryText(control, i)) + (selected ? " selected" : ""));
  }
  return true;
}

bool focusCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control) return false;
  SetFocus(control);
  pumpUntilIdle();
  return true;
}

bool focusedCommand(const CommandLine&) {
  // GetFocus knows only the calling thread's focus, so a focus held by another thread's window is
  // reported as none.
  HWND focus = GetFocus();
  if (!focus) {
    scriptOutput().line("focused none");
    return true;
  }
  // A combo box's edit stands for its combo box.
  if (isClass(focus, "Edit") && isClass(GetParent(focus), "ComboBox")) focus = GetParent(focus);
  // The top-level window tells where the focus is. When it holds the focus itself, the line says
  // "focused window" instead of naming a control.
  HWND root = GetAncestor(focus, GA_ROOT);
  const std::string where = quoteText(windowText(root));
  scriptOutput().line(focus == root ? "focused window " + where
                                    : "focused " + controlRef(focus) + " " + windowClass(focus) + " in " + where);
  return true;
}

// ---- List views ---------------------------------------------------------------

bool parseNumber(const std::string& text, int64_t* value) { return parseScriptInt(text, value); }

int listRowCount(HWND list) { return static_cast<int>(send(list, LVM_GETITEMCOUNT)); }

// A row (from 1) of argument i.
bool rowArg(const CommandLine& line, HWND list, size_t i, int* row) {
  int64_t n = 0;
  if (!parseNumber(line.arg(i), &n) || n < 1 || n > listRowCount(list))
    return line.fail("list " + line.arg(1) + " has no row " + line.arg(i) + " (it has " +
                     std::to_string(listRowCount(list)) + ")");
  *row = static_cast<int>(n - 1);
  // The script counts rows from 1 and the list view from 0: "3" gives *row = 2, and in a list of 3
  // rows "0" and "4" both fail.
  return true;
}

// The text is cut to fit the buffer, at most 1023 bytes and the terminator. The buffer starts
// zeroed, so a cell that yields nothing reads as "".
std::string cellText(HWND list, int row, int column) {
  char text[1024] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  send(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

// Counts the header's items. A list without a header gives 0, which callers raise to 1 where they
// still need the row's own label.
int columnCount(HWND list) {
  HWND header = reinterpret_cast<HWND>(send(list, LVM_GETHEADER));
  return header ? static_cast<int>(send(header, HDM_GETITEMCOUNT)) : 0;
}

// Prints one "columns" line with the headings, then a line per row: its number from 1, the cell
// texts, and image, check and selection marks where they apply.
bool rowsCommand(const CommandLine& line) {
  HWND list = controlArg(line, 1, WC_LISTVIEWA);
  if (!list) return false;
  const int columns = columnCount(list);
  std::string heads = "columns";
  for (int c = 0; c < columns; ++c) {
    char text[256] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    send(list, LVM_GETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    heads += " " + quoteText(text);
  }
  scriptOutput().line(heads);
  const bool images = send(list, LVM_GETIMAGELIST, LVSIL_SMALL) != 0;
  // Check marks are printed only for lists with the check box style; in other lists the state
  // image could mean something else.
  const bool checks = (send(list, LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_CHECKBOXES) != 0;
  for (int r = 0; r < listRowCount(list); ++r) {
    std::string text = "row " + std::to_string(r + 1);
    // At least one cell is read, so a list without columns still shows its labels.
    for (int c = 0; c < std::max(columns, 1); ++c) text += " " + quoteText(cellText(list, r, c));
    LVITEMA item{};
    item.mask = LVIF_IMAGE | LVIF_STATE;
    item.iItem = r;
    // The control fills in only the state bits named in stateMask, so both the selection and the
    // state image must be requested.
    item.stateMask = LVIS_SELECTED | LVIS_STATEIMAGEMASK;
    send(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (images) text += " image " + std::to_string(item.iImage);
    // The state image index sits in bits 12 to 15, and the check box style uses 1 for unchecked
    // and 2 for checked: 0x2000 >> 12 is 2, so " checked".
    if (checks) text += ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? " checked" : " unchecked";
    if (item.state & LVIS_SELECTED) text += " selected";
    scriptOutput().line(text);
  }
  return true;
}

// Changes only the bits in mask and leaves the others alone. A row of -1 applies the change to all
// rows.
void setRowState(HWND list, int row, UINT state, UINT mask) {
  LVITEMA item{};
  item.state = state;
  item.stateMask = mask;
  send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

bool selectRowsCommand(const CommandLine& line) {
  HWND list = controlArg(line, 1, WC_LISTVIEWA);
  if (!list) return false;
  // Every row is checked before anything is touched, so a bad number leaves the old selection as
  // it was.
  std::vector<int> rows;
  if (line.arg(2) != "none") {
    for (size_t i = 2; i <= line.argCount(); ++i) {
      int row = 0;
      if (!rowArg(line, list, i, &row)) return false;
      rows.push_back(row);
    }
  }
  SetFocus(list);
  // Clears the whole selection first, so the rows named become the new selection rather than an
  // addition. With "none" this is all that happens.
  setRowState(list, -1, 0, LVIS_SELECTED);
  for (size_t i = 0; i < rows.size(); ++i)
    setRowState(list, rows[i], LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0), LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0));
  // Scrolls to the first row named, which is also the one that got the focus mark.
  if (!rows.empty()) send(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows[0]), FALSE);
  pumpUntilIdle();
  return true;
}

// "click cell", "doubleclick cell", "rightclick cell": the mouse on the
// middle of a cell's text, rows and columns from 1.
bool clickCellCommand(const CommandLine& line) {
  HWND list = controlArg(line, 1, WC_LISTVIEWA);
  if (!list) return false;
  int row = 0;
  int64_t column = 0;
  if (!rowArg(line, list, 2, &row)) return false;
  if (!parseNumber(line.arg(3), &column) || column < 1 || column > std::max(columnCount(list), 1))
    return line.fail("list " + line.arg(1) + " has no column " + line.arg(3));
  // The row is scrolled into view before its rectangle is read, since scrolling moves the
  // rectangle.
  send(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT r{};
  // The message takes its input in the rectangle: top holds the subitem, left the part wanted.
  // Column 1 becomes 0, the item itself, and column 2 becomes subitem 1.
  r.top = static_cast<LONG>(column - 1);
  r.left = LVIR_LABEL;
  send(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  // The three "cell" commands share this handler, and the name picks the mouse action; anything
  // but the double and right variants is a left click.
  const std::string name = line.command.name;
  postMouseClick(list, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2},
                 name == "doubleclick cell" ? "double" : name == "rightclick cell" ? "right" : "left");
  pumpUntilIdle();
  return true;
}

// "click column <list> <column>": the mouse on the middle of a column's
// header item (columns from 1), as a user clicks it to sort.
bool clickColumnCommand(const CommandLine& line) {
  HWND list = controlArg(line, 1, WC_LISTVIEWA);
  if (!list) return false;
  int64_t column = 0;
  // The header is a window of its own, so both the rectangle and the click below are in its client
  // coordinates, not the list's.
  HWND header = reinterpret_cast<HWND>(send(list, LVM_GETHEADER));
  if (!header || !parseNumber(line.arg(2), &column) || column < 1 || column > columnCount(list))
    return line.fail("list " + line.arg(1) + " has no column " + line.arg(2));
  RECT r{};
  send(header, HDM_GETITEMRECT, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&r));
  postMouseClick(header, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, "left");
  pumpUntilIdle();
  return true;
}

// "rightclick window <x> <y>": the right button on the chosen window's own
// client area (its background between the controls); a negative x or y counts
// from the right or bottom edge.
bool rightClickWindowCommand(const CommandLine& line) {
  HWND window = chosenWindow(line);
  if (!window) return false;
  int64_t x = 0, y = 0;
  if (!parseNumber(line.arg(1), &x) || !parseNumber(line.arg(2), &y))
    return line.fail("rightclick window wants two numbers, not " + line.arg(1) + " " + line.arg(2));
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0, so right and bottom are its width and height. In an area 300
  // wide, x = -10 gives 290 and x = 10 stays 10.
  const POINT at{static_cast<LONG>(x < 0 ? client.right + x : x), static_cast<LONG>(y < 0 ? client.bottom + y : y)};
  postMouseClick(window, at, "right");
  pumpUntilIdle();
  return true;
}

// ---- Tree views ---------------------------------------------------------------

HTREEITEM nextNode(HWND tree, HTREEITEM item, UINT how) {
  // Follows one link of the tree: root, next sibling or first child, as how says. The root request
  // needs no starting item, so callers pass nullptr for it.
  return reinterpret_cast<HTREEITEM>(send(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

std::string nodeText(HWND tree, HTREEITEM node) {
  char text[1024] = {};
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  send(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return text;
}

// Prints a level of siblings and, after each node, its subtree, so the output is in the tree's own
// order from top to bottom, collapsed branches included. A null first prints nothing, which ends
// the recursion at the leaves.
void listNodes(HWND tree, HTREEITEM first, const std::string& prefix) {
  const bool images = send(tree, TVM_GETIMAGELIST, TVSIL_NORMAL) != 0;
  const bool states = send(tree, TVM_GETIMAGELIST, TVSIL_STATE) != 0;
  int n = 1;
  for (HTREEITEM node = first; node; node = nextNode(tree, node, TVGN_NEXT), ++n) {
    // The position is the form nodeArg accepts: the first child of the second root gets the prefix
    // "2." and prints as "2.1".
    const std::string position = prefix + std::to_string(n);
    TVITEMA item{};
    item.mask = TVIF_IMAGE | TVIF_STATE;
    item.hItem = node;
    item.stateMask = TVIS_SELECTED | TVIS_EXPANDED | TVIS_BOLD | TVIS_STATEIMAGEMASK;
    send(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    std::string text = "node " + position + " " + quoteText(nodeText(tree, node));
    if (images) text += " image " + std::to_string(item.iImage);
    // The state image index is in bits 12 to 15, so the shift makes it a plain number.
    if (states) text += " state " + std::to_string((item.state & TVIS_STATEIMAGEMASK) >> 12);
    if (item.state & TVIS_SELECTED) text += " selected";
    if (item.state & TVIS_EXPANDED) text += " expanded";
    if (item.state & TVIS_BOLD) text += " bold";
    scriptOutput().line(text);
    listNodes(tree, nextNode(tree, node, TVGN_CHILD), position + ".");
  }
}

bool nodesCommand(const CommandLine& line) {
  HWND tree = controlArg(line, 1, WC_TREEVIEWA);
  if (!tree) return false;
  listNodes(tree, nextNode(tree, nullptr, TVGN_ROOT), "");
  return true;
}

// A node by position ("2.1": the first child of the second root node) or,
// quoted, by the texts of its path ("Strings/Violin").
HTREEITEM nodeArg(const CommandLine& line, HWND tree, size_t i) {
  // The token is needed for its quoted flag, which chooses between texts split at '/' and numbers
  // split at '.'. Callers' rows require enough arguments for this index to exist.
  const ScriptToken& token = line.tokens[line.first + i - 1];
  const char separator = token.quoted ? '/' : '.';
  HTREEITEM level = nextNode(tree, nullptr, TVGN_ROOT);
  HTREEITEM node = nullptr;
  size_t at = 0;
  // Takes one step of the path per pass. For "2.1" the first pass reads "2", walks one sibling on
  // and sets at to 2; the second reads "1" among that node's children, sets at to 4, past the
  // length of 3, and returns the node.
  while (at <= token.text.size()) {
    size_t end = token.text.find(separator, at);
    if (end == std::string::npos) end = token.text.size();
    const std::string step = token.text.substr(at, end - at);
    int64_t position = 0;
    if (!token.quoted && (!parseScriptInt(step, &position) || position < 1)) break;
    // The search starts at the level's first node and moves along the siblings, until the text
    // matches or the count is reached. Among siblings with equal texts the first is taken.
    node = level;
    for (int64_t n = 1; node && (token.quoted ? nodeText(tree, node) != step : n < position); ++n)
      node = nextNode(tree, node, TVGN_NEXT);
    // Running off the end of the siblings means there is no such node; every break leads to the
    // one failure message below.
    if (!node) break;
    at = end + 1;
    if (at > token.text.size()) return node;
    level = nextNode(tree, node, TVGN_CHILD);
  }
  line.fail("tree " + line.arg(1) + " has no node " + (token.quoted ? quoteText(token.text) : token.text));
  return nullptr;
}

// The middle of a node's text, made visible first (its parents expanded).
POINT nodePoint(HWND tree, HTREEITEM node) {
  // Must come before the rectangle is read: it may expand parents and scroll, and a node inside a
  // collapsed parent has no rectangle.
  send(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));
  RECT r{};
  std::memcpy(&r, &node, sizeof node);  // the message takes the node in the rectangle
  // TRUE asks for the rectangle of the text alone, so the middle lies on the label and not
  // somewhere along the whole row.
  send(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// "select node", "rightclick node", "doubleclick node": the mouse on the node's text.
bool clickNodeCommand(const CommandLine& line) {
  HWND tree = controlArg(line, 1, WC_TREEVIEWA);
  // The node is looked up only when the tree was found, so the first failure's message is the one
  // reported.
  HTREEITEM node = tree ? nodeArg(line, tree, 2) : nullptr;
  if (!node) return false;
  const std::string name = line.command.name;
  postMouseClick(tree, nodePoint(tree, node),
                 name == "doubleclick node" ? "double" : name == "rightclick node" ? "right" : "left");
  pumpUntilIdle();
  return true;
}

bool renameNodeCommand(const CommandLine& line) {
  HWND tree = controlArg(line, 1, WC_TREEVIEWA);
  HTREEITEM node = tree ? nodeArg(line, tree, 2) : nullptr;
  if (!node) return false;
  // As F2 on the node, typing and Return: the owner may refuse the edit or the text.
  SetFocus(tree);
  send(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
  // The tree must have the focus before it is asked to edit, hence the SetFocus above. The result
  // is the edit control the tree opened, or null when its owner refused.
  HWND edit = reinterpret_cast<HWND>(send(tree, TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(node)));
  if (!edit) return line.fail("tree " + line.arg(1) + " refused to edit node " + line.arg(2));
  if (!typeInto(edit, line.arg(3), line.errorOut())) return false;
  KeyChord enter;
  enter.key = VK_RETURN;
  // Return goes through the input queue to whatever has the focus, here the label's edit; the pump
  // after it lets the tree finish the edit and tell its owner.
  if (!pressKeyChord(enter, line.errorOut())) return false;
  pumpUntilIdle();
  return true;
}

bool dragNodeCommand(const CommandLine& line) {
  HWND tree = controlArg(line, 1, WC_TREEVIEWA);
  HTREEITEM node = tree ? nodeArg(line, tree, 2) : nullptr;
  HTREEITEM onto = node ? nodeArg(line, tree, 3) : nullptr;
  if (!onto) return false;
  // The target is found first: pressing the button may change the tree.
  const POINT to = nodePoint(tree, onto);
  const POINT from = nodePoint(tree, node);
  // Pressed on the node and moved past the drag distance: the tree tells
  // its owner (TVN_BEGINDRAG), which captures the mouse for the rest.
  PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  // Twice the system's drag distance and 2 more: with a distance of 4 the pointer moves 10 pixels
  // down, clearly more than a click's tremor.
  const int away = 2 * GetSystemMetrics(SM_CYDRAG) + 2;
  PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x, from.y + away));
  // Lets the owner hear of the drag and capture the mouse before the capture is looked up below.
  pumpUntilIdle();
  // While the mouse is captured, its messages go to the capturing window, so the rest of the drag
  // is posted there, or to the tree when nobody took the capture.
  HWND target = GetCapture() ? GetCapture() : tree;
  POINT at = to;
  // Mouse messages carry coordinates of the receiving window's client area, so the point is
  // converted from the tree's to the target's.
  MapWindowPoints(tree, target, &at, 1);
  PostMessageA(target, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  pumpUntilIdle();
  // If the target still holds the capture after the button's release, it is freed here so that
  // later mouse messages are not drawn to it.
  if (GetCapture() == target) ReleaseCapture();
  return true;
}

// ---- Menus --------------------------------------------------------------------

// What a user's opening of the menus tells their owner first, so items show
// the states the window gives them.
void initMenus(HWND window, HMENU menu, bool top) {
  // WM_INITMENU goes out once, for the menu as a whole; the recursive calls pass false and
  // announce only the popups.
  if (top) send(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu));
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (HMENU sub = GetSubMenu(menu, i)) {
      // The owner hears of a submenu before its items are walked, so items it adds in answer are
      // visited too. FALSE says that this is not the window's system menu.
      send(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(i, FALSE));
      initMenus(window, sub, false);
    }
}

bool windowMenusCommand(const CommandLine& line) {
  HWND window = chosenWindow(line);
  if (!window) return false;
  HMENU bar = GetMenu(window);
  if (!bar) return line.fail("the window " + quoteText(g_caption) + " has no menu");
  // Must come before the description, or the lines would show gray and check marks from before the
  // owner updated them.
  initMenus(window, bar, true);
  std::vector<std::string> lines;
  describeMenu(bar, "", &lines);
  for (const std::string& text : lines) scriptOutput().line(text);
  return true;
}

bool windowMenuCommand(const CommandLine& line) {
  HWND window = chosenWindow(line);
  if (!window) return false;
  HMENU bar = GetMenu(window);
  // A window without a menu gives an empty path, so it ends in the same failure as an unknown
  // caption.
  const std::vector<int> path = bar ? findMenuPath(bar, line.arg(1)) : std::vector<int>();
  if (path.empty()) return line.fail("the window " + quoteText(g_caption) + " has no menu item " + quoteText(line.arg(1)));
  initMenus(window, bar, true);
  HMENU menu = bar;
  // Goes down through all positions but the last, which is the item itself: {1, 0, 2} opens
  // submenu 1, then its submenu 0, and leaves 2 as the position.
  for (size_t i = 0; i + 1 < path.size(); ++i) menu = GetSubMenu(menu, path[i]);
  const UINT position = static_cast<UINT>(path.back());
  if (GetSubMenu(menu, static_cast<int>(position))) return line.fail("menu " + quoteText(line.arg(1)) + " is no item");
  // Tested after initMenus, so the owner has had its chance to gray the item; a user could not
  // choose it either.
  if (GetMenuState(menu, position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
    return line.fail("menu item " + quoteText(line.arg(1)) + " is grayed");
  const UINT id = GetMenuItemID(menu, static_cast<int>(position));
  // Printed before the command is posted, so lines the command itself causes come after this one.
  scriptOutput().line("window menu " + quoteText(line.arg(1)) + " command " + std::to_string(id));
  // A zero high word and a zero lParam mark the command as coming from a menu and not from a
  // control.
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  pumpUntilIdle();
  return true;
}

// Only declares the answer, so it must stand before the line that opens the popup. An answer still
// pending when the script ends is reported as an error with the line number stored here.
bool answerPopupCommand(const CommandLine& line) {
  // "answer popup [list] ["<item caption>"]": without a caption the popup is closed.
  ModalAnswer answer{"popup", "", line.session.lineNo, {}};
  size_t i = 1;
  // Unquoted list is the option; a quoted "list" is the caption of an item.
  if (line.arg(1) == "list" && !line.tokens[line.first].quoted) {
    answer.actions.push_back(line.tokens[line.first]);
    ++i;
  }
  // At most one argument may remain, the caption. For list "Copy", i is 2 and argCount is 2, which
  // passes; a third argument is a usage error.
  if (i < line.argCount()) return line.usage();
  // Past the last argument arg gives "", the form that closes the popup.
  answer.button = line.arg(i);
  declareModalAnswer(answer);
  return true;
}

// ---- Keys, the mouse and what is shown ----------------------------------------

bool pressCommand(const CommandLine& line) {
  // All the chords are parsed before the first is pressed, so a misspelled key fails the line with
  // nothing typed.
  std::vector<KeyChord> chords(line.argCount());
  for (size_t i = 1; i <= line.argCount(); ++i)
    if (!parseKeyChord(line.arg(i), &chords[i - 1])) return line.fail("unknown key '" + line.arg(i) + "'");
  for (const KeyChord& chord : chords) {
    if (!pressKeyChord(chord, line.errorOut())) return false;
    // Each chord is handled before the next is pressed, since it may move the focus or open a
    // window that the next one is meant for.
    pumpUntilIdle();
  }
  return true;
}

bool hoverCommand(const CommandLine& line) {
  HWND control = controlArg(line, 1);
  if (!control) return false;
  RECT r{};
  GetClientRect(control, &r);
  POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  POINT screen = at;
  ClientToScreen(control, &screen);
  // The real pointer is moved as well, so code that asks for the cursor's position agrees with the
  // messages posted below.
  moveCursor(screen);
  PostMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  // Posted directly, so the script need not wait out the system's hover time.
  PostMessageA(control, WM_MOUSEHOVER, 0, MAKELPARAM(at.x, at.y));
  pumpUntilIdle();
  return true;
}

bool rectCommand(const CommandLine& line) {
  HWND target = line.argCount() > 0 ? controlArg(line, 1) : chosenWindow(line);
  if (!target) return false;
  RECT r{};
  // These are screen coordinates of the whole window, frame included, in the order left, top,
  // right, bottom.
  GetWindowRect(target, &r);
  scriptOutput().line("rect " + (line.argCount() > 0 ? line.arg(1) : std::string("window")) + " " + rectText(r));
  return true;
}

bool hintCommand(const CommandLine&) {
  HWND hint = findHintWindow();
  // A hint that is missing and one that is merely invisible print the same line, and neither fails
  // the command, so a script can expect a hint to be hidden.
  if (!hint || !IsWindowVisible(hint)) {
    scriptOutput().line("hint hidden");
    return true;
  }
  char text[1024] = {};
  TTTOOLINFOA tool{};
  // The size tells the control which layout of the structure is in use; the first, shortest one is
  // understood by older common controls too.
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.lpszText = text;
  // Asks for tool number 0, whose text the control copies into the buffer above.
  send(hint, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool));
  RECT r{};
  GetWindowRect(hint, &r);
  scriptOutput().line("hint " + quoteText(text) + " " + rectText(r));
  return true;
}

bool statusCommand(const CommandLine& line) {
  // Without an argument the host's own status bar is read; with one, the control must belong to
  // the chosen window and be a status bar.
  HWND bar = line.argCount() > 0 ? controlArg(line, 1, STATUSCLASSNAMEA) : app().statusBar;
  if (!bar) return false;
  std::string text = "status";
  // In simple mode the bar shows a single text kept apart from its parts, so that one is read
  // under its own identifier instead of the parts.
  const bool simple = send(bar, SB_ISSIMPLE) != 0;
  const int parts = simple ? 1 : std::max(1, static_cast<int>(send(bar, SB_GETPARTS)));
  for (int p = 0; p < parts; ++p) {
    const WPARAM part = simple ? SB_SIMPLEID : static_cast<WPARAM>(p);
    // The length is in the low word of the answer, the drawing style in the high word. One byte
    // more is needed for the terminator the bar writes.
    std::string buffer(LOWORD(send(bar, SB_GETTEXTLENGTHA, part)) + 1, '\0');
    send(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(&buffer[0]));
    // c_str() ends the text at the terminator, which would otherwise be quoted as part of it.
    text += " " + quoteText(buffer.c_str());
  }
  scriptOutput().line(text);
  return true;
}

// ---- The registry and files ---------------------------------------------------

std::string valueText(DWORD type, const std::vector<BYTE>& data) {
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      // Registry strings usually store their terminator as data, and may lack it; copying into a
      // string and reading up to the first zero byte handles both.
      std::string text(data.begin(), data.end());
      return std::string(type == REG_SZ ? "sz " : "expand_sz ") + quoteText(text.c_str());
    }
    case REG_DWORD: {
      uint32_t value = 0;
      // The bytes are stored lowest first: 10 01 00 00 in hexadecimal gives 16 + 256 = 272. Data
      // shorter than four bytes counts as having zeros above it.
      for (size_t i = 0; i < 4 && i < data.size(); ++i) value |= static_cast<uint32_t>(data[i]) << (8 * i);
      return "dword " + std::to_string(value);
    }
    default:
      // All other types, REG_MULTI_SZ and REG_QWORD among them, are shown as raw bytes.
      return "binary " + hexBytes(data.data(), data.size());
  }
}

bool registryCommand(const CommandLine& line) {
  // HKEY_CURRENT_USER unless the path names another root.
  std::string path = line.arg(1);
  HKEY root = HKEY_CURRENT_USER;
  for (const auto& r : {std::make_pair("HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE),
                        std::make_pair("HKLM\\", HKEY_LOCAL_MACHINE),
                        std::make_pair("HKEY_CURRENT_USER\\", HKEY_CURRENT_USER),
                        std::make_pair("HKCU\\", HKEY_CURRENT_USER)}) {
    const std::string prefix = r.first;
    // The root's name must match in full, case and backslash included, and is then cut off:
    // "HKCU\Software\X" opens "Software\X". A path without such a name is used whole.
    if (path.compare(0, prefix.size(), prefix) == 0) {
      root = r.second;
      path = path.substr(prefix.size());
    }
  }
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    // A missing key is a result, not a failure, so a script can check that something was removed.
    scriptOutput().line("key " + quoteText(line.arg(1)) + " missing");
    return true;
  }
  // Prints one value of the open key. An empty name reads the key's default value.
  auto readValue = [&](const std::string& name) {
    DWORD type = 0, size = 0;
    // This first call passes no buffer and learns only the size, so the vector below can be made
    // to fit.
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
      scriptOutput().line("value " + quoteText(name) + " missing");
      return;
    }
    std::vector<BYTE> data(size);
    RegQueryValueExA(key, name.c_str(), nullptr, &type, data.data(), &size);
    data.resize(size);
    scriptOutput().line("value " + quoteText(name) + " " + valueText(type, data));
  };
  // With a second argument only that value is printed, else every value the enumeration yields;
  // subkeys are not listed.
  if (line.argCount() > 1) {
    readValue(line.arg(2));
  } else {
    std::vector<std::string> names;
    for (DWORD i = 0;; ++i) {
      char name[512];
      // The call takes the buffer's size here and replaces it with the name's length, so it has to
      // be set again on each pass.
      DWORD length = sizeof name;
      // Running out of values is the normal end of the loop; any other error ends it as well.
      if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    for (const std::string& name : names) readValue(name);
  }
  RegCloseKey(key);
  return true;
}

bool fileCommand(const CommandLine& line) {
  std::string text;
  // A relative name is looked up in the script's folder, not in the output folder or the current
  // directory.
  if (!readWholeFile(scriptInputPath(line.session, line.arg(1)), &text, line.errorOut())) return false;
  // Counts the bytes as read, line ends included: a\r\nb is 4 bytes and two lines.
  scriptOutput().line("file " + quoteText(line.arg(1)) + " " + std::to_string(text.size()) + " bytes");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string one = text.substr(at, end - at);
    if (!one.empty() && one.back() == '\r') one.pop_back();
    scriptOutput().line("line " + quoteText(one));
    // Steps over the line end, so a final newline adds no empty last line, while an empty line in
    // the middle is printed as "".
    at = end + 1;
  }
  return true;
}

}  // namespace

// The rows are built on the first call and live until the program ends, so references to them stay
// valid. Handlers shared by several rows compare the row's name, so renaming a row means changing
// its handler too. The argument counts also guard handlers that index the tokens directly, such as
// selectCommand and those that call nodeArg; lowering one would let them read past the end.
const std::vector<ScriptCommand>& windowCommands() {
  static const std::vector<ScriptCommand> rows = {
      // Tool windows and their controls
      {"windows", "", 0, windowsCommand},
      {"window", "\"<caption>\"", 1, windowCommand},
      {"controls", "", 0, controlsCommand},
      {"click", "<control>", 1, clickCommand},
      // Not "check": that word starts "check record" and its kin.
      {"tick", "<control>", 1, checkCommand},
      {"untick", "<control>", 1, checkCommand},
      {"type", "<control> \"<text>\"", 2, typeCommand},
      {"select", "<control> <entry number | \"<text>\">", 2, selectCommand},
      {"read", "<control>", 1, readCommand},
      {"items", "<control>", 1, itemsCommand},
      {"focus", "<control>", 1, focusCommand},
      {"focused", "", 0, focusedCommand},
      // List views
      {"rows", "<list>", 1, rowsCommand},
      {"select rows", "<list> <row> ... | none", 2, selectRowsCommand},
      {"click cell", "<list> <row> <column>", 3, clickCellCommand},
      {"doubleclick cell", "<list> <row> <column>", 3, clickCellCommand},
      {"rightclick cell", "<list> <row> <column>", 3, clickCellCommand},
      {"click column", "<list> <column>", 2, clickColumnCommand},
      {"rightclick window", "<x> <y>", 2, rightClickWindowCommand},
      // Tree views
      {"nodes", "<tree>", 1, nodesCommand},
      {"select node", "<tree> <node>", 2, clickNodeCommand},
      {"doubleclick node", "<tree> <node>", 2, clickNodeCommand},
      {"rightclick node", "<tree> <node>", 2, clickNodeCommand},
      {"rename node", "<tree> <node> \"<text>\"", 3, renameNodeCommand},
      {"drag node", "<tree> <node> <onto node>", 3, dragNodeCommand},
      // Menus of tool windows and popup menus
      {"window menus", "", 0, windowMenusCommand},
      {"window menu", "\"<caption>\"", 1, windowMenuCommand},
      {"answer popup", "[list] [\"<item caption>\"]", 0, answerPopupCommand},
      // Keys, the mouse and what is shown
      {"press", "<key> ...", 1, pressCommand},
      {"hover", "<control>", 1, hoverCommand},
      {"rect", "[<control>]", 0, rectCommand},
      {"hint", "", 0, hintCommand},
      {"status", "[<status bar>]", 0, statusCommand},
      {"registry", "\"<key>\" [\"<value>\"]", 1, registryCommand},
      {"file", "<file>", 1, fileCommand},
  };
  return rows;
}

}  // namespace zhost
