// Plug-in loader: the host side of the six entry points.
#include "plugins.h"

#include <algorithm>
#include <cstring>

#include "host_app.h"

namespace zhost {

namespace {

// What the host hands to FinaleExtensionEnumerate: the enumeration record at
// the start of 256 zeroed bytes, more than the record needs.
struct EnumerationBuffer {
  hostapi::EnumerationRecord record;
  uint8_t spare[256 - sizeof(hostapi::EnumerationRecord)];
};

// F is deduced from the field that receives the pointer, so each entry point gets the type of its
// prototype. A missing export leaves the field null and returns false.
template <class F>
bool bind(HMODULE module, const char* name, F* fn) {
  *fn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return *fn != nullptr;
}

// Returns bare file names, and an empty list when nothing matches. The search order depends on the
// file system; sorting without regard to case keeps load order, and with it the command numbers,
// repeatable.
std::vector<std::string> pluginFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\*.fxt").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(h, &found));
  FindClose(h);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

// Commands run on without gaps: after plug-ins with 3 and 2 items the next is kFirstPluginCommand
// + 5. A plug-in not yet in the list is not counted.
UINT nextCommand() {
  UINT command = kFirstPluginCommand;
  for (auto& p : app().plugins) command += static_cast<UINT>(p->items.size());
  return command;
}

}  // namespace

// Takes each file through load, entry points, version, init and enumeration, in that order. A
// refusal at any step frees the module if it was loaded, and the loop goes on with the next file.
void loadPlugins(const std::string& folder, void (*report)(const std::string& line)) {
  app().pluginsLoaded = true;
  for (const std::string& name : pluginFiles(folder)) {
    auto plugin = std::make_unique<Plugin>();
    plugin->name = name;
    plugin->file = folder + "\\" + name;
    plugin->module = LoadLibraryA(plugin->file.c_str());
    if (!plugin->module) {
      report("plugin " + name + " refused: cannot load (error " + std::to_string(GetLastError()) + ")");
      continue;
    }
    // Refers to the heap object, so it stays valid when the unique_ptr is moved into the list.
    Plugin& p = *plugin;
    const bool complete = bind(p.module, "FinaleExtensionVersion", &p.version) &&
                          bind(p.module, "FinaleExtensionInit", &p.init) &&
                          bind(p.module, "FinaleExtensionEnumerate", &p.enumerate) &&
                          bind(p.module, "FinaleExtensionInvoke", &p.invoke) &&
                          bind(p.module, "FinaleExtensionTerminate", &p.terminate) &&
                          bind(p.module, "FinaleExtensionGetMenuStatus", &p.menuStatus);
    if (!complete) {
      report("plugin " + name + " refused: missing entry points");
      FreeLibrary(p.module);
      continue;
    }
    const int32_t accepted = p.version(static_cast<int32_t>(app().versionWord));
    if (accepted == -1 || accepted == 0) {
      report("plugin " + name + " refused: version " + std::to_string(accepted));
      FreeLibrary(p.module);
      continue;
    }
    // The frame window is handed over here, so it must exist before plug-ins are loaded.
    if (p.init(app().frame, 0) == 0) {
      report("plugin " + name + " refused: init 0");
      FreeLibrary(p.module);
      continue;
    }
    // Asked once and then counted up locally, because this plug-in joins the list after its items
    // are known.
    UINT command = nextCommand();
    // Asks for index 0, 1, 2 and so on until the plug-in returns 0, each time with a freshly
    // zeroed record.
    for (int16_t index = 0;; ++index) {
      EnumerationBuffer buffer{};
      if (!p.enumerate(0, index, &buffer.record)) break;
      char* caption = buffer.record.caption;
      // Ends the caption even if the plug-in filled the whole field, since AppendMenuA reads up to
      // a zero.
      caption[sizeof buffer.record.caption - 1] = 0;
      p.items.push_back(PluginItem{index, command});
      AppendMenuA(app().pluginMenu, MF_STRING, command, caption);
      ++command;
    }
    report("plugin " + name + " loaded: " + std::to_string(p.items.size()) + " items");
    app().plugins.push_back(std::move(plugin));
  }
  DrawMenuBar(app().frame);
}

void unloadPlugins(void (*report)(const std::string& line)) {
  auto& plugins = app().plugins;
  while (!plugins.empty()) {
    Plugin& p = *plugins.back();
    // Must come before FreeLibrary, which may unmap the code being called. The name is reported
    // before pop_back destroys the object p refers to.
    p.terminate(0);
    if (report) report("plugin " + p.name + " terminated");
    FreeLibrary(p.module);
    plugins.pop_back();
  }
}

// Sets *owner on a match and leaves it untouched otherwise. Both pointers go stale once the
// plug-in is unloaded.
const PluginItem* findPluginItem(UINT command, Plugin** owner) {
  for (auto& p : app().plugins) {
    for (const PluginItem& item : p->items) {
      if (item.command == command) {
        if (owner) *owner = p.get();
        return &item;
      }
    }
  }
  return nullptr;
}

bool invokePluginCommand(UINT command) {
  Plugin* owner = nullptr;
  const PluginItem* item = findPluginItem(command, &owner);
  if (!item) return false;
  // The plug-in gets its own enumeration index, not the menu command, which is the host's
  // numbering.
  owner->invoke(app().frame, item->index, 0, 0);
  return true;
}

void updatePluginMenuStatus() {
  for (auto& p : app().plugins) {
    // One status per plug-in governs all its items; 0 greys them.
    const bool enabled = p->menuStatus(0) != 0;
    for (const PluginItem& item : p->items)
      EnableMenuItem(app().pluginMenu, item.command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

}  // namespace zhost
