// The report viewer (TWebViewerDlg, ShowReport), the "Creating Report..."
// window, the report options dialog (TReportOptionsDlg, ShowReportOptions)
// and the global report options they share.  The viewer shows the report
// page in our own view (vxtools_reportview.h) and prints it through the
// print dialog with the header and footer the options choose.  Win32.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/report_options.h"
#include "ui.h"
#include "vxtools_reportview.h"

namespace suite {

class TBaseForm;

// The options every report and the viewer take; the report settings file
// reads and writes them.
TF_ReportOptions& GlobalReportOptions();

void ShowCreatingReport(HWND owner);
void HideCreatingReport();
// The "Creating Report..." window while it exists, else null.
HWND CreatingReportWindow();

// Shows the report modally; the URLs are "file:///" and a path.
void ShowReport(HWND owner, const std::string& plainUrl, const std::string& previewUrl, const std::string& reportName,
                bool hasCharacterPreviews);

// Edits the global report options in a modal dialog over the tool window.
void ShowReportOptions(TBaseForm* form);

class TWebViewerDlg : public ui::Form {
 public:
  TWebViewerDlg(HWND owner, bool hasCharacterPreviews);

  ReportView* WebBrowser;
  ui::Button* OKBtn;
  ui::Button* PrintButton;
  ui::CheckBox* FontPreviewsCheck;

  // Header title, page, date; footer title, page, date.
  bool PrintFlags[6] = {true, true, false, false, false, true};
  // The "&d" date; empty: today's.
  std::string PrintDate;

  // Shows the plain or the preview page by the check; false (and a message
  // in the view) when the file cannot be read.
  bool Navigate();
  // The printed pages on paper of that size (96 pixels per inch).
  std::unique_ptr<ReportPages> Pages(int pageWidth, int pageHeight) const;
  void PrintButtonClick();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool hasPreviews_;
  std::string shownPath_;
};

class TReportOptionsDlg : public ui::Form {
 public:
  explicit TReportOptionsDlg(HWND owner);

  ui::PageControl* PageControl;
  ui::TabSheet *TextSheet, *TablesSheet, *PrintingSheet;
  ui::CheckBox *MainHeaderDefaultCheck, *SubtitleDefaultCheck, *SectionTitleDefaultCheck, *TextDefaultCheck;
  ui::Button *MainHeaderFontButton, *SubtitleFontButton, *SectionTitleFontButton, *TextFontButton;
  ui::CheckBox *TableTextDefaultCheck, *TableTitlesDefaultCheck, *TableRowColorDefaultCheck, *TableColColorDefaultCheck;
  ui::Button *TableTextFontButton, *TableTitlesFontButton;
  ui::StaticText *TableRowColorStatic, *TableColColorStatic;
  ui::Edit* MaxColumnEdit;
  ui::UpDown* MaxColumnUpDown;
  ui::CheckBox *HorizStripesCheck, *CharacterPreviewsCheck;
  ui::CheckBox *PrintHeaderTitleCheck, *PrintHeaderPageNumberCheck, *PrintHeaderDateCheck;
  ui::CheckBox *PrintFooterTitleCheck, *PrintFooterPageNumberCheck, *PrintFooterDateCheck;
  ui::Button *OKBtn, *CancelBtn;

  void Load(const TF_ReportOptions& options);
  void Store(TF_ReportOptions& options) const;

 private:
  enum { kMainHeader, kSubtitle, kSectionTitle, kText, kTableTitles, kTableText, kFonts };
  void Refresh();
  void UpdateVisibility();
  void FontButtonClick(int index);
  void ColorStaticClick(int index);

  ui::Button* fontButtons_[kFonts] = {};
  ui::CheckBox* fontDefaults_[kFonts] = {};
  TF_ReportFontOption fonts_[kFonts];
  COLORREF colors_[2] = {};
  ui::ColorDialog colorDialog_;
};

}  // namespace suite
