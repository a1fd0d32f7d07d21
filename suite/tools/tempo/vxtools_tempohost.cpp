// The Tempo Viewer's document over the host and cordalib.  Win32.
#include "vxtools_tempohost.h"

#include <cctype>

#include "corda_binding.h"
#include "fx_host.h"
#include "vxtools_shell.h"

namespace suite::tempo {

int SuiteRecords::hostYear() const { return HostYear(); }
uint32_t SuiteRecords::hostVersion() const { return HostVersionWord(); }

int HostTempoDocument::measureCount() { return cordalink::pFTX_CountItems(1); }

// Every instrument list, hidden staves included.
int HostTempoDocument::staffCount() { return cordalink::pFTX_CountInstruments(0, 1); }

std::string HostTempoDocument::measureText(int measure) {
  char text[64] = {};
  // The library takes a 16-bit number, so 32768 would reach it as -32768; when it reports failure,
  // the caller gets the full int in plain digits instead.
  if (!cordalink::pFTX_MeasureToString(static_cast<int16_t>(measure), text)) return std::to_string(measure);
  return text;
}

std::string HostTempoDocument::durationName(int32_t edu) {
  int16_t code = 0;
  const char* name = cordalink::pFTX_DurationString(9, edu, 1, &code, nullptr);
  // A null name becomes an empty string, since building a std::string from null is undefined.
  std::string upper = name ? name : "";
  // toupper accepts only unsigned char values or EOF: a signed char of -23 must go in as 233.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool HostTempoDocument::startEdit(const std::string& label) { return hostapi::FX_StartFinaleEdit(label.c_str()) != 0; }

void HostTempoDocument::finishEdit() {
  // Runs while the edit is still open; an unset hook is skipped, because calling an empty
  // std::function throws. cancelEdit does not run it.
  if (beforeEndEdit) beforeEndEdit();
  hostapi::FX_EndFinaleEdit();
}

void HostTempoDocument::cancelEdit() { hostapi::FX_CancelFinaleEdit(); }

}  // namespace suite::tempo
