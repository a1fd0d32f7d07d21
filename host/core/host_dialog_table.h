// The host's own modal dialogs as data: caption, the command that opens each
// in each host generation (the later hosts renumber some and lack others),
// the menu item that chooses it and its controls.  The host builds each dialog
// from this table at run time (host/app/host_dialogs.cpp).  Portable.
//
// Every dialog also gets OK (1) and Cancel (2).  docs/host-abi.md lists the
// dialogs and their controls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zhost {

enum class DialogControlKind : uint8_t {
  Static,    // text
  Edit,      // initial text
  Check,     // "Button" with style 2, 3, 5 or 6; initial state 0, 1 or 2
  Radio,     // "Button" with style 4 or 9; a group is a run of radios
  Combo,     // drop-down list; entries separated by '|', initial entry from 1
  List,      // list box (the choosers)
  Push,      // push button
  Bitmap,    // "KOBmpBtn": style 9 (one of a palette) or 3 (a toggle)
  Group,     // group box
};

struct DialogControl {
  DialogControlKind kind;
  int id;
  const char* text;
  int style = 0;     // button style of Check, Radio and Bitmap
  int initial = 0;   // check state, radio 1 = checked, combo entry from 1
  bool disabled = false;
};

// What a dialog does beyond holding its controls.
enum class DialogBehaviour : uint8_t {
  Plain,
  FileInfo,     // edits 9-12 show and, on OK, write the score-information record
  TextInserts,  // combo box 6 chooses the insert that static 7 shows
};

// A command's number in the host generations: 2000, 2001, 2002, and 2003
// with every later year; 0 where that host lacks the command.
struct CommandNumbers {
  int y2000, y2001, y2002, y2003;
};

struct HostDialogDescription {
  const char* name;      // the dialog's name in the list of enhanceable dialogs
  CommandNumbers commands;
  const char* caption;
  std::string menuPath;  // "&Utilities/&Transpose...": top-level menu, submenus, item
  DialogBehaviour behaviour;
  std::vector<DialogControl> controls;
};

// The 45 dialogs, in the order of the enhanceable-dialog list.
const std::vector<HostDialogDescription>& hostDialogTable();

// The command's number on the host whose raw version word is given (2000:
// below 0x06000000; 2003 and later: from 0x08000000); 0 when it lacks it.
int commandOnHost(const CommandNumbers& numbers, uint32_t versionWord);
// The dialog that command opens on that host; null when none.  Where two
// dialogs share a number on a host (the 2000 host opens "Set Pickups" with
// the command of "Music Options"), the first in the table opens.
const HostDialogDescription* hostDialogForCommand(int command, uint32_t versionWord);

// The entries of a combo box's text ("a|b|c").
std::vector<std::string> comboEntries(const char* text);

}  // namespace zhost
