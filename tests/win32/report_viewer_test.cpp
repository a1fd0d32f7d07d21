// The report viewer and the report options dialog on real windows: the
// viewer's layout with and without previews, ShowReport's modal viewer and
// its previews switch, scrolling by keys, wheel and scroll bar, what the view
// paints, printed pages (header, footer, a wide table shrunk to the paper),
// the "Creating Report..." window, and the options dialog's controls through
// their own messages.  Win32.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/report_page_setup.h"
#include "fx_host.h"
#include "sample_report.h"
#include "test_host_window.h"
#include "vxtools_baseform.h"
#include "vxtools_webview.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace rv = report_view;

namespace {

HWND Host() {
  // Created on the first call and shared by the tests of this program as the owner of their
  // windows.
  static HWND host = testsupport::CreateTestHostWindow("ReportViewerTestHost", 1000, 700);
  return host;
}

// Handles what is already queued and returns once the queue is empty; unlike a GetMessage loop it
// does not wait for more.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::string TempPath(const char* name) {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  return std::string(folder) + name;
}

// The sample report's two files, removed at the end.
struct ReportFiles {
  // The names are fixed, so two of these objects alive at once would write and delete the same
  // files.
  std::string plain = TempPath("ZLTviewer-test.html"), preview = TempPath("ZLTviewer-test-preview.html");
  bool hasPreviews = false;
  explicit ReportFiles(int rows) {
    TF_FileSink a, b;
    // A failed expectation in a constructor does not stop the test, so tests that read the files
    // check the text for emptiness themselves.
    EXPECT_TRUE(a.Open(plain) && b.Open(preview));
    EXPECT_TRUE(sample_report::Write(a, b, rows, TF_ReportOptions(), &hasPreviews));
    EXPECT_TRUE(a.Close() && b.Close());
  }
  ~ReportFiles() {
    DeleteFileA(plain.c_str());
    DeleteFileA(preview.c_str());
  }
};

// A file that cannot be opened gives an empty string, which callers must tell apart from a real
// page.
std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
    std::fclose(f);
  }
  return text;
}

RECT WindowRect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

// The text of the first table's cell of the shown page.
std::string CellText(const suite::TWebViewerDlg& viewer, size_t row, size_t column) {
  // Blocks before the first table are skipped. A cell may hold several runs, for instance a
  // character in one font and its code in another, so their texts are joined. A row or column out
  // of range throws from at().
  for (const rv::Block& b : viewer.WebBrowser->Document().blocks) {
    if (b.kind != rv::BlockKind::Table) continue;
    std::string text;
    for (const rv::Run& r : b.table.rows.at(row).cells.at(column).runs) text += r.text;
    return text;
  }
  return "<no table>";
}

TEST(ReportViewer, LayoutDependsOnCharacterPreviews) {
  // Without previews the check box is hidden and the browser reaches down to the OK button
  // instead.
  for (bool previews : {true, false}) {
    suite::TWebViewerDlg viewer(Host(), previews);
    RECT client{};
    GetClientRect(viewer.Handle(), &client);
    EXPECT_EQ(client.right, 802);
    EXPECT_EQ(client.bottom, 535);
    const ui::Rect browser = viewer.WebBrowser->Bounds();
    EXPECT_EQ(browser.left, 10);
    EXPECT_EQ(browser.top, 10);
    const RECT outer = WindowRect(viewer.Handle());
    EXPECT_EQ(browser.width, (outer.right - outer.left) - 25);
    EXPECT_EQ(viewer.FontPreviewsCheck->Visible(), previews);
    const int below = previews ? viewer.FontPreviewsCheck->Bounds().top : viewer.OKBtn->Bounds().top;
    // The browser starts at 10, so this height leaves 20 pixels above the control below: with that
    // control at 500 the height is 470 and the lower edge 480.
    EXPECT_EQ(browser.height, below - 30) << previews;
    EXPECT_EQ(viewer.OKBtn->Text(), "OK");
    EXPECT_TRUE(viewer.OKBtn->Default());
    EXPECT_EQ(viewer.PrintButton->Text(), "&Print...");
    EXPECT_EQ(viewer.FontPreviewsCheck->Text(), "Font Previews for Characters");
  }
}

// What the modal viewer's timer saw.
struct Seen {
  // Filled while ShowReport is still blocking and compared after it returns, because the viewer is
  // gone by then.
  std::string caption, plainCell, previewCell;
  bool creatingGone = false, checkedAtStart = false;
  bool printFlags[6] = {};
} g_seen;

// Runs from the modal loop's message dispatch. Until the viewer exists and is visible it returns
// with the timer still running, so the next tick tries again. Then it records the opening state,
// switches the previews off, records the cell again and presses OK, which lets ShowReport return.
void CALLBACK InspectViewer(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowA(nullptr, "Zelto! Report - Settings");
  auto* viewer = dynamic_cast<suite::TWebViewerDlg*>(ui::Control::FromHandle(window));
  if (!viewer || !IsWindowVisible(window)) return;
  // Stopped before the clicks, so that no further tick can inspect or click the viewer a second
  // time.
  KillTimer(nullptr, timer);
  g_seen.caption = viewer->Text();
  g_seen.creatingGone = suite::CreatingReportWindow() == nullptr;
  g_seen.checkedAtStart = viewer->FontPreviewsCheck->Checked();
  std::copy(viewer->PrintFlags, viewer->PrintFlags + 6, g_seen.printFlags);
  g_seen.previewCell = CellText(*viewer, 3, 1);
  // SendMessageA returns after the click is handled, so the next line already reads the page
  // without previews.
  SendMessageA(viewer->FontPreviewsCheck->Handle(), BM_CLICK, 0, 0);
  g_seen.plainCell = CellText(*viewer, 3, 1);
  SendMessageA(viewer->OKBtn->Handle(), BM_CLICK, 0, 0);
}

TEST(ReportViewer, ShowReportShowsThePreviewPageAndSwitches) {
  ReportFiles files(5);
  ASSERT_TRUE(files.hasPreviews);
  TF_ReportOptions& options = suite::GlobalReportOptions();
  // The options are global, so they are set from defaults here and put back at the end to keep the
  // tests independent.
  options = TF_ReportOptions();
  options.fontPreviewsForCharacters = true;
  options.headerDate = true;
  suite::ShowCreatingReport(Host());
  ASSERT_NE(suite::CreatingReportWindow(), nullptr);
  g_seen = Seen();
  // Must be set before ShowReport, which does not return until the viewer is closed. With no
  // window given, the callback is called as this thread dispatches messages.
  SetTimer(nullptr, 0, 20, InspectViewer);
  suite::ShowReport(Host(), "file:///" + files.plain, "file:///" + files.preview, "Settings", true);
  EXPECT_EQ(g_seen.caption, "Zelto! Report - Settings");
  EXPECT_TRUE(g_seen.creatingGone);
  EXPECT_TRUE(g_seen.checkedAtStart);
  // Title, page number and date for the header, then the same for the footer. The header's date is
  // on because it was set above; of the footer's three only the date is on.
  const bool flags[6] = {true, true, true, false, false, true};
  EXPECT_TRUE(std::equal(flags, flags + 6, g_seen.printFlags));
  EXPECT_EQ(g_seen.previewCell, "A (65)");  // the character in its music font, then its code
  EXPECT_EQ(g_seen.plainCell, "#65");
  options = TF_ReportOptions();
}

TEST(ReportViewer, ScrollsByKeysWheelAndScrollBar) {
  // Enough rows to make the page far taller than the view, so that no step below is cut short by
  // the end.
  ReportFiles files(300);
  suite::TWebViewerDlg viewer(Host(), false);
  const std::string html = ReadFile(files.plain);
  ASSERT_FALSE(html.empty());
  viewer.WebBrowser->SetDocument(rv::ParseReportHtml(html));
  HWND view = viewer.WebBrowser->Handle();
  RECT client{};
  GetClientRect(view, &client);
  // The greatest scroll position: the one at which the last line of the layout touches the view's
  // lower edge.
  const int bottom = viewer.WebBrowser->CurrentLayout().height - client.bottom;
  ASSERT_GT(bottom, 5000);
  auto y = [&] { return viewer.WebBrowser->ScrollPosition().y; };
  auto key = [&](WPARAM k) { SendMessageA(view, WM_KEYDOWN, k, 0); };
  key(VK_DOWN);
  EXPECT_EQ(y(), 20);
  key(VK_NEXT);
  // A page is the view's height less 20 pixels of overlap. Starting at 20, a view 480 high moves
  // by 460 and lands on 480.
  EXPECT_EQ(y(), 20 + client.bottom - 20);
  key(VK_END);
  EXPECT_EQ(y(), bottom);
  key(VK_DOWN);
  EXPECT_EQ(y(), bottom);  // no further than the end
  key(VK_HOME);
  EXPECT_EQ(y(), 0);
  // The wheel's turn is in the high word, negative for scrolling down. A full notch of 120 moves
  // the page by 60 pixels.
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(y(), 60);
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);  // half a notch waits for the other half
  EXPECT_EQ(y(), 60);
  // The two halves add up to 60 + 60 = 120, one whole notch upwards, which takes the page from 60
  // back to 0.
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);
  EXPECT_EQ(y(), 0);
  // With the focus on a button the wheel still scrolls the report.
  SendMessageA(viewer.OKBtn->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(y(), 60);
  // Back to the top, so the scroll bar's page step can be checked as a plain position.
  key(VK_HOME);
  SendMessageA(view, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(y(), client.bottom - 20);
  SCROLLINFO info{};
  // GetScrollInfo needs the structure's size filled in before the call.
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(view, SB_VERT, &info);
  EXPECT_EQ(info.nPos, y());
  // The range includes its last value, hence the 1 less. A layout of 6000 with a page of 480 gives
  // a last position of 5999 - 480 + 1 = 5520, which is the layout's height less the view's.
  EXPECT_EQ(info.nMax, viewer.WebBrowser->CurrentLayout().height - 1);
  EXPECT_EQ(static_cast<LONG>(info.nPage), client.bottom);
  // The page fits the width: nothing to scroll sideways.
  key(VK_RIGHT);
  EXPECT_EQ(viewer.WebBrowser->ScrollPosition().x, 0);
  // Arrow keys stay with the view rather than moving the focus.
  EXPECT_EQ(SendMessageA(view, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST(ReportViewer, PaintsTheLaidOutPage) {
  ReportFiles files(3);
  suite::TWebViewerDlg viewer(Host(), false);
  // The pixels are read from the screen's device context below, so the window has to be visible.
  viewer.Show();
  const std::string html = ReadFile(files.plain);
  ASSERT_FALSE(html.empty());
  viewer.WebBrowser->SetDocument(rv::ParseReportHtml(html));
  HWND view = viewer.WebBrowser->Handle();
  // RDW_UPDATENOW paints before the call returns, so the pixels read afterwards belong to this
  // document.
  RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Pump();
  // The title row's colour where the layout put the first table's first cell,
  // the stripes' on an odd row, white between the blocks.
  const rv::Layout& layout = viewer.WebBrowser->CurrentLayout();
  std::vector<const rv::Item*> fills;
  for (const rv::Item& i : layout.items)
    if (i.kind == rv::Item::Fill) fills.push_back(&i);
  // Also guards fills[0] below, which would be out of range for an empty list.
  ASSERT_GT(fills.size(), 6u);
  HDC dc = GetDC(view);
  // The page is not scrolled, so layout coordinates are the view's own. A point near the cell's
  // upper right corner keeps clear of its text.
  EXPECT_EQ(GetPixel(dc, fills[0]->x + fills[0]->width - 2, fills[0]->y + 1), RGB(0x99, 0x99, 0x99));
  const rv::Item* striped = nullptr;
  for (const rv::Item* i : fills)
    if (!striped && i->color == 0xCCFFFF) striped = i;
  ASSERT_NE(striped, nullptr);
  // Layout colours are written red first, 0xCCFFFF, while a COLORREF holds red in the lowest byte;
  // RGB() builds the matching value.
  EXPECT_EQ(GetPixel(dc, striped->x + striped->width - 2, striped->y + 1), RGB(0xCC, 0xFF, 0xFF));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255));
  ReleaseDC(view, dc);
}

// How many of the bitmap's pixels are not white in the column range [x0, x1) and row range [y0, y1).
int InkIn(HBITMAP bitmap, int width, int height, int x0, int x1, int y0, int y1) {
  // The pixels are row after row: in a bitmap 794 wide, x = 3 in row 2 is at 2 * 794 + 3 = 1591.
  // The ranges are not checked, so they must lie inside the bitmap.
  const std::vector<uint32_t> pixels = suite::BitmapPixels(bitmap, width, height);
  EXPECT_FALSE(pixels.empty());
  int ink = 0;
  // The failed expectation above does not return, so the emptiness test keeps the loop from
  // indexing an empty vector.
  for (int y = y0; y < y1 && !pixels.empty(); ++y)
    for (int x = x0; x < x1; ++x)
      if ((pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF) != 0xFFFFFF) ++ink;
  return ink;
}

TEST(ReportViewer, PrintedPagesCarryHeaderFooterAndFitThePaper) {
  // A table of 30 wide columns: far wider than the paper.
  std::string html = "<html><title>Wide</title><table border=\"3\" cellspacing=\"0\" cellpadding=\"1\"><tr>";
  for (int c = 0; c < 30; ++c) html += "<td bgcolor=\"#999999\">Column_number_" + std::to_string(c) + "</td>";
  html += "</tr></table></html>";
  const rv::Document doc = rv::ParseReportHtml(html);
  const int width = 794, height = 1123;
  // The switches stand for title, page number and date: the header gets the first two, the footer
  // the last. The date is passed in as text, so the page does not depend on the day of the run.
  suite::ReportPages pages(doc, width, height, rv::ComposePageSetupText(true, true, false),
                           rv::ComposePageSetupText(false, false, true), doc.title, "12/16/2026");
  ASSERT_EQ(pages.Count(), 1);
  HBITMAP bitmap = suite::RenderPrintedPage(pages, 0, width, height);
  ASSERT_NE(bitmap, nullptr);
  const int m = suite::ReportPages::kMargin;
  // Nothing beyond the margins at the sides; the table's colour inside them.
  EXPECT_EQ(InkIn(bitmap, width, height, 0, m - 1, 0, height), 0);
  EXPECT_EQ(InkIn(bitmap, width, height, width - m + 1, width, 0, height), 0);
  // Colour right up to the right margin shows that the table was scaled to the full width between
  // the margins.
  EXPECT_GT(InkIn(bitmap, width, height, width - m - 40, width - m, m + 20, m + 80), 0);
  // Header: the title at the left, the page centred; footer: the date at the right.
  EXPECT_GT(InkIn(bitmap, width, height, m, m + 60, m, m + 14), 0);
  EXPECT_GT(InkIn(bitmap, width, height, width / 2 - 30, width / 2 + 30, m, m + 14), 0);
  // The header's date is off, so its right end must stay blank; likewise the footer's left end, as
  // its title is off.
  EXPECT_EQ(InkIn(bitmap, width, height, width - m - 100, width - m, m, m + 14), 0);
  EXPECT_GT(InkIn(bitmap, width, height, width - m - 60, width - m, height - m - 14, height - m), 0);
  EXPECT_EQ(InkIn(bitmap, width, height, m, m + 100, height - m - 14, height - m), 0);
  // The bitmap belongs to the caller and has to be deleted here.
  DeleteObject(bitmap);
}

TEST(CreatingReport, APlainCaptionCentredOnItsOwner) {
  suite::ShowCreatingReport(Host());
  HWND w = suite::CreatingReportWindow();
  ASSERT_NE(w, nullptr);
  char caption[64] = {};
  GetWindowTextA(w, caption, sizeof caption);
  EXPECT_STREQ(caption, "Creating Report...");
  EXPECT_TRUE(IsWindowVisible(w));
  // Without a system menu the caption carries no close button.
  EXPECT_EQ(GetWindowLongPtrA(w, GWL_STYLE) & WS_SYSMENU, 0);
  // For a top-level window this index gives the owner, not a parent.
  EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrA(w, GWLP_HWNDPARENT)), Host());
  RECT outer = WindowRect(w), client{};
  GetClientRect(w, &client);
  EXPECT_EQ(outer.right - outer.left, 250);
  EXPECT_EQ(client.bottom, 5);
  const RECT host = WindowRect(Host());
  // Halving odd sums drops a fraction, so the centres may differ by one pixel.
  EXPECT_NEAR((outer.left + outer.right) / 2, (host.left + host.right) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, (host.top + host.bottom) / 2, 1);
  // The second call replaces the window: the first handle is dead, and one Hide is enough to leave
  // none.
  suite::ShowCreatingReport(Host());  // at most one
  EXPECT_FALSE(IsWindow(w));
  suite::HideCreatingReport();
  EXPECT_EQ(suite::CreatingReportWindow(), nullptr);
}

// The click is sent, not posted, so its handlers have run when this returns and the result can be
// checked at once.
void Click(ui::Control* c) { SendMessageA(c->Handle(), BM_CLICK, 0, 0); }

// Selects the whole text, deletes it with a backspace and sends each character as WM_CHAR, so the
// edit treats it as typed input. The unsigned cast keeps characters above 127 from turning into
// negative values.
void Type(ui::Edit* edit, const std::string& text) {
  SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
  SendMessageA(edit->Handle(), WM_CHAR, VK_BACK, 0);
  for (char c : text) SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
}

TEST(ReportOptionsDialog, LoadsShowsAndStoresThroughItsControls) {
  suite::TReportOptionsDlg dialog(Host());
  TF_ReportOptions options;
  // One setting of each kind departs from the other, so both the shown and the hidden state of
  // buttons and colour boxes are covered.
  options.customSubtitle = false;
  options.titleColumnColorDefault = false;
  options.titleColumnColor[0] = 255;
  dialog.Load(options);
  char caption[64] = {};
  GetWindowTextA(dialog.Handle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Report Options");
  RECT client{};
  GetClientRect(dialog.Handle(), &client);
  EXPECT_EQ(client.right, 449);
  EXPECT_EQ(client.bottom, 297);
  EXPECT_EQ(dialog.PageControl->ActivePage(), dialog.TextSheet);
  // Custom fonts show their button, named by size, face and styles, in that font.
  EXPECT_FALSE(dialog.MainHeaderDefaultCheck->Checked());
  EXPECT_TRUE(dialog.MainHeaderFontButton->Visible());
  EXPECT_EQ(dialog.MainHeaderFontButton->Text(), "18. Times New Roman, Bold");
  EXPECT_EQ(dialog.MainHeaderFontButton->GetFont().size, 18);
  EXPECT_TRUE(dialog.SubtitleDefaultCheck->Checked());
  EXPECT_FALSE(dialog.SubtitleFontButton->Visible());
  EXPECT_EQ(dialog.TableTextFontButton->Text(), "8. Arial");
  EXPECT_FALSE(dialog.TableRowColorStatic->Visible());
  EXPECT_TRUE(dialog.TableColColorStatic->Visible());
  // Only the first component was changed to 255; the other two keep the 0xCC they had in the
  // options.
  EXPECT_EQ(dialog.TableColColorStatic->Color(), RGB(255, 0xCC, 0xCC));
  EXPECT_EQ(dialog.MaxColumnEdit->Text(), "16");
  EXPECT_EQ(dialog.MaxColumnUpDown->Min(), 5);
  EXPECT_EQ(dialog.MaxColumnUpDown->Max(), 50);

  // A click on a "Default" check shows or hides its button.
  Click(dialog.MainHeaderDefaultCheck);
  EXPECT_FALSE(dialog.MainHeaderFontButton->Visible());
  Click(dialog.TableRowColorDefaultCheck);
  EXPECT_TRUE(dialog.TableRowColorStatic->Visible());
  // These three start off while the other three start on, so one click each leaves all six on.
  for (ui::CheckBox* c : {dialog.PrintHeaderDateCheck, dialog.PrintFooterTitleCheck, dialog.PrintFooterPageNumberCheck})
    Click(c);
  // Below the range of 5 to 50 the value is raised to 5, above it lowered to 50, and 27 is kept.
  // Text that is no number ends as 16, the value that was loaded.
  struct Case {
    const char* typed;
    int16_t stored;
  } cases[] = {{"3", 5}, {"80", 50}, {"x", 16}, {"27", 27}};
  for (const Case& c : cases) {
    Type(dialog.MaxColumnEdit, c.typed);
    // A fresh copy each round, so that a limit stored by the case before cannot pass for this
    // one's result.
    TF_ReportOptions stored = options;
    dialog.Store(stored);
    EXPECT_EQ(stored.maxColumns, c.stored) << c.typed;
    // The clicks above turned the main header's default on and the row colour's default off, and
    // both must reach the stored options.
    EXPECT_FALSE(stored.customMainHeader);
    EXPECT_FALSE(stored.titleRowColorDefault);
    EXPECT_EQ(stored.titleColumnColor[0], 255);
    // All six print checks on: the footer's date is stored off.
    EXPECT_TRUE(stored.headerTitle && stored.headerPageNumber && stored.headerDate && stored.footerTitle &&
                stored.footerPageNumber);
    EXPECT_FALSE(stored.footerDate);
  }
}

// Starts as true, the failing value, so the test cannot pass if the timer did not get to read the
// form.
bool g_collapseDuring = true;

// Waits for the visible dialog in the same way as InspectViewer, retrying on each tick. The form's
// flag has to be read here, while the dialog is open, as it is on again after the call.
void CALLBACK AnswerOptions(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND w = FindWindowA(nullptr, "Report Options");
  auto* dialog = dynamic_cast<suite::TReportOptionsDlg*>(ui::Control::FromHandle(w));
  if (!dialog || !IsWindowVisible(w)) return;
  KillTimer(nullptr, timer);
  // The dialog is owned by the form's window, which leads back to the form object; with no such
  // form the failing value stays.
  auto* owner = dynamic_cast<suite::TBaseForm*>(ui::Control::FromHandle(GetWindow(w, GW_OWNER)));
  g_collapseDuring = owner ? owner->CollapseOnDeactivate : true;
  Type(dialog->MaxColumnEdit, "9");
  // Last, because OK ends the dialog.
  Click(dialog->OKBtn);
}

TEST(ReportOptionsDialog, ShowReportOptionsStoresOnOkAndKeepsCollapse) {
  suite::TBaseForm form(Host(), "TOptionsTestForm", "Options Test", ui::Rect{50, 50, 300, 200});
  form.Show();
  suite::GlobalReportOptions() = TF_ReportOptions();
  // The dialog is answered from a timer: the column limit typed, then OK.
  g_collapseDuring = true;
  // Set before the call below, which blocks until the dialog is answered.
  SetTimer(nullptr, 0, 20, AnswerOptions);
  suite::ShowReportOptions(&form);
  EXPECT_EQ(suite::GlobalReportOptions().maxColumns, 9);
  EXPECT_FALSE(g_collapseDuring);
  EXPECT_TRUE(form.CollapseOnDeactivate);
  // Put back to defaults, since the limit of 9 would otherwise stay in the global options for
  // later tests.
  suite::GlobalReportOptions() = TF_ReportOptions();
}

}  // namespace
