// A small document for the placement and dialog tests: the test host's record
// store with its edit history (undo labels, roll-back, a failing write on
// request), numbered measures, named staves and staff lists, and figure
// entries made straight from assignment records.  Portable.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "edit_history.h"
#include "rehearsal_figures.h"
#include "store_record_access.h"

namespace suite::rehearsal::testing {

// Stands in for the host's document in tests, keeping records in memory and answering the other
// questions from plain members that a test may change. Record writes go to the store inside
// access, which history observes, so cancelEdit can hand the roll-back to it. The fixture methods
// at the end write and read records directly, and figure also adds a matching entry to a list.
// Both history and the observer link depend on the store, so access must stay declared before
// history.
class DialogTestDocument : public RehearsalDocument {
 public:
  DialogTestDocument() : history(access.store) { access.store.setObserver(&history); }
  // Members are destroyed in reverse order, history before access, so the store must let go of its
  // observer first or it would keep a pointer to a destroyed object.
  ~DialogTestDocument() override { access.store.setObserver(nullptr); }

  testsupport::StoreRecordAccess access{0x0A010000};
  zhost::EditHistory history;
  int measures = 40;
  std::vector<std::string> staves{"Flute", "Oboe", "Violin"};  // staff n = index + 1
  std::map<int, std::string> staffLists{{1, "Winds"}};
  // Counted apart from the history, so a test can check how an edit ended without reading its
  // labels.
  int finished = 0, cancelled = 0;

  hostapi::RecordAccess& records() override { return access; }
  int measureCount() override { return measures; }
  int expressionCount() override { return 0; }
  int staffCount() override { return static_cast<int>(staves.size()); }
  std::string measureText(int measure) override { return std::to_string(measure); }
  // Returns 0 for a text that is no measure, which is unambiguous because measures count from 1.
  // With 40 measures "12" gives 12, while "12a", "0" and "41" give 0.
  int stringToMeasure(const std::string& text) override {
    char* end = nullptr;
    const long m = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end || m < 1 || m > measures ? 0 : static_cast<int>(m);
  }
  std::string fontName(int) override { return "Arial"; }
  int fontNumber(const std::string&) override { return 1; }
  int slotToStaff(int slot) override { return slot; }
  std::string staffName(int staff) override {
    // Staff numbers count from 1 and the vector from 0, and a number outside the range gives an
    // empty name.
    return staff >= 1 && staff <= staffCount() ? staves[static_cast<size_t>(staff - 1)] : std::string();
  }
  bool staffListName(int list, std::string* name) override {
    auto it = staffLists.find(list);
    // An unknown list leaves *name untouched, so the caller must look at the result first.
    if (it == staffLists.end()) return false;
    *name = it->second;
    return true;
  }
  MeasureSelection selection() override { return {}; }
  bool startEdit(const std::string& label) override {
    history.start(label);
    return true;
  }
  void finishEdit() override {
    ++finished;
    history.end(true);
  }
  void cancelEdit() override {
    ++cancelled;
    history.cancel();
  }

  // ---- Fixtures ------------------------------------------------------------
  AssignmentRecord assignment(int16_t h, int16_t v, uint16_t flags = 0, int16_t staffPositionId = 0) {
    AssignmentRecord r;
    r.set(AssignmentRecord::expression, 1);
    r.set(AssignmentRecord::horizontal, h);
    r.set(AssignmentRecord::vertical, v);
    r.set(AssignmentRecord::staffPositionId, staffPositionId);
    r.set(AssignmentRecord::flags, flags);
    return r;
  }
  void putStaffPosition(int16_t measure, int16_t index, int16_t id, int16_t h, int16_t v) {
    StaffPositionRecord r;
    r.set(StaffPositionRecord::assignmentId, id);
    r.set(StaffPositionRecord::horizontal, h);
    r.set(StaffPositionRecord::vertical, v);
    access.put(kStaffPositionTag, measure, index, std::vector<uint8_t>(r.data(), r.data() + r.kSize));
  }
  // The result of load is not passed on, so a test learns about the record from its fields alone.
  StaffPositionRecord staffPosition(int16_t measure, int16_t index) {
    StaffPositionRecord r;
    access.load(kStaffPositionTag, measure, index, &r);
    return r;
  }
  AssignmentRecord stored(int16_t measure, int16_t index) {
    AssignmentRecord r;
    access.load(kAssignmentTag, measure, index, &r);
    return r;
  }
  // A figure entry with its record stored at (measure, index).
  RehearsalFigureEntry figure(FigureList& list, int16_t measure, int16_t index, int32_t figureIndex,
                              const AssignmentRecord& record) {
    access.put(kAssignmentTag, measure, index, std::vector<uint8_t>(record.data(), record.data() + record.kSize));
    RehearsalFigureEntry entry = RehearsalFigureEntry::At(measure, index, record, figureIndex, "");
    // The list gets a copy, so later changes to the returned entry do not reach it.
    list.entries().push_back(entry);
    return entry;
  }
};

}  // namespace suite::rehearsal::testing
