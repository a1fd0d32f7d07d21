// Deleting rows of the Tempo Viewer: the plan (which records each selected
// row stands for, read before anything changes) and its run inside one
// undoable host edit.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tempo_document.h"
#include "tempo_list.h"

namespace suite::tempo {

constexpr const char* kDeleteEditLabel = "Tempo Delete [Zelto!]";

enum class RowOutcome {
  Deleted,      // its records go
  Unchanged,    // the initial tempo: the row goes, nothing in the document changes
  NotDeleted,   // Tempo Tool relative markings, note expressions, or nothing found
};

struct RecordDeletion {
  uint32_t tag;
  int16_t measure;
  int16_t index;
};

struct DeletePlan {
  std::vector<int> rows;               // the selection, ascending
  std::vector<RowOutcome> outcomes;    // per row of `rows`
  std::vector<RecordDeletion> records; // in the order they run: per tag and measure, highest index first
  bool redraw = false;                 // an expression was among the selection

  int notDeleted() const;
  bool changesDocument() const { return !records.empty(); }
};

// What to change for the selected rows; runs nothing.
DeletePlan planDeletion(TempoDocument& document, const TempoList& list, const std::vector<int>& rows);

struct DeleteResult {
  std::vector<int> removedRows;  // rows to take out of the list
  int notDeleted = 0;
  bool documentChanged = false;
  bool failed = false;  // a host call failed: the edit was cancelled, nothing changed
};

// Runs the plan: one edit "Tempo Delete [Zelto!]" finished when a record was
// deleted, cancelled when nothing changes or a deletion fails.
DeleteResult runDeletion(TempoDocument& document, const DeletePlan& plan);

// "1 item was not deleted." / "%d items were not deleted."; empty for 0.
std::string notDeletedMessage(int count);

}  // namespace suite::tempo
