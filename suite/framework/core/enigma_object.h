// TF_EnigmaObject: one host record of the current document, held exactly as
// the host returns it (tag, numbers, owned data), loaded, saved, created and
// cloned through the one record-access interface; TF_Record and
// TF_NumberedRecord give record classes named fields (each offset written
// once, in hostapi/record_layouts.h) and the numbering of kinds numbered by
// cmper.  Portable.
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "record_access.h"
#include "record_fields.h"
#include "tf_base.h"

namespace framework {

using hostapi::RecordNumbers;

// The data buffer of one record: zero-filled, held inside the object up to
// kInline bytes (most records), on the heap beyond, so loading a kind costs
// one allocation per record.
class TF_DataBuffer {
 public:
  static constexpr size_t kInline = 32;
  TF_DataBuffer() = default;
  explicit TF_DataBuffer(size_t n) { resize(n); }
  TF_DataBuffer(const TF_DataBuffer& o) { *this = o; }
  TF_DataBuffer& operator=(const TF_DataBuffer& o) {
    if (this != &o) {
      resize(0);
      resize(o.size_);
      std::memcpy(data(), o.data(), o.size_);
    }
    return *this;
  }
  TF_DataBuffer(TF_DataBuffer&& o) noexcept { *this = std::move(o); }
  TF_DataBuffer& operator=(TF_DataBuffer&& o) noexcept {
    if (this == &o) return *this;
    heap_ = std::move(o.heap_);
    size_ = o.size_;
    if (!heap_) std::memcpy(inline_, o.inline_, size_);
    o.size_ = 0;
    return *this;
  }

  uint8_t* data() { return heap_ ? heap_.get() : inline_; }
  const uint8_t* data() const { return heap_ ? heap_.get() : inline_; }
  size_t size() const { return size_; }
  uint8_t& operator[](size_t i) { return data()[i]; }
  uint8_t operator[](size_t i) const { return data()[i]; }
  uint8_t* begin() { return data(); }
  uint8_t* end() { return data() + size_; }
  // Keeps the first bytes; new bytes are zero.
  void resize(size_t n) {
    if (n <= kInline && !heap_) {
      if (n > size_) std::memset(inline_ + size_, 0, n - size_);
    } else if (!heap_ || n > size_) {
      std::unique_ptr<uint8_t[]> bigger(new uint8_t[n]());
      std::memcpy(bigger.get(), data(), std::min(size_, n));
      heap_ = std::move(bigger);
    }
    size_ = n;
  }

 private:
  size_t size_ = 0;
  std::unique_ptr<uint8_t[]> heap_;
  uint8_t inline_[kInline];
};

class TF_EnigmaObject : public TF_BaseClass {
 public:
  explicit TF_EnigmaObject(hostapi::RecordAccess& records) : records_(&records) { ResetKey(); }
  TF_EnigmaObject* AsEnigmaObject() final { return this; }

  // Bytes of the host record and its tag.
  virtual uint32_t DataSize() const { return 0; }
  virtual uint32_t Tag() const { return 0; }
  // A new zero-filled data buffer of DataSize bytes (the object owns it).
  virtual TF_DataBuffer AllocData() const { return TF_DataBuffer(DataSize()); }
  virtual void BeforeSave() {}
  virtual void AfterLoad() {}
  virtual void AfterSave() {}
  // Whether a failed host load still counts, with the zero-filled buffer.
  virtual bool AcceptFailedLoad(const TF_DataBuffer& /*buffer*/) { return false; }
  virtual std::unique_ptr<TF_EnigmaObject> NewInstance() const = 0;
  // Data and owned sub-objects of another object of the same class.
  virtual void CopyFrom(const TF_EnigmaObject& /*other*/) {}
  virtual bool IsUnassigned(const RecordNumbers& numbers) const {
    return numbers.cmper() == -1 || numbers.inci() == -1;
  }
  virtual void SetFirstNumbers() = 0;
  // The numbers of the record after the given key; false when the kind has
  // no numbers after it (the end of the int16 range).
  virtual bool SetNextNumbers(const RecordNumbers& previous) = 0;
  virtual void ResetNumbers() = 0;
  // Whether a record the host's walk found after a gap belongs to the kind.
  virtual bool InKind(const RecordNumbers& /*numbers*/) const { return true; }

  void Load();
  // Loads the first record of the kind after the current numbers (which the
  // document lacks): how a collection walks past a gap.  False at the end.
  bool LoadNextAfterGap();
  void Save();
  bool ExistsInDocument() const;
  // An unassigned, dirty copy: saved, it is created, never overwrites.
  std::unique_ptr<TF_EnigmaObject> Clone() const;
  void AssignData(const TF_EnigmaObject& other);
  const RecordNumbers& GetKey() const { return storedKey_; }
  void RequireLoaded() const {
    if (!loaded_) throw TF_Error(TF_NOT_LOADED);
  }

  const RecordNumbers& Numbers() const { return numbers_; }
  void SetNumbers(const RecordNumbers& numbers) { numbers_ = numbers; }
  bool IsLoaded() const { return loaded_; }
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty = true) { dirty_ = dirty; }
  uint32_t DataBytes() const { return dataSize_; }
  const uint8_t* Data() const { return data_.data(); }
  hostapi::RecordAccess& Records() const { return *records_; }
  // The document access this object (and its sub-objects, in classes that
  // have them) loads and saves through: a clone added to a collection of
  // another document takes that collection's.
  virtual void BindRecords(hostapi::RecordAccess& records) { records_ = &records; }

  // What a save changes, kept so a failed collection save can put it back.
  struct State {
    RecordNumbers numbers, storedKey;
    bool dirty;
  };
  State GetState() const { return {numbers_, storedKey_, dirty_}; }
  void SetState(const State& s) {
    numbers_ = s.numbers;
    storedKey_ = s.storedKey;
    dirty_ = s.dirty;
  }

  // Text records: LoadText gives null (when asked) or the empty text for
  // number 0 or a missing record; CreateText answers the number the host
  // assigned, or 0; CopyText copies, null staying null when asked.
  std::optional<std::string> LoadText(int16_t number, bool nullWhenMissing, uint32_t tag) const;
  int16_t CreateText(const std::optional<std::string>& text, uint32_t tag, int16_t number) const;
  static std::optional<std::string> CopyText(const std::optional<std::string>& text, bool nullStaysNull);

 protected:
  // The data for a record class's fields: always at least DataSize bytes.
  uint8_t* MutableData() { return data_.data(); }

 private:
  void ResetKey() { numbers_ = storedKey_ = RecordNumbers::of(-1, -1); }
  void TakeLoaded(TF_DataBuffer&& buffer, uint32_t reported);

  hostapi::RecordAccess* records_;
  RecordNumbers storedKey_, numbers_;
  uint32_t dataSize_ = 0;
  TF_DataBuffer data_;
  bool loaded_ = false, dirty_ = false;
};

// A record class over a codec of hostapi/record_layouts.h: its fields are
// read and written by name.  Setting a field marks the object dirty.
template <class Layout>
class TF_Record : public TF_EnigmaObject {
 public:
  using TF_EnigmaObject::TF_EnigmaObject;
  uint32_t DataSize() const override { return Layout::kSize; }

  Layout Fields() const {
    RequireLoaded();
    return hostapi::recordFrom<Layout>(Data());
  }
  template <class Field>
  auto Get(Field field) const {
    return Fields().get(field);
  }
  template <class Field>
  void Set(Field field, int64_t value) {
    Layout record = Fields();
    record.set(field, value);
    std::memcpy(MutableData(), record.data(), Layout::kSize);
    SetDirty();
  }
};

// A record kind numbered by cmper from 1 with inci 0 (definitions and the
// like): Derived only adds its comparison and accessors.
template <class Derived, class Layout, uint32_t kTag>
class TF_NumberedRecord : public TF_Record<Layout> {
 public:
  explicit TF_NumberedRecord(hostapi::RecordAccess& records) : TF_Record<Layout>(records) {}
  uint32_t Tag() const override { return kTag; }
  std::unique_ptr<TF_EnigmaObject> NewInstance() const override {
    return std::make_unique<Derived>(this->Records());
  }
  void CopyFrom(const TF_EnigmaObject& other) override { this->AssignData(other); }
  void SetFirstNumbers() override { this->SetNumbers(RecordNumbers::of(1, 0)); }
  bool SetNextNumbers(const RecordNumbers& previous) override {
    if (previous.cmper() >= INT16_MAX || previous.cmper() < 0) return false;
    this->SetNumbers(RecordNumbers::of(int16_t(previous.cmper() + 1), 0));
    return true;
  }
  void ResetNumbers() override { this->SetNumbers(RecordNumbers::of(-1, 0)); }
  bool InKind(const RecordNumbers& numbers) const override { return numbers.cmper() > 0 && numbers.inci() == 0; }
};

}  // namespace framework
