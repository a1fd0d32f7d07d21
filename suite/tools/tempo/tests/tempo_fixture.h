// A document for the Tempo Viewer's model over the test host's record store
// (note entries included), with measure texts and duration names of its own,
// a duration for measures without a record, and a log of the edits the model
// starts, finishes and cancels.  Portable.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "note_entries.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "store_record_access.h"
#include "tempo_document.h"
#include "tempo_records.h"

namespace suite::tempo::test {

// The store's records; a measure without a SOMS record lasts `duration`.
struct FixtureRecords : testsupport::StoreRecordAccess {
  FixtureRecords() : StoreRecordAccess(0x0A010000) {}
  int32_t duration = 4096;
  int32_t measureDuration(int16_t staff, int16_t measure) override {
    const int32_t stored = StoreRecordAccess::measureDuration(staff, measure);
    return stored > 0 ? stored : duration;
  }
};

// An entry of a frame as a test gives it.
struct Entry {
  int32_t number;
  int16_t position;
  bool hasDetails;
};

class FixtureDocument : public TempoDocument {
 public:
  FixtureRecords store;
  int measures = 0;
  int staves = 0;
  std::vector<std::string> edits;  // "start <label>", "finish", "cancel"
  bool refuseEdit = false;

  hostapi::RecordAccess& records() override { return store; }
  int measureCount() override { return measures; }
  int staffCount() override { return staves; }
  std::string measureText(int measure) override { return std::to_string(measure); }
  std::string durationName(int32_t edu) override {
    switch (edu) {
      case 512: return "EIGHTH";
      case 1024: return "QUARTER";
      case 1536: return "DOTTED QUARTER";
      case 2048: return "HALF";
      default: return std::to_string(edu) + " EDU";
    }
  }
  bool startEdit(const std::string& label) override {
    edits.push_back("start " + label);
    return !refuseEdit;
  }
  void finishEdit() override { edits.push_back("finish"); }
  void cancelEdit() override { edits.push_back("cancel"); }

  // ---- Records ----------------------------------------------------------------
  template <class R>
  void put(uint32_t tag, int16_t first, int16_t second, const R& record) {
    store.put(tag, first, second, std::vector<uint8_t>(record.data(), record.data() + R::kSize));
  }
  void initial(int tempo, int divisor) {
    InitialTempoRecord t;
    t.set(InitialTempoRecord::tempo, tempo);
    InitialDivisorRecord d;
    d.set(InitialDivisorRecord::divisor, divisor);
    put(kInitialTempoTag, -2, 0, t);
    put(kInitialDivisorTag, -2, 0, d);
  }
  // A rate with factor 1 whose Tempo Tool tempo is `tempo`.
  static int32_t rateFor(int tempo) { return ((tempo * 4096 + 59) / 60) * 16; }
  // Appends a marking to the measure's list.
  void marking(int16_t measure, int32_t position, int tempo, bool relative = false) {
    TempoToolRecord r;
    r.set(TempoToolRecord::position, position);
    r.set(TempoToolRecord::rate, rateFor(tempo));
    r.set(TempoToolRecord::factor, 1);
    if (relative) r.set(hostapi::Word<10>{}, 1);
    put(kTempoToolTag, measure, nextIndex(kTempoToolTag, measure), r);
  }
  void measureBeat(int16_t measure, int beat, bool quarterBit = false) {
    MeasureBeatRecord r;
    r.set(MeasureBeatRecord::beat, beat);
    if (quarterBit) r.set(hostapi::Word<8>{}, 0x0040);
    put(hostapi::kMeasureTag, measure, 0, r);
  }
  // An expression definition: playback kind 1 plays a tempo.
  void definition(int16_t number, bool shape, int playbackKind, int tempo, int beat, bool gradual = false) {
    hostapi::ExpressionPlaybackRecord r;
    r.set(hostapi::ExpressionPlaybackRecord::tempo, tempo);
    r.set(hostapi::ExpressionPlaybackRecord::beat, beat);
    r.set(hostapi::ExpressionPlaybackRecord::playback, 0xC000 | playbackKind | (gradual ? 0x2000 : 0));
    std::vector<uint8_t> bytes(r.data(), r.data() + r.kSize);
    if (!shape) bytes.insert(bytes.end(), {'m', 0});  // text from byte 12
    store.put(shape ? hostapi::kShapeExpressionTag : hostapi::kTextExpressionTag, number, 0, bytes);
  }
  void assignment(int16_t measure, int16_t expression, int position, bool shape = false) {
    ExpressionAssignmentRecord r;
    r.set(ExpressionAssignmentRecord::expression, expression);
    r.set(ExpressionAssignmentRecord::horizontal, position);
    r.set(hostapi::Word<10>{}, 0x0400 | (shape ? 0x2000 : 0));
    put(kExpressionAssignmentTag, measure, nextIndex(kExpressionAssignmentTag, measure), r);
  }
  // The frame (staff, measure, layer): its entries, without notes.
  void frame(int16_t staff, int16_t measure, int16_t layer, const std::vector<Entry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
      hostapi::EntryRecord e;
      e.set(hostapi::EntryRecord::entryNumber, entries[i].number);
      e.set(hostapi::EntryRecord::flags, entries[i].hasDetails ? 1 : 0);
      e.set(hostapi::EntryRecord::position, entries[i].position);
      store.store.save(zhost::kEntryTag, zhost::RecordNumbers::of(staff, measure, layer, static_cast<int16_t>(i)),
                       e.data(), hostapi::EntryRecord::kNotesOffset);
    }
  }
  void detail(int32_t entryNumber, int16_t index, int16_t expression, bool text) {
    hostapi::EntryDetailRecord r;
    r.set(hostapi::EntryDetailRecord::expression, expression);
    if (text) r.set(hostapi::Word<8>{}, static_cast<int16_t>(0x8000));
    hostapi::RecordNumbers n = hostapi::RecordNumbers::entry(entryNumber, index);
    zhost::RecordNumbers sn;
    std::memcpy(sn.bytes, n.bytes, sizeof sn.bytes);
    store.store.save(hostapi::kEntryDetailTag, sn, r.data(), r.kSize);
  }
  int count(uint32_t tag, int16_t measure) {
    int16_t i = 0;
    while (store.load(tag, measure, i, nullptr, 12)) ++i;
    return i;
  }

 private:
  int16_t nextIndex(uint32_t tag, int16_t measure) { return static_cast<int16_t>(count(tag, measure)); }
};

}  // namespace suite::tempo::test
