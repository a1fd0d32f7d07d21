// Benchmark of the Tempo Viewer's reload (suite/tools/tempo/core) on a score
// the size of a real orchestral one: 2,000 measures x 40 staves, a note frame
// of four entries per staff and measure in layer 0 (layers 1-3 empty), over
// the test host's record store (straight, unlogged: the model's own cost).
//
// Per measure: its SOMS; every 10th measure three Tempo Tool markings a beat
// apart (an accelerando) and a relative one; every 25th a tempo expression
// and a dynamic at the same place; every 50th a tempo expression on a note of
// staff 1 (an entry detail), beside a dynamic on another note.
//
//   Reload_Model   TempoList::build: the whole list with merged rows
//   Walk_Plain     the same records read in the same order with nothing built
//                  (markings and assignments until a load fails, definitions
//                  of the assignments, every frame, the details of entries
//                  that have them): the baseline the reload is compared with
//
// Counters: rows (the list's length), loads (record loads per run).
#include <benchmark/benchmark.h>

#include <vector>

#include "tempo_fixture.h"
#include "tempo_list.h"

using suite::tempo::FrameEntry;
using suite::tempo::test::FixtureDocument;

namespace {

constexpr int kMeasures = 2000;
constexpr int kStaves = 40;

// The frames in a flat table, as a host keeps them at hand: the fixture's map
// of frames would cost more than the records themselves.
struct ScoreDocument : FixtureDocument {
  std::vector<std::vector<FrameEntry>> flat;  // (measure - 1) x staves + staff - 1, layer 0
  bool loadFrame(int staff, int measure, int layer, std::vector<FrameEntry>* entries) override {
    if (layer != 0 || staff < 1 || staff > kStaves || measure < 1 || measure > kMeasures) return false;
    const auto& frame = flat[static_cast<size_t>((measure - 1) * kStaves + staff - 1)];
    entries->assign(frame.begin(), frame.end());
    return true;
  }
};

ScoreDocument& document() {
  static ScoreDocument* doc = [] {
    auto* d = new ScoreDocument;
    d->flat.resize(static_cast<size_t>(kMeasures) * kStaves);
    d->measures = kMeasures;
    d->staves = kStaves;
    d->initial(96, 1024);
    d->definition(1, false, 1, 132, 1024);  // a tempo
    d->definition(2, false, 3, 0, 0);       // a dynamic
    int32_t entry = 1;
    for (int16_t m = 1; m <= kMeasures; ++m) {
      d->measureBeat(m, 1024, true);
      if (m % 10 == 0) {
        d->marking(m, 0, 60 + m % 7);
        d->marking(m, 1024, 70 + m % 7);
        d->marking(m, 2048, 80 + m % 7);
        d->marking(m, 3072, 0, true);
      }
      if (m % 25 == 0) {
        d->assignment(m, 2, 0);
        d->assignment(m, 1, 0);
      }
      for (int s = 1; s <= kStaves; ++s) {
        std::vector<FrameEntry> frame;
        for (int e = 0; e < 4; ++e) {
          const bool details = s == 1 && m % 50 == 0 && e < 2;
          if (details) d->detail(entry, 0, e == 0 ? 2 : 1, true);
          frame.push_back({entry++, e * 1024, details});
        }
        d->flat[static_cast<size_t>((m - 1) * kStaves + s - 1)] = frame;
      }
    }
    return d;
  }();
  return *doc;
}

void Reload_Model(benchmark::State& state) {
  ScoreDocument& doc = document();
  suite::tempo::TempoList list;
  for (auto _ : state) {
    list.build(doc);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["rows"] = list.size();
}
BENCHMARK(Reload_Model)->Unit(benchmark::kMillisecond);

void Walk_Plain(benchmark::State& state) {
  ScoreDocument& doc = document();
  hostapi::RecordAccess& r = doc.records();
  std::vector<FrameEntry> frame;
  uint8_t buffer[16];
  long loads = 0;
  for (auto _ : state) {
    loads = 0;
    r.load(suite::tempo::kInitialTempoTag, -2, 0, buffer, 12);
    r.load(suite::tempo::kInitialDivisorTag, -2, 0, buffer, 12);
    for (int16_t m = 1; m <= kMeasures; ++m) {
      for (int16_t i = 0; r.load(suite::tempo::kTempoToolTag, m, i, buffer, 12); ++i) {
        r.load(hostapi::kMeasureTag, m, 0, buffer, 12);
        ++loads;
      }
      for (int16_t i = 0; r.load(suite::tempo::kExpressionAssignmentTag, m, i, buffer, 12); ++i) {
        r.load(hostapi::kTextExpressionTag, hostapi::readWord(buffer, 0), 0, buffer, 14);
        loads += 2;
      }
      for (int s = 1; s <= kStaves; ++s)
        for (int layer = 0; layer < 4; ++layer) {
          frame.clear();
          if (!doc.loadFrame(s, m, layer, &frame)) continue;
          for (const FrameEntry& e : frame) {
            if (!e.hasDetails) continue;
            uint32_t size = 10;
            for (int16_t i = 0; r.loadRecord(suite::tempo::kEntryDetailTag, hostapi::RecordNumbers::entry(e.entryNumber, i),
                                             buffer, &size, r.callerVersion());
                 ++i, size = 10) {
              r.load(hostapi::kTextExpressionTag, hostapi::readWord(buffer, 0), 0, buffer, 14);
              loads += 2;
            }
          }
        }
    }
    benchmark::DoNotOptimize(loads);
  }
  state.counters["loads"] = static_cast<double>(loads);
}
BENCHMARK(Walk_Plain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
