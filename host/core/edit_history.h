// Undoable edits of one document: the changes made between Start and End
// become one step with a label; Cancel rolls them back.  Portable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record_store.h"

namespace zhost {

class EditHistory : public ChangeObserver {
 public:
  explicit EditHistory(RecordStore& store);
  ~EditHistory() override;
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // A Start inside an open edit joins it (only the outermost label counts).
  void start(const std::string& label);
  // Closes the edit.  keep = false rolls it back.  Returns true when the
  // document's records differ from what they were at Start.
  bool end(bool keep);
  // Rolls back everything since the outermost Start.  False when no edit is open.
  bool cancel();
  bool inEdit() const { return depth_ > 0; }

  bool undo();
  bool redo();
  // Labels, most recent last.
  std::vector<std::string> undoLabels() const;
  std::vector<std::string> redoLabels() const;
  // Changes made while no edit was open (they cannot be undone).
  int changesOutsideEdits() const { return changesOutsideEdits_; }

  // Fault injection: the nth write (from 1) of the next edit that starts
  // fails with nothing changed; the edit's other writes succeed.  0 disarms.
  void failWriteOfNextEdit(int n) { failArmed_ = n > 0 ? n : 0; }
  bool allowWrite() override;

  void recordChanged(uint32_t tag, const RecordNumbers& numbers, const std::optional<Bytes>& before,
                     const std::optional<Bytes>& after) override;

 private:
  struct Change {
    uint32_t tag;
    RecordNumbers numbers;
    std::optional<Bytes> before, after;
  };
  struct Step {
    std::string label;
    std::vector<Change> changes;
  };
  void rollBack(const Step& step);
  void replay(const Step& step);
  bool changedAnything(const Step& step) const;

  RecordStore& store_;
  int depth_ = 0;
  Step open_;
  std::vector<Step> undo_, redo_;
  int changesOutsideEdits_ = 0;
  int failArmed_ = 0;  // for the next edit
  int failAt_ = 0;     // in the open edit: the write that fails (0: none)
  int writes_ = 0;     // writes of the open edit
};

}  // namespace zhost
