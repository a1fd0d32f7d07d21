// The start-up splash window and the picture it shows, drawn here with GDI.
// Win32.
#include "vxtools_splash.h"

#include <vector>

#include "image_list.h"

namespace suite {

namespace {

const char kClassName[] = "ZeltoSplashCls";
const COLORREF kTransparent = RGB(0, 255, 0);  // lime: not part of the window
const int kWidth = 260, kHeight = 96;

struct SplashState {
  HINSTANCE module = nullptr;
  HBITMAP bitmap = nullptr;
  HWND window = nullptr;
  UINT_PTR timer = 0;
  int ticks = 0;
  POINT position{};
} g_splash;

HFONT makeFont(int height, int weight, bool italic) {
  return CreateFontA(-height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

void drawText(HDC dc, int x, int y, const char* text, HFONT font, COLORREF color) {
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, color);
  TextOutA(dc, x, y, text, lstrlenA(text));
  SelectObject(dc, old);
}

// The product's picture: a rounded dark-blue card with a staff of five lines,
// a bar of notes rising across it and the product's name; the corners outside
// the card are lime, so they are left out of the window.
void drawSplashPicture(HDC dc, const RECT&) {
  // The card: a vertical gradient of blues inside a rounded outline.
  HRGN card = CreateRoundRectRgn(0, 0, kWidth + 1, kHeight + 1, 18, 18);
  SelectClipRgn(dc, card);
  for (int y = 0; y < kHeight; ++y) {
    const int t = y * 255 / (kHeight - 1);
    HBRUSH band = CreateSolidBrush(RGB(20 + t / 8, 40 + t / 5, 110 + t / 3));
    RECT row{0, y, kWidth, y + 1};
    FillRect(dc, &row, band);
    DeleteObject(band);
  }
  // Staff lines on the right, light and thin.
  HPEN staffPen = CreatePen(PS_SOLID, 1, RGB(120, 150, 210));
  HGDIOBJ oldPen = SelectObject(dc, staffPen);
  for (int i = 0; i < 5; ++i) {
    MoveToEx(dc, 150, 22 + i * 8, nullptr);
    LineTo(dc, kWidth - 12, 22 + i * 8);
  }
  // Four notes rising, with stems and a beam.
  HBRUSH noteBrush = CreateSolidBrush(RGB(255, 200, 60));
  HPEN notePen = CreatePen(PS_SOLID, 2, RGB(255, 200, 60));
  SelectObject(dc, notePen);
  HGDIOBJ oldBrush = SelectObject(dc, noteBrush);
  for (int i = 0; i < 4; ++i) {
    const int x = 160 + i * 22, y = 50 - i * 6;
    Ellipse(dc, x, y, x + 10, y + 8);
    MoveToEx(dc, x + 9, y + 4, nullptr);
    LineTo(dc, x + 9, y - 16);
  }
  MoveToEx(dc, 169, 34, nullptr);
  LineTo(dc, 235, 16);
  MoveToEx(dc, 169, 37, nullptr);
  LineTo(dc, 235, 19);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(noteBrush);
  DeleteObject(notePen);
  DeleteObject(staffPen);

  SetBkMode(dc, TRANSPARENT);
  HFONT title = makeFont(30, FW_BOLD, false);
  HFONT small = makeFont(12, FW_NORMAL, false);
  HFONT italic = makeFont(12, FW_NORMAL, true);
  drawText(dc, 15, 10, "Zelto!", title, RGB(255, 255, 255));
  drawText(dc, 17, 44, "Lite  v 0.17c", small, RGB(255, 200, 60));
  drawText(dc, 17, 70, "Productivity tools for your scores", italic, RGB(200, 215, 245));
  DeleteObject(title);
  DeleteObject(small);
  DeleteObject(italic);

  SelectClipRgn(dc, nullptr);
  // A light rim along the card's outline.
  HBRUSH rim = CreateSolidBrush(RGB(170, 190, 235));
  FrameRgn(dc, card, rim, 1, 1);
  DeleteObject(rim);
  DeleteObject(card);
}

// The window's shape: every pixel of the picture that is not lime, row by row.
HRGN shapeOf(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = ui::TopDownBitmapInfo(width, height);
  std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  const DWORD lime = 0x0000FF00;  // 0x00RRGGBB in a 32-bit DIB
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  for (int y = 0; y < height; ++y) {
    const DWORD* row = &pixels[static_cast<size_t>(y) * width];
    for (int x = 0; x < width;) {
      while (x < width && (row[x] & 0xFFFFFF) == lime) ++x;
      const int start = x;
      while (x < width && (row[x] & 0xFFFFFF) != lime) ++x;
      if (x > start) {
        HRGN run = CreateRectRgn(start, y, x, y + 1);
        CombineRgn(shape, shape, run, RGN_OR);
        DeleteObject(run);
      }
    }
  }
  return shape;
}

LRESULT CALLBACK splashProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (g_splash.bitmap) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, g_splash.bitmap);
        BITMAP info;
        GetObjectA(g_splash.bitmap, sizeof info, &info);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole window
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // a click on the splash leaves the focus where it is
    case WM_TIMER:
      if (wParam == g_splash.timer) {
        SetWindowPos(window, HWND_TOPMOST, g_splash.position.x, g_splash.position.y, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        if (++g_splash.ticks >= kSplashTicks) RemoveSplash();
        return 0;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void ShowSplash(HWND hostWindow, HINSTANCE module) {
  if (g_splash.window) return;
  WNDCLASSA cls{};
  cls.style = CS_NOCLOSE | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
  cls.lpfnWndProc = splashProcedure;
  cls.hInstance = module;
  cls.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cls.hbrBackground = nullptr;
  cls.lpszClassName = kClassName;
  if (!RegisterClassA(&cls)) return;
  g_splash.module = module;
  g_splash.bitmap = ui::DrawnBitmap(kWidth, kHeight, kTransparent, drawSplashPicture);
  g_splash.ticks = 0;
  g_splash.position.x = GetSystemMetrics(SM_CXSCREEN) - kWidth - kSplashMargin;
  g_splash.position.y = kSplashMargin;
  g_splash.window = CreateWindowExA(0, kClassName, "Zelto! Lite", WS_POPUP, g_splash.position.x,
                                    g_splash.position.y, kWidth, kHeight, hostWindow, nullptr, module, nullptr);
  if (!g_splash.window) {
    RemoveSplash();
    return;
  }
  SetWindowRgn(g_splash.window, shapeOf(g_splash.bitmap, kWidth, kHeight), FALSE);  // the window owns the region
  g_splash.timer = SetTimer(g_splash.window, 1, kSplashTickMs, nullptr);
  if (!g_splash.timer) RemoveSplash();
}

void RemoveSplash() {
  if (!g_splash.module) return;
  HWND window = g_splash.window;
  if (window && g_splash.timer) KillTimer(window, g_splash.timer);
  g_splash.timer = 0;
  g_splash.window = nullptr;
  if (window) DestroyWindow(window);
  if (g_splash.bitmap) DeleteObject(g_splash.bitmap);
  g_splash.bitmap = nullptr;
  UnregisterClassA(kClassName, g_splash.module);
  g_splash.module = nullptr;
}

HWND SplashWindow() { return g_splash.window; }

}  // namespace suite
