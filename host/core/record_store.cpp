// Record store: an ordered map keyed by (tag, walk order), plus a per-tag
// occupancy bitmap so Create finds the lowest free cmper without a scan.
#include "record_store.h"

#include <algorithm>
#include <cstring>

namespace zhost {

// Which cmpers 0..32767 of one tag are in use, with a summary of full words so
// the lowest free one is found in a fixed number of steps.
class RecordStore::FreeCmpers {
 public:
  // Maps a number to one bit: cmper 130 is word 2, bit 2. Negative cmpers are not tracked, since
  // they would index outside the arrays.
  void set(int16_t cmper, bool used) {
    if (cmper < 0) return;
    const int word = cmper / 64;
    const uint64_t bit = uint64_t{1} << (cmper % 64);
    used_[word] = used ? (used_[word] | bit) : (used_[word] & ~bit);
    const uint64_t fullBit = uint64_t{1} << (word % 64);
    // Recomputed from the word itself on each change, so freeing one cmper in a full word reopens
    // that word for lowestFree.
    full_[word / 64] = (used_[word] == ~uint64_t{0}) ? (full_[word / 64] | fullBit) : (full_[word / 64] & ~fullBit);
  }
  // Lowest free cmper >= 1, or -1 when all 32767 are taken.
  int lowestFree() const {
    for (int s = 0; s < kSummaryWords; ++s) {
      // Each pass takes the lowest word not marked full; open &= open - 1 drops it. A second pass
      // is needed only when word 0 has nothing free but cmper 0, which the mask below hides. Both
      // ctz arguments are checked for zero first, as the builtin is undefined there.
      for (uint64_t open = ~full_[s]; open != 0; open &= open - 1) {
        const int word = s * 64 + __builtin_ctzll(open);
        uint64_t freeBits = ~used_[word];
        if (word == 0) freeBits &= ~uint64_t{1};  // cmper 0 is never handed out
        if (freeBits) return word * 64 + __builtin_ctzll(freeBits);
      }
    }
    return -1;
  }

 private:
  // 512 words, summarized by 8 words of 64 bits: about 4 KB for each tag that has a bitmap.
  static constexpr int kWords = 32768 / 64;
  static constexpr int kSummaryWords = kWords / 64;
  uint64_t used_[kWords] = {};
  uint64_t full_[kSummaryWords] = {};
};

// Defaulted here and not in the header because unique_ptr needs the complete FreeCmpers to destroy
// it.
RecordStore::RecordStore() = default;
RecordStore::~RecordStore() = default;
RecordStore::RecordStore(RecordStore&&) noexcept = default;
RecordStore& RecordStore::operator=(RecordStore&&) noexcept = default;

// The order depends on the tag's numbering, so searches must build their keys the same way to land
// in walk order.
RecordStore::Key RecordStore::keyOf(uint32_t tag, const RecordNumbers& numbers) {
  return Key{tag, orderOf(numberingOf(tag), numbers)};
}

bool RecordStore::copyOut(const Record& record, void* buffer, uint32_t* size) {
  const uint32_t full = static_cast<uint32_t>(record.data.size());
  // *size is still the caller's capacity here and is overwritten just below. With capacity 10 and
  // a 26-byte record, 10 bytes are copied and 26 is reported.
  if (buffer && full > 0) std::memcpy(buffer, record.data.data(), std::min(*size, full));
  *size = full;
  return true;
}

// The pointer refers to bytes inside the map node: changes to other records leave it valid,
// removing this one does not.
const Bytes* RecordStore::find(uint32_t tag, const RecordNumbers& numbers) const {
  auto it = records_.find(keyOf(tag, numbers));
  return it == records_.end() ? nullptr : &it->second.data;
}

bool RecordStore::load(uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size) const {
  if (!size) return false;
  auto it = records_.find(keyOf(tag, numbers));
  if (it == records_.end()) return false;
  return copyOut(it->second, buffer, size);
}

bool RecordStore::save(uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size) {
  if (!data && size > 0) return false;
  if (observer_ && !observer_->allowWrite()) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // The bytes are copied before put touches the map, so data may point into the record being
  // replaced. Null with size 0 stores an empty record.
  put(tag, numbers, Bytes(bytes, bytes + size));
  return true;
}

bool RecordStore::lastIndexOf(uint32_t tag, const RecordNumbers& owner, int16_t* last) const {
  // The owner's list ends just before the first key of the next owner.
  const Numbering numbering = numberingOf(tag);
  // Starts from the owner's own numbers and raises only the words after them to the maximum. For
  // cmper 5 with incis 0, 1 and 2, the search passes all three and one step back gives 2.
  RecordNumbers probe = owner;
  if (numbering == Numbering::EntryIndex) {
    probe.setWord(2, INT16_MAX);
    probe.setWord(3, INT16_MAX);
  } else {
    probe.setWord(1, INT16_MAX);
    probe.setWord(2, INT16_MAX);
    probe.setWord(3, INT16_MAX);
  }
  auto it = records_.upper_bound(Key{tag, orderOf(numbering, probe)});
  if (it == records_.begin()) return false;
  --it;
  // The step back can land in another tag, or below on another owner; either means this owner has
  // no records.
  if (it->first.tag != tag) return false;
  const RecordNumbers& found = it->second.numbers;
  if (numbering == Numbering::EntryIndex) {
    if (found.entry() != owner.entry()) return false;
    *last = found.word(2);
  } else {
    if (found.cmper() != owner.cmper()) return false;
    *last = found.inci();
  }
  return true;
}

bool RecordStore::create(uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size) {
  if (!numbers || (!data && size > 0)) return false;
  if (observer_ && !observer_->allowWrite()) return false;
  // Numbers are worked out in a copy, so a failed create leaves the caller's *numbers unchanged.
  RecordNumbers assigned = *numbers;
  if (numberingOf(tag) == Numbering::EntryIndex) {
    if (assigned.word(2) == -1) {
      int16_t last = -1;
      const bool any = lastIndexOf(tag, assigned, &last);
      // Without this, last + 1 would be 32768 and wrap to a negative index in the cast.
      if (any && last == INT16_MAX) return false;
      // The floor of 0 matters when the last index is negative: after -3 the new one is 0, not -2.
      assigned.setWord(2, any ? static_cast<int16_t>(std::max(0, last + 1)) : 0);
    }
  } else if (assigned.cmper() == -1) {
    auto it = freeCmpers_.find(tag);
    // A tag without a bitmap has had no cmper recorded, so the first one handed out is 1.
    const int cmper = it == freeCmpers_.end() ? 1 : it->second->lowestFree();
    if (cmper < 0) return false;
    assigned.setWord(0, static_cast<int16_t>(cmper));
    if (assigned.inci() == -1) assigned.setWord(1, 0);
  } else if (assigned.inci() == -1) {
    int16_t last = -1;
    const bool any = lastIndexOf(tag, assigned, &last);
    if (any && last == INT16_MAX) return false;
    assigned.setWord(1, any ? static_cast<int16_t>(std::max(0, last + 1)) : 0);
  }
  // put would silently replace an existing record, so a clash with explicitly given numbers has to
  // be caught here.
  if (records_.count(keyOf(tag, assigned))) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  put(tag, assigned, Bytes(bytes, bytes + size));
  *numbers = assigned;
  return true;
}

bool RecordStore::remove(uint32_t tag, const RecordNumbers& numbers) {
  auto it = records_.find(keyOf(tag, numbers));
  if (it == records_.end()) return false;
  if (observer_ && !observer_->allowWrite()) return false;
  // Copied because erase destroys the node, and shiftDown still needs the numbers.
  const RecordNumbers removed = it->second.numbers;
  erase(it);
  if (numberingOf(tag) != Numbering::Plain) shiftDown(tag, removed);
  return true;
}

void RecordStore::shiftDown(uint32_t tag, const RecordNumbers& removed) {
  const Numbering numbering = numberingOf(tag);
  const int indexWord = numbering == Numbering::EntryIndex ? 2 : 1;
  // A position is its index alone; records that differ only in the words
  // after it share the position, which stays taken while one of them is left.
  RecordNumbers positionStart = removed;
  // The lowest values in the later words make lower_bound find the first record left at this
  // position, if there is one; then nothing moves.
  for (int w = indexWord + 1; w < 4; ++w) positionStart.setWord(w, INT16_MIN);
  auto first = records_.lower_bound(keyOf(tag, positionStart));
  if (first != records_.end() && first->first.tag == tag &&
      first->second.numbers.word(indexWord) == removed.word(indexWord) &&
      (numbering == Numbering::EntryIndex ? first->second.numbers.entry() == removed.entry()
                                          : first->second.numbers.cmper() == removed.cmper()))
    return;
  // Closes the gap: with index 1 removed from 0, 1, 2, 3, record 2 becomes 1 and then 3 becomes 2.
  // Going upwards means each target key is already vacant.
  auto it = records_.upper_bound(keyOf(tag, removed));
  while (it != records_.end() && it->first.tag == tag) {
    RecordNumbers& n = it->second.numbers;
    const bool sameOwner = numbering == Numbering::EntryIndex ? n.entry() == removed.entry() : n.cmper() == removed.cmper();
    if (!sameOwner) break;
    // Records come in increasing order, so each renumbered one lands just
    // before the next unprocessed record: the hinted insert is O(1).
    auto following = std::next(it);
    // Extracting the node lets its key change without copying the data. The following iterator is
    // taken first because the extracted one can no longer be advanced.
    auto node = records_.extract(it);
    const RecordNumbers old = node.mapped().numbers;
    RecordNumbers shifted = old;
    shifted.setWord(indexWord, static_cast<int16_t>(old.word(indexWord) - 1));
    node.key() = keyOf(tag, shifted);
    // The key and the stored numbers must change together: searches use the key, while next and
    // previous hand back the numbers.
    node.mapped().numbers = shifted;
    if (observer_) {
      observer_->recordChanged(tag, old, node.mapped().data, std::nullopt);
      observer_->recordChanged(tag, shifted, std::nullopt, node.mapped().data);
    }
    // The bitmap needs no update, as the shift leaves the cmper as it was.
    records_.insert(following, std::move(node));
    it = following;
  }
}

bool RecordStore::next(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size) const {
  if (!numbers || !size) return false;
  auto it = records_.upper_bound(keyOf(tag, *numbers));
  if (it == records_.end() || it->first.tag != tag) return false;
  *numbers = it->second.numbers;
  return copyOut(it->second, buffer, size);
}

bool RecordStore::previous(uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size) const {
  if (!numbers || !size) return false;
  // lower_bound stops at *numbers or the first record after it, so one step back is strictly
  // before, whether or not *numbers exists.
  auto it = records_.lower_bound(keyOf(tag, *numbers));
  if (it == records_.begin()) return false;
  --it;
  if (it->first.tag != tag) return false;
  *numbers = it->second.numbers;
  return copyOut(it->second, buffer, size);
}

void RecordStore::put(uint32_t tag, const RecordNumbers& numbers, Bytes data) {
  const Key key = keyOf(tag, numbers);
  auto it = records_.find(key);
  if (it != records_.end()) {
    // Reported before the move, while both the old and the new bytes are intact. The bitmap stays
    // as it is, since the cmper is already marked.
    if (observer_) observer_->recordChanged(tag, numbers, it->second.data, data);
    it->second.data = std::move(data);
    return;
  }
  if (observer_) observer_->recordChanged(tag, numbers, std::nullopt, data);
  records_.emplace(key, Record{numbers, std::move(data)});
  noteInserted(tag, numbers);
}

void RecordStore::erase(Map::iterator it) {
  const uint32_t tag = it->first.tag;
  const RecordNumbers numbers = it->second.numbers;
  if (observer_) observer_->recordChanged(tag, numbers, it->second.data, std::nullopt);
  // The record must be gone before noteErased runs, because that searches the map for others with
  // the same cmper.
  records_.erase(it);
  noteErased(tag, numbers);
}

// Handles one primitive step and never renumbers neighbours: shiftDown reports each moved record
// separately, so a shift is replayed step by step. The bitmap is still kept in line with the map.
void RecordStore::restore(uint32_t tag, const RecordNumbers& numbers, const std::optional<Bytes>& value) {
  const Key key = keyOf(tag, numbers);
  auto it = records_.find(key);
  if (!value) {
    if (it == records_.end()) return;
    records_.erase(it);
    noteErased(tag, numbers);
  } else if (it != records_.end()) {
    it->second.data = *value;
  } else {
    records_.emplace(key, Record{numbers, *value});
    noteInserted(tag, numbers);
  }
}

void RecordStore::noteInserted(uint32_t tag, const RecordNumbers& numbers) {
  // Entry-numbered tags get no bitmap; create picks only their index, through lastIndexOf.
  if (numberingOf(tag) == Numbering::EntryIndex) return;
  auto& slot = freeCmpers_[tag];
  if (!slot) slot = std::make_unique<FreeCmpers>();
  slot->set(numbers.cmper(), true);
}

void RecordStore::noteErased(uint32_t tag, const RecordNumbers& numbers) {
  if (numberingOf(tag) == Numbering::EntryIndex) return;
  auto slot = freeCmpers_.find(tag);
  if (slot == freeCmpers_.end()) return;
  // The cmper stays taken while any record of it is left.
  RecordNumbers first = RecordNumbers::of(numbers.cmper(), INT16_MIN, INT16_MIN, INT16_MIN);
  auto it = records_.lower_bound(keyOf(tag, first));
  // With incis 0 and 1 under cmper 7, erasing 0 still finds 1, so 7 stays taken until that goes
  // too.
  const bool stillUsed = it != records_.end() && it->first.tag == tag && it->second.numbers.cmper() == numbers.cmper();
  if (!stillUsed) slot->second->set(numbers.cmper(), false);
}

void RecordStore::clear() {
  records_.clear();
  // Cleared along with the records, or create would skip cmpers that are free again. The observer
  // stays set but is not told.
  freeCmpers_.clear();
}

}  // namespace zhost
