// State of the test host process: the host version it plays, its windows,
// open documents, loaded plug-ins and the FX_ call log.  One instance, used
// only on the user-interface thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "call_log.h"
#include "document_file.h"
#include "edit_history.h"
#include "plugins.h"
#include "selection.h"

namespace zhost {

struct OpenDocument {
  int32_t number = 0;  // 1, 2, ... in opening order; never reused
  Document doc;
  std::unique_ptr<EditHistory> history;
  std::string file;  // file it was opened from / last saved to ("" for new documents)
  HWND window = nullptr;
  bool pageView = true;  // page view, else scroll view
  Selection selection;   // what FX_GetCurERegions reports; set by the script's "select"
  int16_t viewStaff = 0;  // the staff FX_ScrollTo last scrolled to (0: never)
  bool layerShown[4] = {true, true, true, true};  // FX_GetShowLayer, set by the script's "layer"
};

struct HostApp {
  uint32_t versionWord = 0x0A000000;  // raw version handed to FinaleExtensionVersion
  HINSTANCE instance = nullptr;
  HWND frame = nullptr;
  HWND mdiClient = nullptr;
  HWND statusBar = nullptr;
  HMENU pluginMenu = nullptr;

  std::vector<std::unique_ptr<OpenDocument>> documents;
  int32_t currentDocument = 0;  // what FX_ calls work on; 0 = none
  int32_t nextDocumentNumber = 1;

  std::vector<std::unique_ptr<Plugin>> plugins;
  bool pluginsLoaded = false;
  CallLog calls;
  // The WM_COMMANDs the main window received, in order: "<number> <how>",
  // how = posted (taken from the queue), sent, or accelerator.
  CallLog commands;
  // Records of the program, not of a document: the general program options
  // 'pfgp', whose word 30 is the unit of View > Measurement Units
  // (measurement_units.h) that the user-unit dialog-item functions use.
  RecordStore programRecords;

  // The mass-edit progress display (fx_music.cpp): the script's "cancel mass
  // edit at <n>" presses its Cancel when FX_MassEditProgress reaches step n.
  HWND massEditWindow = nullptr;
  int32_t massEditCancelAt = 0;  // 0: never

  OpenDocument* findDocument(int32_t number);
  OpenDocument* current() { return findDocument(currentDocument); }
};

HostApp& app();

// Top-level menu positions of the frame's menu bar.
constexpr int kPluginMenuPosition = 5;
// Host commands the host itself handles (reference numbering).
constexpr UINT kCmdUndo = 10501;
constexpr UINT kCmdRedo = 10502;
constexpr UINT kCmdExit = 10099;
constexpr UINT kCmdPageView = 10601;
constexpr UINT kCmdScrollView = 10602;
constexpr UINT kUnitCommands[6] = {11701, 11702, 11703, 11704, 11705, 11728};
constexpr const char* kUnitNames[6] = {"&EVPUs", "&Inches", "&Centimeters", "&Points", "P&icas", "&Spaces"};
// Plug-in menu items get command numbers from here on.
constexpr UINT kFirstPluginCommand = 40000;
// Children of a document window: the page strip with the page-view marker
// (shown only in page view) and the page number box, and the scroll strip
// with the scroll bar (positioned at the first measure shown in scroll view).
constexpr int kPageStrip = 203, kPageMarker = 1016, kPageBox = 1005;
constexpr int kScrollStrip = 201, kScrollBar = 1006;

// The FX_ functions: undecorated __stdcall exports (the host links with
// --kill-at), each defined after its prototype in fx_functions.h.
#define FX_EXPORT extern "C" __declspec(dllexport)

// frame_window.cpp
bool createFrameWindow(int showCommand);
bool registerWindowClass(const char* name, WNDPROC procedure, int backgroundColor);
// document_window.cpp
bool registerDocumentWindowClass();
// Creates an MDI document window by WM_MDICREATE to the MDI client.
HWND createDocumentWindow(const std::string& title);
// Switches between page and scroll view; the view's scroll bar is asked for
// its position (SBM_GETPOS), as the host's views do when they change.
void setPageView(OpenDocument& document, bool pageView);
// Shows a measure: the scroll bar moves to it, the page box to its page.
void scrollToMeasure(OpenDocument& document, int16_t measure, int16_t page);
// Runs a host command synchronously, as WM_COMMAND and FX_ExecuteMenuItem do.
bool runHostCommand(UINT command);
// The host's accelerators (Ctrl+Z Undo, Ctrl+Y Redo) for a message taken from
// the queue: translated for the main window and the windows inside it, not for
// other top-level windows (a plug-in's tool window handles its own keys).
// True when the message became a command and must not be dispatched.
bool translateHostAccelerator(MSG* message);
// Message-filter code of the host's own message loops (the main loop and the
// automation's pumping): codes from MSGF_USER on belong to the application.
constexpr int kHostLoopFilterCode = MSGF_USER;
// Offers a message taken from the queue to the thread's message-filter hooks
// (WH_MSGFILTER) before it is translated, as the system's dialog and menu
// loops do, so a plug-in's hook sees the commands chosen in the host's menus.
// True when a hook consumed it: it is neither translated nor dispatched.
bool filterHostMessage(MSG* message);

// fx_music.cpp
// The caption and window class of the mass-edit progress display.
constexpr const char* kMassEditClass = "FinaleMassEdit";
constexpr const char* kMassEditCaption = "Finale";
constexpr int kMassEditProgressBar = 1001, kMassEditStepText = 1002;
bool registerMassEditWindowClass();
// Frames FX_LoadTGF handed out and FX_FreeTGF has not taken back.
size_t liveFrameCount();

// documents.cpp
// Opens a document file; on failure *error says what is wrong ("line 4: ...").
OpenDocument* openDocumentFile(const std::string& file, std::string* error);
OpenDocument* newDocument(const std::string& path);
bool closeDocument(int32_t number);
bool saveDocument(OpenDocument& document, const std::string& file, std::string* error);
void activateDocument(OpenDocument& document);
void closeAllDocuments();

// Reads or writes a whole file; writes go to a temporary file first and
// replace the target only when complete.
bool readWholeFile(const std::string& file, std::string* text, std::string* error);
bool writeFileReplacing(const std::string& file, const std::string& text, std::string* error);

}  // namespace zhost
