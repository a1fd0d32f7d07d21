// Benchmarks of the document data framework, each next to its plain
// baseline in the same run:
//   Report_Table5000x10     a report with one table of 5,000 rows x 10
//                           columns (header row, title column, options
//                           applied), built, escaped and rendered into two
//                           string sinks
//   Report_PlainAppends     the same lines of that report appended to two
//                           std::strings (the bytes without the builder)
//   Report_Table5000x10Discarded  the builder into sinks that keep nothing
//                           (its own work, without the growing strings)
//   Report_Table5000x10Files / Report_PlainFileAppends  the same into two
//                           files (the report's real path), builder against
//                           plain fwrite calls of the same lines
//   Collection_Load10000    TF_EnigmaCollection::Load of 10,000 measures
//   Direct_Load10000        the same record calls made directly: 10,000
//                           loads into buffers, the failing load and walk
//                           that end the kind
//   Collection_Save10000    TF_EnigmaCollection::Save of 10,000 dirty measures
//   Direct_Save10000        10,000 record saves of the same buffers
// Records live in the test host's record store, reached straight (no call
// log) through tests/support/store_record_access.h, so the framework's own
// share is not hidden behind the host's logging.  Counter host_calls: record
// calls per operation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/collection.h"
#include "core/report.h"
#include "core/report_options.h"
#include "core/report_table.h"
#include "core/status_progress.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "store_record_access.h"

namespace {

using framework::TF_NumberedRecord;
using framework::TF_RecordCollection;
using testsupport::StoreRecordAccess;

constexpr int kRows = 5000, kColumns = 10, kRecords = 10000;

// ---- Report ---------------------------------------------------------------------

struct Pages {
  TF_StringSink plain, preview;
};

void WriteReport(TF_ReportSink& plain, TF_ReportSink& preview) {
  TF_Report report;
  report.Open(plain, preview);
  TF_ApplyReportOptions(TF_ReportOptions(), report);
  report.MaxColumns = 16;
  report.WriteTitle("Settings of \"Sample Score\"");
  auto table = report.NewTable(kColumns, kRows);
  table->HeaderRow = true;
  table->TitleColumn = true;
  for (int c = 0; c < kColumns; ++c) table->SetText(c, 0, "Column <" + std::to_string(c) + ">");
  for (int r = 1; r < kRows; ++r) {
    table->SetText(0, r, "Row " + std::to_string(r) + " & more");
    for (int c = 1; c < kColumns; ++c) table->SetInt(c, r, r * c);
  }
  report.RenderTable(std::move(table));
  report.Close();
}
void WriteReport(Pages& pages) { WriteReport(pages.plain, pages.preview); }

// Counts what it is given and keeps nothing: the builder's own work.
struct CountingSink : TF_ReportSink {
  size_t bytes = 0;
  bool Write(const std::string& text) override {
    bytes += text.size();
    return true;
  }
};

void Report_Table5000x10Discarded(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    CountingSink plain, preview;
    WriteReport(plain, preview);
    bytes = plain.bytes + preview.bytes;
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(Report_Table5000x10Discarded)->Unit(benchmark::kMillisecond);

// The report's lines, as the builder writes them.
std::vector<std::string> ReportLines() {
  Pages pages;
  WriteReport(pages);
  std::vector<std::string> lines;
  const std::string& text = pages.plain.Text();
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at + 1));
    at = end + 1;
  }
  return lines;
}

void Report_Table5000x10(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    Pages pages;
    WriteReport(pages);
    bytes = pages.plain.Text().size() + pages.preview.Text().size();
    benchmark::DoNotOptimize(pages.plain.Text().data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(Report_Table5000x10)->Unit(benchmark::kMillisecond);

void Report_PlainAppends(benchmark::State& state) {
  const std::vector<std::string> lines = ReportLines();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string plain, preview;
    for (const std::string& line : lines) {
      plain += line;
      preview += line;
    }
    bytes = plain.size() + preview.size();
    benchmark::DoNotOptimize(plain.data());
    benchmark::DoNotOptimize(preview.data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(Report_PlainAppends)->Unit(benchmark::kMillisecond);

// The same into the two files a report is shown from (the product's path),
// next to writing the same lines into two files with plain fwrite calls.
std::string TempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

void Report_Table5000x10Files(benchmark::State& state) {
  const std::string plainPath = TempPath("zlt_bench_plain.html"), previewPath = TempPath("zlt_bench_preview.html");
  for (auto _ : state) {
    TF_FileSink plain, preview;
    plain.Open(plainPath);
    preview.Open(previewPath);
    WriteReport(plain, preview);
    plain.Close();
    preview.Close();
  }
  std::remove(plainPath.c_str());
  std::remove(previewPath.c_str());
}
BENCHMARK(Report_Table5000x10Files)->Unit(benchmark::kMillisecond);

void Report_PlainFileAppends(benchmark::State& state) {
  const std::vector<std::string> lines = ReportLines();
  const std::string plainPath = TempPath("zlt_bench_plain.html"), previewPath = TempPath("zlt_bench_preview.html");
  for (auto _ : state) {
    std::FILE* plain = std::fopen(plainPath.c_str(), "w");
    std::FILE* preview = std::fopen(previewPath.c_str(), "w");
    for (const std::string& line : lines) {
      std::fwrite(line.data(), 1, line.size(), plain);
      std::fwrite(line.data(), 1, line.size(), preview);
    }
    std::fclose(plain);
    std::fclose(preview);
  }
  std::remove(plainPath.c_str());
  std::remove(previewPath.c_str());
}
BENCHMARK(Report_PlainFileAppends)->Unit(benchmark::kMillisecond);

// ---- Collections ------------------------------------------------------------------

struct Measure : TF_NumberedRecord<Measure, hostapi::MeasureRecord, hostapi::kMeasureTag> {
  using TF_NumberedRecord::TF_NumberedRecord;
};
using Measures = TF_RecordCollection<Measure>;

// The progress goes nowhere.
struct QuietStatusBar : framework::TF_StatusBar {
  std::string Text() override { return std::string(); }
  void SetText(const std::string&) override {}
  void ShowBar(int32_t) override {}
  void SetPosition(int32_t) override {}
  void HideBar() override {}
};

struct Document {
  Document() {
    framework::TF_SetStatusBar(&bar);
    for (int c = 1; c <= kRecords; ++c) {
      hostapi::MeasureRecord m;
      m.set(hostapi::MeasureRecord::width, c % 700);
      records.put(hostapi::kMeasureTag, int16_t(c), 0, std::vector<uint8_t>(m.data(), m.data() + m.kSize));
    }
  }
  ~Document() { framework::TF_SetStatusBar(nullptr); }
  QuietStatusBar bar;
  StoreRecordAccess records{0x0A010000};
};

void Collection_Load10000(benchmark::State& state) {
  Document doc;
  for (auto _ : state) {
    doc.records.calls.clear();
    Measures measures(doc.records);
    measures.Load();
    benchmark::DoNotOptimize(measures.Count());
  }
  state.counters["host_calls"] = double(doc.records.calls.size());
}
BENCHMARK(Collection_Load10000)->Unit(benchmark::kMillisecond);

void Direct_Load10000(benchmark::State& state) {
  Document doc;
  const uint32_t v = doc.records.callerVersion();
  for (auto _ : state) {
    doc.records.calls.clear();
    std::vector<std::vector<uint8_t>> loaded;
    for (int16_t c = 1;; ++c) {
      std::vector<uint8_t> buffer(hostapi::MeasureRecord::kSize);
      uint32_t size = uint32_t(buffer.size());
      if (!doc.records.loadRecord(hostapi::kMeasureTag, hostapi::RecordNumbers::of(c, 0), buffer.data(), &size, v)) {
        hostapi::RecordNumbers after = hostapi::RecordNumbers::of(c, 0);
        doc.records.nextRecord(hostapi::kMeasureTag, &after, buffer.data(), &size, v);
        break;
      }
      loaded.push_back(std::move(buffer));
    }
    benchmark::DoNotOptimize(loaded.data());
  }
  state.counters["host_calls"] = double(doc.records.calls.size());
}
BENCHMARK(Direct_Load10000)->Unit(benchmark::kMillisecond);

void Collection_Save10000(benchmark::State& state) {
  Document doc;
  Measures measures(doc.records);
  measures.Load();
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i < measures.Count(); ++i) measures.At(i).SetDirty();
    doc.records.calls.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(measures.Save());
  }
  state.counters["host_calls"] = double(doc.records.calls.size());
}
BENCHMARK(Collection_Save10000)->Unit(benchmark::kMillisecond);

void Direct_Save10000(benchmark::State& state) {
  Document doc;
  std::vector<std::vector<uint8_t>> buffers(kRecords, std::vector<uint8_t>(hostapi::MeasureRecord::kSize, 1));
  const uint32_t v = doc.records.callerVersion();
  for (auto _ : state) {
    state.PauseTiming();
    doc.records.calls.clear();
    state.ResumeTiming();
    for (int c = 1; c <= kRecords; ++c) {
      const auto& b = buffers[size_t(c - 1)];
      benchmark::DoNotOptimize(doc.records.saveRecord(hostapi::kMeasureTag, hostapi::RecordNumbers::of(int16_t(c), 0),
                                                      b.data(), uint32_t(b.size()), v));
    }
  }
  state.counters["host_calls"] = double(doc.records.calls.size());
}
BENCHMARK(Direct_Save10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
