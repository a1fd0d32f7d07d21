// Edit steps are journals of primitive record changes: undo plays them back
// in reverse with the "before" values, redo forwards with the "after" values.
#include "edit_history.h"

#include <map>

namespace zhost {

// Gathers the changes a record store reports into undoable steps. The history registers itself as
// the store's observer and signs off in its destructor, so the store must outlive it. While an
// edit is open, recordChanged appends to the open step, and the outermost end keeps that step only
// if some record really differs. Undo and redo move steps between two stacks as they write values
// back, and both refuse to run during an open edit.
EditHistory::EditHistory(RecordStore& store) : store_(store) { store_.setObserver(this); }
EditHistory::~EditHistory() { store_.setObserver(nullptr); }

void EditHistory::start(const std::string& label) {
  if (depth_++ > 0) return;
  open_ = Step{label, {}};
  // Moves the armed failure into this edit, so the next edit runs normally unless armed again.
  failAt_ = failArmed_;
  failArmed_ = 0;
  writes_ = 0;
}

bool EditHistory::allowWrite() {
  if (depth_ == 0 || failAt_ == 0) return true;
  // With failAt_ at 2 the answers are true, false, true: the count runs on past the failed write.
  return ++writes_ != failAt_;
}

void EditHistory::recordChanged(uint32_t tag, const RecordNumbers& numbers, const std::optional<Bytes>& before,
                                const std::optional<Bytes>& after) {
  if (depth_ == 0) {
    ++changesOutsideEdits_;
    return;
  }
  open_.changes.push_back(Change{tag, numbers, before, after});
}

bool EditHistory::changedAnything(const Step& step) const {
  // Net effect per record: the first "before" against the value now.
  std::map<std::pair<uint32_t, std::string>, const Change*> first;
  for (const Change& c : step.changes) {
    // emplace leaves an existing key alone, so a record's oldest change stays: A to B to A
    // compares A with A and counts as unchanged.
    first.emplace(std::make_pair(c.tag, std::string(reinterpret_cast<const char*>(c.numbers.bytes), 8)), &c);
  }
  for (const auto& [key, change] : first) {
    const Bytes* now = store_.find(change->tag, change->numbers);
    const bool existed = change->before.has_value();
    if (existed != (now != nullptr)) return true;
    if (existed && *change->before != *now) return true;
  }
  return false;
}

bool EditHistory::end(bool keep) {
  if (depth_ == 0) return false;
  // An inner end ignores keep; the outermost one decides.
  if (--depth_ > 0) return true;
  failAt_ = 0;
  Step step = std::move(open_);
  open_ = Step{};
  if (!keep) {
    rollBack(step);
    return false;
  }
  if (!changedAnything(step)) return false;
  undo_.push_back(std::move(step));
  redo_.clear();
  return true;
}

bool EditHistory::cancel() {
  if (depth_ == 0) return false;
  depth_ = 0;
  failAt_ = 0;
  rollBack(open_);
  open_ = Step{};
  return true;
}

void EditHistory::rollBack(const Step& step) {
  // Backwards, because after A to B to C the last value restored must be A; forwards would leave
  // B.
  for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) store_.restore(it->tag, it->numbers, it->before);
}

void EditHistory::replay(const Step& step) {
  for (const Change& c : step.changes) store_.restore(c.tag, c.numbers, c.after);
}

bool EditHistory::undo() {
  if (depth_ > 0 || undo_.empty()) return false;
  rollBack(undo_.back());
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool EditHistory::redo() {
  if (depth_ > 0 || redo_.empty()) return false;
  replay(redo_.back());
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

std::vector<std::string> EditHistory::undoLabels() const {
  std::vector<std::string> labels;
  for (const Step& s : undo_) labels.push_back(s.label);
  return labels;
}

std::vector<std::string> EditHistory::redoLabels() const {
  std::vector<std::string> labels;
  for (const Step& s : redo_) labels.push_back(s.label);
  return labels;
}

}  // namespace zhost
