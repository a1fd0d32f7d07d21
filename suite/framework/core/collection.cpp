// Owning collections and the records of one kind in the current document.
// Portable.
#include "collection.h"

#include <algorithm>

#include "status_progress.h"

namespace framework {

// ---- TF_Collection ------------------------------------------------------------

void TF_Collection::Reserve(int32_t n) {
  if (n < 0) return;
  const int64_t count = int64_t(items_.size());
  int64_t wanted;
  // An empty collection asked for 1 gets 10 slots. When those are full, one more asks for max(10 +
  // 1 + 10, 20) = 21, and the next growth for max(21 + 1 + 10, 42) = 42.
  if (capacity_ == 0)
    wanted = std::max<int64_t>(n, 10);
  else if (capacity_ >= count + n)
    return;
  else  // at least doubled, so filling a collection stays linear
    wanted = std::max<int64_t>(int64_t(capacity_) + n + 10, 2 * int64_t(capacity_));
  // The sum is kept in 64 bits up to here, so a size beyond int32 is refused instead of wrapping
  // when it is narrowed below.
  if (wanted > INT32_MAX) throw TF_Error(TF_INDEX_OUT_OF_RANGE);
  items_.reserve(size_t(wanted));
  capacity_ = int32_t(wanted);
}

TF_BaseClass& TF_Collection::Item(int32_t i) const {
  if (i < 0 || i >= int32_t(items_.size())) throw TF_Error(TF_INDEX_OUT_OF_RANGE);
  return *items_[size_t(i)];
}

int32_t TF_Collection::IndexOf(const TF_BaseClass* p) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == p) return int32_t(i);
  return -1;
}

// Takes ownership and makes this collection the item's owner. Room is reserved before the item is
// stored, so when Reserve throws the collection is unchanged and the item is destroyed with the
// argument.
void TF_Collection::Add(std::unique_ptr<TF_BaseClass> p) {
  if (!p) return;
  Reserve(1);
  p->owner_ = this;
  items_.push_back(std::move(p));
}

// Finds the item by address, not by Compare; a pointer that is not held here changes nothing.
// After a hit the caller's pointer dangles.
void TF_Collection::Remove(const TF_BaseClass* p) {
  const int32_t i = IndexOf(p);
  if (i >= 0) items_.erase(items_.begin() + i);
}

void TF_Collection::Clear() {
  // Every item is unloaded while all the others still exist; destruction starts only afterwards.
  for (auto& item : items_) item->Unload();
  items_.clear();
  items_.shrink_to_fit();
  // Must fall together with the storage, otherwise Reserve would believe the freed slots are still
  // there.
  capacity_ = 0;
}

// Linear search in which the stored item's own Compare decides what counts as equal; the first
// match wins and stays owned by the collection.
TF_BaseClass* TF_Collection::FindEqual(const TF_BaseClass& p) const {
  for (const auto& item : items_)
    if (item->Compare(p) == 0) return item.get();
  return nullptr;
}

void TF_Collection::RemoveDuplicates(bool fromEnd) {
  auto equal = [](const std::unique_ptr<TF_BaseClass>& a, const std::unique_ptr<TF_BaseClass>& b) {
    return a->Compare(*b) == 0;
  };
  if (!fromEnd) {
    // After an erase the next item has moved into slot j, so j advances only when nothing was
    // removed.
    for (size_t i = 0; i < items_.size(); ++i)
      for (size_t j = i + 1; j < items_.size();)
        if (equal(items_[i], items_[j]))
          items_.erase(items_.begin() + std::ptrdiff_t(j));
        else
          ++j;
  } else {
    for (size_t i = items_.size(); i-- > 0;)
      for (size_t j = i; j-- > 0;)
        if (equal(items_[i], items_[j])) {
          items_.erase(items_.begin() + std::ptrdiff_t(j));
          // The kept item slid down one slot when an earlier one was erased, so i follows it. For
          // A B A, erasing slot 0 leaves B A with the kept A now at 1.
          --i;
        }
  }
}

int TF_Collection::Compare(const TF_BaseClass& other) const {
  const auto* o = dynamic_cast<const TF_Collection*>(&other);
  if (!o) return 1;
  // Items are compared only when the counts match, which keeps index i valid in both collections;
  // the first difference ends the loop.
  int c = CompareInt(Count(), o->Count());
  for (int32_t i = 0; c == 0 && i < Count(); ++i) c = CompareObjects(&Item(i), &o->Item(i));
  return c;
}

// The order of the items here is a contract with ReadFrom: base part, the 1, count, flag, end
// mark, then the items themselves.
void TF_Collection::WriteTo(TF_BaseStream& stream) {
  TF_BaseClass::WriteTo(stream);
  stream.WriteInt32(1);
  stream.WriteInt32(Count());
  // Stored as a bool, so any nonzero Flag comes back as 1.
  stream.WriteBool(Flag != 0);
  stream.WriteEnd(kStreamEnd);
  for (auto& item : items_) item->WriteTo(stream);
}

// The old items are gone before anything is read, so an error midway leaves the collection with
// just the items completed so far.
void TF_Collection::ReadFrom(TF_BaseStream& stream, int32_t dataSize) {
  Clear();
  TF_BaseClass::ReadFrom(stream, dataSize);
  stream.ReadInt32();
  const int32_t count = stream.ReadInt32();
  Flag = stream.ReadBool() ? 1 : 0;
  stream.SkipToEnd(kStreamEnd);
  // Every item takes at least one item header of the block's data: a count
  // that cannot fit is refused before anything is made.
  if (count < 0 || int64_t(count) * zlt::kItemHeaderSize > dataSize) throw TF_StreamError(TFS_READ_OVERFLOW);
  Reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    std::unique_ptr<TF_BaseClass> item = NewItem();
    item->ReadFrom(stream, dataSize);
    // Added only after its data was read; an item whose reading throws is destroyed and never
    // becomes part of the collection.
    Add(std::move(item));
  }
}

// ---- TF_EnigmaCollection --------------------------------------------------------

TF_EnigmaObject& TF_EnigmaCollection::Object(int32_t i) const {
  TF_EnigmaObject* object = Item(i).AsEnigmaObject();
  if (!object) throw TF_Error(TF_NULL_OBJECT);
  return *object;
}

void TF_EnigmaCollection::SetTitles(const std::string& load, const std::string& save, const std::string& copy) {
  loadTitle_ = load.substr(0, kMaxTitle);
  saveTitle_ = save.substr(0, kMaxTitle);
  copyTitle_ = copy.substr(0, kMaxTitle);
}

void TF_EnigmaCollection::Load() {
  StatusProgress progress;
  progress.Begin(ExpectedCount(), LoadTitle());
  RecordNumbers previous;
  // Each round numbers a fresh object from the previous key and tries to load it. With records 1,
  // 2 and 5, loading 3 fails, the gap walk turns that object into 5, and the next try is 6.
  for (bool first = true;; first = false) {
    std::unique_ptr<TF_EnigmaObject> item = NewObject();
    if (first)
      item->SetFirstNumbers();
    else if (!item->SetNextNumbers(previous))
      break;
    try {
      item->Load();
    } catch (const TF_Error&) {
      // A record missing here may be a gap: the host's walk finds the next
      // one of the kind, or tells that there is none.
      if (!item->LoadNextAfterGap()) break;
    }
    progress.Step(1);
    // Taken before the item is moved away, and for skipped items too, so that the walk goes on
    // from them.
    previous = item->GetKey();
    if (!Skip(*item)) Add(std::move(item));
  }
}

bool TF_EnigmaCollection::Save() {
  StatusProgress progress;
  progress.Begin(Count(), SaveTitle());
  std::vector<TF_EnigmaObject::State> before;
  before.reserve(items_.size());
  // The states are taken before the first save, because a successful save changes numbers, stored
  // key and dirty flag.
  for (int32_t i = 0; i < Count(); ++i) before.push_back(Object(i).GetState());
  bool saved = false;
  try {
    for (int32_t i = 0; i < Count(); ++i) {
      TF_EnigmaObject& item = Object(i);
      progress.Step(1);
      if (!item.IsDirty()) continue;
      // An item held back by this rule stays dirty.
      if (!OverwriteExisting && item.ExistsInDocument()) continue;
      item.Save();
      saved = true;
    }
  } catch (...) {
    // Without this, an item created before the failure would keep its assigned numbers and be
    // saved over them next time instead of being created again. Record data is not put back.
    for (int32_t i = 0; i < Count(); ++i) Object(i).SetState(before[size_t(i)]);
    throw;
  }
  return saved;
}

void TF_EnigmaCollection::AddFrom(const TF_EnigmaCollection& source, bool addAll) {
  StatusProgress progress;
  progress.Begin(source.Count(), CopyTitle());
  for (int32_t i = 0; i < source.Count(); ++i) {
    const TF_EnigmaObject& incoming = source.Object(i);
    progress.Step(1);
    if (!addAll) {
      // The search also sees clones added earlier in this call, so equal items within the source
      // are reduced to one as well.
      TF_BaseClass* equal = FindEqual(incoming);
      if (TF_EnigmaObject* existing = equal ? equal->AsEnigmaObject() : nullptr) {
        OnDuplicate(*existing, incoming);
        continue;
      }
    }
    std::unique_ptr<TF_EnigmaObject> clone = incoming.Clone();
    // Until this call the clone may still be bound to the source's document; it has to be rebound
    // before it is saved.
    clone->BindRecords(records_);
    Add(std::move(clone));
  }
}

// Matches the stored key, which is set by a load or save. A fresh clone therefore cannot be found
// by its number until it has been saved.
TF_EnigmaObject* TF_EnigmaCollection::FindByNumber(int16_t cmper) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Object(i).GetKey().cmper() == cmper) return &Object(i);
  return nullptr;
}

int32_t TF_EnigmaCollection::CountRecords(uint32_t tag, uint32_t size, int16_t step, void* buffer, uint32_t version) {
  auto present = [&](int32_t cmper, uint32_t v) {
    // A fresh copy for every call, since the size is passed by pointer and may come back changed.
    uint32_t s = size;
    return records_.loadRecord(tag, RecordNumbers::of(int16_t(cmper), 0), buffer, &s, v);
  };
  if (!present(1, version)) return 0;
  // At least 1, or a step of zero or less would keep the probe loop from advancing.
  const int32_t stride = std::max<int32_t>(step, 1);
  int32_t last = 1, limit = INT16_MAX;
  for (int32_t probe = 1 + stride; probe <= INT16_MAX; probe += stride) {
    if (!present(probe, records_.callerVersion())) {
      limit = probe;
      break;
    }
    last = probe;
  }
  // Scans from the last probe that hit up to the first that missed. With 25 records and step 10,
  // probes 11 and 21 hit and 31 misses; the scan starts at 22, misses 26 and returns 25.
  for (int32_t cmper = last + 1; cmper <= limit; ++cmper)
    if (!present(cmper, version)) return cmper - 1;
  // The probes and the scan disagree (different version words), or every
  // number up to the largest is in use.
  if (limit == INT16_MAX) return INT16_MAX;
  throw TF_Error(TF_NOT_SUPPORTED);
}

}  // namespace framework
