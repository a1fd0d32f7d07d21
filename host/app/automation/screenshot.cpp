// Screenshots: the window's screen area, menus and frame included, copied
// from the screen after a full repaint and written as a PNG file.
#include <windows.h>

#include <cstring>

#include "automation.h"
#include "host_app.h"
#include "png_writer.h"

namespace zhost {

namespace {

bool captureScreenArea(const RECT& r, const std::string& file, std::string* error) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) {
    *error = "window has no area";
    return false;
  }
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();

  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  const auto* bgra = static_cast<const uint8_t*>(bits);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    rgb[i * 3] = bgra[i * 4 + 2];
    rgb[i * 3 + 1] = bgra[i * 4 + 1];
    rgb[i * 3 + 2] = bgra[i * 4];
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  const std::vector<uint8_t> png = encodePng(static_cast<uint32_t>(width), static_cast<uint32_t>(height), rgb);
  return writeFileReplacing(file, std::string(png.begin(), png.end()), error);
}

void repaint(HWND window) {
  SetForegroundWindow(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  DrawMenuBar(window);
  pumpUntilIdle();
  Sleep(300);  // let the X server finish drawing before reading it back
  pumpUntilIdle();
}

// A menu opened from the menu bar runs its own modal loop; a thread timer
// fires inside it, takes the picture once the popup shows, and closes the menu.
struct MenuShot {
  HWND window = nullptr;
  std::string file;
  std::string error;
  bool done = false;
  int ticks = 0;
} g_menuShot;

void CALLBACK menuShotTimer(HWND, UINT, UINT_PTR id, DWORD) {
  MenuShot& shot = g_menuShot;
  if (shot.done) return;
  HWND popup = FindWindowA("#32768", nullptr);
  if ((!popup || !IsWindowVisible(popup)) && ++shot.ticks < 40) return;
  if (!popup) shot.error = "the menu did not open";
  Sleep(300);
  RECT area;
  GetWindowRect(shot.window, &area);
  if (popup && !captureScreenArea(area, shot.file, &shot.error)) shot.error = "capture failed: " + shot.error;
  shot.done = true;
  KillTimer(nullptr, id);
  EndMenu();
}

}  // namespace

bool screenshotWindow(HWND window, const std::string& file, std::string* error) {
  repaint(window);
  RECT area;
  GetWindowRect(window, &area);
  return captureScreenArea(area, file, error);
}

bool screenshotScreen(HWND window, const std::string& file, std::string* error) {
  repaint(window);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return captureScreenArea(screen, file, error);
}

bool screenshotDialog(HWND dialog, const std::string& file, std::string* error) {
  // The owner and the dialog over it; the dialog stays in front.
  HWND owner = GetWindow(dialog, GW_OWNER);
  RECT area;
  GetWindowRect(dialog, &area);
  if (owner) {
    RedrawWindow(owner, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT ownerArea;
    GetWindowRect(owner, &ownerArea);
    UnionRect(&area, &area, &ownerArea);
  }
  SetForegroundWindow(dialog);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  pumpUntilIdle();
  Sleep(300);
  pumpUntilIdle();
  return captureScreenArea(area, file, error);
}

bool screenshotMenu(HWND window, int position, const std::string& file, std::string* error) {
  HMENU bar = GetMenu(window);
  char caption[128] = {};
  if (!bar || !GetSubMenu(bar, position) ||
      !GetMenuStringA(bar, static_cast<UINT>(position), caption, sizeof caption, MF_BYPOSITION)) {
    *error = "no menu at position " + std::to_string(position);
    return false;
  }
  const char* amp = std::strchr(caption, '&');
  if (!amp || !amp[1]) {
    *error = "the menu at position " + std::to_string(position) + " has no access key";
    return false;
  }
  repaint(window);
  g_menuShot = MenuShot{};
  g_menuShot.window = window;
  g_menuShot.file = file;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, menuShotTimer);
  // Opens the menu as its access key would, and returns when the menu closes.
  SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(amp[1]));
  KillTimer(nullptr, timer);
  pumpUntilIdle();
  if (!g_menuShot.done) *error = "the menu did not open";
  else *error = g_menuShot.error;
  return error->empty();
}

}  // namespace zhost
