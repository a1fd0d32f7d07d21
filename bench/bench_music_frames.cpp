// Benchmark of the host's note-entry frames on the large score (2,000
// measures x 40 staves, made by the sample generator in memory):
//   Frame_LoadTGF       what FX_LoadTGF does for one frame (gather its entries
//                       into 146-byte slots, the header, one block handed out
//                       and freed): 2 host calls per frame (load and free)
//   Frame_PlainRecords  the same entries loaded as plain records, one Next per
//                       entry into a 146-byte buffer plus the Next that ends
//                       the frame: entries + 1 host calls per frame
// Both cycle over every (staff, measure) of layer 0 in a shuffled order; the
// counters give host calls and entries per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "document_file.h"
#include "note_entries.h"
#include "sample_documents.h"

using namespace zhost;

namespace {

struct Large {
  Document doc;
  std::vector<std::pair<int16_t, int16_t>> frames;  // (staff, measure), shuffled
};

const Large& large() {
  static const Large instance = [] {
    Large l;
    l.doc = zsamples::buildLargeScore(2000, 40);
    for (int16_t s = 1; s <= 40; ++s)
      for (int16_t m = 1; m <= 2000; ++m) l.frames.emplace_back(s, m);
    std::shuffle(l.frames.begin(), l.frames.end(), std::mt19937(7));
    return l;
  }();
  return instance;
}

void Frame_LoadTGF(benchmark::State& state) {
  const Large& l = large();
  size_t i = 0, entriesSeen = 0, frames = 0;
  Bytes entries;
  for (auto _ : state) {
    const auto [staff, measure] = l.frames[i++ % l.frames.size()];
    int count = 0;
    if (!frameEntries(l.doc.records, staff, measure, 0, &entries, &count)) state.SkipWithError("no frame");
    const Bytes header = frameHeader(staff, measure, 0, 0, count);
    auto* block = static_cast<uint8_t*>(std::malloc(header.size() + entries.size()));
    std::memcpy(block, header.data(), header.size());
    std::memcpy(block + header.size(), entries.data(), entries.size());
    benchmark::DoNotOptimize(block);
    std::free(block);
    entriesSeen += static_cast<size_t>(count);
    ++frames;
  }
  state.counters["host_calls_per_frame"] = 2;
  state.counters["entries_per_frame"] = static_cast<double>(entriesSeen) / static_cast<double>(frames);
}

void Frame_PlainRecords(benchmark::State& state) {
  const Large& l = large();
  size_t i = 0, calls = 0, entriesSeen = 0, frames = 0;
  uint8_t buffer[kFrameEntrySize];
  for (auto _ : state) {
    const auto [staff, measure] = l.frames[i++ % l.frames.size()];
    // Next from just before the frame's first entry, while it is in the frame.
    RecordNumbers at = RecordNumbers::of(staff, measure, 0, -1);
    int count = 0;
    for (;;) {
      uint32_t size = sizeof buffer;
      std::memset(buffer, 0, sizeof buffer);
      ++calls;
      if (!l.doc.records.next(kEntryTag, &at, buffer, &size)) break;
      if (at.word(0) != staff || at.word(1) != measure || at.word(2) != 0) break;
      benchmark::DoNotOptimize(buffer);
      ++count;
    }
    entriesSeen += static_cast<size_t>(count);
    ++frames;
  }
  state.counters["host_calls_per_frame"] = static_cast<double>(calls) / static_cast<double>(frames);
  state.counters["entries_per_frame"] = static_cast<double>(entriesSeen) / static_cast<double>(frames);
}

BENCHMARK(Frame_LoadTGF);
BENCHMARK(Frame_PlainRecords);

}  // namespace

int main(int argc, char** argv) {
  large();  // made before any timing
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
