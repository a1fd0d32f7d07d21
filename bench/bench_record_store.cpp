// Benchmarks of the host's record store and document files.  Each measurement
// runs next to a plain baseline on the same data, so the output shows the
// ratio as well as the time:
//   Load_*      parse a document text            vs. split the same text into lines
//   Iterate_*   walk every record with next()    vs. walk a std::map with the same keys
//   Save_*      format + write the file          vs. write the same bytes
//   Reload_*    read the file + parse            vs. read the same bytes
//   Call_*      one load/next/previous/create    vs. one std::map find / insert
//   Delete_*    delete with k later list entries vs. erase from a std::vector list
// Sizes are records per document; the per-call benchmarks run at two sizes to
// show how the cost grows with n.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document_file.h"

using namespace zhost;

namespace {

constexpr uint32_t kWordTags[] = {makeTag('S', 'O', 'M', 'S'), makeTag('d', 't', 'M', 'E'), makeTag('o', 't', 'E', 'X'),
                                  makeTag('I', 'X', 'S', 'P')};
constexpr uint32_t kText = makeTag('t', 'x', 'b', 'l');
constexpr uint32_t kIndexList = makeTag('o', 't', 'D', 'Y');
constexpr uint32_t kEntry = makeTag('e', 'd', 'E', 'D');
constexpr int16_t kListCmper = 32000;  // the list the delete benchmarks work on

struct Address {
  uint32_t tag;
  RecordNumbers numbers;
};

using PlainKey = std::pair<uint32_t, uint64_t>;
using PlainMap = std::map<PlainKey, Bytes>;

PlainKey plainKey(const Address& a) { return {a.tag, orderOf(numberingOf(a.tag), a.numbers)}; }

Bytes randomBytes(std::mt19937& rng, size_t size) {
  Bytes data(size);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

// A document of n records in the proportions of a real score: 80% word
// records of 12..66 bytes over several tags, 10% texts of 4..200 bytes, 7%
// index lists of 8 entries per cmper, 3% entry-numbered records.
std::vector<std::pair<Address, Bytes>> makeRecords(int n) {
  std::mt19937 rng(12345);
  std::vector<std::pair<Address, Bytes>> out;
  out.reserve(n);
  const int words = n * 80 / 100, texts = n * 10 / 100, lists = n * 7 / 100;
  const int entries = n - words - texts - lists;
  const int perTag = (words + 3) / 4;
  for (int i = 0; i < words; ++i) {
    const int j = i % perTag;
    const Address a{kWordTags[i / perTag], RecordNumbers::of(static_cast<int16_t>(j / 2 + 1), static_cast<int16_t>(j % 2))};
    out.push_back({a, randomBytes(rng, 12 + 2 * (rng() % 28))});
  }
  for (int i = 0; i < texts; ++i)
    out.push_back({{kText, RecordNumbers::of(static_cast<int16_t>(i + 1), 0)}, randomBytes(rng, 4 + rng() % 197)});
  for (int i = 0; i < lists; ++i)
    out.push_back({{kIndexList, RecordNumbers::of(static_cast<int16_t>(i / 8 + 1), static_cast<int16_t>(i % 8))},
                   randomBytes(rng, 4 + 2 * (rng() % 8))});
  for (int i = 0; i < entries; ++i)
    out.push_back({{kEntry, RecordNumbers::ofEntry(1000 + i / 2, static_cast<int16_t>(i % 2))}, randomBytes(rng, 12)});
  return out;
}

// Built once per size and shared by the benchmarks that only read.
struct Fixture {
  Document doc;
  std::string text;                 // formatDocument(doc)
  PlainMap plain;                   // the same records in a plain std::map
  std::vector<Address> probes;      // existing addresses in random order
  std::vector<PlainKey> plainProbes;
};

const Fixture& fixture(int n) {
  static std::map<int, std::unique_ptr<Fixture>> cache;
  auto& slot = cache[n];
  if (!slot) {
    slot = std::make_unique<Fixture>();
    slot->doc.path = "C:\\Scores\\Bench.MUS";
    auto records = makeRecords(n);
    for (auto& [address, data] : records) {
      slot->doc.records.save(address.tag, address.numbers, data.data(), static_cast<uint32_t>(data.size()));
      slot->plain.emplace(plainKey(address), data);
    }
    slot->text = formatDocument(slot->doc);
    std::mt19937 rng(777);
    for (int i = 0; i < 4096; ++i) {
      const Address& a = records[rng() % records.size()].first;
      slot->probes.push_back(a);
      slot->plainProbes.push_back(plainKey(a));
    }
  }
  return *slot;
}

Document parsed(const std::string& text) {
  Document doc;
  DocumentError error;
  if (!parseDocument(text, &doc, &error)) std::abort();
  return doc;
}

void perRecord(benchmark::State& state, int n) {
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["records"] = n;
}

// --- Load: parse vs. split into lines --------------------------------------

void Load_ParseDocument(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Document doc;
    DocumentError error;
    benchmark::DoNotOptimize(parseDocument(f.text, &doc, &error));
  }
  perRecord(state, static_cast<int>(state.range(0)));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.text.size()));
}

// Copies every line into its own string: the least a line-based reader does.
void Load_BaselineSplitLines(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < f.text.size();) {
      const size_t end = f.text.find('\n', start);
      lines.emplace_back(f.text, start, end - start);
      start = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  perRecord(state, static_cast<int>(state.range(0)));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.text.size()));
}

// --- Iterate: next() over every tag vs. a std::map walk ----------------------

void Iterate_Next(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  std::vector<uint32_t> tags;
  f.doc.records.forEach([&](uint32_t tag, const RecordNumbers&, const Bytes&) {
    if (tags.empty() || tags.back() != tag) tags.push_back(tag);
  });
  uint8_t buffer[256];
  for (auto _ : state) {
    size_t seen = 0;
    for (uint32_t tag : tags) {
      // Below every record of the tag: next() starts at the first one.
      RecordNumbers at = numberingOf(tag) == Numbering::EntryIndex ? RecordNumbers::ofEntry(INT32_MIN, INT16_MIN)
                                                                   : RecordNumbers::of(INT16_MIN, INT16_MIN, INT16_MIN);
      at.setWord(3, INT16_MIN);
      uint32_t size = sizeof buffer;
      while (f.doc.records.next(tag, &at, buffer, &size)) {
        ++seen;
        size = sizeof buffer;
      }
    }
    if (seen != f.doc.records.size()) state.SkipWithError("next() missed records");
    benchmark::DoNotOptimize(buffer);
  }
  perRecord(state, static_cast<int>(state.range(0)));
}

void Iterate_BaselineStdMap(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  uint8_t buffer[256];
  for (auto _ : state) {
    for (const auto& [key, data] : f.plain) {
      std::memcpy(buffer, data.data(), std::min(sizeof buffer, data.size()));
      benchmark::DoNotOptimize(buffer);
    }
  }
  perRecord(state, static_cast<int>(state.range(0)));
}

// --- Save and reload through a file -----------------------------------------

std::string benchFile() { return (std::filesystem::temp_directory_path() / "bench_record_store.zdoc").string(); }

void writeFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  std::fclose(file);
}

std::string readFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) std::abort();
  std::string bytes;
  char chunk[1 << 16];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

void Save_FormatAndWrite(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const std::string path = benchFile();
  for (auto _ : state) writeFile(path, formatDocument(f.doc));
  perRecord(state, static_cast<int>(state.range(0)));
}

void Save_BaselineWriteBytes(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const std::string path = benchFile();
  for (auto _ : state) writeFile(path, f.text);
  perRecord(state, static_cast<int>(state.range(0)));
}

void Reload_ReadAndParse(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const std::string path = benchFile();
  writeFile(path, f.text);
  for (auto _ : state) {
    Document doc = parsed(readFile(path));
    benchmark::DoNotOptimize(doc.records.size());
  }
  perRecord(state, static_cast<int>(state.range(0)));
}

void Reload_BaselineReadBytes(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const std::string path = benchFile();
  writeFile(path, f.text);
  for (auto _ : state) benchmark::DoNotOptimize(readFile(path).size());
  perRecord(state, static_cast<int>(state.range(0)));
}

// --- Per call: random existing records --------------------------------------
// Args: n, keys.  The calls cycle over `keys` existing records in random order:
// 4096 keys spread over the whole document (at 100k records most steps of the
// search miss the caches), or 16 keys whose search paths stay cached, which
// leaves the O(log n) work itself.

void Call_Load(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const size_t mask = static_cast<size_t>(state.range(1)) - 1;
  uint8_t buffer[256];
  size_t i = 0;
  for (auto _ : state) {
    const Address& a = f.probes[i++ & mask];
    uint32_t size = sizeof buffer;
    benchmark::DoNotOptimize(f.doc.records.load(a.tag, a.numbers, buffer, &size));
  }
  state.SetItemsProcessed(state.iterations());
}

void Call_Next(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const size_t mask = static_cast<size_t>(state.range(1)) - 1;
  uint8_t buffer[256];
  size_t i = 0;
  for (auto _ : state) {
    const Address& a = f.probes[i++ & mask];
    RecordNumbers at = a.numbers;
    uint32_t size = sizeof buffer;
    benchmark::DoNotOptimize(f.doc.records.next(a.tag, &at, buffer, &size));
  }
  state.SetItemsProcessed(state.iterations());
}

void Call_Previous(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const size_t mask = static_cast<size_t>(state.range(1)) - 1;
  uint8_t buffer[256];
  size_t i = 0;
  for (auto _ : state) {
    const Address& a = f.probes[i++ & mask];
    RecordNumbers at = a.numbers;
    uint32_t size = sizeof buffer;
    benchmark::DoNotOptimize(f.doc.records.previous(a.tag, &at, buffer, &size));
  }
  state.SetItemsProcessed(state.iterations());
}

// Time per call for benchmarks whose iteration makes `calls` calls.
void perCall(benchmark::State& state, int calls) {
  state.SetItemsProcessed(state.iterations() * calls);
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Creates kBatch records with cmper -1 (lowest free cmper) in a word tag, then
// removes them untimed so n stays put.
constexpr int kBatch = 256;

void Call_Create(benchmark::State& state) {
  Document doc = parsed(fixture(static_cast<int>(state.range(0))).text);
  const uint32_t tag = kWordTags[0];
  const Bytes data(24, 7);
  RecordNumbers made[kBatch];
  for (auto _ : state) {
    for (auto& numbers : made) {
      numbers = RecordNumbers::of(-1, -1);
      if (!doc.records.create(tag, &numbers, data.data(), static_cast<uint32_t>(data.size()))) std::abort();
    }
    state.PauseTiming();
    for (const auto& numbers : made) doc.records.remove(tag, numbers);
    state.ResumeTiming();
  }
  perCall(state, kBatch);
}

void Call_BaselineStdMapFind(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const size_t mask = static_cast<size_t>(state.range(1)) - 1;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f.plain.find(f.plainProbes[i++ & mask]));
  state.SetItemsProcessed(state.iterations());
}

void Call_BaselineStdMapInsert(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  PlainMap plain = f.plain;
  const Bytes data(24, 7);
  for (auto _ : state) {
    // Keys past the used cmpers of the first word tag, like the ones Create picks.
    for (int k = 0; k < kBatch; ++k)
      plain.emplace(PlainKey{kWordTags[0], orderOf(Numbering::Plain, RecordNumbers::of(static_cast<int16_t>(30000 + k), 0))},
                    data);
    state.PauseTiming();
    for (int k = 0; k < kBatch; ++k)
      plain.erase(PlainKey{kWordTags[0], orderOf(Numbering::Plain, RecordNumbers::of(static_cast<int16_t>(30000 + k), 0))});
    state.ResumeTiming();
  }
  perCall(state, kBatch);
}

// --- Delete in an index list: k later entries are renumbered ----------------
// Args: n (records in the document), k.  The list of cmper kListCmper holds
// k + 1 entries; each step deletes position 0 (timed) and appends a new last
// entry (untimed), so the list keeps its length.

void Delete_IndexList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int k = static_cast<int>(state.range(1));
  Document doc;
  for (auto& [address, data] : makeRecords(n - (k + 1)))
    doc.records.save(address.tag, address.numbers, data.data(), static_cast<uint32_t>(data.size()));
  const Bytes data(8, 1);
  for (int i = 0; i <= k; ++i)
    doc.records.save(kIndexList, RecordNumbers::of(kListCmper, static_cast<int16_t>(i)), data.data(), 8);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool removed = doc.records.remove(kIndexList, RecordNumbers::of(kListCmper, 0));
    const auto stop = std::chrono::steady_clock::now();
    RecordNumbers last = RecordNumbers::of(kListCmper, -1);
    if (!removed || !doc.records.create(kIndexList, &last, data.data(), 8) || last.inci() != k) std::abort();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["k"] = k;
  state.counters["per_later_entry"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * k, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same list kept as a vector: erasing position 0 moves the k later entries.
void Delete_BaselineVectorErase(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  std::vector<Bytes> list(k + 1, Bytes(8, 1));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    list.erase(list.begin());
    const auto stop = std::chrono::steady_clock::now();
    list.emplace_back(8, 1);
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["k"] = k;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(100000); }
void callCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "keys"})->Args({10000, 4096})->Args({100000, 4096})->Args({10000, 16})->Args({100000, 16});
}
void deleteCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "k"})->Args({100000, 10})->Args({100000, 100})->Args({100000, 1000})->Args({10000, 100})->UseManualTime();
}

}  // namespace

BENCHMARK(Load_ParseDocument)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_BaselineSplitLines)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Iterate_Next)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Iterate_BaselineStdMap)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_FormatAndWrite)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_BaselineWriteBytes)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Reload_ReadAndParse)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Reload_BaselineReadBytes)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Call_Load)->Apply(callCases);
BENCHMARK(Call_Next)->Apply(callCases);
BENCHMARK(Call_Previous)->Apply(callCases);
BENCHMARK(Call_Create)->Apply(sizes);
BENCHMARK(Call_BaselineStdMapFind)->Apply(callCases);
BENCHMARK(Call_BaselineStdMapInsert)->Apply(sizes);
BENCHMARK(Delete_IndexList)->Apply(deleteCases);
BENCHMARK(Delete_BaselineVectorErase)->ArgName("k")->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();

BENCHMARK_MAIN();
