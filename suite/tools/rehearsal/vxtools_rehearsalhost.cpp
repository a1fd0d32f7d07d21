// The Rehearsal Figures model's document over the host and cordalib.  Win32.
#include "vxtools_rehearsalhost.h"

#include <algorithm>
#include <vector>

#include "byte_order.h"
#include "corda_binding.h"
#include "fx_host.h"
#include "rehearsal_records.h"
#include "vxtools_baseform.h"
#include "vxtools_helpers.h"
#include "vxtools_shell.h"

namespace suite::rehearsal {

int HostRecords::hostYear() const { return HostYear(); }
uint32_t HostRecords::hostVersion() const { return HostVersionWord(); }

int HostRehearsalDocument::measureCount() { return cordalink::pFTX_CountItems(1); }
int HostRehearsalDocument::expressionCount() { return cordalink::pFTX_CountItems(5); }
// Every staff of the score, hidden ones included.
int HostRehearsalDocument::staffCount() { return cordalink::pFTX_CountInstruments(0, 1); }

std::string HostRehearsalDocument::measureText(int measure) {
  // The buffer starts zeroed and its last byte is forced to zero below, so the returned string
  // stays inside the 64 bytes. When the library gives no text, the plain number stands in: measure
  // 12 becomes "12".
  char text[64] = {};
  if (!cordalink::pFTX_MeasureToString(static_cast<int16_t>(measure), text)) return std::to_string(measure);
  text[sizeof text - 1] = '\0';
  return text;
}

int HostRehearsalDocument::stringToMeasure(const std::string& text) {
  return static_cast<int>(cordalink::pFTX_StringToMeasure(text.c_str()));
}

std::string HostRehearsalDocument::fontName(int number) {
  char name[64] = {};
  if (!hostapi::FX_FontNumToName(static_cast<int16_t>(number), name)) return {};
  name[sizeof name - 1] = '\0';
  return name;
}

int HostRehearsalDocument::fontNumber(const std::string& name) { return hostapi::FX_FontNameToNum(name.c_str()); }

int HostRehearsalDocument::slotToStaff(int slot) { return hostapi::FX_SlotToInst(static_cast<int16_t>(slot)); }

std::string HostRehearsalDocument::staffName(int staff) {
  const char* name = cordalink::pFTX_GetInstNameInIUList(static_cast<int16_t>(staff), 0, 0, 0);
  // A null pointer must not reach std::string's constructor, so a missing name becomes the empty
  // string.
  return name ? name : "";
}

// osDc (list, 0): the name, terminated inside the record.
bool HostRehearsalDocument::staffListName(int list, std::string* name) {
  const hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(static_cast<int16_t>(list), 0);
  uint32_t size = 0;
  // First of two calls: the null buffer asks for the size alone, which the second call then fills.
  // A record of size 0 counts as no name, and *name keeps its old value on both failure paths.
  if (!records_.loadRecord(kStaffListNameTag, numbers, nullptr, &size, records_.callerVersion()) || size == 0)
    return false;
  std::vector<char> text(size, '\0');
  if (!records_.loadRecord(kStaffListNameTag, numbers, text.data(), &size, records_.callerVersion())) return false;
  // The name ends at the first zero byte. Without one, std::find returns the end and the whole
  // record is taken, so the read never runs past it.
  name->assign(text.data(), std::find(text.begin(), text.end(), '\0') - text.begin());
  return true;
}

MeasureSelection HostRehearsalDocument::selection() {
  uint8_t region[20] = {};
  MeasureSelection s;
  // Without a region the default MeasureSelection goes back. The offsets below put the end measure
  // and position 10 bytes after their start counterparts: 4 and 14, 6 and 16.
  if (!hostapi::FX_GetCurERegions(region)) return s;
  s.startMeasure = hostapi::readWord(region, 4);
  s.startPosition = hostapi::readDword(region, 6);
  s.endMeasure = hostapi::readWord(region, 14);
  s.endPosition = hostapi::readDword(region, 16);
  return s;
}

bool HostRehearsalDocument::startEdit(const std::string& label) {
  const std::string full = UndoLabel(label, window ? window->Handle() : nullptr);
  return hostapi::FX_StartFinaleEdit(full.c_str()) != 0;
}

void HostRehearsalDocument::finishEdit() {
  // Both reactions are off before the host is nudged and the focus moves, so that the activation
  // changes made here do not collapse or reload the window.
  if (window) window->CollapseOnDeactivate = false;
  if (setReloadOnActivation) setReloadOnActivation(false);
  NudgeHost();
  hostapi::FX_RedrawMusic();
  if (window) ::SetFocus(window->Handle());
  if (window) window->CollapseOnDeactivate = true;
  if (setReloadOnActivation) setReloadOnActivation(true);
  // The edit ends last, so the redraw and the nudge still happen inside it.
  hostapi::FX_EndFinaleEdit();
}

void HostRehearsalDocument::cancelEdit() { hostapi::FX_CancelFinaleEdit(); }

void HostRehearsalDocument::startProgress(int steps) { hostapi::FX_StartMassEdit(steps); }
bool HostRehearsalDocument::progress(int step) { return hostapi::FX_MassEditProgress(step) != 0; }
void HostRehearsalDocument::endProgress() { hostapi::FX_EndMassEdit(); }

}  // namespace suite::rehearsal
