// "KOBmpBtn", the host's bitmap button: a small picture that is pressed in
// when checked.  It answers BM_GETCHECK, BM_SETCHECK and BM_CLICK as buttons
// do, and a click notifies its owner with BN_CLICKED.  Style 9 (one of a
// palette) makes a click check it; style 3 (a toggle) makes a click flip it.
// Win32.
#include <windows.h>

#include "host_app.h"
#include "host_dialogs.h"

namespace zhost {

namespace {

constexpr int kStateSlot = 0;  // window extra bytes: the check state

LONG_PTR stateOf(HWND button) { return GetWindowLongPtrA(button, kStateSlot); }

void setState(HWND button, LONG_PTR state) {
  if (stateOf(button) == state) return;
  SetWindowLongPtrA(button, kStateSlot, state);
  InvalidateRect(button, nullptr, TRUE);
}

void click(HWND button) {
  if (!IsWindowEnabled(button)) return;
  const bool toggle = (GetWindowLongPtrA(button, GWL_STYLE) & 0x0F) == BS_AUTOCHECKBOX;
  setState(button, toggle && stateOf(button) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

// The picture: a note head with a mark above it, sunk in when checked, in
// grey when disabled; the caption's first letter tells the buttons apart.
void paint(HWND button) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(button, &ps);
  RECT r;
  GetClientRect(button, &r);
  const bool checked = stateOf(button) == BST_CHECKED;
  FillRect(dc, &r, GetSysColorBrush(checked ? COLOR_BTNSHADOW : COLOR_BTNFACE));
  DrawEdge(dc, &r, checked ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const COLORREF ink = IsWindowEnabled(button) ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
  HBRUSH brush = CreateSolidBrush(ink);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  const int cy = (r.top + r.bottom) / 2;
  Ellipse(dc, r.left + 4, cy, r.left + 10, cy + 5);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  char text[32] = "";
  GetWindowTextA(button, text, sizeof text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  RECT letter{r.left + 12, r.top, r.right - 2, r.bottom};
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawTextA(dc, text, text[0] ? 1 : 0, &letter, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EndPaint(button, &ps);
}

LRESULT CALLBACK bitmapButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK: return stateOf(button);
    case BM_SETCHECK:
      setState(button, wParam <= BST_INDETERMINATE ? static_cast<LONG_PTR>(wParam) : BST_UNCHECKED);
      return 0;
    case BM_CLICK: click(button); return 0;
    case WM_LBUTTONDOWN:
      SetCapture(button);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != button) return 0;
      ReleaseCapture();
      RECT r;
      GetClientRect(button, &r);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (PtInRect(&r, at)) click(button);
      return 0;
    }
    case WM_ENABLE: InvalidateRect(button, nullptr, TRUE); return 0;
    case WM_PAINT: paint(button); return 0;
    case WM_GETDLGCODE: return DLGC_BUTTON;
    default: return DefWindowProcA(button, message, wParam, lParam);
  }
}

}  // namespace

bool registerBitmapButtonClass() {
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = bitmapButtonProc;
  cls.cbWndExtra = sizeof(LONG_PTR);
  cls.hInstance = app().instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  cls.lpszClassName = kBitmapButtonClass;
  return RegisterClassExA(&cls) != 0;
}

}  // namespace zhost
