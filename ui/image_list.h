// Image lists: a comctl32 image list of glyphs of one size, filled from bitmaps,
// icons or a drawing routine, assigned to list views, tree views and tabs.  Win32.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

namespace ui {

// A bitmap of that size, filled with `background`, on which `draw` paints
// (a glyph, a picture); the caller owns it.
HBITMAP DrawnBitmap(int width, int height, COLORREF background,
                    const std::function<void(HDC dc, const RECT& area)>& draw);
// The header of a device-independent bitmap of that size: top row first, 32
// bits a pixel (for CreateDIBSection and GetDIBits).
BITMAPINFO TopDownBitmapInfo(int width, int height);

class ImageList {
 public:
  ImageList(int width = 16, int height = 16);
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;
  ~ImageList();

  HIMAGELIST Handle() const { return list_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const;

  int AddMasked(HBITMAP bitmap, COLORREF transparent);  // may hold several glyphs side by side
  int AddIcon(HICON icon);
  // A glyph drawn by `draw` on a bitmap of the list's size; what it leaves in
  // `transparent` stays transparent.  Returns its index.
  int AddDrawn(const std::function<void(HDC dc, const RECT& area)>& draw, COLORREF transparent = RGB(255, 0, 255));
  void Clear();

 private:
  HIMAGELIST list_ = nullptr;
  int width_, height_;
};

}  // namespace ui
