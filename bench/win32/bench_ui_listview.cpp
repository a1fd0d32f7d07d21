// A report list view filled with 10,000 rows of 4 columns and sorted by a
// column: through the class library and in plain Win32 calls, alternately in
// the same run; the median of repeated runs of each, and their ratio.  Win32.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 4;
// Zero-based like the list view's sub-item numbers: 2 is the third column, the six-letter word, so
// one constant serves the sort, the comparison of rows and the final check.
constexpr int kSortColumn = 2;

using Row = std::array<std::string, kColumns>;

// Texts of a tempo list: measure, tempo, a word of 6 letters, a beat unit.
std::vector<Row> MakeRows() {
  std::vector<Row> rows(kRows);
  // The fixed seed gives the same words on every start, so timings of separate runs sort the same
  // data.
  unsigned seed = 12345;
  for (int i = 0; i < kRows; ++i) {
    std::string word;
    for (int k = 0; k < 6; ++k) {
      // Unsigned arithmetic wraps by definition, so the overflow of this product is harmless. The
      // letter is taken from bit 16 upwards because the low bits of such a generator repeat after
      // short cycles.
      seed = seed * 1103515245u + 12345u;
      word += static_cast<char>((k == 0 ? 'A' : 'a') + (seed >> 16) % 26);
    }
    // Row 0 is "1", "40", a word, "half"; row 1 is "2", "47", a word, "quarter". The tempo stays
    // within 40 to 199: i = 23 gives 161 % 160 = 1, so 41.
    rows[i] = Row{std::to_string(i + 1), std::to_string(40 + (i * 7) % 160), word, i % 3 ? "quarter" : "half"};
  }
  return rows;
}

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The sort part also includes the repaint forced after sorting, in both kinds of run.
struct Timing {
  double fill, sort;  // ms
};

// A null part selects fill plus sort of each run, so the total is the median of the sums and may
// differ from the sum of the two medians. The runs must not be empty; seven give the element at
// index 3, an even number the upper of the middle two.
double Median(const std::vector<Timing>& runs, double Timing::*part) {
  std::vector<double> values;
  for (const Timing& run : runs) values.push_back(part ? run.*part : run.fill + run.sort);
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The library: a form with a ListView, filled inside BeginUpdate/EndUpdate and
// sorted by SortByColumn.
Timing LibraryRun(ui::ListView& list, const std::vector<Row>& rows, const std::vector<std::vector<std::string>>& subItems) {
  // Emptying the previous run's rows happens before the clock starts, so it is not counted as
  // filling.
  list.Clear();
  double start = Now();
  list.BeginUpdate();
  for (int i = 0; i < kRows; ++i) list.AddItem(rows[i][0], subItems[i]);
  list.EndUpdate();
  double filled = Now();
  list.SortByColumn(kSortColumn, true);
  // Paints what is still invalid now, before the second reading of the clock; otherwise the
  // painting would wait for the message loop and go unmeasured.
  UpdateWindow(list.Handle());
  return Timing{filled - start, Now() - filled};
}

// LVM_SORTITEMS passes the two items' lParam values, which PlainRun sets to the addresses of their
// rows. The comparison ignores case.
int CALLBACK ComparePlain(LPARAM first, LPARAM second, LPARAM) {
  return lstrcmpiA((*reinterpret_cast<const Row*>(first))[kSortColumn].c_str(),
                   (*reinterpret_cast<const Row*>(second))[kSortColumn].c_str());
}

// Plain Win32, as a program without the library writes it: each item's lParam
// points to its row, the sort compares the rows' texts.
Timing PlainRun(HWND list, const std::vector<Row>& rows) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  double start = Now();
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < kRows; ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.pszText = const_cast<char*>(rows[i][0].c_str());
    // The list keeps this bare address, so the rows must neither move nor be destroyed while the
    // list may still sort.
    item.lParam = reinterpret_cast<LPARAM>(&rows[i]);
    // The sub-items are written at the index the control returns, not at the one asked for.
    int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    for (int column = 1; column < kColumns; ++column) {
      LVITEMA sub{};
      sub.iSubItem = column;
      sub.pszText = const_cast<char*>(rows[i][column].c_str());
      SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&sub));
    }
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  // Nothing was drawn while redrawing was off, so the whole list is marked for the repaint that
  // UpdateWindow carries out after the sort.
  InvalidateRect(list, nullptr, TRUE);
  double filled = Now();
  SendMessageA(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&ComparePlain));
  UpdateWindow(list);
  return Timing{filled - start, Now() - filled};
}

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  // A count of zero, a negative one or text that is not a number becomes 1, which keeps Median's
  // input from being empty.
  int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  ui::Application::Initialize();
  std::vector<Row> rows = MakeRows();
  // Built once, ahead of the timing, so that assembling these vectors is not charged to the
  // library's fill.
  std::vector<std::vector<std::string>> subItems;
  for (const Row& row : rows) subItems.push_back({row[1], row[2], row[3]});

  ui::Form form(nullptr, "BenchForm", "Library", ui::Rect{0, 0, 520, 400});
  auto* list = form.Add<ui::ListView>("TempoList", ui::Rect{0, 0, 500, 360});
  const char* captions[kColumns] = {"Measure", "Tempo", "Text", "Unit"};
  for (const char* caption : captions) list->AddColumn(caption, 100);
  form.Show();

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PlainProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "BenchPlainWindow";
  RegisterClassA(&windowClass);
  // Starts at x = 540, to the right of the 520 pixel wide form, so that neither window covers the
  // other and both lists really paint.
  HWND plainWindow = CreateWindowExA(0, "BenchPlainWindow", "Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 540, 0, 520,
                                     400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND plainList = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT |
                                   LVS_SHOWSELALWAYS, 0, 0, 500, 360, plainWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(plainList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
  for (int i = 0; i < kColumns; ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 100;
    column.pszText = const_cast<char*>(captions[i]);
    SendMessageA(plainList, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
  }

  // Warm-up of both, then alternating runs so that drifts of the machine hit both.
  LibraryRun(*list, rows, subItems);
  PlainRun(plainList, rows);
  std::vector<Timing> library, plain;
  for (int r = 0; r < repetitions; ++r) {
    // Even runs start with the library and odd ones with plain Win32, so neither kind always gains
    // or suffers from going second.
    if (r % 2) {
      plain.push_back(PlainRun(plainList, rows));
      library.push_back(LibraryRun(*list, rows, subItems));
    } else {
      library.push_back(LibraryRun(*list, rows, subItems));
      plain.push_back(PlainRun(plainList, rows));
    }
  }
  // Both lists must hold the same order.
  for (int i = 0; i < kRows; i += 997) {
    char text[64] = "";
    LVITEMA item{};
    item.iSubItem = kSortColumn;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(plainList, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    // A difference ends the program with code 1 before any figures are printed, since times for
    // different orders would not be comparable.
    if (list->ItemText(i, kSortColumn) != text) {
      std::printf("order differs at row %d\n", i);
      return 1;
    }
  }
  std::printf("rows %d, columns %d, sorted by column %d, %d runs each (medians, ms)\n", kRows, kColumns,
              kSortColumn, repetitions);
  std::printf("               %10s %10s %10s\n", "fill", "sort", "total");
  std::printf("class library  %10.1f %10.1f %10.1f\n", Median(library, &Timing::fill), Median(library, &Timing::sort),
              Median(library, nullptr));
  std::printf("plain Win32    %10.1f %10.1f %10.1f\n", Median(plain, &Timing::fill), Median(plain, &Timing::sort),
              Median(plain, nullptr));
  // Each ratio divides the library's median by the plain one, so 1.30 means the library takes 30
  // percent longer. The target is only printed; missing it does not change the exit code.
  std::printf("ratio          %10.2f %10.2f %10.2f (target: total at most 1.30)\n",
              Median(library, &Timing::fill) / Median(plain, &Timing::fill),
              Median(library, &Timing::sort) / Median(plain, &Timing::sort),
              Median(library, nullptr) / Median(plain, nullptr));
  DestroyWindow(plainWindow);
  return 0;
}
