// Benchmark of the Tempo Viewer's reload (suite/tools/tempo/core) on the large
// score of the sample generator (samples/sample_documents.h, its --large
// option): 2,000 measures x 40 staves, four quarter notes in every measure of
// every staff, a second layer on every fourth staff, Tempo Tool accelerandos,
// tempo expressions on measures and on notes beside dynamics.  The records are
// served by the test host's record store through the test adapter (unlogged):
// frames as the host's FX_LoadTGF hands them out.
//
//   Reload_Model   TempoList::build: the whole list with merged rows
//   Walk_Plain     the same reads in the same order with nothing built: the
//                  initial tempo, per measure its markings and assignments
//                  until a load fails (with the measure's beat and each
//                  assignment's definition), every frame of every staff and
//                  layer, the details of entries that have them with their
//                  definitions.  The baseline the reload is compared with.
//   Frames_Only    only the 320,000 frames (40 staves x 4 layers x 2,000
//                  measures) the walk loads: what the store's FX_LoadTGF costs
//
// Counters: rows (the list's length), frames (frames loaded per run).
#include <benchmark/benchmark.h>

#include <vector>

#include "record_layouts.h"
#include "record_tags.h"
#include "sample_documents.h"
#include "tempo_fixture.h"
#include "tempo_list.h"

using suite::tempo::test::FixtureDocument;

namespace {

constexpr int kMeasures = 2000;
constexpr int kStaves = 40;

FixtureDocument& document() {
  static FixtureDocument* doc = [] {
    auto* d = new FixtureDocument;
    d->store.store = std::move(zsamples::buildLargeScore(kMeasures, kStaves).records);
    d->measures = kMeasures;
    d->staves = kStaves;
    return d;
  }();
  return *doc;
}

void Reload_Model(benchmark::State& state) {
  FixtureDocument& doc = document();
  suite::tempo::TempoList list;
  const size_t before = doc.store.frames;
  for (auto _ : state) {
    list.build(doc);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["rows"] = list.size();
  state.counters["frames"] = static_cast<double>(doc.store.frames - before) / static_cast<double>(state.iterations());
}
BENCHMARK(Reload_Model)->Unit(benchmark::kMillisecond);

void Walk_Plain(benchmark::State& state) {
  FixtureDocument& doc = document();
  hostapi::RecordAccess& r = doc.records();
  std::vector<hostapi::EntryRecord> frame;
  uint8_t buffer[24];
  const size_t before = doc.store.frames;
  for (auto _ : state) {
    r.load(suite::tempo::kInitialTempoTag, -2, 0, buffer, 12);
    r.load(suite::tempo::kInitialDivisorTag, -2, 0, buffer, 12);
    for (int16_t m = 1; m <= kMeasures; ++m) {
      for (int16_t i = 0; r.load(suite::tempo::kTempoToolTag, m, i, buffer, 12); ++i)
        r.load(hostapi::kMeasureTag, m, 0, buffer, 24, suite::tempo::kMeasureVersion);
      for (int16_t i = 0; r.load(suite::tempo::kExpressionAssignmentTag, m, i, buffer, 12); ++i)
        r.load(hostapi::kTextExpressionTag, hostapi::readWord(buffer, 0), 0, buffer, 14, 0x08000000);
      for (int16_t s = 1; s <= kStaves; ++s)
        for (int16_t layer = 0; layer < 4; ++layer) {
          if (!r.loadFrame(s, m, layer, &frame)) continue;
          for (const hostapi::EntryRecord& e : frame) {
            if (!e.get(hostapi::EntryRecord::hasDetails)) continue;
            const int32_t number = e.get(hostapi::EntryRecord::entryNumber);
            uint32_t size = 10;
            for (int16_t i = 0; r.loadRecord(hostapi::kEntryDetailTag, hostapi::RecordNumbers::entry(number, i), buffer,
                                             &size, r.callerVersion());
                 ++i, size = 10)
              r.load(hostapi::kTextExpressionTag, hostapi::readWord(buffer, 0), 0, buffer, 14, 0x08000000);
          }
        }
    }
    benchmark::DoNotOptimize(buffer);
  }
  state.counters["frames"] = static_cast<double>(doc.store.frames - before) / static_cast<double>(state.iterations());
}
BENCHMARK(Walk_Plain)->Unit(benchmark::kMillisecond);

void Frames_Only(benchmark::State& state) {
  FixtureDocument& doc = document();
  hostapi::RecordAccess& r = doc.records();
  std::vector<hostapi::EntryRecord> frame;
  size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (int16_t m = 1; m <= kMeasures; ++m)
      for (int16_t s = 1; s <= kStaves; ++s)
        for (int16_t layer = 0; layer < 4; ++layer)
          if (r.loadFrame(s, m, layer, &frame)) entries += frame.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(Frames_Only)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
