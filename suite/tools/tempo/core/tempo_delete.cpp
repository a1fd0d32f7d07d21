// The deletion plan and its run.  Portable.
#include "tempo_delete.h"

#include <algorithm>
#include <tuple>

#include "tempo_records.h"

namespace suite::tempo {

namespace {

// Deletes tempo list rows from the document in two stages. planDeletion only reads: it finds the
// stored records behind each row, gives the row an outcome and orders the records for removal.
// runDeletion then carries out that plan as a single edit, which it cancels if one record cannot
// be deleted. The plan addresses records by tag, measure and index, so the document must not
// change between the two calls.
int64_t place(int measure, int32_t position) { return (int64_t{measure} << 32) + position; }

// The absolute markings in the element's range; relative markings inside it
// are separate rows and stay.
void planToolMarkings(hostapi::RecordAccess& records, const TempoElement& e, std::vector<RecordDeletion>* out) {
  // Measure and position are joined into one number, so a plain comparison orders by measure
  // first. Measure 2, position 512 becomes 2 * 2^32 + 512, and a negative position in measure 3
  // still sorts after that.
  const int64_t from = place(e.startMeasure, e.startPosition);
  const int64_t to = place(e.endMeasure, e.endPosition);
  for (int m = e.startMeasure; m <= e.endMeasure; ++m) {
    // Indices are read from 0 until a load fails, which ends the measure's list.
    for (int16_t i = 0;; ++i) {
      TempoToolRecord marking;
      if (!records.load(kTempoToolTag, static_cast<int16_t>(m), i, &marking)) break;
      if (marking.get(TempoToolRecord::relative)) continue;
      const int64_t at = place(m, marking.get(TempoToolRecord::position));
      // Both ends count. For a range from measure 3, position 1024 to measure 5, position 0, a
      // marking at measure 3, position 512 is left out and one exactly at the end is taken.
      if (at >= from && at <= to) out->push_back({kTempoToolTag, static_cast<int16_t>(m), i});
    }
  }
}

// The first assignment at the element's place that shows this very
// expression (same number, text or shape, playing back a tempo), not one
// another row has claimed already.
bool planMeasureExpression(hostapi::RecordAccess& records, const TempoElement& e,
                           const std::vector<RecordDeletion>& claimed, std::vector<RecordDeletion>* out) {
  const bool shape = e.baseKind() == kShapeOnMeasure;
  for (int16_t i = 0;; ++i) {
    ExpressionAssignmentRecord a;
    if (!records.load(kExpressionAssignmentTag, e.startMeasure, i, &a)) return false;
    if (a.get(ExpressionAssignmentRecord::expression) != e.expression) continue;
    if (a.get(ExpressionAssignmentRecord::shape) != shape) continue;
    // Without the positionInMeasure flag the horizontal value is ignored and the assignment counts
    // as being at position 0.
    const int32_t position =
        a.get(ExpressionAssignmentRecord::positionInMeasure) ? a.get(ExpressionAssignmentRecord::horizontal) : 0;
    if (position != e.startPosition) continue;
    const ExpressionPlayback playback = readExpressionPlayback(records, e.expression, shape);
    if (!playback.tempo || playback.gradual != e.gradual()) continue;
    const RecordDeletion d{kExpressionAssignmentTag, e.startMeasure, i};
    // Two rows showing the same expression at the same place get different records: the first
    // claims index 0, the second finds it taken and moves on to the next match.
    const bool taken = std::any_of(claimed.begin(), claimed.end(), [&](const RecordDeletion& c) {
      return c.tag == d.tag && c.measure == d.measure && c.index == d.index;
    });
    if (taken) continue;
    out->push_back(d);
    return true;
  }
}

}  // namespace

// Counts only refusals; Unchanged rows are not part of it.
int DeletePlan::notDeleted() const {
  return static_cast<int>(std::count(outcomes.begin(), outcomes.end(), RowOutcome::NotDeleted));
}

DeletePlan planDeletion(TempoDocument& document, const TempoList& list, const std::vector<int>& rows) {
  DeletePlan plan;
  plan.rows = rows;
  // Sorting comes first because unique only drops neighbours. For a list of 5, the rows 5, 2, 2,
  // -1 are reduced to just 2.
  std::sort(plan.rows.begin(), plan.rows.end());
  plan.rows.erase(std::unique(plan.rows.begin(), plan.rows.end()), plan.rows.end());
  plan.rows.erase(std::remove_if(plan.rows.begin(), plan.rows.end(), [&](int r) { return r < 0 || r >= list.size(); }),
                  plan.rows.end());
  hostapi::RecordAccess& records = document.records();
  for (int row : plan.rows) {
    const TempoElement& e = list.at(row);
    std::vector<RecordDeletion> found;
    RowOutcome outcome = RowOutcome::NotDeleted;
    switch (e.baseKind()) {
      // The initial tempo has no record to delete, yet it is not counted as refused.
      case kInitialTempo: outcome = RowOutcome::Unchanged; break;
      case kToolAbsolute:
        planToolMarkings(records, e, &found);
        // Two rows may reach one marking (an equal tempo ending a range): each goes once.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const RecordDeletion& d) {
                                     return std::any_of(plan.records.begin(), plan.records.end(),
                                                        [&](const RecordDeletion& c) {
                                                          return c.tag == d.tag && c.measure == d.measure &&
                                                                 c.index == d.index;
                                                        });
                                   }),
                    found.end());
        if (!found.empty()) outcome = RowOutcome::Deleted;
        break;
      case kTextOnMeasure:
      case kShapeOnMeasure:
        if (planMeasureExpression(records, e, plan.records, &found)) outcome = RowOutcome::Deleted;
        break;
      default: break;  // relative markings and note expressions are not deleted
    }
    if (e.expressionKind()) plan.redraw = true;
    // One outcome per row in the same order, so runDeletion can match the two by index. The
    // records get no such link, as they are sorted below.
    plan.outcomes.push_back(outcome);
    plan.records.insert(plan.records.end(), found.begin(), found.end());
  }
  // Indices shift down when a record of the list goes: the highest first.
  std::sort(plan.records.begin(), plan.records.end(), [](const RecordDeletion& a, const RecordDeletion& b) {
    // The indices are swapped between the two sides, which makes only that part descending. With
    // indices 0 and 2 in one measure, 2 goes first; deleting 0 first would turn 2 into 1 and the
    // plan would miss its record.
    return std::make_tuple(a.tag, a.measure, b.index) < std::make_tuple(b.tag, b.measure, a.index);
  });
  return plan;
}

DeleteResult runDeletion(TempoDocument& document, const DeletePlan& plan) {
  DeleteResult result;
  result.notDeleted = plan.notDeleted();
  // Unchanged rows are listed here as well, not just deleted ones.
  for (size_t i = 0; i < plan.rows.size(); ++i)
    if (plan.outcomes[i] != RowOutcome::NotDeleted) result.removedRows.push_back(plan.rows[i]);
  if (!plan.changesDocument()) return result;  // no edit: nothing to undo
  // No edit is open when this fails, so there is nothing to cancel.
  if (!document.startEdit(kDeleteEditLabel)) {
    result.failed = true;
    result.removedRows.clear();
    return result;
  }
  hostapi::RecordAccess& records = document.records();
  for (const RecordDeletion& d : plan.records) {
    if (!records.deleteRecord(d.tag, hostapi::RecordNumbers::of(d.measure, d.index), records.callerVersion())) {
      // Deletions already made in this run belong to the same edit and are cancelled with it, so
      // no row is reported as removed.
      document.cancelEdit();
      result.failed = true;
      result.removedRows.clear();
      return result;
    }
  }
  document.finishEdit();
  result.documentChanged = true;
  return result;
}

std::string notDeletedMessage(int count) {
  // Zero or less gives an empty text, 1 the singular, and 3 gives "3 items were not deleted."
  if (count <= 0) return {};
  if (count == 1) return "1 item was not deleted.";
  return std::to_string(count) + " items were not deleted.";
}

}  // namespace suite::tempo
