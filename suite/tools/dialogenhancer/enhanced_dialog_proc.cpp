// The window procedure that replaces an enhanced host dialog's own while it
// lives: sticky settings and positions, Alt-revert, the caption icon and its
// menu, and the colour coding of a dialog opened from the Settings Search's
// hit list.  Win32.
#include <cstring>
#include <string>
#include <vector>

#include "enhancer_state.h"
#include "fx_host.h"

namespace suite {

using namespace dialogenhancer;

namespace enhancer {

POINT DialogPosition(HWND dialog) {
  RECT r{};
  GetWindowRect(dialog, &r);
  return POINT{r.left, r.top};
}

void MoveToStoredPosition(HWND dialog, int x, int y) {
  // When the rule rejects the position for this screen size, the dialog stays where it is.
  if (!StoredPositionApplies(x, y, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) return;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

CaptionMetrics captionMetrics() {
  CaptionMetrics m;
  m.cxBorder = GetSystemMetrics(SM_CXBORDER);
  m.cxSize = GetSystemMetrics(SM_CXSIZE);
  m.cxDlgFrame = GetSystemMetrics(SM_CXDLGFRAME);
  m.cyDlgFrame = GetSystemMetrics(SM_CYDLGFRAME);
  m.cySize = GetSystemMetrics(SM_CYSIZE);
  return m;
}

Box toBox(const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}; }

// The module that holds this code (the suite, or a test program), whose
// bitmap resource 101 is the icon.
HINSTANCE ownModule() {
  HMODULE module = nullptr;
  // The module is found from the address of this function, so it is right in a DLL as well as in a
  // program. The reference count is unchanged, so no FreeLibrary is owed.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ownModule), &module);
  return module;
}

// Called after the caption has been painted; the rectangle it records is what the click test and
// the menu position use later.
void drawIcon(HWND dialog) {
  RECT window{};
  GetWindowRect(dialog, &window);
  // Only the width is needed, because the icon is placed in window coordinates, whose origin is
  // the window's top left corner.
  const Box icon = IconRect(window.right - window.left, captionMetrics());
  state().current.iconRect = RECT{icon.left, icon.top, icon.right, icon.bottom};
  // Loaded once: the caption is repainted at every activation.
  State& s = state();
  if (!s.iconBitmap)
    s.iconBitmap = static_cast<HBITMAP>(LoadImageA(ownModule(), MAKEINTRESOURCEA(101), IMAGE_BITMAP, 0, 0, 0));
  HBITMAP bitmap = s.iconBitmap;
  // A failed load leaves the field null, so the next caption paint tries again. The rectangle is
  // already recorded by then.
  if (!bitmap) return;
  // The window's device context covers the caption; the one from GetDC would reach only the client
  // area.
  HDC dc = GetWindowDC(dialog);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // White pixels of the bitmap are left out, so the caption shows through them.
  TransparentBlt(dc, icon.left, icon.top, kIconSize, kIconSize, memory, 0, 0, kIconSize, kIconSize, RGB(255, 255, 255));
  // The bitmap must be out of the memory context before that is deleted, as it is kept for the
  // next paint.
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(dialog, dc);
}

std::string windowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  // The extra character is room for the terminator GetWindowTextA writes; the resize to the
  // returned count drops it again. An empty text still gets a valid buffer of one.
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

std::string className(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<std::string> comboEntries(HWND combo) {
  std::vector<std::string> entries;
  const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    // CB_GETLBTEXTLEN returns CB_ERR, which is -1, on failure; such an entry is skipped.
    if (length < 0) continue;
    std::string entry(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&entry[0]));
    entry.resize(std::strlen(entry.c_str()));
    entries.push_back(entry);
  }
  return entries;
}

// The colour coding's colour; false when there is none.
bool codingColour(COLORREF& colour) {
  uint32_t value = 0;
  // Both the static texts and the frames ask here, so a ColorIndex of 0 turns off both.
  if (!state().hitColoring || !ColorIndexColour(state().general[kColorIndex], value)) return false;
  colour = static_cast<COLORREF>(value);
  return true;
}

// WM_CTLCOLORSTATIC of a matching static text: the brush, or null when the
// colour coding does not apply to it.
HBRUSH colourStatic(HDC dc, HWND control) {
  State& s = state();
  COLORREF colour = 0;
  if (!codingColour(colour) || className(control) != "Static" || !CaptionMatches(windowText(control), s.search))
    return nullptr;
  const bool background = s.general.on(kColourBackground);
  // In background mode the coding colour lies behind text of the normal button colour; in text
  // mode the usual dialog face stays and the text takes the coding colour.
  const COLORREF brushColour = background ? colour : GetSysColor(COLOR_BTNFACE);
  // The system paints with the brush after the message returns, so it cannot be deleted here. One
  // brush is kept in the state and replaced only when its colour changes.
  if (!s.brush || s.brushColour != brushColour) {
    if (s.brush) DeleteObject(s.brush);
    s.brush = CreateSolidBrush(brushColour);
    s.brushColour = brushColour;
  }
  SetTextColor(dc, background ? GetSysColor(COLOR_BTNTEXT) : colour);
  // The text's own background must equal the brush, or the characters would stand in boxes of
  // another colour.
  SetBkColor(dc, brushColour);
  return s.brush;
}

// Two one-pixel frames in the coding colour around matching combo boxes and
// push buttons (their client rectangles widened by 1 and by 2 pixels).
void drawFrames(HWND dialog) {
  State& s = state();
  COLORREF colour = 0;
  const bool combos = s.general.on(kFrameComboBoxes), buttons = s.general.on(kFramePushButtons);
  if (!codingColour(colour) || (!combos && !buttons)) return;
  HDC dc = GetDC(dialog);
  HBRUSH frame = CreateSolidBrush(colour);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == 0 || !IsWindowVisible(child)) continue;
    const std::string cls = className(child);
    bool match = false;
    if (combos && cls == "ComboBox") {
      // Check boxes, radio buttons and group boxes share the class "Button"; the low four style
      // bits tell them apart, and 0 is BS_PUSHBUTTON.
      match = EntriesMatch(comboEntries(child), s.search);
    } else if (buttons && cls == "Button" && (GetWindowLongPtrA(child, GWL_STYLE) & 0x0F) == 0) {
      match = CaptionMatches(windowText(child), s.search);
    }
    if (!match) continue;
    // The frames lie outside the control: Wine clips a control's own device
    // context to the control even for classes with CS_PARENTDC, so they are
    // drawn on the dialog's, around the control's client rectangle.
    RECT r{};
    GetClientRect(child, &r);
    // The rectangle is mapped as two points from the control's client coordinates to the dialog's,
    // which the device context uses.
    MapWindowPoints(child, dialog, reinterpret_cast<POINT*>(&r), 2);
    // A rectangle of 10,10 to 50,30 gets frames at 9,9 to 51,31 and at 8,8 to 52,32.
    for (int widen = 1; widen <= 2; ++widen) {
      RECT f = r;
      InflateRect(&f, widen, widen);
      FrameRect(dc, &f, frame);
    }
  }
  DeleteObject(frame);
  ReleaseDC(dialog, dc);
}

void storePosition(HWND dialog, EnhancedDialog& record) {
  const POINT p = DialogPosition(dialog);
  // Screen coordinates are cut to int16, the width the Prefs value has for them.
  record.savedLeft = static_cast<int16_t>(p.x);
  record.savedTop = static_cast<int16_t>(p.y);
}

// Steps after the dialog's own WM_INITDIALOG; returns the result to give.
LRESULT afterInitDialog(HWND dialog, LRESULT result) {
  State& s = state();
  // The order matters: stored settings first, then the position, then the records of how the
  // dialog opened, and last a pending control.
  EnhancedDialog& record = currentRecord();
  if (record.settingsMode != 0 && !record.noStickySettings && record.lastSettings)
    ApplyControlSnapshot(dialog, *record.lastSettings);
  if (record.positionMode != 0) MoveToStoredPosition(dialog, record.savedLeft, record.savedTop);
  // Read back after the move, so the menu's return to the opened position leads to where the user
  // first saw the dialog.
  s.current.opened = DialogPosition(dialog);
  // Taken after the stored settings went in, so Alt-revert returns to the state at opening, not to
  // the dialog's own defaults.
  if (record.altRevert && !record.noSnapshot) s.current.openingSnapshot = TakeControlSnapshot(dialog);
  // Original settings are captured once, while the record has none. A snapshot just taken for
  // Alt-revert is reused, and one taken here also serves the menu's revert command.
  if (!record.originalSettings && !record.noStickySettings) {
    if (!s.current.openingSnapshot) s.current.openingSnapshot = TakeControlSnapshot(dialog);
    record.originalSettings = s.current.openingSnapshot;
  }
  if (s.pendingControlSet) {
    // Cleared before acting on it, so the request serves one opening only, even if the steps below
    // send further messages.
    s.pendingControlSet = false;
    if (s.pendingFocus) {
      s.pendingFocus = false;
      if (HWND control = GetDlgItem(dialog, s.pendingControl)) SetFocus(control);
      // A result of 0 from WM_INITDIALOG tells the dialog manager that the focus is already set;
      // otherwise it would move it to its default control.
      return 0;
    }
    // Without a focus request, pendingControl is the entry to choose in the combo box with
    // identifier 6. The notification below lets the dialog react as to a user's choice.
    s.values.set(dialog, 6, hostapi::kComboBoxEntry, s.pendingControl);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(6, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 6)));
  }
  return result;
}

void closePath(HWND dialog, EnhancedDialog& record) {
  const GeneralSettings& g = state().general;
  // Runs before the dialog's own procedure, while the controls still exist to be read.
  if (g.on(kSettingsAtCancel) && !record.noStickySettings) record.lastSettings = TakeControlSnapshot(dialog);
  if (g.on(kPositionAtCancel)) storePosition(dialog, record);
}

// The messages handled before the dialog's own procedure: true when handled
// (result set), false to pass it on.
bool beforeDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  State& s = state();
  EnhancedDialog& record = currentRecord();
  result = 0;
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // OK stores settings and position whatever the modes say; settingsMode and positionMode
          // decide at the next opening whether they are used.
          if (!record.noStickySettings) record.lastSettings = TakeControlSnapshot(dialog);
          storePosition(dialog, record);
          return false;
        case IDCANCEL: {
          // GetKeyState is negative while a key is down, as its high bit is set.
          const bool alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0,
                     ctrl = GetKeyState(VK_CONTROL) < 0;
          if (record.altRevert && !record.noSnapshot && AltRevertKeys(alt, shift, ctrl)) {
            if (s.current.openingSnapshot) ApplyControlSnapshot(dialog, *s.current.openingSnapshot);
            // Consuming the command keeps the dialog open, now with its opening settings.
            return true;
          }
          closePath(dialog, record);
          return false;
        }
        // The menu's choices, from here on, are consumed even when there is nothing to apply, so
        // the dialog's own procedure does not see these identifiers.
        case kRevertSettings:
          if (!record.noSnapshot && s.current.openingSnapshot) ApplyControlSnapshot(dialog, *s.current.openingSnapshot);
          return true;
        case kOriginalSettings:
          if (!record.noStickySettings && record.originalSettings) ApplyControlSnapshot(dialog, *record.originalSettings);
          return true;
        case kCentreDialog: {
          RECT r{};
          GetWindowRect(dialog, &r);
          const Point p = CentredPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                          r.right - r.left, r.bottom - r.top);
          SetWindowPos(dialog, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
          return true;
        }
        case kRestoreOpened:
          MoveToStoredPosition(dialog, s.current.opened.x, s.current.opened.y);
          return true;
        case kCopySettings:
          // The copy is kept in this dialog's record, from which Paste reads it.
          if (!record.noSnapshot) record.clipboardSettings = TakeControlSnapshot(dialog);
          return true;
        case kPasteSettings:
          if (!record.noSnapshot && record.clipboardSettings) ApplyControlSnapshot(dialog, *record.clipboardSettings);
          return true;
        default: return false;
      }
    case WM_CLOSE:
      closePath(dialog, record);
      return false;
    case WM_CTLCOLORSTATIC:
      // A null brush passes the message on, so the dialog still picks the colours of its other
      // texts.
      if (HBRUSH brush = colourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        result = reinterpret_cast<LRESULT>(brush);
        return true;
      }
      return false;
    case WM_NCRBUTTONDOWN:
      if (s.general.on(kShowIcon)) {
        // The casts to short keep the sign, which screens left of or above the primary one need:
        // 0xFFF6 is -10, not 65526.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        POINT client = at;
        ScreenToClient(dialog, &client);
        // The hit test takes the client point, while the menu opens at the screen point.
        if (IconHit(Point{client.x, client.y}, toBox(s.current.iconRect), captionMetrics())) {
          OpenIconMenu(dialog, at);
          return true;
        }
      }
      return false;
    default: return false;
  }
}

void afterDialog(HWND dialog, UINT message, LRESULT& result) {
  const State& s = state();
  switch (message) {
    // Both messages repaint the caption and would cover the icon, so it is drawn again after each.
    case WM_NCPAINT:
    case WM_NCACTIVATE:
      if (s.general.on(kShowIcon)) drawIcon(dialog);
      break;
    case WM_PAINT:
      // Drawn after the dialog's own painting, which would otherwise cover the frames.
      if (s.hitColoring) drawFrames(dialog);
      break;
    case WM_INITDIALOG: result = afterInitDialog(dialog, result); break;
    default: break;
  }
}

}  // namespace

POINT IconMenuScreenPoint(HWND dialog) {
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  const Point p = IconMenuPoint(toBox(state().current.iconRect), Point{origin.x, origin.y}, captionMetrics());
  return POINT{p.x, p.y};
}

void OpenIconMenu(HWND dialog, POINT at) {
  State& s = state();
  // TrackPopupMenu runs its own message loop, in which another click can arrive here; the flag
  // stops a second menu.
  if (s.current.menuOpen || s.current.window != dialog) return;
  s.current.menuOpen = true;
  HMENU menu = CreatePopupMenu();
  RECT r{};
  GetWindowRect(dialog, &r);
  const bool atOpened = r.left == s.current.opened.x && r.top == s.current.opened.y;
  for (const IconMenuItem& item : IconMenuItems(currentRecord(), atOpened)) {
    if (!item.caption) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuA(menu, MF_STRING | (item.state == ItemState::kGrayed ? MF_GRAYED : MF_ENABLED),
                  static_cast<UINT_PTR>(item.item), item.caption);
    }
  }
  // Without TPM_RETURNCMD the choice comes to the dialog as WM_COMMAND, where beforeDialog handles
  // it.
  TrackPopupMenu(menu, TPM_LEFTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  s.current.menuOpen = false;
}

}  // namespace enhancer

LRESULT CALLBACK EnhancedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  enhancer::State& s = enhancer::state();
  // Copied before any handling, so the call below has its target even if the current dialog
  // changes meanwhile.
  const WNDPROC replaced = s.current.window == dialog ? s.current.replaced : nullptr;
  if (!replaced) return DefWindowProcA(dialog, message, wParam, lParam);
  LRESULT result = 0;
  // Exceptions must not pass into the system code that calls a window procedure. After one here,
  // the message still goes to the replaced procedure.
  try {
    if (enhancer::beforeDialog(dialog, message, wParam, lParam, result)) return result;
  } catch (...) {
  }
  result = CallWindowProcA(replaced, dialog, message, wParam, lParam);
  try {
    // The dialog may have gone during its own handling.
    if (s.current.window == dialog) enhancer::afterDialog(dialog, message, result);
  } catch (...) {
  }
  return result;
}

}  // namespace suite
