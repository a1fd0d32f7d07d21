// What the Tempo Viewer's model asks of the open document beyond its records
// (which bring the note frames and measure durations too): counts, measure
// texts, duration names and the one host edit a deletion runs in.  The plug-in binds it to the host and
// the library (vxtools_tempohost); tests bind it to the test host's record
// store.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "record_access.h"

namespace suite::tempo {

class TempoDocument {
 public:
  virtual ~TempoDocument() = default;
  virtual hostapi::RecordAccess& records() = 0;

  virtual int measureCount() = 0;  // pFTX_CountItems (1)
  virtual int staffCount() = 0;    // pFTX_CountInstruments over every list, hidden staves included
  // pFTX_MeasureToString.
  virtual std::string measureText(int measure) = 0;
  // pFTX_DurationString of kind 9, in capitals.
  virtual std::string durationName(int32_t edu) = 0;
  // FX_GetMeasureDuration on the first staff, EDU; 0 when unknown.
  int32_t measureDuration(int measure) { return records().measureDuration(1, static_cast<int16_t>(measure)); }

  // One undoable edit: started with its label, then finished (the window's
  // finish step, which ends the edit) or cancelled.
  virtual bool startEdit(const std::string& label) = 0;
  virtual void finishEdit() = 0;
  virtual void cancelEdit() = 0;
};

}  // namespace suite::tempo
