// The Rehearsal Figures reports on real windows: a window of the test's own
// plays the tool window, figures and styles are made by hand; the report
// viewer shows what the reports wrote (read through its view), the "No
// report" box is answered through its own window, and no report file is left
// behind.  Without the host's preferences the lengths stay in EVPU.  Win32.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "fx_host.h"
#include "corda_binding.h"
#include "test_host_window.h"
#include "vxtools_baseform.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_webview.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace rv = report_view;
using namespace suite::rehearsal;

namespace {

// The host window, and the library bound as the plug-in binds it: the
// recording stand-in, whose translations answer "Table" (table) and "ID".
HWND Host() {
  static HWND host = [] {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\Recording\\cordalib.fxt";
    EXPECT_NE(LoadLibraryA(file.c_str()), nullptr) << file;
    EXPECT_TRUE(suite::CordaHandshake(2, 14));
    return testsupport::CreateTestHostWindow("RehearsalReportsTestHost", 900, 600);
  }();
  return host;
}

// A document without records: only the measure texts matter to the reports.
class NoRecords : public hostapi::RecordAccess {
 public:
  NoRecords() : RecordAccess(0x0A010000) {}
  bool loadRecord(uint32_t, const hostapi::RecordNumbers&, void*, uint32_t*, uint32_t) override { return false; }
  bool saveRecord(uint32_t, const hostapi::RecordNumbers&, const void*, uint32_t, uint32_t) override { return false; }
  bool createRecord(uint32_t, hostapi::RecordNumbers*, const void*, uint32_t, uint32_t) override { return false; }
  bool deleteRecord(uint32_t, const hostapi::RecordNumbers&, uint32_t) override { return false; }
  bool nextRecord(uint32_t, hostapi::RecordNumbers*, void*, uint32_t*, uint32_t) override { return false; }
  bool previousRecord(uint32_t, hostapi::RecordNumbers*, void*, uint32_t*, uint32_t) override { return false; }
  int hostYear() const override { return 2005; }
  uint32_t hostVersion() const override { return 0x0A000000; }
  bool hostVerified() const override { return true; }
  bool updateLayout(int16_t) override { return false; }
};

class FakeDocument : public RehearsalDocument {
 public:
  hostapi::RecordAccess& records() override { return records_; }
  int measureCount() override { return 40; }
  int expressionCount() override { return 0; }
  int staffCount() override { return 0; }
  std::string measureText(int measure) override { return "m" + std::to_string(measure); }
  int stringToMeasure(const std::string&) override { return 0; }
  std::string fontName(int) override { return ""; }
  int fontNumber(const std::string&) override { return 0; }
  int slotToStaff(int) override { return 0; }
  std::string staffName(int) override { return ""; }
  bool staffListName(int, std::string*) override { return false; }
  MeasureSelection selection() override { return {}; }
  bool startEdit(const std::string&) override { return false; }
  void finishEdit() override {}
  void cancelEdit() override {}

 private:
  NoRecords records_;
};

class FakeWindow : public RehearsalWindow {
 public:
  FakeWindow() : form_(Host(), "TRehearsalReportsTestForm", "Rehearsal Figures", ui::Rect{40, 40, 400, 300}) {
    form_.Show();
  }
  suite::TBaseForm& Form() override { return form_; }
  RehearsalDocument& Document() override { return document_; }
  FigureList& Figures() override { return figures_; }
  RowSet SelectedRows() override { return {}; }
  const Style* ActiveStyle() override { return &style_; }
  std::string ActiveStyleName() override { return "Times/Circle"; }
  void ReloadFigures(int) override {}
  void ActiveStyleChanged() override {}
  void ReportCommandResult(const CommandResult&, const std::string&) override {}
  GeneralSettings& Settings() override { return settings_; }
  PositionPresets& Presets() override { return presets_; }

  // A figure at the measure with the label and positions (EVPU).
  void AddFigure(int16_t measure, const std::string& label, int16_t x, int16_t y) {
    RehearsalFigureEntry entry;
    entry.recordMeasure = entry.targetMeasure = measure;
    entry.label = label;
    entry.record.set(AssignmentRecord::horizontal, x);
    entry.record.set(AssignmentRecord::vertical, y);
    figures_.entries().push_back(entry);
  }

 private:
  suite::TBaseForm form_;
  FakeDocument document_;
  FigureList figures_{document_};
  Style style_ = DemoStyles()[1].second;
  GeneralSettings settings_;
  PositionPresets presets_ = DefaultPresets();
};

// The report files in the temporary folder ("ZLT*.html").
int ReportFilesLeft() {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string(folder) + "ZLT*.html").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do ++count;
  while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// What the viewer showed: its caption, the first table's cells, the page's
// text lines; then OK closes it.
struct Seen {
  std::string caption;
  std::vector<std::vector<std::string>> cells;
  std::string text;
  bool collapseOff = false;
} g_seen;
FakeWindow* g_window = nullptr;
std::string g_viewerCaption;

std::string RunsText(const std::vector<rv::Run>& runs) {
  std::string text;
  for (const rv::Run& r : runs) text += r.text;
  return text;
}

// A message box of this thread (a dialog with the box's text item), or null.
struct BoxSearch {
  const char* caption;
  HWND found;
};
BOOL CALLBACK FindBox(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<BoxSearch*>(p);
  char className[16] = {}, text[128] = {};
  GetClassNameA(w, className, sizeof className);
  GetWindowTextA(w, text, sizeof text);
  if (std::string(className) != "#32770" || !IsWindowVisible(w) || !GetDlgItem(w, 0xFFFF)) return TRUE;
  if (s->caption && text != std::string(s->caption)) return TRUE;
  s->found = w;
  return FALSE;
}
HWND MessageBoxWindow(const char* caption = nullptr) {
  BoxSearch search{caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The box's caption and text; then OK closes it.
std::string AnswerMessageBox(HWND box) {
  char caption[128] = {}, text[512] = {};
  GetWindowTextA(box, caption, sizeof caption);
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  SendMessageA(box, WM_COMMAND, IDOK, 0);
  return std::string(caption) + ": " + text;
}

// A message box in place of the viewer is answered and kept.
std::string g_unexpectedBox;
void CloseUnexpectedBox(UINT_PTR timer) {
  HWND box = MessageBoxWindow();
  if (!box) return;
  KillTimer(nullptr, timer);
  g_unexpectedBox = AnswerMessageBox(box);
}

void CALLBACK InspectViewer(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowA(nullptr, g_viewerCaption.c_str());
  auto* viewer = dynamic_cast<suite::TWebViewerDlg*>(ui::Control::FromHandle(window));
  if (!viewer || !IsWindowVisible(window)) return CloseUnexpectedBox(timer);
  KillTimer(nullptr, timer);
  g_seen.caption = viewer->Text();
  g_seen.collapseOff = g_window && !g_window->Form().CollapseOnDeactivate;
  bool first = true;
  for (const rv::Block& b : viewer->WebBrowser->Document().blocks) {
    if (b.kind != rv::BlockKind::Table) {
      g_seen.text += RunsText(b.runs) + "\n";
      continue;
    }
    if (!first) continue;
    first = false;
    for (const rv::Row& row : b.table.rows) {
      g_seen.cells.emplace_back();
      for (const rv::Cell& cell : row.cells) g_seen.cells.back().push_back(RunsText(cell.runs));
    }
  }
  SendMessageA(viewer->OKBtn->Handle(), BM_CLICK, 0, 0);
}

// The "No report" box: its caption and text, then OK.
std::string g_boxText;
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = MessageBoxWindow("Table");  // "No report", translated by the library
  if (!box) return;
  KillTimer(nullptr, timer);
  g_boxText = AnswerMessageBox(box);
}

TEST(RehearsalReports, FigureListInTheViewer) {
  FakeWindow window;
  window.AddFigure(12, "B", 144, -24);
  window.AddFigure(3, "A", 0, 72);
  const int filesBefore = ReportFilesLeft();
  g_seen = Seen();
  g_window = &window;
  g_viewerCaption = "Zelto! Report - Table";  // the title translated by the library
  SetTimer(nullptr, 0, 20, InspectViewer);
  g_unexpectedBox.clear();
  ShowFigureListReport(window);

  EXPECT_EQ(g_unexpectedBox, "");
  EXPECT_EQ(g_seen.caption, g_viewerCaption);
  EXPECT_TRUE(g_seen.collapseOff);  // the window stays open while the viewer is up
  EXPECT_TRUE(window.Form().CollapseOnDeactivate);
  EXPECT_NE(g_seen.text.find("Zelto! Lite - Table"), std::string::npos) << g_seen.text;
  EXPECT_NE(g_seen.text.find("Table: Times/Circle"), std::string::npos) << g_seen.text;
  EXPECT_EQ(g_seen.text.find("Selected Measurement Unit"), std::string::npos) << g_seen.text;  // no host preferences
  const std::string assigned = AssignmentText(window.Document(), StaffAssignment{});
  const std::vector<std::vector<std::string>> cells = {{"Table", "Table", "Table", "X", "Y"},
                                                       {"m12", "B", assigned, "144", "-24"},
                                                       {"m3", "A", assigned, "0", "72"}};
  // An empty cell reads as a no-break space.
  auto expected = cells;
  for (auto& row : expected)
    for (auto& cell : row)
      if (cell.empty()) cell = "\xA0";
  EXPECT_EQ(g_seen.cells, expected);
  EXPECT_EQ(ReportFilesLeft(), filesBefore);
  g_window = nullptr;
}

TEST(RehearsalReports, StylesInTheViewerAndNoReportWithoutStyles) {
  FakeWindow window;
  g_boxText.clear();
  SetTimer(nullptr, 0, 20, AnswerBox);
  ShowStyleReport(window, {});
  EXPECT_EQ(g_boxText, "Table: Table");  // caption and text, both through the library

  const auto demo = DemoStyles();
  std::vector<StyleReportRow> rows = {{"Demo Styles", demo[0].first, true, demo[0].second},
                                      {"Demo Styles", demo[1].first, false, demo[1].second}};
  g_seen = Seen();
  g_viewerCaption = "Zelto! Report - Table";
  g_unexpectedBox.clear();
  SetTimer(nullptr, 0, 20, InspectViewer);
  ShowStyleReport(window, rows);
  EXPECT_EQ(g_unexpectedBox, "");
  EXPECT_EQ(g_seen.caption, g_viewerCaption);
  ASSERT_EQ(g_seen.cells.size(), 3u);
  EXPECT_EQ(g_seen.cells[0][0], "Table");
  EXPECT_EQ(g_seen.cells[1][0], "Arial Bold/Square");
  EXPECT_EQ(g_seen.cells[2][0], "Times/Circle");
  EXPECT_EQ(g_seen.cells[1][2], "Yes");  // active
  EXPECT_EQ(g_seen.cells[2][2], "No");
}

}  // namespace
