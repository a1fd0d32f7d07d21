// Benchmarks of cordalib's document queries (cordalib/core/document_queries.h,
// measure_text.h) over the record compatibility layer and the test host's
// record calls: the path pFTX_CountItems, pFTX_MeasureToString and
// pFTX_StringToMeasure take inside the library, without only the Win32
// binding of the FX_ functions.
//
// The document: 10,000 measures (SOMS, 24 bytes) and 20 measure-number
// regions of 500 measures each (SOMN, 88 bytes).  Regions 1-10 number their
// measures on from each other (1..5000), regions 11-20 each start again at 1,
// so measures there are written in the region form ("14:250"); region 5 has
// a prefix and a suffix ("m." / ")"), region 8 counts in letters.
//
//   Count_First       pFTX_CountItems (1) with no count kept: probes 1, 11, 21,
//                     ... then one by one (the count kept is cleared each time)
//   Count_Repeated    the same call again while the document is unchanged
//   Count_EveryRecord one existence test per measure, 1..10,001: what a count
//                     that walks the records would cost (baseline)
//   Load_OneRecord    one load of a measure record through the same path (the unit)
//   MeasureToString/<m>  pFTX_MeasureToString: the count check, the regions' loads,
//                     the text
//   StringToMeasure/<text>  pFTX_StringToMeasure: the regions' loads and the reading
//   Text_/Read_       the same conversions over regions already loaded (no host calls)
//
// Two bindings, as in bench_record_compat: Logged_ (the test host's record calls
// with their call log, as the plug-ins meet them under Wine) and Direct_ (a
// table bound straight to the record store).  Counters: host_calls per
// operation, read from the call log (Logged_) or counted (Direct_) on one
// operation before the timed loop; per_host_call (time / host_calls).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "byte_order.h"
#include "core/document_queries.h"
#include "core/measure_text.h"
#include "record_layouts.h"
#include "record_store.h"
#include "record_tags.h"
#include "store_record_access.h"

using zhost::RecordNumbers;
using zhost::RecordStore;

namespace {

constexpr int16_t kMeasures = 10000;
constexpr int16_t kRegions = 20;
constexpr int16_t kRegionLength = 500;
constexpr size_t kLogLimit = 4096;

void fillDocument(RecordStore& store) {
  uint8_t measure[hostapi::MeasureRecord::kSize] = {};
  for (int16_t m = 1; m <= kMeasures; ++m) store.save(hostapi::kMeasureTag, RecordNumbers::of(m, 0), measure, sizeof measure);
  for (int16_t r = 1; r <= kRegions; ++r) {
    uint8_t region[hostapi::RegionRecord::kSize] = {};
    const int16_t first = static_cast<int16_t>((r - 1) * kRegionLength + 1);
    hostapi::writeWord(region, 6, first);
    hostapi::writeWord(region, 8, first + kRegionLength);
    hostapi::writeWord(region, 12, r == 8 ? 'a' : '0');
    hostapi::writeWord(region, 14, r == 8 ? 26 : 10);
    hostapi::writeWord(region, 16, r <= 10 ? first - 1 : 0);
    hostapi::writeWord(region, 82, r == 8 ? corda::kSymbolsFromOne : corda::kNoZeroAdjustment);
    if (r == 5) {
      std::memcpy(region + 22, "m.", 2);
      std::memcpy(region + 46, ")", 1);
    }
    store.save(hostapi::kRegionTag, RecordNumbers::of(r, 0), region, sizeof region);
  }
}

// The library's view of the document: records through the compatibility
// layer over the test host's record calls, logged (Logged_) or bound straight
// to the record store (Direct_).
template <bool kLogged>
struct Document {
  testsupport::StoreRecordAccess records{0x0B000000, testsupport::StoreRecordAccess::Path::Layer};
  Document() {
    records.logHostCalls = kLogged;
    fillDocument(records.store);
  }
  void startCount() {
    records.log.clear();
    records.directLoads = records.directSaves = 0;
  }
  size_t counted() const { return kLogged ? records.log.lines().size() : records.directLoads + records.directSaves; }
  void trim() {
    if (records.log.lines().size() >= kLogLimit) records.log.clear();
    if (records.calls.size() >= kLogLimit) records.calls.clear();
  }
};
using LoggedDocument = Document<true>;
using DirectDocument = Document<false>;

void report(benchmark::State& state, size_t hostCalls) {
  state.SetItemsProcessed(state.iterations());
  state.counters["host_calls"] = static_cast<double>(hostCalls);
  if (hostCalls)
    state.counters["per_host_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * hostCalls,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs one operation once to count its host calls, then times it.
template <class Binding, class Operation>
void measure(benchmark::State& state, Binding& h, Operation&& operation) {
  h.startCount();
  operation();
  const size_t hostCalls = h.counted();
  for (auto _ : state) {
    operation();
    benchmark::ClobberMemory();
    h.trim();
  }
  report(state, hostCalls);
}

template <class Binding>
void Count_First(benchmark::State& state) {
  Binding h;
  auto& host = h.records;
  measure(state, h, [&] {
    corda::ItemCounts counts;  // nothing kept yet
    const int16_t n = counts.count(host, corda::kCountMeasures);
    if (n != kMeasures) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(n);
  });
}

template <class Binding>
void Count_Repeated(benchmark::State& state) {
  Binding h;
  auto& host = h.records;
  corda::ItemCounts counts;
  counts.count(host, corda::kCountMeasures);
  measure(state, h, [&] { benchmark::DoNotOptimize(counts.count(host, corda::kCountMeasures)); });
}

template <class Binding>
void Count_EveryRecord(benchmark::State& state) {
  Binding h;
  auto& host = h.records;
  measure(state, h, [&] {
    int16_t n = 0;
    while (host.exists(hostapi::kMeasureTag, static_cast<int16_t>(n + 1), 0, 24)) ++n;
    benchmark::DoNotOptimize(n);
  });
}

template <class Binding>
void Load_OneRecord(benchmark::State& state) {
  Binding h;
  auto& host = h.records;
  uint8_t buffer[24];
  measure(state, h, [&] { benchmark::DoNotOptimize(host.load(hostapi::kMeasureTag, 5000, 0, buffer, sizeof buffer)); });
}

template <class Binding>
void MeasureToString(benchmark::State& state, int16_t measure, const char* expected) {
  Binding h;
  auto& host = h.records;
  corda::ItemCounts counts;
  counts.count(host, corda::kCountMeasures);  // the count is kept, as after any earlier query
  char text[corda::kMeasureTextMax + 1];
  ::measure(state, h, [&] { benchmark::DoNotOptimize(corda::measureToString(host, counts, measure, text)); });
  if (std::strcmp(text, expected) != 0) state.SkipWithError(("got " + std::string(text)).c_str());
}

template <class Binding>
void StringToMeasure(benchmark::State& state, const char* text, int32_t expected) {
  Binding h;
  auto& host = h.records;
  int32_t got = 0;
  measure(state, h, [&] { got = corda::stringToMeasure(host, text); });
  if (got != expected) state.SkipWithError(("got " + std::to_string(got)).c_str());
}

std::vector<corda::MeasureRegion> loadedRegions() {
  static DirectDocument h;
  return corda::loadMeasureRegions(h.records);
}

void Text_(benchmark::State& state, int16_t measure, const char* expected) {
  const std::vector<corda::MeasureRegion> regions = loadedRegions();
  char text[corda::kMeasureTextMax + 1];
  for (auto _ : state) {
    corda::measureText(measure, regions, text);
    benchmark::DoNotOptimize(text);
  }
  if (std::strcmp(text, expected) != 0) state.SkipWithError(("got " + std::string(text)).c_str());
  state.SetItemsProcessed(state.iterations());
}

void Read_(benchmark::State& state, const char* text, int32_t expected) {
  const std::vector<corda::MeasureRegion> regions = loadedRegions();
  int32_t got = 0;
  for (auto _ : state) benchmark::DoNotOptimize(got = corda::measureOfText(text, regions));
  if (got != expected) state.SkipWithError(("got " + std::to_string(got)).c_str());
  state.SetItemsProcessed(state.iterations());
}

template <class Binding>
void registerDocument(const std::string& prefix) {
  auto add = [&](const std::string& name, auto&& run) { return benchmark::RegisterBenchmark((prefix + name).c_str(), run); };
  add("Count_First", Count_First<Binding>)->Unit(benchmark::kMicrosecond);
  add("Count_Repeated", Count_Repeated<Binding>);
  add("Count_EveryRecord", Count_EveryRecord<Binding>)->Unit(benchmark::kMicrosecond);
  add("Load_OneRecord", Load_OneRecord<Binding>);
  // Measures: 250 (region 1; regions 11-20 show 250 too, so "1:250"), 4750
  // (region 10, numbered on, its own number), 9750 (region 20, "20:250").
  const struct {
    int16_t measure;
    const char* text;
  } texts[] = {{250, "1:250"}, {4750, "4750"}, {9750, "20:250"}};
  for (const auto& t : texts)
    add("MeasureToString/" + std::to_string(t.measure),
        [t](benchmark::State& state) { MeasureToString<Binding>(state, t.measure, t.text); });
  const struct {
    const char* text;
    int32_t measure;
  } reads[] = {{"250", 250}, {"4750", 4750}, {"20:250", 9750}, {"#9750", 9750}, {"xyz", 0}};
  for (const auto& r : reads)
    add(std::string("StringToMeasure/") + r.text,
        [r](benchmark::State& state) { StringToMeasure<Binding>(state, r.text, r.measure); });
}

void registerConversions() {
  const struct {
    int16_t measure;
    const char* text;
  } texts[] = {{250, "1:250"}, {4750, "4750"}, {9750, "20:250"}};
  for (const auto& t : texts)
    benchmark::RegisterBenchmark(("Text_/" + std::to_string(t.measure)).c_str(),
                                 [t](benchmark::State& state) { Text_(state, t.measure, t.text); });
  const struct {
    const char* text;
    int32_t measure;
  } reads[] = {{"250", 250}, {"4750", 4750}, {"20:250", 9750}, {"#9750", 9750}, {"xyz", 0}};
  for (const auto& r : reads)
    benchmark::RegisterBenchmark((std::string("Read_/") + r.text).c_str(),
                                 [r](benchmark::State& state) { Read_(state, r.text, r.measure); });
}

}  // namespace

int main(int argc, char** argv) {
  registerDocument<LoggedDocument>("Logged_");
  registerDocument<DirectDocument>("Direct_");
  registerConversions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
