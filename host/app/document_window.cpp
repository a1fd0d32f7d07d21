// A document window (an MDI child): the score area, the page strip and the
// scroll strip (their children: host_app.h).
#include <windows.h>

#include "host_app.h"

namespace zhost {

namespace {

// Builds and runs the child window of one open document: createDocumentWindow asks the MDI client
// for it, WM_CREATE adds the two strips with their controls, WM_SIZE places them, and WM_PAINT
// writes one line about the document. The window keeps no pointer to its document;
// documentOfWindow searches app().documents for the handle instead. The class has to be registered
// before the first window is created. setPageView and scrollToMeasure change the view from
// outside, through the same control ids.
const char kDocumentClass[] = "FinaleDocument";
constexpr int kStripHeight = 24;

// Null while the window is still being created, because addDocument stores the handle only after
// WM_MDICREATE returns; callers must test the result.
OpenDocument* documentOfWindow(HWND window) {
  for (auto& d : app().documents)
    if (d->window == window) return d.get();
  return nullptr;
}

// GetDlgItem searches direct children only, and the controls belong to a strip, so the lookup
// takes two steps.
HWND child(HWND window, int strip, int control) { return GetDlgItem(GetDlgItem(window, strip), control); }

void createStrips(HWND window) {
  const HINSTANCE instance = app().instance;
  // Position and size do not matter here, as layoutStrips sets them at WM_SIZE. For a child window
  // the menu argument carries the control id.
  auto make = [&](DWORD exStyle, const char* cls, const char* text, DWORD style, HWND parent, int id) {
    return CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  HWND pageStrip = make(0, "Static", "", 0, window, kPageStrip);
  make(0, "Static", "Page", SS_CENTER, pageStrip, kPageMarker);
  make(WS_EX_CLIENTEDGE, "Edit", "1", ES_NUMBER, pageStrip, kPageBox);
  HWND scrollStrip = make(0, "Static", "", 0, window, kScrollStrip);
  HWND bar = make(0, "ScrollBar", "", SBS_HORZ, scrollStrip, kScrollBar);
  // Positions outside 1 to 999 are clamped by the scroll bar: scrolling to measure 1200 leaves it
  // at 999.
  SetScrollRange(bar, SB_CTL, 1, 999, FALSE);
  SetScrollPos(bar, SB_CTL, 1, FALSE);
}

void layoutStrips(HWND window, int width, int height) {
  HWND pageStrip = GetDlgItem(window, kPageStrip), scrollStrip = GetDlgItem(window, kScrollStrip);
  MoveWindow(pageStrip, 0, 0, width, kStripHeight, TRUE);
  MoveWindow(GetDlgItem(pageStrip, kPageMarker), 4, 3, 40, kStripHeight - 6, TRUE);
  MoveWindow(GetDlgItem(pageStrip, kPageBox), 48, 2, 48, kStripHeight - 4, TRUE);
  // With a client height of 400 the strip starts at 376, and its 16 pixel high bar has 4 pixels
  // free above and below.
  MoveWindow(scrollStrip, 0, height - kStripHeight, width, kStripHeight, TRUE);
  MoveWindow(GetDlgItem(scrollStrip, kScrollBar), 0, 4, width, kStripHeight - 8, TRUE);
}

LRESULT CALLBACK documentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      createStrips(window);
      break;
    case WM_SIZE:
      layoutStrips(window, LOWORD(lParam), HIWORD(lParam));
      break;
    // Both the child losing activation and the one gaining it get this message; lParam names the
    // gainer, so only that one changes the current document.
    case WM_MDIACTIVATE:
      // The document brought to the front becomes the one FX_ calls work on.
      if (reinterpret_cast<HWND>(lParam) == window)
        if (OpenDocument* d = documentOfWindow(window)) app().currentDocument = d->number;
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (OpenDocument* d = documentOfWindow(window)) {
        const std::string line = d->doc.path + "  (" + std::to_string(d->doc.records.size()) + " records, " +
                                 (d->pageView ? "page view)" : "scroll view)");
        TextOutA(dc, 8, kStripHeight + 8, line.c_str(), static_cast<int>(line.size()));
      }
      EndPaint(window, &ps);
      return 0;
    }
    default:
      break;
  }
  // Cases that break also end up here; DefMDIChildProcA needs WM_SIZE for its own handling of
  // maximized children.
  return DefMDIChildProcA(window, message, wParam, lParam);
}

}  // namespace

bool registerDocumentWindowClass() { return registerWindowClass(kDocumentClass, documentProc, COLOR_WINDOW); }

HWND createDocumentWindow(const std::string& title) {
  // Sent to the MDI client as Win32 does, so window hooks see WM_MDICREATE.
  MDICREATESTRUCTA mcs{};
  mcs.szClass = kDocumentClass;
  mcs.szTitle = title.c_str();
  mcs.hOwner = app().instance;
  mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
  return reinterpret_cast<HWND>(SendMessageA(app().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}

void setPageView(OpenDocument& document, bool pageView) {
  document.pageView = pageView;
  ShowWindow(child(document.window, kPageStrip, kPageMarker), pageView ? SW_SHOW : SW_HIDE);
  SendMessageA(child(document.window, kScrollStrip, kScrollBar), SBM_GETPOS, 0, 0);
  InvalidateRect(document.window, nullptr, TRUE);
}

// A page of 0 or less leaves the page box as it was.
void scrollToMeasure(OpenDocument& document, int16_t measure, int16_t page) {
  SetScrollPos(child(document.window, kScrollStrip, kScrollBar), SB_CTL, measure, TRUE);
  if (page > 0) SetDlgItemInt(GetDlgItem(document.window, kPageStrip), kPageBox, static_cast<UINT>(page), FALSE);
  InvalidateRect(document.window, nullptr, TRUE);
}

}  // namespace zhost
