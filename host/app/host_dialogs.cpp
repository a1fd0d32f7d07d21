// The host's own modal dialogs, built at run time from the dialog table
// (host_dialog_table.h) as in-memory templates and run by the system's dialog
// manager on the host's thread, so every hook of the thread sees them as it
// sees any dialog: opened by their commands (menu items, WM_COMMAND,
// FX_ExecuteMenuItem) in the numbering of the host year played.  Win32.
#include "host_dialogs.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "host_app.h"
#include "score_info.h"

namespace zhost {

namespace {

// ---- Templates ---------------------------------------------------------------

// Dialog units.
constexpr int kMargin = 7, kRow = 14, kColumnWidth = 150, kButtonWidth = 50, kBitmapWidth = 22;
// More rows than this make layOut use two columns, and two is its limit, so a longer dialog grows
// in height: 20 rows give two columns of 10.
constexpr int kRowsPerColumn = 9;

// Collects a dialog template as a stream of 16-bit words, since its strings have varying lengths
// and lie between the fixed fields. A pointer from data() holds until the next write, which may
// move the buffer.
class TemplateWriter {
 public:
  const DLGTEMPLATE* data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
  void word(WORD w) { words_.push_back(w); }
  // Low word first, the order in which Windows reads a DWORD from memory.
  void dword(DWORD d) {
    word(LOWORD(d));
    word(HIWORD(d));
  }
  // Writes a zero-terminated UTF-16 string; null counts as empty. The length -1 makes the
  // conversion include the terminator, so "OK" becomes three words. If the conversion fails, n is
  // 0 and the one zeroed element still ends the string.
  void text(const char* ansi) {
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi ? ansi : "", -1, nullptr, 0);
    std::vector<WCHAR> wide(static_cast<size_t>(std::max(n, 1)), 0);
    MultiByteToWideChar(CP_ACP, 0, ansi ? ansi : "", -1, wide.data(), n);
    for (WCHAR c : wide) word(static_cast<WORD>(c));
  }
  // Counts from the start of the buffer: after an odd number of words one zero word brings the
  // next write to a DWORD boundary.
  void alignDword() {
    if (words_.size() % 2) word(0);
  }

 private:
  std::vector<WORD> words_;  // WORD-aligned by construction; DWORD alignment by alignDword
};

// One control between layOut and writeItem, measured in dialog units. The strings are borrowed
// from the description or from literals, so the description must outlive the list.
struct Placed {
  DWORD style;
  WORD atom;              // predefined class atom, 0 for a class by name
  const char* className;  // when atom is 0
  int x, y, cx, cy;
  int id;
  const char* text;
};

// Appends one item in the field order of DLGITEMTEMPLATE. The dialog manager looks for each item
// at a DWORD boundary, and the strings of the item before may end off one, hence the alignment
// first.
void writeItem(TemplateWriter& w, const Placed& p) {
  w.alignDword();
  w.dword(p.style | WS_CHILD | WS_VISIBLE);
  w.dword(0);
  w.word(static_cast<WORD>(p.x));
  w.word(static_cast<WORD>(p.y));
  w.word(static_cast<WORD>(p.cx));
  w.word(static_cast<WORD>(p.cy));
  w.word(static_cast<WORD>(p.id));
  // The word 0xFFFF tells the dialog manager that a class atom follows; without it the field is
  // read as a class name.
  if (p.atom) {
    w.word(0xFFFF);
    w.word(p.atom);
  } else {
    w.text(p.className);
  }
  w.text(p.text);
  w.word(0);  // no creation data
}

// True for buttons that share one choice with their neighbours: radio buttons and the palette kind
// of bitmap button. Bitmap buttons of another style stand alone, and layOut gives each its own
// group.
bool isRunMember(const DialogControl& c) {
  return c.kind == DialogControlKind::Radio || (c.kind == DialogControlKind::Bitmap && c.style == BS_AUTORADIOBUTTON);
}

// Places the controls in columns of rows, OK and Cancel at the upper right.
std::vector<Placed> layOut(const HostDialogDescription& description, int* width, int* height) {
  // The first pass counts rows, because the column split must be known before anything is placed.
  // A list takes five rows and adjacent bitmap buttons share one: an edit, three bitmaps and a
  // list make 1 + 1 + 5 = 7. The second pass must advance by the same rule.
  std::vector<Placed> placed;
  int rows = 0;
  for (size_t i = 0; i < description.controls.size(); ++i) {
    const DialogControl& c = description.controls[i];
    const bool bitmapAfterBitmap = c.kind == DialogControlKind::Bitmap && i > 0 &&
                                   description.controls[i - 1].kind == DialogControlKind::Bitmap;
    if (!bitmapAfterBitmap) rows += c.kind == DialogControlKind::List ? 5 : 1;
  }
  const int columns = rows > kRowsPerColumn ? 2 : 1;
  // Rounds up, so that 11 rows in two columns give 6 per column and the first column takes the odd
  // one.
  const int perColumn = (rows + columns - 1) / columns;
  int row = 0, column = 0, bitmapX = 0;
  for (size_t i = 0; i < description.controls.size(); ++i) {
    const DialogControl& c = description.controls[i];
    const bool bitmapAfterBitmap = c.kind == DialogControlKind::Bitmap && i > 0 &&
                                   description.controls[i - 1].kind == DialogControlKind::Bitmap;
    if (bitmapAfterBitmap) {
      bitmapX += kBitmapWidth + 2;
    } else {
      // The step comes before the control is placed, so row is the control's own row and the first
      // control stays in row 0.
      if (i > 0) ++row;
      // The last column never breaks, whatever is left over.
      if (row >= perColumn && column + 1 < columns) {
        ++column;
        row = 0;
      }
      bitmapX = 0;
    }
    // Column 1, row 2 gives x = 7 + 157 = 164 and y = 7 + 28 = 35.
    const int x = kMargin + column * (kColumnWidth + kMargin), y = kMargin + row * kRow;
    // WS_GROUP opens a new group and closes the one before. Within a run only the first button
    // gets it, so arrow keys and automatic radio buttons stay inside the run; a control that is no
    // run member starts its own group and thereby ends the run.
    const bool startsGroup = !isRunMember(c) || i == 0 || !isRunMember(description.controls[i - 1]) ||
                             description.controls[i - 1].kind != c.kind;
    DWORD style = (c.disabled ? WS_DISABLED : 0) | (startsGroup ? WS_GROUP | WS_TABSTOP : 0);
    // Starts as a button (atom 0x0080) of full column width and height 10; the cases below change
    // what differs for their kind.
    Placed p{style, 0x0080, nullptr, x, y, kColumnWidth, 10, c.id, c.text};
    switch (c.kind) {
      case DialogControlKind::Static:
        p.atom = 0x0082;
        // A label takes no focus, so the tab stop that came with the group start is removed again.
        p.style = style & ~WS_TABSTOP;
        p.y += 2;
        p.cy = 9;
        break;
      case DialogControlKind::Edit:
        p.atom = 0x0081;
        p.style |= ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
        p.cy = 12;
        break;
      case DialogControlKind::Check:
      case DialogControlKind::Radio: p.style |= static_cast<DWORD>(c.style); break;
      case DialogControlKind::Combo:
        p.atom = 0x0085;
        p.style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        // For a drop-down list this height includes the opened list, not just the closed box, so
        // it does not push the next row down.
        p.cy = 80;
        // For a combo box the table's text holds the entries, which initDialogControls adds later,
        // so it must not become the window text. The list box does the same.
        p.text = "";
        break;
      case DialogControlKind::List:
        p.atom = 0x0083;
        p.style |= LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
        // 5 * 14 - 4 = 66 units, which leaves a gap of four before the next row.
        p.cy = 5 * kRow - 4;
        p.text = "";
        // Together with the next control's own step this makes the five rows counted in the first
        // pass.
        row += 4;
        break;
      case DialogControlKind::Push:
        p.style |= BS_PUSHBUTTON | WS_TABSTOP;
        p.cx = 60;
        p.cy = 13;
        break;
      case DialogControlKind::Bitmap:
        // Atom 0 makes writeItem write the class name. That window class must be registered before
        // the dialog is created, or the dialog manager cannot create the control and the dialog
        // fails.
        p.atom = 0;
        p.className = kBitmapButtonClass;
        p.style |= static_cast<DWORD>(c.style);
        // The buttons of one row stand 24 units apart: the third is 48 to the right of the first.
        p.x += bitmapX;
        p.cx = kBitmapWidth;
        p.cy = 13;
        break;
      case DialogControlKind::Group:
        p.style = (style & ~WS_TABSTOP) | BS_GROUPBOX;
        p.cy = 12;
        break;
    }
    placed.push_back(p);
  }
  *width = kMargin + columns * (kColumnWidth + kMargin) + kButtonWidth + kMargin;
  *height = kMargin + std::max(perColumn, 3) * kRow + kMargin;
  // With one column the width is 7 + 157 + 50 + 7 = 221 and the buttons begin at 164, just right
  // of the controls. The minimum of three rows makes the height at least 56, enough for Cancel,
  // which ends at 39.
  const int buttonX = *width - kMargin - kButtonWidth;
  // WS_GROUP here closes a run of radio buttons that ends the table, so the run does not extend to
  // OK and Cancel.
  placed.push_back(Placed{BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0x0080, nullptr, buttonX, kMargin, kButtonWidth, 14,
                          IDOK, "OK"});
  placed.push_back(Placed{BS_PUSHBUTTON | WS_TABSTOP, 0x0080, nullptr, buttonX, kMargin + 18, kButtonWidth, 14, IDCANCEL,
                          "Cancel"});
  return placed;
}

// ---- The dialogs' behaviour ----------------------------------------------------

bool g_confirmThemselves = false;
int g_opened = 0;

// Null until WM_INITDIALOG has stored the pointer; messages can reach the procedure before that,
// so callers must check.
const HostDialogDescription* descriptionOf(HWND dialog) {
  return reinterpret_cast<const HostDialogDescription*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// Serves bitmap buttons as well as the system's, since their class answers the same check
// messages.
LRESULT checkOf(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0); }
void setCheck(HWND dialog, int id, LRESULT state) {
  SendDlgItemMessageA(dialog, id, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

// Shows the selected entry of combo box 6 in brackets in control 7. CB_GETLBTEXT takes no buffer
// size, so the length is asked first; with no selection, or an entry of 60 characters or more, the
// text is "[]".
void showInsert(HWND dialog) {
  const LRESULT index = SendDlgItemMessageA(dialog, 6, CB_GETCURSEL, 0, 0);
  char entry[64] = "";
  if (index >= 0 && SendDlgItemMessageA(dialog, 6, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < 60)
    SendDlgItemMessageA(dialog, 6, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry));
  SetDlgItemTextA(dialog, 7, (std::string("[") + entry + "]").c_str());
}

// Ties each edit control to its length limit and its field, for loading and saving alike. The
// limits must stay below the 128-byte buffer of saveFileInfo; the largest is 117.
constexpr struct {
  int id;
  size_t limit;
  std::string ScoreInfo::*text;
} kFileInfoEdits[] = {
    {9, 63, &ScoreInfo::title},
    {10, 31, &ScoreInfo::composer},
    {11, 63, &ScoreInfo::copyright},
    {12, 117, &ScoreInfo::description},
};

// Without a current document or a stored record the edits get the texts of a default ScoreInfo.
// EM_LIMITTEXT restrains what the user types, not the text set by the program.
void loadFileInfo(HWND dialog) {
  ScoreInfo info;
  if (OpenDocument* d = app().current())
    if (const Bytes* record = d->doc.records.find(kScoreInfoTag, scoreInfoNumbers())) info = decodeScoreInfo(*record);
  for (const auto& e : kFileInfoEdits) {
    SendDlgItemMessageA(dialog, e.id, EM_LIMITTEXT, e.limit, 0);
    SetDlgItemTextA(dialog, e.id, (info.*e.text).c_str());
  }
}

// OK of File Info: the texts become the score-information record, as one
// undoable edit of the current document.
void saveFileInfo(HWND dialog) {
  // With no document open, OK closes the dialog and saves nothing.
  OpenDocument* d = app().current();
  if (!d) return;
  ScoreInfo info;
  for (const auto& e : kFileInfoEdits) {
    char text[128] = "";
    GetDlgItemTextA(dialog, e.id, text, sizeof text);
    info.*e.text = text;
  }
  const Bytes record = encodeScoreInfo(info);
  d->history->start("File Info");
  d->doc.records.save(kScoreInfoTag, scoreInfoNumbers(), record.data(), static_cast<uint32_t>(record.size()));
  d->history->end(true);
}

// A click on a button that does not set its own state: check boxes and
// 3-state boxes of the plain styles step on, radio buttons of the plain style
// and palette bitmap buttons take the choice from the others of their run.
void onClicked(HWND dialog, const HostDialogDescription& description, int id) {
  // The automatic styles of check and radio buttons match no branch below, because Windows has
  // already changed their state; changing it again would undo the click.
  const auto& cs = description.controls;
  const auto at = std::find_if(cs.begin(), cs.end(), [id](const DialogControl& c) { return c.id == id; });
  if (at == cs.end() || at->disabled) return;
  if (at->kind == DialogControlKind::Check && at->style == BS_CHECKBOX) {
    setCheck(dialog, id, checkOf(dialog, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (at->kind == DialogControlKind::Check && at->style == BS_3STATE) {
    // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate.
    setCheck(dialog, id, (checkOf(dialog, id) + 1) % 3);
  } else if ((at->kind == DialogControlKind::Radio && at->style == BS_RADIOBUTTON) ||
             (at->kind == DialogControlKind::Bitmap && at->style == BS_AUTORADIOBUTTON)) {
    // Widens from the clicked button in both directions while kind and style stay the same, then
    // checks it and clears the rest. Two palettes directly next to each other in the table would
    // therefore act as one. A bitmap button has already checked itself, so here it is the others
    // that change.
    auto first = at, last = at;
    while (first != cs.begin() && (first - 1)->kind == at->kind && (first - 1)->style == at->style) --first;
    while (last + 1 != cs.end() && (last + 1)->kind == at->kind && (last + 1)->style == at->style) ++last;
    for (auto c = first; c <= last; ++c) setCheck(dialog, c->id, c->id == id ? BST_CHECKED : BST_UNCHECKED);
  }
}

// lParam of WM_INITDIALOG is the description that openHostDialog passed; it is kept in the
// dialog's user slot for the later WM_COMMANDs.
INT_PTR CALLBACK hostDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* description = reinterpret_cast<const HostDialogDescription*>(lParam);
      // Stored before any control is filled, because setting the text of an edit sends WM_COMMAND
      // back into this procedure.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      // The combo boxes must have their entries and selection before showInsert reads them.
      initDialogControls(dialog, *description);
      if (description->behaviour == DialogBehaviour::FileInfo) loadFileInfo(dialog);
      if (description->behaviour == DialogBehaviour::TextInserts) showInsert(dialog);
      // Posted rather than sent, so that it is handled after initialisation has finished. It takes
      // the same path as a real OK, including the saving of File Info.
      if (g_confirmThemselves) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      return TRUE;
    }
    case WM_COMMAND: {
      const HostDialogDescription* description = descriptionOf(dialog);
      const int id = LOWORD(wParam);
      if (!description) return FALSE;
      // Esc and the caption's close button arrive as IDCANCEL too. The id becomes the result of
      // the modal call.
      if (id == IDOK || id == IDCANCEL) {
        if (id == IDOK && description->behaviour == DialogBehaviour::FileInfo) saveFileInfo(dialog);
        EndDialog(dialog, id);
        return TRUE;
      }
      if (HIWORD(wParam) == BN_CLICKED) onClicked(dialog, *description, id);
      if (HIWORD(wParam) == CBN_SELCHANGE && id == 6 && description->behaviour == DialogBehaviour::TextInserts)
        showInsert(dialog);
      return TRUE;
    }
    default: return FALSE;
  }
}

// ---- Menus -------------------------------------------------------------------

// How many items the host's dialogs put at the top of each top-level menu
// (by menu: a maximised document window puts its system menu first).
std::map<HMENU, int> g_added;

// Drops the mnemonic marks, so that "&File" and "File" compare equal.
std::string plainCaption(const std::string& caption) {
  std::string out;
  for (char c : caption)
    if (c != '&') out += c;
  return out;
}

// The submenu of that caption inside the menu, made when missing (at the
// top, after the items the dialogs already put there).
HMENU submenu(HMENU menu, const std::string& caption, int* insertAt) {
  char text[128];
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (sub && GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION) > 0 &&
        plainCaption(text) == plainCaption(caption))
      return sub;
  }
  // Advancing *insertAt counts the new submenu among the items at the top, so the caller's next
  // item goes below it.
  HMENU sub = CreatePopupMenu();
  InsertMenuA(menu, static_cast<UINT>((*insertAt)++), MF_BYPOSITION | MF_POPUP | MF_STRING,
              reinterpret_cast<UINT_PTR>(sub), caption.c_str());
  return sub;
}

}  // namespace

const char kBitmapButtonClass[] = "KOBmpBtn";

void initDialogControls(HWND dialog, const HostDialogDescription& description) {
  for (const DialogControl& c : description.controls) {
    switch (c.kind) {
      case DialogControlKind::Combo:
      case DialogControlKind::List: {
        const bool combo = c.kind == DialogControlKind::Combo;
        for (const std::string& e : comboEntries(c.text))
          SendDlgItemMessageA(dialog, c.id, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
        // The initial value of a list counts from 1: 3 selects index 2, and 0 leaves nothing
        // selected.
        if (c.initial > 0)
          SendDlgItemMessageA(dialog, c.id, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(c.initial - 1), 0);
        break;
      }
      case DialogControlKind::Check:
      case DialogControlKind::Radio:
      // Here the initial value is the check state itself, not a position.
      case DialogControlKind::Bitmap: setCheck(dialog, c.id, c.initial); break;
      default: break;
    }
  }
}

// Writes the header in the field order of DLGTEMPLATE, then the items. The call returns when the
// procedure ends the dialog, so the template and the borrowed strings live long enough.
INT_PTR runDescribedDialog(const HostDialogDescription& description, DLGPROC procedure, LPARAM parameter) {
  int width = 0, height = 0;
  const std::vector<Placed> items = layOut(description, &width, &height);
  TemplateWriter w;
  // DS_SETFONT obliges the template to carry a point size and a face name after the caption; flag
  // and fields must stay together, or the items are read from the wrong place. DS_CENTER makes the
  // zero position below irrelevant.
  w.dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  w.dword(0);
  // Must equal the number of items written below; OK and Cancel are already in the list.
  w.word(static_cast<WORD>(items.size()));
  w.word(0);
  w.word(0);
  w.word(static_cast<WORD>(width));
  w.word(static_cast<WORD>(height));
  w.word(0);  // no menu
  w.word(0);  // the dialog class
  w.text(description.caption);
  w.word(8);
  w.text("MS Shell Dlg");
  for (const Placed& p : items) writeItem(w, p);
  return DialogBoxIndirectParamA(app().instance, w.data(), app().frame, procedure, parameter);
}

// True means that the command belongs to a dialog, whichever button closed it.
bool openHostDialog(UINT command) {
  const HostDialogDescription* description = hostDialogForCommand(static_cast<int>(command), app().versionWord);
  if (!description) return false;
  // Counted before the modal call, so code that runs while the dialog is open already sees it.
  ++g_opened;
  runDescribedDialog(*description, hostDialogProc, reinterpret_cast<LPARAM>(description));
  return true;
}

void setHostDialogsConfirmThemselves(bool on) { g_confirmThemselves = on; }
int hostDialogsOpened() { return g_opened; }

void buildHostDialogMenus() {
  HMENU bar = GetMenu(app().frame);
  if (!bar) return;
  // Deletes from position 0 as many items as the last build counted, the separator included, and
  // leaves each count at 0. This relies on those items still being the topmost ones. DeleteMenu
  // also destroys the submenus it removes.
  for (auto& [menu, added] : g_added)
    for (; added > 0; --added) DeleteMenu(menu, 0, MF_BYPOSITION);
  std::vector<int> seen;
  for (const HostDialogDescription& d : hostDialogTable()) {
    const int command = commandOnHost(d.commands, app().versionWord);
    // A command of 0 gets no item, and when several entries yield the same command the first one
    // in the table provides it.
    if (command == 0 || std::find(seen.begin(), seen.end(), command) != seen.end()) continue;
    seen.push_back(command);
    std::vector<std::string> parts;
    // Splits the path at its slashes: "A/B/C" gives the top-level menu A, the submenu B and the
    // item caption C. For the last part substr cuts the overlong count at the end of the string.
    for (size_t start = 0;;) {
      const size_t slash = d.menuPath.find('/', start);
      parts.push_back(d.menuPath.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    char text[64];
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
      HMENU top = GetSubMenu(bar, i);
      if (!top || GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION) <= 0 ||
          plainCaption(text) != plainCaption(parts[0]))
        continue;
      // A reference into the map, 0 at first use, so the increments below are kept for the
      // separator step and the next rebuild.
      int& added = g_added[top];
      HMENU menu = top;
      // Walks the middle parts of the path. A submenu made directly in the top-level menu goes to
      // the top and is counted in added; deeper ones are appended to their parent and counted
      // nowhere, since they disappear with it.
      for (size_t p = 1; p + 1 < parts.size(); ++p) {
        int inner = GetMenuItemCount(menu);
        menu = p == 1 ? submenu(menu, parts[p], &added) : submenu(menu, parts[p], &inner);
      }
      // An item directly in the top-level menu goes below those already added, while one in a
      // submenu goes to the end of it.
      const int at = menu == top ? added++ : GetMenuItemCount(menu);
      InsertMenuA(menu, static_cast<UINT>(at), MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(command),
                  parts.back().c_str());
    }
  }
  // A separator between the dialogs' items and the menu's own.
  for (auto& [menu, added] : g_added)
    if (added > 0 && GetMenuItemCount(menu) > added)
      InsertMenuA(menu, static_cast<UINT>(added++), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  // Windows does not redraw a changed menu bar by itself.
  DrawMenuBar(app().frame);
}

}  // namespace zhost
