// Benchmark of the Rehearsal Figures model (suite/tools/rehearsal/core) on
// the large score of the sample generator (samples/sample_documents.h, its
// --large option) with 200 figures added, one every ten measures ("1" to
// "200" in the demo style "Times/Circle"), served by the test host's record
// store through the fixture of the model's unit tests.
//
//   Recognise_Model     FigureList::Load: every assignment of the 2,000
//                       measures, its definition (size, then bytes) and
//                       enclosure, matched against the style, labels parsed
//   Recognise_Renumber  the same, then Renumber of all figures (the new
//                       indices, nothing written)
//   Walk_Plain          every assignment and its definition loaded, nothing
//                       else: the baseline of the two above
//   Renumber_Rewrite    Load, Renumber of all and the rewrite of every figure
//                       (a new assignment each, the old one deleted): what
//                       "Renumber All" costs; the store ends as it started
//
// Counters: figures (the list's length); Calls_PerFigure reports the record
// calls per figure created (CreateFigure) and per figure rewritten, by tag.
#include <benchmark/benchmark.h>

#include <vector>

#include "rehearsal_commands.h"
#include "rehearsal_figures.h"
#include "rehearsal_fixture.h"
#include "sample_documents.h"

using suite::rehearsal::FigureList;
using suite::rehearsal::RowSet;
using suite::rehearsal::Style;
using suite::rehearsal::test::FixtureDocument;
namespace rh = suite::rehearsal;

namespace {

constexpr int kMeasures = 2000;
constexpr int kStaves = 8;
constexpr int kFigures = 200;

Style& style() {
  static Style s = rh::DemoStyles()[1].second;  // "Times/Circle": numbers in an ellipse
  return s;
}

// Record calls per figure, by operation and tag.
struct PerFigure {
  double definitionLoads, enclosureLoads, definitionCreates, definitionSaves, enclosureSaves, assignmentCreates, assignmentLoads,
      assignmentSaves, assignmentDeletes, measureLoads, measureSaves, total;
};
PerFigure perFigure(rh::test::FixtureRecords& r, int figures) {
  const double n = figures;
  PerFigure p{};
  p.definitionLoads = r.count('L', rh::kDefinitionTag) / n;
  p.enclosureLoads = r.count('L', rh::kEnclosureTag) / n;
  p.definitionCreates = r.count('C', rh::kDefinitionTag) / n;
  p.definitionSaves = r.count('S', rh::kDefinitionTag) / n;
  p.enclosureSaves = r.count('S', rh::kEnclosureTag) / n;
  p.assignmentCreates = r.count('C', rh::kAssignmentTag) / n;
  p.assignmentLoads = r.count('L', rh::kAssignmentTag) / n;
  p.assignmentSaves = r.count('S', rh::kAssignmentTag) / n;
  p.assignmentDeletes = r.count('D', rh::kAssignmentTag) / n;
  p.measureLoads = r.count('L', rh::kMeasureRecordTag) / n;
  p.measureSaves = r.count('S', rh::kMeasureRecordTag) / n;
  p.total = p.definitionLoads + p.enclosureLoads + p.definitionCreates + p.definitionSaves + p.enclosureSaves + p.assignmentCreates +
            p.assignmentLoads + p.assignmentSaves + p.assignmentDeletes + p.measureLoads + p.measureSaves;
  return p;
}
PerFigure created, rewritten;

FixtureDocument& document() {
  static FixtureDocument* doc = [] {
    auto* d = new FixtureDocument;
    d->store.store.setObserver(nullptr);
    d->store.store = std::move(zsamples::buildLargeScore(kMeasures, kStaves).records);
    d->store.store.setObserver(&d->store);
    d->measures = kMeasures;
    FigureList list(*d);
    d->store.clearCounts();
    for (int k = 0; k < kFigures; ++k)
      if (!list.CreateFigure(static_cast<int16_t>(1 + 10 * k), k, style())) std::abort();
    created = perFigure(d->store, kFigures);
    list.Load(&style());
    d->store.clearCounts();
    if (list.Rewrite(rh::AllRows(list), style()) != static_cast<size_t>(kFigures)) std::abort();
    rewritten = perFigure(d->store, kFigures);
    return d;
  }();
  return *doc;
}

void Recognise_Model(benchmark::State& state) {
  FixtureDocument& doc = document();
  FigureList list(doc);
  for (auto _ : state) {
    doc.store.calls.clear();
    list.Load(&style());
    benchmark::DoNotOptimize(list.entries().data());
  }
  state.counters["figures"] = static_cast<double>(list.entries().size());
}
BENCHMARK(Recognise_Model)->Unit(benchmark::kMillisecond);

// Recognition, then new indices for all figures by measure (the call log emptied first).
void RecogniseAndRenumber(FixtureDocument& doc, FigureList& list) {
  doc.store.calls.clear();
  list.Load(&style());
  list.Renumber(rh::AllRows(list), 0, true);
}

void Recognise_Renumber(benchmark::State& state) {
  FixtureDocument& doc = document();
  FigureList list(doc);
  for (auto _ : state) {
    RecogniseAndRenumber(doc, list);
    benchmark::DoNotOptimize(list.entries().data());
  }
  state.counters["figures"] = static_cast<double>(list.entries().size());
}
BENCHMARK(Recognise_Renumber)->Unit(benchmark::kMillisecond);

void Walk_Plain(benchmark::State& state) {
  FixtureDocument& doc = document();
  hostapi::RecordAccess& r = doc.records();
  std::vector<uint8_t> definition(64);
  uint8_t buffer[12];
  size_t assignments = 0;
  for (auto _ : state) {
    doc.store.calls.clear();
    assignments = 0;
    for (int16_t m = 1; m <= kMeasures; ++m)
      for (int16_t i = 0; r.load(rh::kAssignmentTag, m, i, buffer, 12); ++i, ++assignments) {
        uint32_t size = static_cast<uint32_t>(definition.size());
        r.loadRecord(rh::kDefinitionTag, hostapi::RecordNumbers::of(hostapi::readWord(buffer, 0), 0),
                     definition.data(), &size, rh::kDefinitionVersion);
      }
    benchmark::DoNotOptimize(definition.data());
  }
  state.counters["assignments"] = static_cast<double>(assignments);
}
BENCHMARK(Walk_Plain)->Unit(benchmark::kMillisecond);

void Renumber_Rewrite(benchmark::State& state) {
  FixtureDocument& doc = document();
  FigureList list(doc);
  for (auto _ : state) {
    RecogniseAndRenumber(doc, list);
    if (list.Rewrite(rh::AllRows(list), style()) != static_cast<size_t>(kFigures)) state.SkipWithError("rewrite");
  }
}
BENCHMARK(Renumber_Rewrite)->Unit(benchmark::kMillisecond);

void Calls_PerFigure(benchmark::State& state) {
  document();
  for (auto _ : state) {
    double total = created.total;
    benchmark::DoNotOptimize(total);
  }
  const auto report = [&state](const char* prefix, const PerFigure& p) {
    const std::string s = prefix;
    state.counters[s + "_SODT_load"] = p.definitionLoads;
    state.counters[s + "_otDe_load"] = p.enclosureLoads;
    state.counters[s + "_SODT_create"] = p.definitionCreates;
    state.counters[s + "_SODT_save"] = p.definitionSaves;
    state.counters[s + "_otDe_save"] = p.enclosureSaves;
    state.counters[s + "_otDY_create"] = p.assignmentCreates;
    state.counters[s + "_otDY_load"] = p.assignmentLoads;
    state.counters[s + "_otDY_save"] = p.assignmentSaves;
    state.counters[s + "_otDY_delete"] = p.assignmentDeletes;
    state.counters[s + "_SOMS_load"] = p.measureLoads;
    state.counters[s + "_SOMS_save"] = p.measureSaves;
    state.counters[s + "_total"] = p.total;
  };
  report("create", created);
  report("rewrite", rewritten);
}
BENCHMARK(Calls_PerFigure)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
