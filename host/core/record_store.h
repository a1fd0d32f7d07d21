// The host's records of one document: (tag, numbers) -> bytes of any size, with
// the semantics the FX_ record functions give callers.  Portable, so the same
// store serves the test host and native unit tests of the layers above it.
//
// Costs: lookup, Next/Previous and Create are O(log n); a delete in an index
// list is O(k) in the k later entries it renumbers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "record_key.h"

namespace zhost {

using Bytes = std::vector<uint8_t>;

// Told of every change the store makes, one primitive step at a time (an index
// shift is an erase and a put per renumbered record), so edits can be undone.
class ChangeObserver {
 public:
  virtual ~ChangeObserver() = default;
  virtual void recordChanged(uint32_t tag, const RecordNumbers& numbers, const std::optional<Bytes>& before,
                             const std::optional<Bytes>& after) = 0;
};

class RecordStore {
 public:
  RecordStore();
  ~RecordStore();
  RecordStore(RecordStore&&) noexcept;
  RecordStore& operator=(RecordStore&&) noexcept;

  // FX_LoadEData: *size in = capacity of buffer, out = the record's full size.
  // A null buffer only asks for the size; a short buffer gets the first bytes.
  // Fails (and leaves *size alone) when the record does not exist or size is null.
  bool load(uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size) const;
  // FX_SaveEData: replaces the record, creating it when it does not exist.
  bool save(uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size);
  // FX_CreateEData: a new record.  cmper -1 takes the lowest free cmper >= 1
  // (inci -1 then means 0); an explicit cmper with inci -1 appends to that
  // cmper's list; an entry-numbered tag with index -1 appends to the entry.
  // Fails when the resulting numbers already exist.  *numbers gets the result.
  bool create(uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size);
  // FX_DeleteEData: later positions of an index list shift down by one once
  // the deleted record's position is empty (records that differ only in the
  // words after the index share a position).
  bool remove(uint32_t tag, const RecordNumbers& numbers);
  // FX_NextEData / FX_PreviousEData: the record after / before *numbers (which
  // need not exist) within the same tag; copies like load and updates *numbers.
  bool next(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size) const;
  bool previous(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size) const;

  const Bytes* find(uint32_t tag, const RecordNumbers& numbers) const;
  size_t size() const { return records_.size(); }
  void clear();

  // Visits every record in (tag, walk order) order.
  template <class F>
  void forEach(F&& visit) const {
    for (const auto& [key, record] : records_) visit(key.tag, record.numbers, record.data);
  }

  // Visits the tag's records from `from` on, in walk order, while visit
  // (numbers, data) returns true: one search, then a step per record.
  template <class F>
  void visitFrom(uint32_t tag, const RecordNumbers& from, F&& visit) const {
    for (auto it = records_.lower_bound(keyOf(tag, from)); it != records_.end() && it->first.tag == tag; ++it)
      if (!visit(it->second.numbers, it->second.data)) return;
  }

  // Applies a change without telling the observer (undo and redo use this).
  void restore(uint32_t tag, const RecordNumbers& numbers, const std::optional<Bytes>& value);

  void setObserver(ChangeObserver* observer) { observer_ = observer; }

 private:
  struct Key {
    uint32_t tag;
    uint64_t order;
    bool operator<(const Key& o) const { return tag != o.tag ? tag < o.tag : order < o.order; }
  };
  struct Record {
    RecordNumbers numbers;
    Bytes data;
  };
  using Map = std::map<Key, Record>;
  class FreeCmpers;

  static Key keyOf(uint32_t tag, const RecordNumbers& numbers);
  static bool copyOut(const Record& record, void* buffer, uint32_t* size);
  void put(uint32_t tag, const RecordNumbers& numbers, Bytes data);
  void erase(Map::iterator it);
  void noteInserted(uint32_t tag, const RecordNumbers& numbers);
  void noteErased(uint32_t tag, const RecordNumbers& numbers);
  bool lastIndexOf(uint32_t tag, const RecordNumbers& owner, int16_t* last) const;
  void shiftDown(uint32_t tag, const RecordNumbers& removed);

  Map records_;
  std::unordered_map<uint32_t, std::unique_ptr<FreeCmpers>> freeCmpers_;
  ChangeObserver* observer_ = nullptr;
};

}  // namespace zhost
