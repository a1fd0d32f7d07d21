// The report viewer, the "Creating Report..." window and the report options
// dialog.  Win32.
#include "vxtools_webview.h"

#include <commdlg.h>

#include <cstdio>

#include "core/report_options_rules.h"
#include "core/report_page_setup.h"
#include "core/report_view_html.h"
#include "vxtools_baseform.h"

namespace suite {

namespace rv = report_view;

namespace {

// What the viewer shows while it is open (the last report's, until the next).
struct ViewerState {
  // ShowReport fills these before it builds the viewer, and Navigate picks one of the two each
  // time it loads, so they must stay valid as long as the dialog is open.
  std::string plainUrl, previewUrl;
  bool hasCharacterPreviews = false;
} g_viewer;

// Owns the one progress window; null while none is shown. Resetting it destroys the window.
std::unique_ptr<ui::Form> g_creatingReport;

std::string PathOfUrl(const std::string& url) {
  const std::string prefix = "file:///";
  return url.compare(0, prefix.size(), prefix) == 0 ? url.substr(prefix.size()) : url;
}

// The whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& text) {
  // Binary mode keeps the bytes as they are on disk, with no line-end conversion before the parser
  // sees them.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  text.clear();
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  // After an error, text still holds the part read so far, so callers must check the result first.
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

void ErrorBox(HWND owner, const std::string& text, const std::string& caption) {
  MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

ui::Font FontOf(const TF_ReportFontOption& f) {
  ui::Font font;
  font.name = f.name;
  font.size = f.size;
  // The three independent flags become bits of one style value; FontButtonClick takes them apart
  // again with the same masks.
  font.style = (f.bold ? ui::fsBold : 0u) | (f.italic ? ui::fsItalic : 0u) | (f.underline ? ui::fsUnderline : 0u);
  return font;
}

COLORREF ColorOf(const int16_t rgb[3]) {
  // The casts keep the low eight bits of each component, so stored values belong in 0 to 255: 255
  // stays 255, but 256 would become 0.
  return RGB(static_cast<BYTE>(rgb[0]), static_cast<BYTE>(rgb[1]), static_cast<BYTE>(rgb[2]));
}

}  // namespace

// The framework's one instance: the report settings file reads and writes it.
TF_ReportOptions& GlobalReportOptions() { return TF_GlobalReportOptions(); }

// ---- "Creating Report..." ----------------------------------------------------------

void ShowCreatingReport(HWND owner) {
  // Drops an earlier progress window first, so there is at most one, and none remains if the
  // creation below fails.
  HideCreatingReport();
  auto form = std::make_unique<ui::Form>(owner, "TCreatingReportForm", "Creating Report...", ui::Rect{0, 0, 250, 40},
                                         ui::BorderStyle::Single);
  HWND window = form->Handle();
  // On this return the local pointer destroys the form and g_creatingReport stays null, so
  // CreatingReportWindow reports no window.
  if (!window) return;
  // No border icons: the system menu goes, and with it the close box.
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_SYSMENU));
  // For a top-level window this index sets the owner, not a parent: Windows keeps the form above
  // its owner and destroys it along with the owner.
  SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  if (ui::Control* ownerControl = ui::Control::FromHandle(owner)) form->SetFont(ownerControl->GetFont());
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  // The height taken by the caption and borders. With an outer height of 40 and a client height of
  // 14 it is 26, and the window becomes 31 high: the caption with a strip of 5 pixels below it.
  const int frame = (outer.bottom - outer.top) - client.bottom;
  // SWP_FRAMECHANGED is needed for the style change above to take effect; without it Windows may
  // go on using the cached frame. The position is set afterwards by CenterOn, which needs the
  // final size.
  SetWindowPos(window, nullptr, 0, 0, 250, frame + 5, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  form->CenterOn(owner);
  ShowWindow(window, SW_SHOWNA);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  // Paints at once instead of waiting for a message loop, which may not run while the caller is
  // busy with the report.
  UpdateWindow(window);
  // The global takes ownership only now that the window is complete; until HideCreatingReport
  // runs, the window stays up.
  g_creatingReport = std::move(form);
}

void HideCreatingReport() { g_creatingReport.reset(); }

HWND CreatingReportWindow() { return g_creatingReport ? g_creatingReport->Handle() : nullptr; }

// ---- The viewer -------------------------------------------------------------------

TWebViewerDlg::TWebViewerDlg(HWND owner, bool hasCharacterPreviews)
    : ui::Form(owner, "TWebViewerDlg", "Report Viewer", ui::Rect{0, 0, 808, 563}, ui::BorderStyle::Dialog),
      hasPreviews_(hasCharacterPreviews) {
  // The controls below are placed by hand inside this 802 by 535 client area, so a change of size
  // means changing their numbers too.
  SetClientSize(802, 535);
  Position = ui::FormPosition::OwnerCenter;
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  // The outer width, borders included; the view's width is worked out from it. At 808 the view is
  // 783 wide and ends at 793, 9 pixels short of the client edge.
  const int formWidth = outer.right - outer.left;
  // Placed from the lower right corner: left 717, top 500. Print starts 8 pixels to the left of
  // it, at 634.
  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{802 - 10 - 75, 535 - 10 - 25, 75, 25}, "OK");
  OKBtn->ModalResult = ui::mrOk;
  // Escape presses OK as well, since the viewer has nothing to cancel.
  OKBtn->Cancel = true;
  OKBtn->SetDefault(true);
  PrintButton = Add<ui::Button>("PrintButton", ui::Rect{802 - 10 - 75 - 8 - 75, 535 - 10 - 25, 75, 25}, "&Print...");
  PrintButton->OnClick = [this] { PrintButtonClick(); };
  FontPreviewsCheck = Add<ui::CheckBox>("FontPreviewsCheck", ui::Rect{10, 479, 250, 17},
                                        "Font Previews for Characters");
  FontPreviewsCheck->SetVisible(hasPreviews_);
  // Each click loads the other file from disk again. ShowReport takes this handler off while it
  // sets the first state.
  FontPreviewsCheck->OnClick = [this] { Navigate(); };
  // Passed on as the view's height, not its bottom edge. With the check box it is 479 - 30 = 449,
  // so the view, starting at 10, ends at 459; without it, 500 - 30 = 470 and the end is at 480.
  // Both leave a gap of 20.
  const int browserBottom = (hasPreviews_ ? FontPreviewsCheck->Bounds().top : OKBtn->Bounds().top) - 30;
  WebBrowser = Add<ReportView>("WebBrowser", ui::Rect{10, 10, formWidth - 25, browserBottom});
  SetActiveControl(WebBrowser);
}

// The wheel scrolls the report wherever the focus is: a button passes the
// wheel on to its parent, the form, which hands it to the view.
LRESULT TWebViewerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages can arrive while the constructor is still adding controls, hence the tests. The view
  // must use up the wheel message itself: default handling would pass it to its parent, this form,
  // and it would be sent down again.
  if (message == WM_MOUSEWHEEL && WebBrowser && WebBrowser->Handle())
    return SendMessageA(WebBrowser->Handle(), message, wParam, lParam);
  return ui::Form::WindowProc(message, wParam, lParam);
}

// Loads the file that the check box selects and shows it. The check box counts only if the report
// has previews; otherwise the plain file is used whatever its state. False means the view shows a
// message in place of the report.
bool TWebViewerDlg::Navigate() {
  const bool preview = hasPreviews_ && FontPreviewsCheck->Checked();
  const std::string path = PathOfUrl(preview ? g_viewer.previewUrl : g_viewer.plainUrl);
  std::string html;
  if (!ReadWholeFile(path, html)) {
    // Never an empty page: the view says what is missing.
    rv::Document doc;
    rv::Block block;
    rv::Run run;
    run.text = "The report file " + path + " can not be read.";
    block.runs.push_back(run);
    doc.blocks.push_back(block);
    WebBrowser->SetDocument(std::move(doc));
    // An empty path marks that no report is on view, so shownPath_ never names a file that failed
    // to load.
    shownPath_.clear();
    return false;
  }
  WebBrowser->SetDocument(rv::ParseReportHtml(html));
  shownPath_ = path;
  return true;
}

// Lays out the document now in the view, so the printout follows the plain or preview version last
// loaded. Page sizes are in 96ths of an inch. PrintFlags holds title, page number and date, first
// for the header (0 to 2), then for the footer (3 to 5).
std::unique_ptr<ReportPages> TWebViewerDlg::Pages(int pageWidth, int pageHeight) const {
  const std::string header = rv::ComposePageSetupText(PrintFlags[0], PrintFlags[1], PrintFlags[2]);
  const std::string footer = rv::ComposePageSetupText(PrintFlags[3], PrintFlags[4], PrintFlags[5]);
  const rv::Document& doc = WebBrowser->Document();
  // A PrintDate that was set takes precedence; when it is empty, the pages carry today's date.
  return std::make_unique<ReportPages>(doc, pageWidth, pageHeight, header, footer, doc.title,
                                       PrintDate.empty() ? ShortDateToday() : PrintDate);
}

// Prints through the print dialog onto the printer the user chose, page by
// page.  The browser's page-setup values in the registry are not ours to
// change: the header and footer are drawn here.
void TWebViewerDlg::PrintButtonClick() {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = Handle();
  // PD_RETURNDC makes the dialog hand over a printer device context, which this method must
  // delete. The two memory handles in pd are also the caller's to free, on both ways out.
  pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!PrintDlgA(&pd)) {
    // PrintDlgA returns false for a cancelled dialog too. The extended error is 0 in that case,
    // and the method ends without a message.
    if (CommDlgExtendedError() != 0)
      ErrorBox(Handle(), "The report can not be printed: no printer is available.", "Print Report");
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    return;
  }
  HDC dc = pd.hDC;
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // Converts the printable width from printer dots to 96ths of an inch: 4800 dots at 600 dpi give
  // 4800 * 96 / 600 = 768. A resolution of 0 gives width 0, which skips printing and leads to the
  // message at the end.
  const int width = dpiX > 0 ? MulDiv(GetDeviceCaps(dc, HORZRES), 96, dpiX) : 0;
  const int height = dpiY > 0 ? MulDiv(GetDeviceCaps(dc, VERTRES), 96, dpiY) : 0;
  bool ok = width > 0 && height > 0;
  if (ok) {
    std::unique_ptr<ReportPages> pages = Pages(width, height);
    // The window caption, set by ShowReport, becomes the job's name in the print queue. The string
    // must outlive StartDocA, which gets only a pointer to it.
    const std::string name = Text();
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = name.c_str();
    // StartDocA returns a job number above 0 on success; with anything else, the loop below runs
    // no page.
    ok = StartDocA(dc, &doc) > 0;
    for (int page = 0; ok && page < pages->Count(); ++page) {
      ok = StartPage(dc) > 0;
      // The pages were laid out in 96ths of an inch, so drawing needs the printer's resolution for
      // each direction.
      if (ok) pages->Draw(dc, page, dpiX, dpiY);
      ok = ok && EndPage(dc) > 0;
    }
    // The job is finished only if each page went through; after a failed page it is aborted
    // instead of leaving a partial document.
    if (ok) ok = EndDoc(dc) > 0;
    else
      AbortDoc(dc);
  }
  DeleteDC(dc);
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  // Shown only after the device context and the handles are released, so the message box holds no
  // printer resources while it waits.
  if (!ok) ErrorBox(Handle(), "The report could not be printed.", "Print Report");
}

void ShowReport(HWND owner, const std::string& plainUrl, const std::string& previewUrl, const std::string& reportName,
                bool hasCharacterPreviews) {
  g_viewer.plainUrl = plainUrl;
  g_viewer.previewUrl = previewUrl;
  g_viewer.hasCharacterPreviews = hasCharacterPreviews;

  // What the view needs: the report's files, readable.
  for (const std::string* url : {&plainUrl, &previewUrl}) {
    // A report without character previews needs no preview file, so its URL is not checked. The
    // loop holds pointers to the parameters, which lets this test compare addresses instead of
    // text.
    if (url == &previewUrl && !hasCharacterPreviews) continue;
    const std::string path = PathOfUrl(*url);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      // The progress window has to go on each early return, or it would stay on screen behind the
      // message and after it.
      HideCreatingReport();
      ErrorBox(owner, "The report file " + path + " can not be found or read.", "File not found");
      return;
    }
    std::fclose(file);
  }

  std::unique_ptr<TWebViewerDlg> viewer(new TWebViewerDlg(owner, hasCharacterPreviews));
  if (!viewer->Handle() || !viewer->WebBrowser->Handle()) {
    HideCreatingReport();
    ErrorBox(owner,
             "This system doesn't have the necessary setup to display/print reports.\n"
             "The report window could not be created.",
             "No Report Support");
    return;
  }
  SetWindowLongPtrA(viewer->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  const TF_ReportOptions& options = GlobalReportOptions();
  // The order is the one Pages expects: title, page number, date for the header, then the same for
  // the footer. Swapping two entries would print the wrong parts.
  const bool flags[6] = {options.headerTitle, options.headerPageNumber, options.headerDate,
                         options.footerTitle, options.footerPageNumber, options.footerDate};
  std::copy(flags, flags + 6, viewer->PrintFlags);
  if (hasCharacterPreviews) {
    // Set before the navigation: no event may navigate twice.
    viewer->FontPreviewsCheck->OnClick = nullptr;
    viewer->FontPreviewsCheck->SetChecked(options.fontPreviewsForCharacters);
    TWebViewerDlg* v = viewer.get();
    viewer->FontPreviewsCheck->OnClick = [v] { v->Navigate(); };
  }
  viewer->SetText("Zelto! Report - " + reportName);
  // The result can be ignored: on failure the view holds a message saying which file could not be
  // read, and the dialog still opens.
  viewer->Navigate();
  // The progress window stays up while the report is loaded and parsed, and goes just before the
  // modal loop starts.
  HideCreatingReport();
  // Blocks until the user closes the viewer; the window is destroyed when the local pointer goes
  // out of scope.
  viewer->ShowModal();
}

// ---- The options dialog ---------------------------------------------------------------

TReportOptionsDlg::TReportOptionsDlg(HWND owner)
    : ui::Form(owner, "TReportOptionsDlg", "Report Options", ui::Rect{0, 0, 455, 325}, ui::BorderStyle::Dialog) {
  SetClientSize(449, 297);
  Position = ui::FormPosition::OwnerCenter;
  PageControl = Add<ui::PageControl>("PageControl", ui::Rect{8, 8, 433, 246});
  TextSheet = PageControl->AddPage("TextSheet", "Text");
  TablesSheet = PageControl->AddPage("TablesSheet", "Tables");
  PrintingSheet = PageControl->AddPage("PrintingSheet", "Printing");

  // One row per font: caption, "Default" check, the font button.
  auto fontRow = [this](ui::TabSheet* sheet, int index, int top, const char* caption, const char* checkName,
                        const char* buttonName, ui::CheckBox*& check, ui::Button*& button) {
    sheet->Add<ui::StaticText>(std::string(checkName) + "Label", ui::Rect{12, top + 7, 110, 17}, caption);
    // Each control is kept twice: under its own name and by font index. Load, Store, Refresh and
    // UpdateVisibility loop over the indexed arrays, so a new font needs a row here and an entry
    // in their lists.
    check = fontDefaults_[index] = sheet->Add<ui::CheckBox>(checkName, ui::Rect{124, top + 6, 70, 17}, "Default");
    button = fontButtons_[index] = sheet->Add<ui::Button>(buttonName, ui::Rect{198, top, 222, 30}, "");
    // A large sample is cut at the right, its size and name still readable.
    HWND handle = button->Handle();
    SetWindowLongPtrA(handle, GWL_STYLE, GetWindowLongPtrA(handle, GWL_STYLE) | BS_LEFT);
    check->OnClick = [this] { UpdateVisibility(); };
    // Captures the index by value. The check and button parameters are references valid only
    // during this call, so the handlers must not capture them.
    button->OnClick = [this, index] { FontButtonClick(index); };
  };
  fontRow(TextSheet, kMainHeader, 12, "Main Header", "MainHeaderDefaultCheck", "MainHeaderFontButton",
          MainHeaderDefaultCheck, MainHeaderFontButton);
  fontRow(TextSheet, kSubtitle, 50, "Subtitle", "SubtitleDefaultCheck", "SubtitleFontButton", SubtitleDefaultCheck,
          SubtitleFontButton);
  fontRow(TextSheet, kSectionTitle, 88, "Section Title", "SectionTitleDefaultCheck", "SectionTitleFontButton",
          SectionTitleDefaultCheck, SectionTitleFontButton);
  fontRow(TextSheet, kText, 126, "Text", "TextDefaultCheck", "TextFontButton", TextDefaultCheck, TextFontButton);
  fontRow(TablesSheet, kTableText, 8, "Text in Tables", "TableTextDefaultCheck", "TableTextFontButton",
          TableTextDefaultCheck, TableTextFontButton);
  fontRow(TablesSheet, kTableTitles, 42, "Titles", "TableTitlesDefaultCheck", "TableTitlesFontButton",
          TableTitlesDefaultCheck, TableTitlesFontButton);

  TablesSheet->Add<ui::StaticText>("TableRowColorLabel", ui::Rect{12, 82, 110, 17}, "Title Row Color");
  TableRowColorDefaultCheck = TablesSheet->Add<ui::CheckBox>("TableRowColorDefaultCheck", ui::Rect{124, 81, 70, 17}, "Default");
  TableRowColorStatic = TablesSheet->Add<ui::StaticText>("TableRowColorStatic", ui::Rect{198, 78, 60, 22}, "",
                                                         ui::Alignment::Left, true);
  TablesSheet->Add<ui::StaticText>("TableColColorLabel", ui::Rect{12, 110, 110, 17}, "Title Column Color");
  TableColColorDefaultCheck = TablesSheet->Add<ui::CheckBox>("TableColColorDefaultCheck", ui::Rect{124, 109, 70, 17}, "Default");
  TableColColorStatic = TablesSheet->Add<ui::StaticText>("TableColColorStatic", ui::Rect{198, 106, 60, 22}, "",
                                                         ui::Alignment::Left, true);
  TableRowColorDefaultCheck->OnClick = [this] { UpdateVisibility(); };
  TableColColorDefaultCheck->OnClick = [this] { UpdateVisibility(); };
  // Index 0 is the title row's color and 1 the title column's; colors_, Load, Store and Refresh
  // use the same order.
  TableRowColorStatic->OnClick = [this] { ColorStaticClick(0); };
  TableColColorStatic->OnClick = [this] { ColorStaticClick(1); };
  TablesSheet->Add<ui::StaticText>("MaxColumnLabel", ui::Rect{12, 141, 110, 17}, "Max columns:");
  MaxColumnEdit = TablesSheet->Add<ui::Edit>("MaxColumnEdit", ui::Rect{124, 138, 44, 22});
  MaxColumnUpDown = TablesSheet->Add<ui::UpDown>("MaxColumnUpDown", ui::Rect{168, 138, 16, 22},
                                                  TF_ReportOptions::kMinColumns, TF_ReportOptions::kMaxColumns);
  MaxColumnUpDown->SetAssociate(MaxColumnEdit);
  HorizStripesCheck = TablesSheet->Add<ui::CheckBox>("HorizStripesCheck", ui::Rect{12, 168, 250, 17}, "Horizontal Stripes");
  CharacterPreviewsCheck =
      TablesSheet->Add<ui::CheckBox>("CharacterPreviewsCheck", ui::Rect{12, 190, 250, 17}, "Font Previews for Characters");

  PrintingSheet->Add<ui::BevelStaticText>("HeaderLabel", ui::Rect{12, 12, 400, 17}, "Include in printed header");
  PrintHeaderTitleCheck = PrintingSheet->Add<ui::CheckBox>("PrintHeaderTitleCheck", ui::Rect{24, 36, 120, 17}, "Report Title");
  PrintHeaderPageNumberCheck =
      PrintingSheet->Add<ui::CheckBox>("PrintHeaderPageNumberCheck", ui::Rect{150, 36, 120, 17}, "Page Number");
  PrintHeaderDateCheck = PrintingSheet->Add<ui::CheckBox>("PrintHeaderDateCheck", ui::Rect{276, 36, 120, 17}, "Date");
  PrintingSheet->Add<ui::BevelStaticText>("FooterLabel", ui::Rect{12, 76, 400, 17}, "Include in printed footer");
  PrintFooterTitleCheck = PrintingSheet->Add<ui::CheckBox>("PrintFooterTitleCheck", ui::Rect{24, 100, 120, 17}, "Report Title");
  PrintFooterPageNumberCheck =
      PrintingSheet->Add<ui::CheckBox>("PrintFooterPageNumberCheck", ui::Rect{150, 100, 120, 17}, "Page Number");
  PrintFooterDateCheck = PrintingSheet->Add<ui::CheckBox>("PrintFooterDateCheck", ui::Rect{276, 100, 120, 17}, "Date");

  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{449 - 8 - 75 - 8 - 75, 297 - 8 - 25, 75, 25}, "OK");
  // ShowReportOptions stores the choices only when ShowModal returns this 1. Cancel returns 2, and
  // Escape presses Cancel.
  OKBtn->ModalResult = 1;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{449 - 8 - 75, 297 - 8 - 25, 75, 25}, "Cancel");
  CancelBtn->ModalResult = 2;
  CancelBtn->Cancel = true;
}

// Copies the options into the controls and into fonts_ and colors_. From here on the dialog edits
// only these copies, so Cancel has nothing to undo.
void TReportOptionsDlg::Load(const TF_ReportOptions& o) {
  // The entries stand in the order of the font index constants, not in the order of the rows on
  // screen, and must match the fonts list below and the two lists in Store.
  const bool custom[kFonts] = {o.customMainHeader, o.customSubtitle,    o.customSectionTitle,
                               o.customText,       o.customTableTitles, o.customTableText};
  const TF_ReportFontOption* fonts[kFonts] = {&o.mainHeader, &o.subtitle,    &o.sectionTitle,
                                              &o.text,       &o.tableTitles, &o.tableText};
  for (int i = 0; i < kFonts; ++i) {
    // The option says "custom" and the check box says "Default", so the value is inverted here and
    // again in Store. The font itself is loaded in both cases, so clearing the check brings back
    // the one chosen earlier.
    fontDefaults_[i]->SetChecked(!custom[i]);
    fonts_[i] = *fonts[i];
  }
  TableRowColorDefaultCheck->SetChecked(o.titleRowColorDefault);
  TableColColorDefaultCheck->SetChecked(o.titleColumnColorDefault);
  colors_[0] = ColorOf(o.titleRowColor);
  colors_[1] = ColorOf(o.titleColumnColor);
  HorizStripesCheck->SetChecked(o.horizontalStripes);
  CharacterPreviewsCheck->SetChecked(o.fontPreviewsForCharacters);
  PrintHeaderTitleCheck->SetChecked(o.headerTitle);
  PrintHeaderPageNumberCheck->SetChecked(o.headerPageNumber);
  PrintHeaderDateCheck->SetChecked(o.headerDate);
  PrintFooterTitleCheck->SetChecked(o.footerTitle);
  PrintFooterPageNumberCheck->SetChecked(o.footerPageNumber);
  PrintFooterDateCheck->SetChecked(o.footerDate);
  MaxColumnUpDown->SetPosition(o.maxColumns);
  MaxColumnEdit->SetText(std::to_string(o.maxColumns));
  // Captions and samples come from fonts_ and colors_, and visibility from the check boxes, so
  // both calls must follow the loading above.
  Refresh();
  UpdateVisibility();
  PageControl->SetActivePage(TextSheet);
}

// The reverse of Load. Fonts and colors are written even where "Default" is checked, so a custom
// choice is kept for later while it is switched off.
void TReportOptionsDlg::Store(TF_ReportOptions& o) const {
  bool* custom[kFonts] = {&o.customMainHeader, &o.customSubtitle,    &o.customSectionTitle,
                          &o.customText,       &o.customTableTitles, &o.customTableText};
  TF_ReportFontOption* fonts[kFonts] = {&o.mainHeader, &o.subtitle, &o.sectionTitle, &o.text, &o.tableTitles, &o.tableText};
  for (int i = 0; i < kFonts; ++i) {
    *custom[i] = !fontDefaults_[i]->Checked();
    *fonts[i] = fonts_[i];
  }
  o.titleRowColorDefault = TableRowColorDefaultCheck->Checked();
  o.titleColumnColorDefault = TableColColorDefaultCheck->Checked();
  const COLORREF* colors = colors_;
  int16_t* targets[2] = {o.titleRowColor, o.titleColumnColor};
  for (int i = 0; i < 2; ++i) {
    targets[i][0] = GetRValue(colors[i]);
    targets[i][1] = GetGValue(colors[i]);
    targets[i][2] = GetBValue(colors[i]);
  }
  o.horizontalStripes = HorizStripesCheck->Checked();
  o.fontPreviewsForCharacters = CharacterPreviewsCheck->Checked();
  // The text of the edit field counts, since the user may have typed it. The present option value
  // and the up-down's limits go along for the conversion, so o.maxColumns must not be changed
  // before this line.
  o.maxColumns = rv::MaxColumnsFromText(MaxColumnEdit->Text(), o.maxColumns, MaxColumnUpDown->Min(), MaxColumnUpDown->Max());
  const bool choices[6] = {PrintHeaderTitleCheck->Checked(), PrintHeaderPageNumberCheck->Checked(),
                           PrintHeaderDateCheck->Checked(),  PrintFooterTitleCheck->Checked(),
                           PrintFooterPageNumberCheck->Checked(), PrintFooterDateCheck->Checked()};
  // The six choices have the order used in ShowReport: title, page number, date, header before
  // footer.
  rv::StorePrintChoices(o, choices);
}

// Brings the font buttons and color fields in line with fonts_ and colors_; call it after each
// change to either.
void TReportOptionsDlg::Refresh() {
  for (int i = 0; i < kFonts; ++i) {
    fontButtons_[i]->SetText(rv::FontButtonCaption(fonts_[i]));
    fontButtons_[i]->SetFont(FontOf(fonts_[i]));  // a sample of the font
  }
  TableRowColorStatic->SetColor(colors_[0]);
  TableColColorStatic->SetColor(colors_[1]);
  InvalidateRect(TableRowColorStatic->Handle(), nullptr, TRUE);
  InvalidateRect(TableColColorStatic->Handle(), nullptr, TRUE);
}

// A font button or color field shows only while its "Default" check is off. Load calls this once,
// and each of those check boxes calls it on a click.
void TReportOptionsDlg::UpdateVisibility() {
  for (int i = 0; i < kFonts; ++i) fontButtons_[i]->SetVisible(!fontDefaults_[i]->Checked());
  TableRowColorStatic->SetVisible(!TableRowColorDefaultCheck->Checked());
  TableColColorStatic->SetVisible(!TableColColorDefaultCheck->Checked());
}

void TReportOptionsDlg::FontButtonClick(int index) {
  ui::FontDialog dialog;
  dialog.font = FontOf(fonts_[index]);
  // Cancelling leaves fonts_ and the button as they were; the dialog worked on its own copy of the
  // font.
  if (!dialog.Execute(Handle())) return;
  TF_ReportFontOption& f = fonts_[index];
  // A name is cut to 95 characters: one of 96 loses its last, shorter ones stay whole.
  f.name = dialog.font.name.substr(0, 95);
  f.size = static_cast<int16_t>(dialog.font.size);
  f.bold = (dialog.font.style & ui::fsBold) != 0;
  f.italic = (dialog.font.style & ui::fsItalic) != 0;
  f.underline = (dialog.font.style & ui::fsUnderline) != 0;
  Refresh();
}

void TReportOptionsDlg::ColorStaticClick(int index) {
  // Starts from the present color. The dialog object is a member, so it lives on from one click to
  // the next.
  colorDialog_.color = colors_[index];
  colorDialog_.fullOpen = true;  // red, green and blue can be typed
  if (!colorDialog_.Execute(Handle())) return;
  // Changes only the dialog's copy; the report options get the color in Store, after OK.
  colors_[index] = colorDialog_.color;
  Refresh();
}

// Runs the options dialog over the given tool window and, after OK, writes the choices to the
// global options, where the next ShowReport reads them. A null form does nothing.
void ShowReportOptions(TBaseForm* form) {
  if (!form) return;
  // Opening the dialog deactivates the form, which would otherwise collapse under it. The old
  // setting is kept, because it may have been off already.
  const bool collapse = form->CollapseOnDeactivate;
  form->CollapseOnDeactivate = false;
  {
    // The inner block destroys the dialog before the flag is restored, so the change of activation
    // on closing still finds collapsing switched off.
    TReportOptionsDlg dialog(form->Handle());
    SetWindowLongPtrA(dialog.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(form->Handle()));
    dialog.Load(GlobalReportOptions());
    if (dialog.ShowModal() == 1) dialog.Store(GlobalReportOptions());
  }
  form->CollapseOnDeactivate = collapse;
}

}  // namespace suite
