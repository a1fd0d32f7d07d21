// TF_Collection, an owning array of framework objects (growth, comparison,
// duplicates, streaming), and TF_EnigmaCollection, the records of one kind
// loaded from the current document, copied into another one and saved back
// with its overwrite rule, with the progress in the status bar.  Portable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enigma_object.h"
#include "tf_base.h"

namespace framework {

class TF_Collection : public TF_BaseClass {
 public:
  TF_Collection() = default;
  ~TF_Collection() override { Clear(); }

  // Grows the array so that n more items fit (10 slots at first, then the
  // old capacity + n + 10, or twice the old capacity when that is more).
  virtual void Reserve(int32_t n);
  virtual void Load() {}
  virtual bool Save() { return false; }
  virtual int32_t Count() const { return int32_t(items_.size()); }
  virtual std::unique_ptr<TF_BaseClass> NewItem() = 0;

  // Count first, then item by item.
  int Compare(const TF_BaseClass& other) const override;
  void ReadFrom(TF_BaseStream& stream, int32_t dataSize) override;
  void WriteTo(TF_BaseStream& stream) override;

  TF_BaseClass& Item(int32_t i) const;  // outside 0..count-1: code 7
  int32_t IndexOf(const TF_BaseClass* p) const;
  void Add(std::unique_ptr<TF_BaseClass> p);  // null is ignored
  void Remove(const TF_BaseClass* p);         // destroys it
  void Clear();
  TF_BaseClass* FindEqual(const TF_BaseClass& p) const;
  // Keeps the first of equal items, or the last with fromEnd.
  void RemoveDuplicates(bool fromEnd);

  int32_t Capacity() const { return capacity_; }
  uint8_t Flag = 0;  // streamed with the collection, not interpreted here

  static constexpr int32_t kStreamEnd = 0x12340002;

 protected:
  std::vector<std::unique_ptr<TF_BaseClass>> items_;

 private:
  int32_t capacity_ = 0;
};

class TF_EnigmaCollection : public TF_Collection {
 public:
  static constexpr size_t kMaxTitle = 300;

  explicit TF_EnigmaCollection(hostapi::RecordAccess& records) : records_(records) {}

  virtual std::unique_ptr<TF_EnigmaObject> NewObject() = 0;
  std::unique_ptr<TF_BaseClass> NewItem() final { return NewObject(); }

  // Appends every record of the kind in the current document (the
  // collection is not cleared first).  A gap in the numbering does not end
  // the walk: the records after it are loaded too.
  void Load() override;
  // Saves the dirty items (with OverwriteExisting false, only those whose
  // record is not in the document); true when anything was saved.  When a
  // save fails, every item is put back as it was and the error goes on: the
  // caller cancels its host edit and the collection can be saved again.
  bool Save() override;
  // Clones of the source's items (those without an equal item here unless
  // addAll; for the others OnDuplicate is called).
  void AddFrom(const TF_EnigmaCollection& source, bool addAll);

  virtual bool Skip(const TF_EnigmaObject& /*item*/) { return false; }
  virtual int32_t ExpectedCount() { return 200; }
  virtual std::string LoadTitle() const { return loadTitle_; }
  virtual std::string SaveTitle() const { return saveTitle_; }
  virtual std::string CopyTitle() const { return copyTitle_; }
  virtual TF_EnigmaObject* FindByNumber(int16_t cmper) const;
  virtual void OnDuplicate(TF_EnigmaObject& /*existing*/, const TF_EnigmaObject& /*incoming*/) {}

  TF_EnigmaObject& Object(int32_t i) const;
  void SetTitles(const std::string& load, const std::string& save, const std::string& copy);

  // Consecutive records numbered from cmper 1 (inci 0): probes in strides of
  // step, then scans.  Never beyond cmper 32767: a kind in use up to there
  // counts 32767.
  int32_t CountRecords(uint32_t tag, uint32_t size, int16_t step, void* buffer, uint32_t version);

  bool OverwriteExisting = true;
  hostapi::RecordAccess& Records() const { return records_; }

 private:
  hostapi::RecordAccess& records_;
  std::string loadTitle_, saveTitle_, copyTitle_;
};

// A collection of one record class.
template <class Record>
class TF_RecordCollection : public TF_EnigmaCollection {
 public:
  using TF_EnigmaCollection::TF_EnigmaCollection;
  std::unique_ptr<TF_EnigmaObject> NewObject() override { return std::make_unique<Record>(Records()); }
  // Items added other than by NewObject must be of the class too.
  Record& At(int32_t i) const { return static_cast<Record&>(Object(i)); }
};

}  // namespace framework
