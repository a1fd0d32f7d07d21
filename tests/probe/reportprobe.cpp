// reportprobe.fxt: a test plug-in that shows reports with the suite's own
// viewer code.  Its menu items write a report with the report builder into a
// pair of temporary files and show it ("Sample Report..."), show a report
// whose files are missing ("Missing Report..."), and open the report options
// dialog over a tool window ("Report Options...").  Its exports let scripts
// read and reset the global report options, install a printer whose pages go
// to a file and count them, write the sample report's files, and render a
// printed page into a PNG.  Win32.
#include <windows.h>
#include <winspool.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "core/report_page_setup.h"
#include "fx_host.h"
#include "plugin_entry.h"
#include "png_writer.h"
#include "sample_report.h"
#include "vxtools_baseform.h"
#include "vxtools_webview.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

HWND g_host = nullptr;
std::unique_ptr<suite::TBaseForm> g_form;
int g_rows = 40;

const char* kItems[] = {"Sample Report...", "Missing Report...", "Report Options..."};

std::string TempFile(const char* name) {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  return std::string(folder) + name;
}

// Writes the sample report into its two files; false when it cannot.
bool WriteSample(const std::string& plain, const std::string& preview, bool& hasPreviews) {
  TF_FileSink plainSink, previewSink;
  if (!plainSink.Open(plain) || !previewSink.Open(preview)) return false;
  const bool written = sample_report::Write(plainSink, previewSink, g_rows, suite::GlobalReportOptions(), &hasPreviews);
  const bool closed = plainSink.Close() && previewSink.Close();
  return written && closed;
}

void ShowSample() {
  suite::ShowCreatingReport(g_host);
  const std::string plain = TempFile("ZLTprobe.html"), preview = TempFile("ZLTprobe-preview.html");
  bool hasPreviews = false;
  if (!WriteSample(plain, preview, hasPreviews)) {
    suite::HideCreatingReport();
    MessageBoxA(g_host, "The report could not be written.", "Report Probe", MB_OK | MB_ICONERROR);
  } else {
    suite::ShowReport(g_host, "file:///" + plain, "file:///" + preview, "Sample", hasPreviews);
  }
  DeleteFileA(plain.c_str());
  DeleteFileA(preview.c_str());
}

void ShowMissing() {
  suite::ShowCreatingReport(g_host);
  // A fixed path, so the message a script expects is the same for every user.
  const std::string missing = "C:\\windows\\temp\\ZLTmissing.html";
  DeleteFileA(missing.c_str());
  suite::ShowReport(g_host, "file:///" + missing, "file:///" + missing, "Missing", false);
}

void ShowOptions() {
  if (!g_form) g_form.reset(new suite::TBaseForm(g_host, "TReportProbeForm", "Report Probe", ui::Rect{60, 60, 300, 200}));
  g_form->Show();
  suite::ShowReportOptions(g_form.get());
}

// A printer of Wine's PostScript driver over a printer description of ours,
// on a port whose output goes to a file: what the print dialog offers.
const char kPrinterDescription[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"ZELTO.PPD\"\n*Manufacturer: \"Zelto\"\n"
    "*Product: \"(Zelto Test Printer)\"\n*ModelName: \"Zelto Test Printer\"\n*NickName: \"Zelto Test Printer\"\n"
    "*ShortNickName: \"Zelto Test Printer\"\n*PSVersion: \"(3010) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n*DefaultResolution: 300dpi\n*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";
const char kPrinterName[] = "Zelto Test Printer";

std::string PrintOutput() { return TempFile("zelto-report-print.ps"); }

// The Unix path Wine gives a Windows path (the spooler writes to Unix paths).
std::string UnixPath(const std::string& path) {
  using ToUnix = char*(__cdecl*)(const WCHAR*);
  auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return std::string();
  WCHAR wide[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
  char* unix = toUnix(wide);
  if (!unix) return std::string();
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }

ENTRY int16_t WINAPI FinaleExtensionInit(HWND host, int32_t) {
  g_host = host;
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (index < 0 || index >= 3 || !record) return 0;
  hostapi::copyBounded(record->caption, kItems[index]);
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t index, int32_t, int32_t) {
  try {
    if (index == 0) ShowSample();
    else if (index == 1)
      ShowMissing();
    else if (index == 2)
      ShowOptions();
  } catch (...) {
    return 0;
  }
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  suite::HideCreatingReport();
  g_form.reset();
  ui::Application::Shutdown();
}

// The global report options in one line, for the scripts' checks.
ENTRY const char* WINAPI ReportProbeOptions() {
  static std::string text;
  const TF_ReportOptions& o = suite::GlobalReportOptions();
  auto font = [](bool custom, const TF_ReportFontOption& f) {
    return std::string(custom ? "" : "default ") + std::to_string(f.size) + " " + f.name + (f.bold ? " b" : "") +
           (f.italic ? " i" : "") + (f.underline ? " u" : "");
  };
  auto color = [](bool isDefault, const int16_t c[3]) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%d,%d,%d", isDefault ? "default " : "", c[0], c[1], c[2]);
    return std::string(buffer);
  };
  text = "header " + font(o.customMainHeader, o.mainHeader) + "; text " + font(o.customText, o.text) +
         "; table titles " + font(o.customTableTitles, o.tableTitles) + "; row " +
         color(o.titleRowColorDefault, o.titleRowColor) + "; column " +
         color(o.titleColumnColorDefault, o.titleColumnColor) + "; columns " + std::to_string(o.maxColumns) +
         "; stripes " + (o.horizontalStripes ? "1" : "0") + "; previews " + (o.fontPreviewsForCharacters ? "1" : "0") +
         "; print " + (o.headerTitle ? "1" : "0") + (o.headerPageNumber ? "1" : "0") + (o.headerDate ? "1" : "0") + " " +
         (o.footerTitle ? "1" : "0") + (o.footerPageNumber ? "1" : "0") + (o.footerDate ? "1" : "0");
  return text.c_str();
}

// Back to the defaults, with a number of rows for the sample's long table.
ENTRY void WINAPI ReportProbeReset(int32_t rows) {
  suite::GlobalReportOptions() = TF_ReportOptions();
  g_rows = rows;
}

// Sets the column limit and the previews choice as a report command would find them.
ENTRY void WINAPI ReportProbeSetOptions(int32_t maxColumns, int32_t previews) {
  suite::GlobalReportOptions().maxColumns = static_cast<int16_t>(maxColumns);
  suite::GlobalReportOptions().fontPreviewsForCharacters = previews != 0;
}

// Makes the test printer the default printer, its pages going to a file in
// the temporary folder (emptied now).  1 when done.
ENTRY int32_t WINAPI ReportProbeInstallPrinter() {
  const std::string description = TempFile("zelto-test-printer.ppd");
  std::FILE* file = std::fopen(description.c_str(), "wb");
  if (!file) return 0;
  std::fputs(kPrinterDescription, file);
  std::fclose(file);
  DRIVER_INFO_3A driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>("Zelto Test Driver");
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(description.c_str());
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  driver.pDefaultDataType = const_cast<char*>("RAW");
  AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY);
  // Wine's spooler sends a port's jobs to the Unix file its key names.
  const std::string output = PrintOutput();
  DeleteFileA(output.c_str());
  const std::string unixOutput = UnixPath(output);
  HKEY key = nullptr;
  if (unixOutput.empty() || RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Wine\\Printing\\Spooler", &key) != ERROR_SUCCESS)
    return 0;
  RegSetValueExA(key, "LPT3:", 0, REG_SZ, reinterpret_cast<const BYTE*>(unixOutput.c_str()),
                 static_cast<DWORD>(unixOutput.size() + 1));
  RegCloseKey(key);
  PRINTER_INFO_2A printer{};
  printer.pPrinterName = const_cast<char*>(kPrinterName);
  printer.pPortName = const_cast<char*>("LPT3:");
  printer.pDriverName = const_cast<char*>("Zelto Test Driver");
  printer.pPrintProcessor = const_cast<char*>("WinPrint");
  printer.pDatatype = const_cast<char*>("RAW");
  if (HANDLE handle = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer))) ClosePrinter(handle);
  return SetDefaultPrinterA(kPrinterName) ? 1 : 0;
}

// The pages the test printer has written since it was installed (its
// PostScript output's page comments); -1 when there is no output.
ENTRY int32_t WINAPI ReportProbePrintedPages() {
  std::FILE* file = std::fopen(PrintOutput().c_str(), "rb");
  if (!file) return -1;
  int pages = 0;
  char line[1024];
  while (std::fgets(line, sizeof line, file))
    if (std::strncmp(line, "%%Page:", 7) == 0) ++pages;
  std::fclose(file);
  return pages;
}

// Writes the sample report's two files (the demo shows the plain one in a
// browser too).  1 when written.
ENTRY int32_t WINAPI ReportProbeWriteSample(const char* plainPath, const char* previewPath) {
  bool hasPreviews = false;
  return WriteSample(plainPath, previewPath, hasPreviews) ? 1 : 0;
}

// Renders printed page `page` (from 1) of the sample report, as the viewer
// prints it with the global options on A4 at 96 pixels per inch, into a PNG.
// Returns the page count, or -1 when the picture cannot be written.
ENTRY int32_t WINAPI ReportProbeRenderPage(const char* path, int32_t page) {
  const std::string plain = TempFile("ZLTrender.html"), preview = TempFile("ZLTrender-preview.html");
  bool hasPreviews = false;
  const bool written = WriteSample(plain, preview, hasPreviews);
  std::string html;
  if (std::FILE* file = std::fopen(plain.c_str(), "rb")) {
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) html.append(buffer, got);
    std::fclose(file);
  }
  DeleteFileA(plain.c_str());
  DeleteFileA(preview.c_str());
  if (!written) return -1;
  const TF_ReportOptions& o = suite::GlobalReportOptions();
  const report_view::Document doc = report_view::ParseReportHtml(html);
  const int width = 794, height = 1123;  // A4
  suite::ReportPages pages(doc, width, height,
                           report_view::ComposePageSetupText(o.headerTitle, o.headerPageNumber, o.headerDate),
                           report_view::ComposePageSetupText(o.footerTitle, o.footerPageNumber, o.footerDate), doc.title,
                           "12/16/2026");
  HBITMAP bitmap = suite::RenderPrintedPage(pages, page - 1, width, height);
  if (!bitmap) return -1;
  const std::vector<uint32_t> pixels = suite::BitmapPixels(bitmap, width, height);
  DeleteObject(bitmap);
  if (pixels.empty()) return -1;
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint32_t p : pixels) {
    rgb.push_back(static_cast<uint8_t>(p >> 16));
    rgb.push_back(static_cast<uint8_t>(p >> 8));
    rgb.push_back(static_cast<uint8_t>(p));
  }
  const std::vector<uint8_t> png = zhost::encodePng(width, height, rgb);
  std::FILE* out = std::fopen(path, "wb");
  if (!out) return -1;
  const bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  return std::fclose(out) == 0 && ok ? pages.Count() : -1;
}
