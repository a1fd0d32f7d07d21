// What the Tempo Viewer's model asks of the open document beyond its records:
// counts, measure durations and texts, duration names, the note frames, and
// the one host edit a deletion runs in.  The plug-in binds it to the host and
// the library (vxtools_tempohost); tests bind it to the test host's record
// store.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_access.h"

namespace suite::tempo {

// One entry of a note frame, as far as the viewer reads it.
struct FrameEntry {
  int32_t entryNumber = 0;
  int32_t position = 0;  // EDU in the measure
  bool hasDetails = false;
};

class TempoDocument {
 public:
  virtual ~TempoDocument() = default;
  virtual hostapi::RecordAccess& records() = 0;

  virtual int measureCount() = 0;  // pFTX_CountItems (1)
  virtual int staffCount() = 0;    // pFTX_CountInstruments over every list, hidden staves included
  // FX_GetMeasureDuration on the first staff, EDU.
  virtual int32_t measureDuration(int measure) = 0;
  // pFTX_MeasureToString.
  virtual std::string measureText(int measure) = 0;
  // pFTX_DurationString of kind 9, in capitals.
  virtual std::string durationName(int32_t edu) = 0;
  // FX_LoadTGF (staff, measure, layer): the frame's entries in order, the
  // frame freed before the call returns; false when there is no frame.
  virtual bool loadFrame(int staff, int measure, int layer, std::vector<FrameEntry>* entries) = 0;

  // One undoable edit: started with its label, then finished (the window's
  // finish step, which ends the edit) or cancelled.
  virtual bool startEdit(const std::string& label) = 0;
  virtual void finishEdit() = 0;
  virtual void cancelEdit() = 0;
};

}  // namespace suite::tempo
