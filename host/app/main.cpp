// FINALE.EXE, the test host: plays the music-notation host for the plug-ins.
//
//   FINALE.EXE [--version WORD] [--withhold FX_NAME]... [--plugins DIR]
//              [--script FILE [--out DIR] [--transcript FILE]] [DOCUMENT...]
//
// With --script the script drives everything (plug-ins load at its "plugins"
// line) and the exit status tells whether it held; otherwise the host loads
// the plug-in folder, opens the documents and runs until its window closes.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "automation/automation.h"
#include "export_table.h"
#include "host_app.h"
#include "plugins.h"
#include "script_line.h"

using namespace zhost;

namespace {

void usage(const char* message) {
  std::fprintf(stderr, "FINALE.EXE: %s\n", message);
  std::fprintf(stderr,
               "usage: FINALE.EXE [--version WORD] [--withhold FX_NAME]... [--plugins DIR]\n"
               "                  [--script FILE [--out DIR] [--transcript FILE]] [DOCUMENT...]\n");
}

std::string defaultPluginFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  folder.resize(folder.find_last_of('\\'));
  return folder + "\\Plugins";
}

}  // namespace

int main(int argc, char** argv) {
  app().instance = GetModuleHandleA(nullptr);
  std::string script, outDir = ".", transcript, pluginFolder = defaultPluginFolder();
  std::vector<std::string> withheld, documents;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--help") {
      usage("the test host");
      return 0;
    }
    if (a == "--version") {
      int64_t v = 0;
      if (!parseScriptInt(value(), &v)) return usage("bad --version"), 2;
      app().versionWord = static_cast<uint32_t>(v);
    } else if (a == "--withhold") {
      withheld.push_back(value());
    } else if (a == "--plugins") {
      pluginFolder = value();
    } else if (a == "--script") {
      script = value();
    } else if (a == "--out") {
      outDir = value();
    } else if (a == "--transcript") {
      transcript = value();
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return usage(("unknown option " + a).c_str()), 2;
    } else {
      documents.push_back(a);
    }
  }
  for (const std::string& name : withheld)
    if (!withholdExport(name)) return usage(("the host exports no " + name).c_str()), 2;

  if (!createFrameWindow(SW_SHOWNORMAL)) {
    std::fprintf(stderr, "FINALE.EXE: cannot create the main window\n");
    return 3;
  }
  if (!script.empty()) {
    if (!transcript.empty()) scriptOutput().setFile(transcript);
    return runScript(script, outDir, pluginFolder);
  }

  loadPlugins(pluginFolder, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  for (const std::string& file : documents) {
    std::string error;
    if (!openDocumentFile(file, &error)) std::fprintf(stderr, "FINALE.EXE: %s: %s\n", file.c_str(), error.c_str());
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (filterHostMessage(&msg) || translateHostAccelerator(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
