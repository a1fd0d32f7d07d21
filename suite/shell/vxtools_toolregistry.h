// The one registry of the suite's tool windows: per tool its name and what
// the shell does with it (create and show, settings at start-up and
// termination, reload for the document in front, close, destroy), the rules
// for opening and reusing a window, and the fixed orders in which the shell
// visits them (core/tool_order.h).  A tool of a later build fills its row of
// the table in vxtools_toolregistry.cpp; until then choosing it shows a
// message box that names it.  Win32.
//
// The reload contract: a window remembers the document it loaded from
// (FX_GetCurrentEnigmaDocument when it was opened or last reloaded).  On
// "another document came to the front" the shell calls reload(window,
// loadedFrom, now): the tool drops or applies its pending changes for
// loadedFrom only (never for now), then loads from now.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/tool_order.h"
#include "vxtools_baseform.h"

namespace suite {

struct ToolEntry {
  ToolId id;
  const char* name;  // as the menu and the messages name it
  // Creates the window, owned by no component (the shell gives it its owner).
  // Null while the tool is not part of this build.
  TBaseForm* (*create)() = nullptr;
  // Only once, right after the first creation, before it is shown (Razo
  // VERI's pages; Text Block Manager's show, hide and show).
  void (*firstOpened)(TBaseForm& window) = nullptr;
  // Go to a sub-item (> 0) of the window (Dialog Enhancer, Text Block Manager).
  void (*goToSubItem)(TBaseForm& window, int16_t subItem) = nullptr;
  // Start-up and termination: the tool's registry settings; its window's shutdown step.
  void (*loadSettings)() = nullptr;
  void (*saveSettings)() = nullptr;
  void (*shutdown)(TBaseForm& window) = nullptr;
  // See the reload contract above.
  void (*reload)(TBaseForm& window, int32_t loadedFrom, int32_t now) = nullptr;
  // Event 1: the user's language changed (Rehearsal Figures).
  void (*languageChanged)(TBaseForm& window) = nullptr;
  // Settings Transfer: runs the transfer the window set up; its boolean result.
  int32_t (*runPendingTransfer)(TBaseForm& window) = nullptr;
};

class ToolRegistry {
 public:
  static ToolRegistry& Instance();

  // A tool joins the build by its row of the table in vxtools_toolregistry.cpp;
  // Install replaces a row at run time (before the tool is first opened).
  void Install(const ToolEntry& entry);

  const ToolEntry& Entry(ToolId id) const;
  TBaseForm* Window(ToolId id) const;
  int32_t LoadedDocument(ToolId id) const;

  // Creates the window on first use (its owner window: parent, through
  // GWLP_HWNDPARENT), reuses it later, shows it and goes to the sub-item.  A
  // tool not in this build: "<name> is not available in this build.".
  void Open(ToolId id, HWND parent, int16_t subItem);
  // "Version Error": Settings Transfer on a host older than 2003.
  static void ShowVersionError(HWND parent);
  // Settings Transfer's pending transfer; 0 when its window does not exist.
  int32_t RunPendingTransfer();

  // FinaleExtensionInit step 5 after the Dialog Enhancer's settings; and
  // FinaleExtensionTerminate step 3 after them.
  void LoadToolSettings();
  void SaveToolSettings();
  // CloseAllTools: every open window in the close order, its safety check cleared.
  void CloseAll(bool keepDialogEnhancer);
  // Event 5 with collapsing switched off: every open window restored, in the close order.
  void RestoreCollapsed();
  // Event 53: every open window reloads for the document now in front.
  void ReloadForFrontDocument();
  // Event 1.
  void LanguageChanged();
  // FinaleExtensionTerminate's last step: every window destroyed in the destroy order.
  void DestroyAll();
  // FinaleExtensionInit step 3.
  void ClearWindows();

 private:
  struct Slot {
    TBaseForm* window = nullptr;
    int32_t loadedFrom = 0;
  };
  ToolRegistry();
  bool isOpen(ToolId id) const;
  ToolEntry entries_[kToolCount];
  Slot slots_[kToolCount];
};

}  // namespace suite
