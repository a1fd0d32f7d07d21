// The script runner: one command per line, run in order on the user-interface
// thread (the commands are the table in script_commands.cpp).  Menu choices
// are posted and taken from the queue by pumping, so thread hooks see them as
// a user's choice; modal windows opened by a line are answered by the modal
// watch from inside their loops.  Win32.
#include <windows.h>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "plugins.h"
#include "script_commands.h"
#include "script_line.h"

namespace zhost {

// ---- Output -------------------------------------------------------------------

ScriptOutput& scriptOutput() {
  static ScriptOutput output;
  return output;
}

void ScriptOutput::setFile(const std::string& path) {
  file_ = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
}

void ScriptOutput::write(const std::string& text) {
  const std::string line = text + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  if (file_ != INVALID_HANDLE_VALUE) WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void ScriptOutput::line(const std::string& text) {
  results_.push_back(text);
  write(text);
}

void ScriptOutput::echo(const std::string& text) { write("> " + text); }

void ScriptOutput::error(const std::string& text) {
  ++errors_;
  write("error: " + script_ + ":" + std::to_string(lineNo_) + ": " + text);
}

// ---- Paths --------------------------------------------------------------------

namespace {

// Unix-style absolute paths (from the Linux side) name drive Z: under Wine.
std::string windowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  if (path.size() > 1 && path[0] == '\\' && path[1] != '\\') path = "Z:" + path;
  return path;
}

bool isAbsolute(const std::string& p) { return (p.size() > 2 && p[1] == ':') || (p.size() > 1 && p[0] == '\\'); }

std::string folderOf(const std::string& file) {
  const size_t slash = file.find_last_of('\\');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

// ---- Runner -------------------------------------------------------------------

}  // namespace

bool ScriptSession::nextLine(std::string* line) {
  if (next >= text.size()) return false;
  size_t end = text.find('\n', next);
  if (end == std::string::npos) end = text.size();
  *line = text.substr(next, end - next);
  next = end + 1;
  ++lineNo;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

namespace {

class Runner {
 public:
  Runner(std::string script, std::string pluginFolder) {
    session_.script = std::move(script);
    session_.defaultPluginFolder = std::move(pluginFolder);
  }
  int run();

 private:
  bool finish();
  ScriptSession session_;
};

bool Runner::finish() {
  // Plug-ins terminate while answers can still be served.
  unloadPlugins([](const std::string& line) { scriptOutput().line(line); });
  pumpUntilIdle();
  for (const ModalAnswer& a : pendingModalAnswers())
    scriptOutput().error("answer '" + a.kind + " " + a.button + "' declared on line " + std::to_string(a.declaredOnLine) +
                         " was never used");
  pendingModalAnswers().clear();
  closeAllDocuments();
  stopModalWatch();
  DestroyWindow(app().frame);
  pumpUntilIdle();
  return scriptOutput().errors() == 0;
}

ScriptSession* g_running = nullptr;  // the session of the script being run

int Runner::run() {
  g_running = &session_;
  std::string text, error;
  const std::string& script = session_.script;
  if (!readWholeFile(script, &text, &error)) {
    scriptOutput().error(error);
    return 2;
  }
  if (GetACP() != 1252) {
    scriptOutput().error("the ANSI code page is " + std::to_string(GetACP()) +
                         ", not 1252: run the host with an English locale");
  }
  startModalWatch();
  session_.text = std::move(text);
  std::string line;
  while (!session_.quit && session_.nextLine(&line)) {
    std::vector<ScriptToken> tokens;
    scriptOutput().setPosition(script, session_.lineNo);
    if (!tokenizeScriptLine(line, &tokens, &error)) {
      scriptOutput().error(error);
      continue;
    }
    if (tokens.empty()) continue;
    const std::string command = line.substr(line.find_first_not_of(" \t"));
    scriptOutput().echo(command);
    // "expect" (and "fails expect", a line that must be missing) looks at the
    // lines of the command before it.
    const bool looksBack =
        tokens[0].text == "expect" || (tokens[0].text == "fails" && tokens.size() > 1 && tokens[1].text == "expect");
    if (!looksBack) scriptOutput().startCommand();
    error.clear();
    if (!runScriptCommand(session_, command, tokens, &error)) scriptOutput().error(error);
  }
  scriptOutput().setPosition(script, session_.lineNo);
  const bool ok = finish();
  scriptOutput().line(ok ? "script passed" : "script failed: " + std::to_string(scriptOutput().errors()) + " errors");
  return ok ? 0 : 1;
}

}  // namespace

namespace {
std::string g_outDir = ".";
}  // namespace

std::string scriptInputPath(const ScriptSession& session, const std::string& file) {
  const std::string w = windowsPath(file);
  return isAbsolute(w) ? w : folderOf(session.script) + "\\" + w;
}

std::string scriptOutputPath(const std::string& file) {
  const std::string w = windowsPath(file);
  return isAbsolute(w) ? w : g_outDir + "\\" + w;
}

bool runNestedScriptLine(const std::string& line, std::string* error) {
  std::vector<ScriptToken> tokens;
  if (!g_running) {
    *error = "no script is running";
    return false;
  }
  if (!tokenizeScriptLine(line, &tokens, error)) return false;
  if (tokens.empty()) return true;
  return runScriptCommand(*g_running, line.substr(line.find_first_not_of(" \t")), tokens, error);
}

int runScript(const std::string& file, const std::string& outDir, const std::string& pluginFolder) {
  g_outDir = windowsPath(outDir);
  Runner runner(windowsPath(file), windowsPath(pluginFolder));
  return runner.run();
}

}  // namespace zhost
