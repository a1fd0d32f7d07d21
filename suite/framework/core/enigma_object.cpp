// Loading, saving, creating and cloning one host record.  Portable.
#include "enigma_object.h"

#include <algorithm>
#include <cstring>

namespace framework {

// Common end of both ways of loading. The key, size and loaded flag are set before AfterLoad runs,
// so the hook sees a complete object.
void TF_EnigmaObject::TakeLoaded(TF_DataBuffer&& buffer, uint32_t reported) {
  data_ = std::move(buffer);
  // A host record larger than the buffer keeps only what the buffer holds:
  // a later save never reads past it.
  dataSize_ = std::min<uint32_t>(reported, uint32_t(data_.size()));
  storedKey_ = numbers_;
  loaded_ = true;
  AfterLoad();
}

void TF_EnigmaObject::Load() {
  const uint32_t size = DataSize();
  if (size == 0) throw TF_Error(TF_LOAD_FAILED);
  TF_DataBuffer buffer = AllocData();
  // An override of AllocData may return less than DataSize bytes, but the host is told it may
  // write that many.
  if (buffer.size() < size) buffer.resize(size);
  uint32_t got = size;
  if (!records_->loadRecord(Tag(), numbers_, buffer.data(), &got, records_->callerVersion())) {
    // A failed call may have left bytes or a changed size behind; the hook gets zeros, and an
    // accepted record counts with its full size. If it is refused, the object keeps its earlier
    // data.
    std::fill(buffer.begin(), buffer.end(), 0);
    if (!AcceptFailedLoad(buffer)) throw TF_Error(TF_LOAD_FAILED);
    got = size;
  }
  TakeLoaded(std::move(buffer), got);
}

bool TF_EnigmaObject::LoadNextAfterGap() {
  const uint32_t size = DataSize();
  if (size == 0) return false;
  TF_DataBuffer buffer = AllocData();
  if (buffer.size() < size) buffer.resize(size);
  RecordNumbers at = numbers_;
  for (;;) {
    uint32_t got = size;
    if (!records_->nextRecord(Tag(), &at, buffer.data(), &got, records_->callerVersion())) return false;
    // The walk continues from the numbers just returned, passing records outside the kind, such as
    // those with a nonzero inci in a numbered kind. The object's own numbers change only on a
    // match.
    if (!InKind(at)) continue;
    numbers_ = at;
    TakeLoaded(std::move(buffer), got);
    return true;
  }
}

// BeforeSave runs before the numbers are examined, so a hook can still change them or the data.
// Unassigned numbers lead to a create, which receives numbers_ by pointer to fill in. On failure
// the object stays dirty.
void TF_EnigmaObject::Save() {
  RequireLoaded();
  BeforeSave();
  const uint32_t version = records_->callerVersion();
  const bool ok = IsUnassigned(numbers_)
                      ? records_->createRecord(Tag(), &numbers_, data_.data(), dataSize_, version)
                      : records_->saveRecord(Tag(), numbers_, data_.data(), dataSize_, version);
  if (!ok) throw TF_Error(TF_SAVE_FAILED);
  storedKey_ = numbers_;
  dirty_ = false;
  AfterSave();
}

bool TF_EnigmaObject::ExistsInDocument() const {
  if (IsUnassigned(numbers_)) return false;
  uint32_t size = DataSize();
  // Passes no buffer: only the presence of the record is asked for.
  return records_->loadRecord(Tag(), numbers_, nullptr, &size, records_->callerVersion());
}

std::unique_ptr<TF_EnigmaObject> TF_EnigmaObject::Clone() const {
  std::unique_ptr<TF_EnigmaObject> copy = NewInstance();
  copy->ResetNumbers();
  copy->CopyFrom(*this);
  // Set after CopyFrom, so the copy ends up dirty whatever an override does with the flag.
  copy->dirty_ = true;
  return copy;
}

// Copies data and size but not the numbers. The buffer comes from AllocData, so a source shorter
// than DataSize leaves a zero tail rather than a short buffer.
void TF_EnigmaObject::AssignData(const TF_EnigmaObject& other) {
  if (other.dataSize_ == 0) throw TF_Error(TF_NO_DATA_TO_ASSIGN);
  TF_DataBuffer buffer = AllocData();
  if (buffer.size() < other.dataSize_) buffer.resize(other.dataSize_);
  std::memcpy(buffer.data(), other.data_.data(), other.dataSize_);
  data_ = std::move(buffer);
  dataSize_ = other.dataSize_;
  loaded_ = true;
}

std::optional<std::string> TF_EnigmaObject::LoadText(int16_t number, bool nullWhenMissing, uint32_t tag) const {
  const std::optional<std::string> missing = nullWhenMissing ? std::nullopt : std::optional<std::string>("");
  if (number == 0) return missing;
  const RecordNumbers at = RecordNumbers::of(number, 0);
  const uint32_t version = records_->callerVersion();
  uint32_t size = 0;
  // The first call, without a buffer, learns the size; the second fetches the bytes.
  if (!records_->loadRecord(tag, at, nullptr, &size, version) || size == 0) return missing;
  std::string text(size, '\0');
  uint32_t got = size;
  if (!records_->loadRecord(tag, at, text.data(), &got, version)) return missing;
  // The second call may report more than was allocated, and the text must not grow past what was
  // read.
  text.resize(std::min(got, size));
  // The record holds the text with its terminating zero.
  const size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

int16_t TF_EnigmaObject::CreateText(const std::optional<std::string>& text, uint32_t tag, int16_t number) const {
  // The size limit leaves room for the terminating zero, whose addition would otherwise wrap the
  // 32-bit length to 0.
  if (!text || text->empty() || text->size() >= UINT32_MAX) return 0;
  RecordNumbers at = RecordNumbers::of(number, 0);
  if (!records_->createRecord(tag, &at, text->c_str(), uint32_t(text->size() + 1), records_->callerVersion()))
    return 0;
  return at.cmper();
}

std::optional<std::string> TF_EnigmaObject::CopyText(const std::optional<std::string>& text, bool nullStaysNull) {
  if (!text) return nullStaysNull ? std::nullopt : std::optional<std::string>("");
  return text;
}

}  // namespace framework
