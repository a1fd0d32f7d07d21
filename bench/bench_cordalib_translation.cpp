// Benchmarks of cordalib's word translation, duration names and font
// annotation loading.  Each measurement runs next to a plain baseline on the
// same data:
//   Word_*      translateWord of a word               vs. one std::unordered_map find of the same text
//   Duration_*  durationString of a value             vs. one std::unordered_map find of the value
//   Fan_*       list, read and parse 50 .FAN files    vs. list and read the same files
//               (and the parser alone over the same bytes in memory)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../samples/fan/fan_samples.h"
#include "core/duration.h"
#include "core/font_annotations.h"
#include "core/translation.h"

namespace {

using namespace corda;
namespace fs = std::filesystem;

const TranslationContext kContext;

struct WordCase {
  const char* word;
  int count, language, source;
};

// Where the word is found decides the cost: the first count tried, a later
// count (after a full pass over the table), or not at all (five passes).
const WordCase kEarly = {"measures", 2, kDeutsch, kEnglishAmerican};
const WordCase kLater = {"Measure", 2, kDeutsch, kEnglishAmerican};
const WordCase kLastRow = {"space", 0x7FFF, kFrancais, kEnglishAmerican};
const WordCase kMissing = {"Unknown", 2, kDeutsch, kEnglishAmerican};

void Word_Translate(benchmark::State& state, WordCase c) {
  for (auto _ : state) benchmark::DoNotOptimize(translateWord(c.word, c.count, c.language, c.source, kContext));
}
BENCHMARK_CAPTURE(Word_Translate, found_first_count, kEarly);
BENCHMARK_CAPTURE(Word_Translate, found_later_count, kLater);
BENCHMARK_CAPTURE(Word_Translate, last_row_any_count, kLastRow);
BENCHMARK_CAPTURE(Word_Translate, not_found, kMissing);

// Every form of every row's English text mapped to its German translation.
std::unordered_map<std::string, std::string> plainDictionary() {
  std::unordered_map<std::string, std::string> map;
  for (int row = 0; row < kWordRowCount; ++row) {
    for (int count : {1, 2, 0}) {
      const std::string form = wordForm(rowText(row, kEnglishAmerican, kContext), count);
      if (!form.empty()) map.emplace(form, translateId(row, count, kDeutsch, 0, true, kContext).text);
    }
  }
  return map;
}

void Word_UnorderedMapFind(benchmark::State& state, WordCase c) {
  const auto map = plainDictionary();
  const std::string key = c.word;
  for (auto _ : state) {
    auto it = map.find(key);
    std::string result = it == map.end() ? key : it->second;
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK_CAPTURE(Word_UnorderedMapFind, found, kEarly);
BENCHMARK_CAPTURE(Word_UnorderedMapFind, not_found, kMissing);

void Duration_String(benchmark::State& state, int type, int32_t edu, int language) {
  for (auto _ : state) benchmark::DoNotOptimize(durationString(type, edu, 3, language, kContext));
}
BENCHMARK_CAPTURE(Duration_String, name_english, 5, 1024, kEnglishAmerican);
BENCHMARK_CAPTURE(Duration_String, dotted_count_english, 2, 1536, kEnglishAmerican);
BENCHMARK_CAPTURE(Duration_String, dotted_vlaams, 5, 1536, kVlaams);
BENCHMARK_CAPTURE(Duration_String, dotted_widest, 8, 1536, kWidestLanguageArgument);

void Duration_UnorderedMapFind(benchmark::State& state) {
  std::unordered_map<int32_t, std::string> map;
  for (int32_t edu = 32; edu <= 8192; edu *= 2) map.emplace(edu + edu / 2, durationString(2, edu + edu / 2, 3, 0, kContext).text);
  for (auto _ : state) {
    std::string result = map.find(1536)->second;
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(Duration_UnorderedMapFind);

// A temporary folder of 50 annotation files of one font each.
class FanFolder {
 public:
  explicit FanFolder(int slotsPerFont) {
    folder_ = fs::temp_directory_path() / ("zelto-bench-fan-" + std::to_string(slotsPerFont));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (int file = 0; file < 50; ++file) {
      fansamples::FanWriter w(file % 2 == 1);
      std::vector<fansamples::Slot> slots;
      for (int s = 0; s < slotsPerFont; ++s) slots.push_back({static_cast<int16_t>(s), {s, -s, 2 * s, 0, 7, file}});
      w.fontChunk("Font " + std::to_string(file), slots, 1);
      char name[32];
      std::snprintf(name, sizeof name, "F%02d.FAN", file);
      std::ofstream(folder_ / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(w.bytes().data()), static_cast<std::streamsize>(w.size()));
    }
  }
  ~FanFolder() { fs::remove_all(folder_); }
  const fs::path& path() const { return folder_; }

 private:
  fs::path folder_;
};

std::vector<fs::path> listFanFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".FAN") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Fan_LoadFolder(benchmark::State& state) {
  const FanFolder folder(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    FontAnnotationTable table;
    table.reset(AnnotationState::kLoaded);
    bytes = 0;
    for (const fs::path& file : listFanFiles(folder.path())) {
      const std::vector<uint8_t> data = readBytes(file);
      bytes += data.size();
      table.addFile(data.data(), data.size(), file.filename().string());
    }
    if (table.fonts().size() != 50) state.SkipWithError("not every font loaded");
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(Fan_LoadFolder)->Arg(7)->Arg(256)->Unit(benchmark::kMicrosecond);

// The parser alone, over the same files already in memory.
void Fan_ParseInMemory(benchmark::State& state) {
  const FanFolder folder(static_cast<int>(state.range(0)));
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  size_t bytes = 0;
  for (const fs::path& file : listFanFiles(folder.path())) {
    files.emplace_back(file.filename().string(), readBytes(file));
    bytes += files.back().second.size();
  }
  for (auto _ : state) {
    FontAnnotationTable table;
    table.reset(AnnotationState::kLoaded);
    for (const auto& [name, data] : files) table.addFile(data.data(), data.size(), name);
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(Fan_ParseInMemory)->Arg(7)->Arg(256)->Unit(benchmark::kMicrosecond);

void Fan_ReadFolder(benchmark::State& state) {
  const FanFolder folder(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const fs::path& file : listFanFiles(folder.path())) {
      const std::vector<uint8_t> data = readBytes(file);
      bytes += data.size();
      benchmark::DoNotOptimize(data.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(Fan_ReadFolder)->Arg(7)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
