// The plug-in folder: every *.fxt loaded in sorted order through its six
// entry points, one menu item per enumerated caption, invocation by command
// number, termination in reverse order.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plugin_entry.h"

namespace zhost {

struct PluginItem {
  int16_t index;
  UINT command;
};

struct Plugin {
  std::string file;  // full path
  std::string name;  // file name, e.g. "cordalib.fxt"
  HMODULE module = nullptr;
  std::vector<PluginItem> items;
  // Entry points, typed by their prototypes (plugin_entry.h).
  decltype(&FinaleExtensionVersion) version = nullptr;
  decltype(&FinaleExtensionInit) init = nullptr;
  decltype(&FinaleExtensionEnumerate) enumerate = nullptr;
  decltype(&FinaleExtensionInvoke) invoke = nullptr;
  decltype(&FinaleExtensionTerminate) terminate = nullptr;
  decltype(&FinaleExtensionGetMenuStatus) menuStatus = nullptr;
};

// Loads every *.fxt of the folder; reports each refusal through report().
void loadPlugins(const std::string& folder, void (*report)(const std::string& line));
// Calls FinaleExtensionTerminate in reverse load order and frees the modules.
void unloadPlugins(void (*report)(const std::string& line) = nullptr);
// The plug-in item with this command number, or null.
const PluginItem* findPluginItem(UINT command, Plugin** owner);
// Calls FinaleExtensionInvoke of the item's plug-in; false when no such item.
bool invokePluginCommand(UINT command);
// Enables the plug-in menu items by FinaleExtensionGetMenuStatus.
void updatePluginMenuStatus();

}  // namespace zhost
