// Benchmarks of the report viewer's reading and layout of a report page
// (suite/shell/core/report_view_html.h, report_view_layout.h): a page
// written by the report builder with a table of n rows × 10 columns (a title
// row and column, stripes, words of several lengths, cut in chunks of 16
// columns as reports are), read and laid out at 780 pixels with the
// fixed-width measure.  The figure to watch is the cost per row, which must
// stay flat from 500 to 5,000 rows (a linear layout):
//   Read/<n>     ParseReportHtml of the page
//   LayOut/<n>   LayOut of the read page
//   Show/<n>     both, what opening the viewer costs
//   Pages/<n>    PageTops of the laid-out page on A4 (what printing adds)
#include <benchmark/benchmark.h>

#include <string>

#include "core/report.h"
#include "core/report_page_setup.h"
#include "core/report_table.h"
#include "core/report_view_html.h"
#include "core/report_view_layout.h"

namespace {

namespace rv = report_view;

std::string Page(int rows) {
  TF_StringSink plain, preview;
  TF_Report report;
  report.Open(plain, preview);
  report.Stripes = 1;
  report.WriteTitle("Document Settings");
  report.WriteTextLine("Source: C:\\Scores\\Symphony.MUS", true);
  auto table = report.NewTable(10, rows + 1);
  table->HeaderRow = true;
  table->TitleColumn = true;
  table->BoldTitles = true;
  const char* words[] = {"a tempo", "rit.", "Allegro ma non troppo", "Yes", "12.50", "first ending, then repeat"};
  for (int c = 0; c < 10; ++c) table->SetText(c, 0, "Column " + std::to_string(c));
  for (int r = 1; r <= rows; ++r) {
    table->SetInt(0, r, r);
    for (int c = 1; c < 10; ++c) table->SetText(c, r, words[(r + c) % 6]);
  }
  report.RenderTable(std::move(table));
  report.Close();
  return plain.Text();
}

void PerRow(benchmark::State& state) {
  state.counters["ns_per_row"] =
      benchmark::Counter(static_cast<double>(state.range(0)) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Read(benchmark::State& state) {
  const std::string html = Page(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(rv::ParseReportHtml(html));
  PerRow(state);
}

void LayOut(benchmark::State& state) {
  const rv::Document doc = rv::ParseReportHtml(Page(static_cast<int>(state.range(0))));
  rv::FixedMeasure measure;
  for (auto _ : state) benchmark::DoNotOptimize(rv::LayOut(doc, 780, measure));
  PerRow(state);
}

void Show(benchmark::State& state) {
  const std::string html = Page(static_cast<int>(state.range(0)));
  rv::FixedMeasure measure;
  for (auto _ : state) benchmark::DoNotOptimize(rv::LayOut(rv::ParseReportHtml(html), 780, measure));
  PerRow(state);
}

void Pages(benchmark::State& state) {
  rv::FixedMeasure measure;
  const rv::Layout layout = rv::LayOut(rv::ParseReportHtml(Page(static_cast<int>(state.range(0)))), 698, measure);
  for (auto _ : state) benchmark::DoNotOptimize(rv::PageTops(layout, 980));
  PerRow(state);
}

#define ROWS ->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)
BENCHMARK(Read) ROWS;
BENCHMARK(LayOut) ROWS;
BENCHMARK(Show) ROWS;
BENCHMARK(Pages) ROWS;

}  // namespace

BENCHMARK_MAIN();
