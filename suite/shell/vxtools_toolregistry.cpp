// The registry of the suite's tool windows: the table, opening and reusing
// windows, and the shell's visits in their fixed orders.  Win32.
#include "vxtools_toolregistry.h"

#include <string>

#include "core/menu_table.h"
#include "cordalib_exports.h"
#include "fx_host.h"
#include "vxtools_rehearsalform.h"
#include "vxtools_tempoform.h"

namespace suite {

namespace {

// One row per tool, in ToolId order.  A tool joins the build by filling its row.
const ToolEntry kTools[kToolCount] = {
    {ToolId::DialogEnhancer, "Dialog Enhancer"},
    {ToolId::RazoVeri, "Razo VERI"},
    {ToolId::TextBlockManager, "Text Block Manager"},
    {ToolId::RehearsalFigures, "Rehearsal Figures", &rehearsal::CreateRehearsalFigForm, nullptr, nullptr,
     &rehearsal::LoadRehearsalSettings, &rehearsal::SaveRehearsalSettings, &rehearsal::ShutdownRehearsalFigForm,
     &rehearsal::ReloadRehearsalFigForm, &rehearsal::RehearsalLanguageChanged},
    {ToolId::TempoViewer, "Tempo Viewer", &CreateTempoForm, nullptr, nullptr, nullptr, nullptr, nullptr,
     &ReloadTempoForm},
    {ToolId::SettingsTransfer, "Settings Transfer"},
    {ToolId::DefaultFonts, "Default Fonts"},
};

int slotOf(ToolId id) { return static_cast<int>(id); }

}  // namespace

ToolRegistry::ToolRegistry() {
  for (int i = 0; i < kToolCount; ++i) entries_[i] = kTools[i];
}

ToolRegistry& ToolRegistry::Instance() {
  static ToolRegistry registry;
  return registry;
}

void ToolRegistry::Install(const ToolEntry& entry) { entries_[slotOf(entry.id)] = entry; }

const ToolEntry& ToolRegistry::Entry(ToolId id) const { return entries_[slotOf(id)]; }
TBaseForm* ToolRegistry::Window(ToolId id) const { return slots_[slotOf(id)].window; }
int32_t ToolRegistry::LoadedDocument(ToolId id) const { return slots_[slotOf(id)].loadedFrom; }

bool ToolRegistry::isOpen(ToolId id) const {
  TBaseForm* window = Window(id);
  return window && window->Handle() && IsWindowVisible(window->Handle());
}

void ToolRegistry::Open(ToolId id, HWND parent, int16_t subItem) {
  const ToolEntry& entry = Entry(id);
  Slot& slot = slots_[slotOf(id)];
  if (!entry.create) {
    const std::string text = std::string(entry.name) + " is not available in this build.";
    MessageBoxA(parent, text.c_str(), kProductCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!slot.window) {
    slot.window = entry.create();
    if (!slot.window) return;
    // The window stays above the window the host invoked us from and goes with it.
    SetWindowLongPtrA(slot.window->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(parent));
    if (entry.firstOpened) entry.firstOpened(*slot.window);
  }
  slot.loadedFrom = hostapi::FX_GetCurrentEnigmaDocument();
  slot.window->Show();
  if (subItem > 0 && entry.goToSubItem) entry.goToSubItem(*slot.window, subItem);
}

void ToolRegistry::ShowVersionError(HWND parent) {
  MessageBoxA(parent, "This component is only supported by Finale 2003 and later versions.", "Version Error",
              MB_OK | MB_ICONERROR);
}

int32_t ToolRegistry::RunPendingTransfer() {
  const ToolEntry& entry = Entry(ToolId::SettingsTransfer);
  TBaseForm* window = Window(ToolId::SettingsTransfer);
  return window && entry.runPendingTransfer ? entry.runPendingTransfer(*window) : 0;
}

void ToolRegistry::LoadToolSettings() {
  // The Quick Navigator's command and menu collections come here, between the
  // Dialog Enhancer's settings and these, with the Quick Navigator.
  for (ToolId id : {ToolId::TextBlockManager, ToolId::RehearsalFigures})
    if (Entry(id).loadSettings) Entry(id).loadSettings();
}

void ToolRegistry::SaveToolSettings() {
  // Razo VERI's window shutdown step; Text Block Manager and Rehearsal
  // Figures save their settings, then their windows' shutdown steps.
  for (ToolId id : {ToolId::RazoVeri, ToolId::TextBlockManager, ToolId::RehearsalFigures}) {
    const ToolEntry& entry = Entry(id);
    if (entry.saveSettings) entry.saveSettings();
    if (entry.shutdown && Window(id)) entry.shutdown(*Window(id));
  }
}

void ToolRegistry::CloseAll(bool keepDialogEnhancer) {
  for (ToolId id : kCloseOrder) {
    if (keepDialogEnhancer && id == ToolId::DialogEnhancer) continue;
    TBaseForm* window = Window(id);
    if (!window || !window->Handle()) continue;
    window->CloseSafetyCheck = false;
    window->Close();
  }
}

void ToolRegistry::RestoreCollapsed() {
  for (ToolId id : kCloseOrder)
    if (isOpen(id)) Window(id)->RestoreFromCollapse();
}

void ToolRegistry::ReloadForFrontDocument() {
  const int32_t now = hostapi::FX_GetCurrentEnigmaDocument();
  for (ToolId id : kReloadOrder) {
    Slot& slot = slots_[slotOf(id)];
    if (!isOpen(id) || !Entry(id).reload) continue;
    const int32_t loadedFrom = slot.loadedFrom;
    slot.loadedFrom = now;
    Entry(id).reload(*slot.window, loadedFrom, now);
  }
}

void ToolRegistry::LanguageChanged() {
  const ToolEntry& entry = Entry(ToolId::RehearsalFigures);
  if (isOpen(ToolId::RehearsalFigures) && entry.languageChanged) entry.languageChanged(*Window(ToolId::RehearsalFigures));
}

void ToolRegistry::DestroyAll() {
  for (ToolId id : kDestroyOrder) {
    Slot& slot = slots_[slotOf(id)];
    delete slot.window;
    slot = Slot{};
  }
}

void ToolRegistry::ClearWindows() {
  for (Slot& slot : slots_) slot = Slot{};
}

}  // namespace suite
