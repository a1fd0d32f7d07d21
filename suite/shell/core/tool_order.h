// The suite's tool windows and the fixed orders in which the shell visits
// them: closing all, the collapse and document notifications, termination.
// Portable.
#pragma once

namespace suite {

// Every tool window of the suite; the first six are the menu items 0..5.
enum class ToolId : int {
  DialogEnhancer = 0,
  RazoVeri = 1,
  TextBlockManager = 2,
  RehearsalFigures = 3,
  TempoViewer = 4,
  SettingsTransfer = 5,
  DefaultFonts = 6,
};
constexpr int kToolCount = 7;

// CloseAllTools, and event 5 (collapsing switched off) restoring the windows.
constexpr ToolId kCloseOrder[kToolCount] = {ToolId::TextBlockManager, ToolId::RehearsalFigures, ToolId::TempoViewer,
                                             ToolId::DialogEnhancer,   ToolId::RazoVeri,         ToolId::DefaultFonts,
                                             ToolId::SettingsTransfer};
// Event 53 (another document came to the front): the windows that reload.
constexpr ToolId kReloadOrder[6] = {ToolId::RazoVeri,    ToolId::TextBlockManager, ToolId::RehearsalFigures,
                                    ToolId::TempoViewer, ToolId::DefaultFonts,     ToolId::SettingsTransfer};
// FinaleExtensionTerminate's last step; the shared frame goes after them.
constexpr ToolId kDestroyOrder[kToolCount] = {ToolId::RehearsalFigures, ToolId::SettingsTransfer, ToolId::TextBlockManager,
                                               ToolId::TempoViewer,      ToolId::RazoVeri,         ToolId::DialogEnhancer,
                                               ToolId::DefaultFonts};

// What an invocation for menu item `index` opens on a host of `hostYear`.
enum class ToolOpening { Open, VersionError, Nothing };
// Settings Transfer needs 2003 or later; indexes outside 0..5 open nothing.
ToolOpening ToolOpeningFor(int index, int hostYear);
constexpr int kSettingsTransferFirstYear = 2003;

}  // namespace suite
