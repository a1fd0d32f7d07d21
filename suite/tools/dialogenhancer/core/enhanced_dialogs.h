// The 45 host dialogs the Dialog Enhancer works on, the record each keeps
// (modes, stored position, snapshots), and the pending dialog: the one a
// command taken from the host's queue is expected to open.  Portable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dialogenhancer {

constexpr int kEnhancedDialogCount = 45;
// A stored coordinate that means "no position".
constexpr int16_t kNoPosition = -32768;

// One row of the fixed table: what the host calls the dialog, the command that
// opens it (numbered as the oldest supported host numbers it) and its defaults.
struct EnhancedDialogDefaults {
  const char* name;
  uint16_t commandId;
  int16_t positionMode, settingsMode;
  uint8_t shiftBypass, altRevert;
  uint8_t noStickySettings, noSnapshot;
};
extern const std::array<EnhancedDialogDefaults, kEnhancedDialogCount> kEnhancedDialogDefaults;

// A snapshot text, or none.
using Snapshot = std::optional<std::string>;

// One enhanced dialog's record.  Modes: 0 off, 1 on, 2 while the host runs
// (acts as 1).
struct EnhancedDialog {
  const char* name = "";
  uint16_t commandId = 0;
  int16_t positionMode = 1, settingsMode = 0;
  uint8_t shiftBypass = 0, altRevert = 0;
  Snapshot lastSettings, originalSettings, clipboardSettings;
  uint8_t noStickySettings = 0, noSnapshot = 0;  // fixed by the table
  int16_t savedLeft = kNoPosition, savedTop = kNoPosition;
  // Pending values of the Enhancements page.
  int16_t editPositionMode = 1, editSettingsMode = 0;
  uint8_t editShiftBypass = 0, editAltRevert = 0;
};
using EnhancedDialogTable = std::array<EnhancedDialog, kEnhancedDialogCount>;

// Every record at its defaults: no position, no snapshot.
EnhancedDialogTable MakeEnhancedDialogTable();

// The table index of the dialog whose translated command is `command` (its
// low 16 bits), or -1.  translate: the command translation for the running host.
int FindEnhancedDialog(int command, uint32_t hostVersionWord, int (*translate)(int, uint32_t));

// The dialog that the next dialog to initialise is taken for.  A command of
// the table taken from the queue makes it pending, any other command clears
// it; when the command's dispatch returns without a dialog having taken it,
// it is dropped, so a later dialog (a "save changes?" prompt) never gets
// another dialog's settings or a posted OK.
class PendingDialog {
 public:
  // A command left the queue: index of the table (-1 none) and its command.
  void note(int command, int index) {
    command_ = index >= 0 ? (command & 0xFFFF) : 0;
    index_ = index >= 0 ? index : -1;
  }
  // The dispatch of `command` returned: a pending entry for it that no dialog
  // took is dropped.
  void drop(int command) {
    if (command_ != 0 && command_ == (command & 0xFFFF)) clear();
  }
  // A dialog initialises: the index it is taken for (-1 none), consumed.
  int take() {
    const int index = index_;
    clear();
    return index;
  }
  int index() const { return index_; }
  int command() const { return command_; }
  void clear() {
    command_ = 0;
    index_ = -1;
  }

 private:
  int command_ = 0;
  int index_ = -1;
};

}  // namespace dialogenhancer
