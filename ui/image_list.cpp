// Image lists.  Win32.
#include "image_list.h"

#include "application.h"

namespace ui {

// Builds the bitmaps that fill a comctl32 image list and wraps that list. AddDrawn has DrawnBitmap
// paint a glyph on a bitmap filled with the transparent colour, then adds it masked by that
// colour, so untouched pixels stay see-through. The negative height here is what puts the top row
// first in memory.
BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HBITMAP DrawnBitmap(int width, int height, COLORREF background, const std::function<void(HDC, const RECT&)>& draw) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen DC, since a new memory DC holds a monochrome bitmap and would yield
  // another.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT area{0, 0, width, height};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  draw(dc, area);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

ImageList::ImageList(int width, int height) : width_(width), height_(height) {
  Application::Initialize();
  list_ = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 8, 8);
}

ImageList::~ImageList() {
  if (list_) ImageList_Destroy(list_);
}

int ImageList::Count() const { return ImageList_GetImageCount(list_); }

int ImageList::AddMasked(HBITMAP bitmap, COLORREF transparent) {
  return ImageList_AddMasked(list_, bitmap, transparent);
}

int ImageList::AddIcon(HICON icon) { return ImageList_AddIcon(list_, icon); }

int ImageList::AddDrawn(const std::function<void(HDC, const RECT&)>& draw, COLORREF transparent) {
  HBITMAP bitmap = DrawnBitmap(width_, height_, transparent, draw);
  int index = ImageList_AddMasked(list_, bitmap, transparent);
  // The image list has copied the pixels, so the temporary bitmap can go.
  DeleteObject(bitmap);
  return index;
}

void ImageList::Clear() { ImageList_RemoveAll(list_); }

}  // namespace ui
