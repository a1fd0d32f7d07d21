// A document for the Rehearsal Figures model over the test host's record
// store: fonts, measure texts, staff and staff-list names of its own, edits
// that a cancel rolls back (every store change since the start undone), host
// record calls that can be made to fail, and the later layout of the text
// expression definition as hosts from 2004 serve it.  Portable.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "byte_order.h"
#include "document_file.h"
#include "record_store.h"
#include "record_tags.h"
#include "rehearsal_document.h"
#include "rehearsal_figures.h"
#include "rehearsal_records.h"
#include "rehearsal_style.h"
#include "store_record_access.h"

namespace suite::rehearsal::test {

// The later layout's own image of a definition, kept beside it in the store
// (so an edit's rollback covers it); its word 10 is the definition's flag word.
constexpr uint32_t kLaterImageTag = 0x734F4454;

class FixtureRecords : public testsupport::StoreRecordAccess, public zhost::ChangeObserver {
 public:
  FixtureRecords() : StoreRecordAccess(0x0A010000) { store.setObserver(this); }
  ~FixtureRecords() override { store.setObserver(nullptr); }

  // The nth (1-based) call of the operation ('L', 'S', 'C', 'D') on the tag
  // from now on fails with nothing changed.
  void failNth(char op, uint32_t tag, int nth) { faults_.push_back({op, tag, nth}); }
  // Calls per operation and tag since the counts were last cleared.
  int count(char op, uint32_t tag) const {
    auto it = counts_.find({op, tag});
    return it == counts_.end() ? 0 : it->second;
  }
  void clearCounts() { counts_.clear(); }

  // An edit's journal: started, then rolled back or dropped.
  void beginJournal() {
    journal_.clear();
    journaling_ = true;
  }
  void rollBack() {
    journaling_ = false;
    for (auto it = journal_.rbegin(); it != journal_.rend(); ++it) store.restore(it->tag, it->numbers, it->before);
    journal_.clear();
  }
  void dropJournal() {
    journaling_ = false;
    journal_.clear();
  }

  void recordChanged(uint32_t tag, const zhost::RecordNumbers& numbers, const std::optional<zhost::Bytes>& before,
                     const std::optional<zhost::Bytes>&) override {
    if (journaling_) journal_.push_back({tag, numbers, before});
  }

  bool loadRecord(uint32_t tag, const hostapi::RecordNumbers& n, void* buffer, uint32_t* size, uint32_t v) override {
    if (fault('L', tag)) return false;
    if (isLater(tag, v)) return loadLater(n, buffer, size);
    return StoreRecordAccess::loadRecord(tag, n, buffer, size, v);
  }
  bool saveRecord(uint32_t tag, const hostapi::RecordNumbers& n, const void* data, uint32_t size,
                  uint32_t v) override {
    if (fault('S', tag)) return false;
    if (isLater(tag, v)) return saveLater(n, data, size);
    return StoreRecordAccess::saveRecord(tag, n, data, size, v);
  }
  bool createRecord(uint32_t tag, hostapi::RecordNumbers* n, const void* data, uint32_t size, uint32_t v) override {
    if (fault('C', tag)) return false;
    return StoreRecordAccess::createRecord(tag, n, data, size, v);
  }
  bool deleteRecord(uint32_t tag, const hostapi::RecordNumbers& n, uint32_t v) override {
    if (fault('D', tag)) return false;
    return StoreRecordAccess::deleteRecord(tag, n, v);
  }

 private:
  struct Fault {
    char op;
    uint32_t tag;
    int nth;
  };
  struct Change {
    uint32_t tag;
    zhost::RecordNumbers numbers;
    std::optional<zhost::Bytes> before;
  };

  bool fault(char op, uint32_t tag) {
    ++counts_[{op, tag}];
    for (Fault& f : faults_)
      if (f.op == op && f.tag == tag && f.nth > 0 && --f.nth == 0) return true;
    return false;
  }
  bool isLater(uint32_t tag, uint32_t version) const {
    return tag == kDefinitionTag && version >= kLaterDefinitionVersion && year >= 2004;
  }
  static zhost::RecordNumbers storeNumbers(const hostapi::RecordNumbers& n) {
    zhost::RecordNumbers s;
    std::memcpy(s.bytes, n.bytes, sizeof s.bytes);
    return s;
  }
  // Served: the stored later image, else 36 bytes holding the flag word.
  bool loadLater(const hostapi::RecordNumbers& n, void* buffer, uint32_t* size) {
    const zhost::Bytes* definition = store.find(kDefinitionTag, storeNumbers(n));
    if (definition == nullptr || definition->size() < 12) return false;
    zhost::Bytes image(36, 0);
    if (const zhost::Bytes* later = store.find(kLaterImageTag, storeNumbers(n))) image = *later;
    std::memcpy(image.data() + 10, definition->data() + 10, 2);
    if (buffer) std::memcpy(buffer, image.data(), std::min<size_t>(*size, image.size()));
    *size = static_cast<uint32_t>(image.size());
    return true;
  }
  bool saveLater(const hostapi::RecordNumbers& n, const void* data, uint32_t size) {
    const zhost::Bytes* definition = store.find(kDefinitionTag, storeNumbers(n));
    if (definition == nullptr || size < 12) return false;
    zhost::Bytes updated = *definition;
    std::memcpy(updated.data() + 10, static_cast<const uint8_t*>(data) + 10, 2);
    store.save(kDefinitionTag, storeNumbers(n), updated.data(), static_cast<uint32_t>(updated.size()));
    return store.save(kLaterImageTag, storeNumbers(n), data, size);
  }

  std::vector<Fault> faults_;
  std::map<std::pair<char, uint32_t>, int> counts_;
  std::vector<Change> journal_;
  bool journaling_ = false;
};

class FixtureDocument : public RehearsalDocument {
 public:
  FixtureRecords store;
  int measures = 0;
  int staves = 0;
  std::map<int, std::string> fonts{{0, "Maestro"}, {1, "Times New Roman"}, {2, "Arial"}};
  std::map<int, std::string> measureTexts;  // measures shown otherwise than by their number
  std::map<int, std::string> staffLists;
  MeasureSelection currentSelection;
  std::vector<std::string> edits;  // "start <label>", "finish", "cancel"
  bool refuseEdit = false;

  hostapi::RecordAccess& records() override { return store; }
  int measureCount() override { return measures; }
  // The highest definition number (the host counts them the same way).
  int expressionCount() override {
    zhost::RecordNumbers last = zhost::RecordNumbers::of(INT16_MAX, INT16_MAX);
    uint32_t size = 0;
    return store.store.previous(kDefinitionTag, &last, nullptr, &size) ? last.cmper() : 0;
  }
  int staffCount() override { return staves; }
  std::string measureText(int measure) override {
    auto it = measureTexts.find(measure);
    return it != measureTexts.end() ? it->second : std::to_string(measure);
  }
  int stringToMeasure(const std::string& text) override {
    for (const auto& [measure, shown] : measureTexts)
      if (shown == text) return measure;
    try {
      return std::stoi(text);
    } catch (...) {
      return 0;
    }
  }
  std::string fontName(int number) override {
    auto it = fonts.find(number);
    return it == fonts.end() ? std::string() : it->second;
  }
  // The host gives an unknown font the next number.
  int fontNumber(const std::string& name) override {
    for (const auto& [number, known] : fonts)
      if (known == name) return number;
    const int number = fonts.empty() ? 0 : fonts.rbegin()->first + 1;
    fonts[number] = name;
    return number;
  }
  int slotToStaff(int slot) override { return slot; }
  std::string staffName(int staff) override { return "Staff " + std::to_string(staff); }
  bool staffListName(int list, std::string* name) override {
    auto it = staffLists.find(list);
    if (it == staffLists.end()) return false;
    *name = it->second;
    return true;
  }
  MeasureSelection selection() override { return currentSelection; }

  bool startEdit(const std::string& label) override {
    edits.push_back("start " + label);
    if (refuseEdit) return false;
    store.beginJournal();
    return true;
  }
  void finishEdit() override {
    edits.push_back("finish");
    store.dropJournal();
  }
  void cancelEdit() override {
    edits.push_back("cancel");
    store.rollBack();
  }

  // ---- Records ----------------------------------------------------------------
  // A text expression definition in the 0x08000000 layout.
  void definition(int16_t number, int font, int size, uint16_t styleBits, const std::string& text,
                  uint16_t flags = kDefAlwaysFlags) {
    std::vector<uint8_t> bytes(12 + text.size() + 1, 0);
    hostapi::writeWord(bytes.data(), 0, (font & 0xFF) + size * 256);
    hostapi::writeWord(bytes.data(), 2, styleBits);
    hostapi::writeWord(bytes.data(), 10, flags);
    std::memcpy(bytes.data() + 12, text.data(), text.size());
    store.put(kDefinitionTag, number, 0, bytes);
  }
  // Its enclosure, from a style's values.
  void enclosure(int16_t number, const ZLSTRUCT_REHEARSALNUM_STYLE& style) {
    const EnclosureRecord e = EnclosureFromStyle(style);
    store.put(kEnclosureTag, number, 0, std::vector<uint8_t>(e.data(), e.data() + e.kSize));
  }
  // An assignment appended to the measure's list; its index.
  int16_t assign(int16_t measure, int16_t expression, int16_t h = 0, int16_t v = 0, uint16_t flags = 0,
                 int16_t positionsId = 0) {
    AssignmentRecord r;
    r.set(AssignmentRecord::expression, expression);
    r.set(AssignmentRecord::horizontal, h);
    r.set(AssignmentRecord::vertical, v);
    r.set(AssignmentRecord::staffPositionId, positionsId);
    r.set(AssignmentRecord::flags, flags);
    const int16_t index = count(measure);
    store.put(kAssignmentTag, measure, index, std::vector<uint8_t>(r.data(), r.data() + r.kSize));
    return index;
  }
  AssignmentRecord assignment(int16_t measure, int16_t index) {
    AssignmentRecord r;
    store.load(kAssignmentTag, measure, index, &r);
    return r;
  }
  int16_t count(int16_t measure) {
    int16_t i = 0;
    while (store.exists(kAssignmentTag, measure, i, 12)) ++i;
    return i;
  }
  // The measures' records (all flags clear).
  void measureRecords(int count) {
    measures = count;
    for (int m = 1; m <= count; ++m) store.put(hostapi::kMeasureTag, static_cast<int16_t>(m), 0, std::vector<uint8_t>(24, 0));
  }
  uint16_t measureFlags(int16_t measure) {
    return hostapi::readUword(store.at(hostapi::kMeasureTag, measure, 0).data(), 10);
  }
  // Every record of the store as (tag, numbers, bytes): the document's state.
  std::vector<std::tuple<uint32_t, std::string, zhost::Bytes>> snapshot() const {
    std::vector<std::tuple<uint32_t, std::string, zhost::Bytes>> all;
    store.store.forEach([&](uint32_t tag, const zhost::RecordNumbers& n, const zhost::Bytes& data) {
      all.emplace_back(tag, std::string(reinterpret_cast<const char*>(n.bytes), sizeof n.bytes), data);
    });
    return all;
  }

  // A sample score of samples/: its records and font table; its measures
  // counted from their records.
  bool loadSample(const char* name, std::string* error) {
    std::ifstream in(std::filesystem::path(ZELTO_SAMPLES_DIR) / name, std::ios::binary);
    if (!in) {
      *error = std::string("cannot open ") + name;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    zhost::Document parsed;
    zhost::DocumentError parseError;
    if (!zhost::parseDocument(text.str(), &parsed, &parseError)) {
      *error = parseError.text();
      return false;
    }
    store.store.setObserver(nullptr);
    store.store = std::move(parsed.records);
    store.store.setObserver(&store);
    fonts.clear();
    for (const auto& [number, font] : parsed.fonts) fonts[number] = font;
    measures = 0;
    while (store.exists(hostapi::kMeasureTag, static_cast<int16_t>(measures + 1), 0, 24)) ++measures;
    return true;
  }
};

}  // namespace suite::rehearsal::test
