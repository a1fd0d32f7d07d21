// Benchmarks of the record compatibility layer's emulated 'pf' records.
//
// A field-mapped 'pf' record is assembled from the words of several 12-byte
// option records, one host load per distinct option record (its component),
// and a save loads every component and writes back only the changed ones.
// So an emulated Load costs at least `components` plain 12-byte loads; these
// benchmarks show that, and what the layer's own work (finding the map,
// grouping fields by component, converting words) adds on top.  Every figure
// runs next to the plain 12-byte host calls it is made of:
//   Load_Emulated/<rec>        RecordCompat::load of the emulated record
//   Load_Plain12               one host load of an option record (the unit)
//   Load_Passthrough12         the same load through RecordCompat (not emulated)
//   Load_Components/<rec>      the record's components loaded one by one, no layer
//   Save_EmulatedUnchanged     RecordCompat::save of the record as loaded: loads only
//   Save_EmulatedOneField      the same with one field changed: loads + one write
//   Save_Plain12               one host save of an option record
//
// Two bindings of the host calls, each with its own prefix:
//   Logged_  the test host's own record calls (tests/support/store_record_access.h),
//            which format one call-log line per host call, as under Wine;
//   Direct_  a table bound straight to the RecordStore, without the log, so
//            the layer's share is not hidden behind the formatting.
// Counters: host_calls per operation (counted on one operation before the
// timed loop), components of the record, and per_host_call (time / host_calls).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "byte_order.h"
#include "pf_records.h"
#include "record_compat.h"
#include "record_store.h"
#include "store_record_access.h"

using hostapi::HostRecordCalls;
using hostapi::optionTag;
using hostapi::RecordCompat;
using zhost::Bytes;
using zhost::RecordNumbers;
using zhost::RecordStore;

namespace {

constexpr uint32_t kVersion = 0x0A010000;  // a caller's version word (2004 layouts or later)
constexpr uint32_t kPfDP = 0x70664450;
constexpr uint32_t kPfMS = 0x70664D53;
constexpr uint32_t kPfSS = 0x70665353;
constexpr uint32_t kEmulated[] = {kPfDP, kPfMS, kPfSS};

// The log is cleared once it holds this many lines; freeing the lines is part
// of the logging cost and falls on both sides per host call alike.
constexpr size_t kLogLimit = 4096;

const hostapi::FieldMappedRecord& mapOf(uint32_t tag) {
  size_t count = 0;
  const hostapi::FieldMappedRecord* maps = hostapi::fieldMappedRecords(&count);
  for (size_t i = 0; i < count; ++i)
    if (maps[i].tag == tag) return maps[i];
  std::fprintf(stderr, "no field map for tag 0x%08X\n", tag);
  std::abort();
}

struct Component {
  uint32_t tag;
  int16_t cmper, inci;
  bool operator<(const Component& o) const { return std::tie(tag, cmper, inci) < std::tie(o.tag, o.cmper, o.inci); }
};

// The distinct option records a field map reads, with cmper 0 standing for -2.
std::set<Component> componentsOf(uint32_t tag) {
  const hostapi::FieldMappedRecord& map = mapOf(tag);
  std::set<Component> out;
  for (size_t i = 0; i < map.fieldCount; ++i) {
    const hostapi::PfField& f = map.fields[i];
    out.insert({optionTag(f.component[0], f.component[1]), static_cast<int16_t>(f.cmper == 0 ? -2 : f.cmper), f.inci});
  }
  return out;
}

// Every option record of the three emulated records, with varied words.
void fillOptions(RecordStore& store) {
  uint16_t seed = 1;
  for (uint32_t tag : kEmulated) {
    for (const Component& c : componentsOf(tag)) {
      uint8_t words[12];
      for (int w = 0; w < 6; ++w) {
        seed = static_cast<uint16_t>(seed * 75 + 74);
        hostapi::writeWord(words, 2 * w, seed);
      }
      store.save(c.tag, RecordNumbers::of(c.cmper, c.inci), words, sizeof words);
    }
  }
}

// The plain record: the first option record of pfDP's map.
Component plainRecord() { return *componentsOf(kPfDP).begin(); }

// --- Bindings -------------------------------------------------------------------

// The test host's record calls with their call log (Logged_), or the record
// store itself, unlogged, with the calls counted to check the expected
// traffic (Direct_).
template <bool kLogged>
struct HostCalls {
  testsupport::StoreRecordAccess host;
  HostRecordCalls table = host.hostCalls();

  HostCalls() { host.logHostCalls = kLogged; }
  RecordStore& store() { return host.store; }
  void startCount() {
    host.log.clear();
    host.directLoads = host.directSaves = 0;
  }
  size_t counted() const { return kLogged ? host.log.lines().size() : host.directLoads + host.directSaves; }
  int countedSaves() const {
    return kLogged ? host.callsStartingWith("FX_SaveEData") : static_cast<int>(host.directSaves);
  }
  void trim() {
    if (host.log.lines().size() >= kLogLimit) host.log.clear();
  }
};
using LoggedCalls = HostCalls<true>;
using DirectCalls = HostCalls<false>;

// --- Helpers -------------------------------------------------------------------

void fail(benchmark::State& state, const char* what) { state.SkipWithError(what); }

void report(benchmark::State& state, size_t hostCalls, size_t components) {
  state.SetItemsProcessed(state.iterations());
  state.counters["host_calls"] = static_cast<double>(hostCalls);
  if (components) state.counters["components"] = static_cast<double>(components);
  state.counters["per_host_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * hostCalls,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The record as the layer loads it, saved back once so that every component
// holds words that survive the round trip (inverse and low-byte fields
// normalise them); a save of the result then changes nothing.
bool stableRecord(RecordCompat& layer, uint32_t tag, Bytes* out) {
  const RecordNumbers numbers = RecordNumbers::of(0, 0);
  out->assign(mapOf(tag).size, 0);
  uint32_t size = static_cast<uint32_t>(out->size());
  if (!layer.load(tag, numbers.bytes, out->data(), &size, kVersion)) return false;
  if (!layer.save(tag, numbers.bytes, out->data(), size, kVersion)) return false;
  size = static_cast<uint32_t>(out->size());
  return layer.load(tag, numbers.bytes, out->data(), &size, kVersion) && size == out->size();
}

// --- Benchmarks ----------------------------------------------------------------

template <class Binding>
void Load_Emulated(benchmark::State& state, uint32_t tag) {
  Binding h;
  fillOptions(h.store());
  RecordCompat layer(h.table);
  const size_t components = componentsOf(tag).size();
  const RecordNumbers numbers = RecordNumbers::of(0, 0);
  uint8_t buffer[128];

  h.startCount();
  uint32_t size = sizeof buffer;
  if (!layer.load(tag, numbers.bytes, buffer, &size, kVersion) || size != mapOf(tag).size)
    return fail(state, "emulated load failed");
  const size_t hostCalls = h.counted();
  if (hostCalls != components) return fail(state, "emulated load made an unexpected number of host calls");

  for (auto _ : state) {
    size = sizeof buffer;
    benchmark::DoNotOptimize(layer.load(tag, numbers.bytes, buffer, &size, kVersion));
    benchmark::ClobberMemory();
    h.trim();
  }
  report(state, hostCalls, components);
}

template <class Binding>
void Load_Plain12(benchmark::State& state) {
  Binding h;
  fillOptions(h.store());
  const Component c = plainRecord();
  const RecordNumbers numbers = RecordNumbers::of(c.cmper, c.inci);
  uint8_t buffer[hostapi::kOptionComponentSize];

  h.startCount();
  uint32_t size = sizeof buffer;
  if (!h.table.load(h.table.context, c.tag, numbers.bytes, buffer, &size, kVersion) || size != sizeof buffer)
    return fail(state, "plain load failed");
  const size_t hostCalls = h.counted();

  for (auto _ : state) {
    size = sizeof buffer;
    benchmark::DoNotOptimize(h.table.load(h.table.context, c.tag, numbers.bytes, buffer, &size, kVersion));
    benchmark::ClobberMemory();
    h.trim();
  }
  report(state, hostCalls, 0);
}

// The record's components loaded one after another straight through the
// host table, without the layer: what an emulated load cannot go below.
template <class Binding>
void Load_Components(benchmark::State& state, uint32_t tag) {
  Binding h;
  fillOptions(h.store());
  struct Address {
    uint32_t tag;
    RecordNumbers numbers;
  };
  std::vector<Address> addresses;
  for (const Component& c : componentsOf(tag)) addresses.push_back({c.tag, RecordNumbers::of(c.cmper, c.inci)});
  uint8_t buffer[hostapi::kOptionComponentSize];

  h.startCount();
  for (const Address& a : addresses) {
    uint32_t size = sizeof buffer;
    if (!h.table.load(h.table.context, a.tag, a.numbers.bytes, buffer, &size, kVersion)) return fail(state, "component missing");
  }
  const size_t hostCalls = h.counted();

  for (auto _ : state) {
    for (const Address& a : addresses) {
      uint32_t size = sizeof buffer;
      benchmark::DoNotOptimize(h.table.load(h.table.context, a.tag, a.numbers.bytes, buffer, &size, kVersion));
      benchmark::ClobberMemory();
    }
    h.trim();
  }
  report(state, hostCalls, addresses.size());
}

// A plain option record through the layer: the cost of deciding that nothing
// is emulated.
template <class Binding>
void Load_Passthrough12(benchmark::State& state) {
  Binding h;
  fillOptions(h.store());
  RecordCompat layer(h.table);
  const Component c = plainRecord();
  const RecordNumbers numbers = RecordNumbers::of(c.cmper, c.inci);
  uint8_t buffer[hostapi::kOptionComponentSize];

  h.startCount();
  uint32_t size = sizeof buffer;
  if (!layer.load(c.tag, numbers.bytes, buffer, &size, kVersion) || size != sizeof buffer)
    return fail(state, "passthrough load failed");
  const size_t hostCalls = h.counted();
  if (hostCalls != 1) return fail(state, "passthrough load made more than one host call");

  for (auto _ : state) {
    size = sizeof buffer;
    benchmark::DoNotOptimize(layer.load(c.tag, numbers.bytes, buffer, &size, kVersion));
    benchmark::ClobberMemory();
    h.trim();
  }
  report(state, hostCalls, 0);
}

// Saves the record exactly as loaded: every component is loaded, none written.
template <class Binding>
void Save_EmulatedUnchanged(benchmark::State& state, uint32_t tag) {
  Binding h;
  fillOptions(h.store());
  RecordCompat layer(h.table);
  const size_t components = componentsOf(tag).size();
  const RecordNumbers numbers = RecordNumbers::of(0, 0);
  Bytes record;
  if (!stableRecord(layer, tag, &record)) return fail(state, "emulated load failed");
  const uint32_t size = static_cast<uint32_t>(record.size());

  h.startCount();
  if (!layer.save(tag, numbers.bytes, record.data(), size, kVersion)) return fail(state, "emulated save failed");
  const size_t hostCalls = h.counted();
  if (h.countedSaves() != 0 || hostCalls != components) return fail(state, "unchanged save wrote a component");

  for (auto _ : state) {
    benchmark::DoNotOptimize(layer.save(tag, numbers.bytes, record.data(), size, kVersion));
    h.trim();
  }
  report(state, hostCalls, components);
}

// Alternates between two versions of the record that differ in one copied
// field, so every save loads every component and writes exactly one.
template <class Binding>
void Save_EmulatedOneField(benchmark::State& state, uint32_t tag) {
  Binding h;
  fillOptions(h.store());
  RecordCompat layer(h.table);
  const hostapi::FieldMappedRecord& map = mapOf(tag);
  const size_t components = componentsOf(tag).size();
  const RecordNumbers numbers = RecordNumbers::of(0, 0);
  Bytes versions[2];
  if (!stableRecord(layer, tag, &versions[0])) return fail(state, "emulated load failed");
  const hostapi::PfField* field = nullptr;
  for (size_t i = 0; i < map.fieldCount && !field; ++i)
    if (map.fields[i].conversion == hostapi::Conversion::Copy) field = &map.fields[i];
  if (!field) return fail(state, "no copied field");
  versions[1] = versions[0];
  versions[1][field->offset] ^= 1;
  const uint32_t size = static_cast<uint32_t>(versions[0].size());

  size_t hostCalls = 0;
  for (int v : {1, 0}) {  // both directions write one component; ends with version 0 stored
    h.startCount();
    if (!layer.save(tag, numbers.bytes, versions[v].data(), size, kVersion)) return fail(state, "emulated save failed");
    hostCalls = h.counted();
    if (h.countedSaves() != 1 || hostCalls != components + 1) return fail(state, "changed save did not write one component");
  }

  int next = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(layer.save(tag, numbers.bytes, versions[next].data(), size, kVersion));
    next ^= 1;
    h.trim();
  }
  report(state, hostCalls, components);
}

// One option record written, alternating between two contents.
template <class Binding>
void Save_Plain12(benchmark::State& state) {
  Binding h;
  fillOptions(h.store());
  const Component c = plainRecord();
  const RecordNumbers numbers = RecordNumbers::of(c.cmper, c.inci);
  uint8_t versions[2][hostapi::kOptionComponentSize] = {{1}, {2}};

  h.startCount();
  if (!h.table.save(h.table.context, c.tag, numbers.bytes, versions[0], sizeof versions[0], kVersion))
    return fail(state, "plain save failed");
  const size_t hostCalls = h.counted();

  int next = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(h.table.save(h.table.context, c.tag, numbers.bytes, versions[next], sizeof versions[next], kVersion));
    next ^= 1;
    h.trim();
  }
  report(state, hostCalls, 0);
}

}  // namespace

namespace {

struct Named {
  const char* name;
  uint32_t tag;
};
constexpr Named kNamed[] = {{"pfDP", kPfDP}, {"pfMS", kPfMS}, {"pfSS", kPfSS}};

template <class Binding>
void registerAll(const std::string& prefix) {
  benchmark::RegisterBenchmark((prefix + "Load_Plain12").c_str(), Load_Plain12<Binding>);
  benchmark::RegisterBenchmark((prefix + "Load_Passthrough12").c_str(), Load_Passthrough12<Binding>);
  for (const Named& r : kNamed)
    benchmark::RegisterBenchmark((prefix + "Load_Components/" + r.name).c_str(), Load_Components<Binding>, r.tag);
  for (const Named& r : kNamed)
    benchmark::RegisterBenchmark((prefix + "Load_Emulated/" + r.name).c_str(), Load_Emulated<Binding>, r.tag);
  benchmark::RegisterBenchmark((prefix + "Save_Plain12").c_str(), Save_Plain12<Binding>);
  for (const Named& r : kNamed)
    benchmark::RegisterBenchmark((prefix + "Save_EmulatedUnchanged/" + r.name).c_str(), Save_EmulatedUnchanged<Binding>, r.tag);
  for (const Named& r : kNamed)
    benchmark::RegisterBenchmark((prefix + "Save_EmulatedOneField/" + r.name).c_str(), Save_EmulatedOneField<Binding>, r.tag);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll<LoggedCalls>("Logged_");
  registerAll<DirectCalls>("Direct_");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
