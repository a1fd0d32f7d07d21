// What the rehearsal figure model asks of the open document beyond its
// records: counts, measure texts, fonts, staff and staff-list names, the
// host's selection and the one host edit an operation runs in.  The plug-in
// binds it to the host and the library (vxtools_rehearsalhost); tests bind it
// to the test host's record store.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "record_access.h"

namespace suite::rehearsal {

// The host's current selection in measures (FX_GetCurERegions' second region).
struct MeasureSelection {
  int16_t startMeasure = 0;
  int32_t startPosition = 0;  // EDU; 0 = the selection starts at the measure's beginning
  int16_t endMeasure = 0;     // 0 = nothing selected
  int32_t endPosition = 0;
};

class RehearsalDocument {
 public:
  virtual ~RehearsalDocument() = default;
  virtual hostapi::RecordAccess& records() = 0;
  int hostYear() { return records().hostYear(); }

  virtual int measureCount() = 0;            // pFTX_CountItems (1)
  virtual int expressionCount() = 0;         // pFTX_CountItems (5): text expression definitions
  virtual int staffCount() = 0;              // pFTX_CountInstruments, hidden staves included
  virtual std::string measureText(int measure) = 0;         // pFTX_MeasureToString
  virtual int stringToMeasure(const std::string& text) = 0;  // pFTX_StringToMeasure; <= 0 when not a measure
  virtual std::string fontName(int fontNumber) = 0;          // FX_FontNumToName; "" when unknown
  virtual int fontNumber(const std::string& fontName) = 0;   // FX_FontNameToNum
  virtual int slotToStaff(int slot) = 0;                     // FX_SlotToInst
  virtual std::string staffName(int staff) = 0;              // pFTX_GetInstNameInIUList
  // The staff list's name (osDc n); false when the list has none.
  virtual bool staffListName(int list, std::string* name) = 0;
  virtual MeasureSelection selection() = 0;                  // FX_GetCurERegions

  // One undoable edit: started with its label (" [Zelto!]" is added by the
  // binding), then finished (the window's finish step, which ends the edit)
  // or cancelled (every change since the start rolled back).
  virtual bool startEdit(const std::string& label) = 0;
  virtual void finishEdit() = 0;
  virtual void cancelEdit() = 0;

  // The host's progress display for long creations: false from progress()
  // means the user cancelled.
  virtual void startProgress(int steps) { (void)steps; }
  virtual bool progress(int step) { (void)step; return true; }
  virtual void endProgress() {}
};

}  // namespace suite::rehearsal
