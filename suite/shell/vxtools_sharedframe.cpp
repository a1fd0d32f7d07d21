// The suite's shared image lists and the glyphs in them, drawn here with GDI
// on 16×16 cells (magenta is transparent).  Win32.
#include "vxtools_sharedframe.h"

#include <initializer_list>

namespace suite {

namespace {

// Draws the suite's glyphs in code and keeps them in one frame for the whole process. The
// constructor passes each image list a row of small drawing functions. fill has the list call each
// one with a device context, which Pen wraps with stroke, shape and text helpers. A glyph's place
// in its row becomes its image index, so the rows must keep the order of the enums in the header.
// SharedFrame builds the frame on first use, and DestroySharedFrame drops it.
const COLORREF kInk = RGB(40, 40, 40), kBlue = RGB(30, 80, 180), kRed = RGB(200, 30, 30),
               kGreen = RGB(20, 140, 40), kGrey = RGB(128, 128, 128), kYellow = RGB(240, 200, 40),
               kWhite = RGB(255, 255, 255), kPaper = RGB(250, 250, 240);

// A few strokes on one glyph cell.
struct Pen {
  // Borrowed from the image list for one glyph; Pen never releases it, and each helper selects the
  // previous objects back in before it returns.
  HDC dc;
  // Joins the points in order and leaves the figure open. LineTo does not paint its end point, so
  // with a one-pixel pen {8,1} to {8,15} covers y 1 to 14; end coordinates are therefore often one
  // past the last pixel wanted.
  void line(std::initializer_list<POINT> points, COLORREF color, int width = 1) const {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc, pen);
    bool first = true;
    for (const POINT& p : points) {
      if (first) MoveToEx(dc, p.x, p.y, nullptr);
      else LineTo(dc, p.x, p.y);
      first = false;
    }
    // The old pen goes back first, because GDI does not delete a pen properly while it is selected
    // into a device context.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  // A filled shape with an outline: 'r' rectangle, 'e' ellipse; or a polygon.
  void shape(char kind, int l, int t, int r, int b, COLORREF fill, COLORREF edge) const {
    HPEN pen = CreatePen(PS_SOLID, 1, edge);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    // Any kind other than 'e' gives a rectangle. Right and bottom are exclusive in both calls, so
    // 2, 2, 14, 14 covers pixels 2 to 13 each way.
    if (kind == 'e') Ellipse(dc, l, t, r, b);
    else Rectangle(dc, l, t, r, b);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  // Polygon joins the last point to the first by itself, so callers do not repeat the starting
  // point as they would for a closed line.
  void polygon(std::initializer_list<POINT> points, COLORREF fill, COLORREF edge) const {
    // Room for 12 points, which is the limit for a caller's list; the longest outlines drawn here,
    // such as the arrows and the house, have 7.
    POINT p[12];
    int n = 0;
    for (const POINT& q : points) p[n++] = q;
    HPEN pen = CreatePen(PS_SOLID, 1, edge);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    Polygon(dc, p, n);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  void text(const char* s, COLORREF color, int height = 12) const {
    // A negative height asks for the character height without internal leading. Antialiasing is
    // off because edge pixels blended with the magenta background would no longer match the
    // transparent colour and would show as a fringe.
    HFONT font = CreateFontA(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    // Leaves the shape drawn beneath visible between the letter's strokes, so text has to be
    // called after the shape it labels.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    RECT r{0, 0, 16, 16};
    // DT_VCENTER works only together with DT_SINGLELINE. The rectangle is the full cell, so the
    // letter is centred on the 16×16 glyph, whatever shape lies under it.
    DrawTextA(dc, s, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  // Common pictures.
  void folder(COLORREF fill) const {
    polygon({{1, 4}, {6, 4}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}, fill, kInk);
  }
  // The outline cuts the top right corner from {10,1} to {13,4}; the extra line then draws the
  // folded flap inside that cut.
  void page() const {
    polygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}, kPaper, kInk);
    line({{10, 1}, {10, 4}, {13, 4}}, kInk);
  }
  void dot(COLORREF fill) const { shape('e', 4, 4, 12, 12, fill, kInk); }
  void box() const { shape('r', 2, 2, 14, 14, kWhite, kInk); }
  void tick(COLORREF color) const { line({{4, 8}, {7, 11}, {12, 4}}, color, 2); }
  // The two outlines mirror each other with y replaced by 16 - y: the tip at 2 becomes 14 and the
  // tail at 13 becomes 3. Change both together.
  void arrow(bool up, COLORREF color) const {
    if (up) polygon({{8, 2}, {13, 8}, {10, 8}, {10, 13}, {6, 13}, {6, 8}, {3, 8}}, color, kInk);
    else polygon({{8, 14}, {13, 8}, {10, 8}, {10, 3}, {6, 3}, {6, 8}, {3, 8}}, color, kInk);
  }
};

using Glyph = void (*)(const Pen&);

// Appends one image for each function, in list order. The cell rectangle is ignored because the
// glyphs use fixed coordinates from 0 to 16.
void fill(ui::ImageList& list, std::initializer_list<Glyph> glyphs) {
  for (Glyph glyph : glyphs) list.AddDrawn([glyph](HDC dc, const RECT&) { glyph(Pen{dc}); });
}

// Index 0 of a state image list stays empty (state 0 means none).
void none(const Pen&) {}

}  // namespace

// Nothing checks the rows against the enums, so a glyph added, removed or moved here needs the
// same change in the matching enum, or later indexes show the wrong picture. SymbolImageList, for
// example, has 19 entries, equal to symbol::kCount.
TZeltoSharedFrame::TZeltoSharedFrame() {
  fill(SymbolImageList, {
      [](const Pen& p) {  // position: a cross of arrows
        p.line({{8, 1}, {8, 15}}, kInk);
        p.line({{1, 8}, {15, 8}}, kInk);
        // The four heads are filled over the ends of the cross, with their tips on the points
        // where its lines start or stop.
        p.polygon({{8, 1}, {11, 4}, {5, 4}}, kInk, kInk);
        p.polygon({{8, 15}, {11, 12}, {5, 12}}, kInk, kInk);
        p.polygon({{1, 8}, {4, 5}, {4, 11}}, kInk, kInk);
        p.polygon({{15, 8}, {12, 5}, {12, 11}}, kInk, kInk);
      },
      [](const Pen& p) {  // settings: a form with ticks
        p.box();
        p.line({{4, 5}, {5, 6}, {7, 4}}, kGreen);
        p.line({{9, 5}, {12, 5}}, kInk);
        p.line({{4, 10}, {5, 11}, {7, 9}}, kGreen);
        p.line({{9, 10}, {12, 10}}, kInk);
      },
      [](const Pen& p) {  // Shift bypass: the shift arrow
        p.polygon({{8, 1}, {15, 8}, {11, 8}, {11, 14}, {5, 14}, {5, 8}, {1, 8}}, kWhite, kInk);
      },
      [](const Pen& p) {  // Alt revert: a turning-back arrow
        p.line({{12, 13}, {12, 6}, {10, 4}, {4, 4}}, kBlue, 2);
        // The head is centred on y 4, the height of the shaft, and covers the shaft's left end.
        p.polygon({{1, 4}, {5, 0}, {5, 8}}, kBlue, kBlue);
      },
      [](const Pen& p) { p.shape('e', 4, 4, 12, 12, kWhite, kGrey); },  // value 0
      [](const Pen& p) { p.dot(kGreen); },                               // value 1
      [](const Pen& p) { p.dot(kBlue); },                                // value 2
      [](const Pen& p) { p.shape('e', 4, 4, 12, 12, kWhite, kRed); p.line({{2, 2}, {5, 5}}, kRed); },
      [](const Pen& p) { p.dot(kGreen); p.shape('e', 2, 2, 6, 6, kRed, kRed); },
      [](const Pen& p) { p.dot(kBlue); p.shape('e', 2, 2, 6, 6, kRed, kRed); },
      [](const Pen& p) { p.line({{4, 8}, {12, 8}}, kGrey, 2); },  // not available
      [](const Pen& p) { p.polygon({{8, 4}, {13, 11}, {3, 11}}, kGrey, kGrey); },   // ascending
      [](const Pen& p) { p.polygon({{8, 11}, {13, 4}, {3, 4}}, kGrey, kGrey); },    // descending
      [](const Pen& p) {  // volume: a loudspeaker
        p.polygon({{2, 6}, {5, 6}, {9, 2}, {9, 14}, {5, 10}, {2, 10}}, kInk, kInk);
        p.line({{11, 5}, {12, 8}, {11, 11}}, kInk);
        p.line({{13, 3}, {15, 8}, {13, 13}}, kInk);
      },
      [](const Pen& p) {  // balance: a beam on a pivot
        p.line({{1, 6}, {15, 6}}, kInk, 2);
        // The pivot's apex touches the beam from below at its middle; the two blue weights then
        // hang at equal distances from the ends.
        p.polygon({{8, 7}, {11, 13}, {5, 13}}, kInk, kInk);
        p.shape('r', 1, 7, 5, 10, kBlue, kBlue);
        p.shape('r', 11, 7, 15, 10, kBlue, kBlue);
      },
      [](const Pen& p) {  // pan: left and right
        p.line({{3, 8}, {13, 8}}, kInk);
        p.polygon({{0, 8}, {4, 4}, {4, 12}}, kInk, kInk);
        p.polygon({{15, 8}, {11, 4}, {11, 12}}, kInk, kInk);
      },
      [](const Pen& p) {  // measure: a bar of five lines with a barline
        // Gives y = 4, 6, 8, 10 and 12, the five staff lines. The barline's end at 13 is one past
        // the lowest of them.
        for (int y = 4; y <= 12; y += 2) p.line({{1, y}, {15, y}}, kInk);
        p.line({{12, 4}, {12, 13}}, kInk, 2);
      },
      [](const Pen& p) { p.shape('r', 2, 2, 14, 14, kWhite, kInk); p.text("A", kInk, 10); },  // figure: a boxed letter
      [](const Pen& p) {  // pointed at: a red hand pointing right
        p.polygon({{1, 6}, {9, 6}, {9, 3}, {15, 8}, {9, 13}, {9, 10}, {1, 10}}, kRed, kInk);
      },
  });
  fill(MenuImageList, {
      [](const Pen& p) {  // home
        p.polygon({{8, 1}, {15, 8}, {13, 8}, {13, 14}, {3, 14}, {3, 8}, {1, 8}}, kPaper, kInk);
        // Drawn after the house so that the door covers part of its base line: the door's last
        // pixel row is 14, where the base lies.
        p.shape('r', 7, 9, 10, 15, kBlue, kBlue);
      },
      [](const Pen& p) { p.shape('e', 1, 1, 15, 15, kBlue, kBlue); p.text("?", kWhite); },  // support
      [](const Pen& p) {  // help: a book
        p.shape('r', 2, 2, 14, 14, kRed, kInk);
        p.line({{5, 2}, {5, 14}}, kPaper);
        p.line({{7, 6}, {12, 6}}, kPaper);
      },
      [](const Pen& p) {  // report: a page with lines
        p.page();
        // Three text lines, at y = 5, 8 and 11, kept below the folded corner.
        for (int y = 5; y <= 11; y += 3) p.line({{5, y}, {11, y}}, kBlue);
      },
      [](const Pen& p) {  // options: a cog
        p.shape('e', 2, 2, 14, 14, kGrey, kInk);
        // The hub must follow the wheel, which would otherwise paint over it; the four short lines
        // are teeth reaching from the rim to the cell's edges.
        p.shape('e', 6, 6, 10, 10, kWhite, kInk);
        p.line({{8, 0}, {8, 2}}, kInk, 2);
        p.line({{8, 14}, {8, 16}}, kInk, 2);
        p.line({{0, 8}, {2, 8}}, kInk, 2);
        p.line({{14, 8}, {16, 8}}, kInk, 2);
      },
      [](const Pen& p) { p.line({{8, 2}, {8, 14}}, kGreen, 3); p.line({{2, 8}, {14, 8}}, kGreen, 3); },  // add
      [](const Pen& p) { p.line({{3, 3}, {13, 13}}, kRed, 3); p.line({{13, 3}, {3, 13}}, kRed, 3); },  // delete
      [](const Pen& p) {  // rename: a pencil over a line
        p.polygon({{3, 10}, {10, 3}, {13, 6}, {6, 13}, {2, 14}}, kYellow, kInk);
        p.line({{1, 15}, {15, 15}}, kInk);
      },
      [](const Pen& p) { p.arrow(true, kBlue); },   // move up
      [](const Pen& p) { p.arrow(false, kBlue); },  // move down
  });
  fill(TreeImageList, {
      none,
      [](const Pen& p) { p.shape('r', 2, 3, 14, 13, kWhite, kInk); p.shape('r', 2, 3, 14, 6, kGreen, kInk); },  // active menu
      [](const Pen& p) { p.shape('r', 2, 3, 14, 13, kWhite, kInk); p.shape('r', 2, 3, 14, 6, kGrey, kInk); },   // menu
      [](const Pen& p) { p.folder(kYellow); },
      [](const Pen& p) { p.shape('r', 3, 3, 13, 13, kPaper, kInk); p.shape('e', 9, 1, 15, 7, kRed, kRed); },  // flagged
      [](const Pen& p) { p.page(); },
      [](const Pen& p) {  // a text over several pages
        // The rear page comes first so that the front one, shifted left and down, overlaps it.
        p.shape('r', 5, 1, 14, 11, kPaper, kInk);
        p.shape('r', 2, 4, 11, 14, kPaper, kInk);
        p.line({{4, 8}, {9, 8}}, kBlue);
      },
      [](const Pen& p) { p.folder(RGB(120, 170, 230)); },  // clipboard and sequence folders
      [](const Pen& p) {  // clipboard
        // Painted from back to front: board, paper, then the clip over the top edge of both.
        p.shape('r', 3, 2, 13, 15, RGB(190, 140, 80), kInk);
        p.shape('r', 5, 4, 11, 13, kPaper, kInk);
        p.shape('r', 6, 1, 10, 4, kGrey, kInk);
      },
      [](const Pen& p) { p.shape('r', 1, 1, 15, 15, kBlue, kInk); p.text("A", kWhite); },   // styles root
      [](const Pen& p) { p.dot(kGreen); p.tick(kWhite); },                                   // active style
      [](const Pen& p) { p.shape('r', 1, 1, 15, 15, kRed, kInk); p.text("A", kWhite); },    // figure styles root
      [](const Pen& p) { p.shape('r', 1, 1, 15, 15, kGreen, kInk); p.text("1", kWhite); },  // sequences root
  });
  fill(TabImageList, {
      [](const Pen& p) { p.box(); p.tick(kGreen); },                        // general
      [](const Pen& p) {                                                    // a list
        // Four rows, at y = 3, 6, 9 and 12. Each bullet is two pixels high and its line runs level
        // with the lower one, so the last row ends at y 13.
        for (int y = 3; y <= 12; y += 3) {
          p.shape('r', 1, y, 4, y + 2, kBlue, kBlue);
          p.line({{6, y + 1}, {14, y + 1}}, kInk);
        }
      },
      [](const Pen& p) {  // keyboard
        p.shape('r', 0, 4, 16, 13, kPaper, kInk);
        // Gives keys at x = 2, 5, 8 and 11, each two pixels wide with a one-pixel gap; the line
        // below stands for the space bar.
        for (int x = 2; x < 14; x += 3) p.shape('r', x, 6, x + 2, 8, kGrey, kGrey);
        p.line({{4, 10}, {11, 10}}, kInk);
      },
      [](const Pen& p) { p.shape('r', 2, 3, 14, 13, kWhite, kInk); p.shape('r', 2, 3, 14, 6, kBlue, kInk); },  // menus
      [](const Pen& p) { p.shape('e', 1, 1, 10, 10, kWhite, kInk); p.line({{9, 9}, {14, 14}}, kInk, 3); },      // search
      [](const Pen& p) {  // replace: two arrows round
        p.line({{3, 5}, {12, 5}}, kBlue, 2);
        // The head spans x 11 to 15 and so hides the shaft's end at 12; the green arrow below
        // repeats this in the other direction.
        p.polygon({{15, 5}, {11, 1}, {11, 9}}, kBlue, kBlue);
        p.line({{4, 11}, {13, 11}}, kGreen, 2);
        p.polygon({{1, 11}, {5, 7}, {5, 15}}, kGreen, kGreen);
      },
      [](const Pen& p) {  // MIDI: a round socket
        p.shape('e', 1, 1, 15, 15, kInk, kInk);
        // Each point is the top left corner of a pin two pixels square.
        for (POINT d : {POINT{4, 7}, POINT{7, 4}, POINT{10, 7}, POINT{5, 10}, POINT{9, 10}}) {
          p.shape('r', d.x, d.y, d.x + 2, d.y + 2, kWhite, kWhite);
        }
      },
      [](const Pen& p) { p.page(); p.text("T", kBlue, 10); },  // text
  });
  // The three visible states draw the same box in the same place, so a change of state alters only
  // the mark inside it.
  fill(TreeImageList2, {
      none,
      [](const Pen& p) { p.box(); },
      [](const Pen& p) { p.box(); p.tick(kInk); },
      [](const Pen& p) { p.box(); p.shape('r', 5, 5, 11, 11, kGrey, kGrey); },
  });
}

namespace {
// Null until the first SharedFrame call and again after DestroySharedFrame.
std::unique_ptr<TZeltoSharedFrame> g_frame;
}

// The test and the creation are not locked, so calls must stay on one thread. The reference is
// valid only until DestroySharedFrame; fetch it again rather than storing it.
TZeltoSharedFrame& SharedFrame() {
  if (!g_frame) g_frame.reset(new TZeltoSharedFrame);
  return *g_frame;
}

// Lets a caller test for the frame without creating it, which SharedFrame would do.
bool SharedFrameExists() { return g_frame != nullptr; }

// Harmless when there is no frame. Controls must stop using the lists before this call.
void DestroySharedFrame() { g_frame.reset(); }

}  // namespace suite
