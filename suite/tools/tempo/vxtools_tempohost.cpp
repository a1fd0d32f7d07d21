// The Tempo Viewer's document over the host and cordalib.  Win32.
#include "vxtools_tempohost.h"

#include <cctype>

#include "corda_binding.h"
#include "fx_host.h"
#include "record_tags.h"
#include "tempo_records.h"
#include "vxtools_shell.h"

namespace suite::tempo {

int SuiteRecords::hostYear() const { return HostYear(); }
uint32_t SuiteRecords::hostVersion() const { return HostVersionWord(); }

int HostTempoDocument::measureCount() { return cordalink::pFTX_CountItems(1); }

// Every instrument list, hidden staves included.
int HostTempoDocument::staffCount() { return cordalink::pFTX_CountInstruments(0, 1); }

// The measure's beats times its beat duration, as the measure specification
// holds them (what the host's FX_GetMeasureDuration answers on the first staff).
int32_t HostTempoDocument::measureDuration(int measure) {
  uint8_t bytes[MeasureBeatRecord::kSize] = {};
  if (!records_.load(hostapi::kMeasureTag, static_cast<int16_t>(measure), 0, bytes, sizeof bytes, kMeasureVersion))
    return 4096;
  const int32_t beats = hostapi::readWord(bytes, 4);
  const int32_t beat = hostapi::readWord(bytes, 6);
  return beats > 0 && beat > 0 ? beats * beat : 4096;
}

std::string HostTempoDocument::measureText(int measure) {
  char text[64] = {};
  if (!cordalink::pFTX_MeasureToString(static_cast<int16_t>(measure), text)) return std::to_string(measure);
  return text;
}

std::string HostTempoDocument::durationName(int32_t edu) {
  int16_t code = 0;
  const char* name = cordalink::pFTX_DurationString(9, edu, 1, &code, nullptr);
  std::string upper = name ? name : "";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Note frames come with the host's note entries; a host without them has no
// note-attached tempo to list.
bool HostTempoDocument::loadFrame(int, int, int, std::vector<FrameEntry>*) { return false; }

bool HostTempoDocument::startEdit(const std::string& label) { return hostapi::FX_StartFinaleEdit(label.c_str()) != 0; }

void HostTempoDocument::finishEdit() {
  if (beforeEndEdit) beforeEndEdit();
  hostapi::FX_EndFinaleEdit();
}

void HostTempoDocument::cancelEdit() { hostapi::FX_CancelFinaleEdit(); }

}  // namespace suite::tempo
