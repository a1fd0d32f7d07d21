// The script runner: one command per line, run in order on the user-interface
// thread.  Menu choices are posted and taken from the queue by pumping, so
// thread hooks see them as a user's choice; modal windows opened by a line are
// answered by the modal watch from inside their loops.
#include <windows.h>
#include <shlwapi.h>

#include <functional>
#include <map>

#include "automation.h"
#include "document_file.h"
#include "export_table.h"
#include "host_app.h"
#include "plugins.h"
#include "record_key.h"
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

class Runner {
 public:
  Runner(std::string script, std::string pluginFolder)
      : script_(std::move(script)), defaultPluginFolder_(std::move(pluginFolder)) {}
  int run();

 private:
  using Tokens = std::vector<ScriptToken>;
  bool execute(const std::string& rawLine, const Tokens& t, std::string* error);

  std::string inputPath(const std::string& p) const {
    const std::string w = windowsPath(p);
    return isAbsolute(w) ? w : folderOf(script_) + "\\" + w;
  }
  std::string outputPath(const std::string& p) const { return scriptOutputPath(p); }
  void printDocument(const OpenDocument& d) {
    std::string line = "document " + std::to_string(d.number) + " " + quoteText(d.doc.path);
    if (d.number == app().currentDocument) line += " current";
    scriptOutput().line(line);
  }
  bool findMenuItem(HMENU menu, const std::string& caption, UINT* id);
  void listMenu(HMENU menu, const std::string& prefix);
  bool finish();

  std::string script_, defaultPluginFolder_;
  bool quit_ = false;
  int lineNo_ = 0;
};

bool Runner::findMenuItem(HMENU menu, const std::string& caption, UINT* id) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (findMenuItem(sub, caption, id)) return true;
      continue;
    }
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string label = text;
    const size_t tab = label.find('\t');
    if (tab != std::string::npos) label.resize(tab);
    if (label == caption || withoutAccessKeys(label) == caption) {
      *id = GetMenuItemID(menu, i);
      return true;
    }
  }
  return false;
}

void Runner::listMenu(HMENU menu, const std::string& prefix) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    const std::string position = prefix + std::to_string(i);
    if (HMENU sub = GetSubMenu(menu, i)) {
      scriptOutput().line("menu " + position + " " + quoteText(text));
      listMenu(sub, position + ".");
    } else {
      scriptOutput().line("item " + position + " " + quoteText(text) + " " + std::to_string(GetMenuItemID(menu, i)));
    }
  }
}

bool parseNumbersTokens(uint32_t tag, const std::vector<ScriptToken>& t, size_t from, RecordNumbers* n,
                        std::string* error) {
  const size_t count = t.size() - from;
  const bool entry = numberingOf(tag) == Numbering::EntryIndex;
  if (count < 2 || count > (entry ? 3 : 4)) {
    *error = entry ? "expected: entry index [last word]" : "expected: cmper inci [more more]";
    return false;
  }
  int64_t v[4] = {};
  for (size_t i = 0; i < count; ++i) {
    if (!parseScriptInt(t[from + i].text, &v[i])) {
      *error = "bad number '" + t[from + i].text + "'";
      return false;
    }
  }
  if (entry) {
    *n = RecordNumbers::ofEntry(static_cast<int32_t>(v[0]), static_cast<int16_t>(v[1]));
    n->setWord(3, static_cast<int16_t>(v[2]));
  } else {
    *n = RecordNumbers::of(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int16_t>(v[2]),
                           static_cast<int16_t>(v[3]));
  }
  return true;
}

bool Runner::execute(const std::string& rawLine, const Tokens& t, std::string* error) {
  const std::string& cmd = t[0].text;
  auto arg = [&](size_t i) -> std::string { return i < t.size() ? t[i].text : std::string(); };
  auto needArgs = [&](size_t n, const char* usage) {
    if (t.size() - 1 >= n) return true;
    *error = std::string("usage: ") + usage;
    return false;
  };
  auto needDocument = [&]() -> OpenDocument* {
    OpenDocument* d = app().current();
    if (!d) *error = "no document is open";
    return d;
  };

  if (cmd == "version") {
    int64_t v;
    if (!needArgs(1, "version <word>")) return false;
    if (app().pluginsLoaded) return *error = "the host version is chosen before plug-ins load", false;
    if (!parseScriptInt(arg(1), &v)) return *error = "bad version word '" + arg(1) + "'", false;
    app().versionWord = static_cast<uint32_t>(v);
    char hex[16];
    wsprintfA(hex, "0x%08X", app().versionWord);
    scriptOutput().line(std::string("version ") + hex);
    return true;
  }
  if (cmd == "withhold") {
    if (!needArgs(1, "withhold <FX_function>")) return false;
    if (app().pluginsLoaded) return *error = "functions are withheld before plug-ins load", false;
    if (!withholdExport(arg(1))) return *error = "the host exports no '" + arg(1) + "'", false;
    scriptOutput().line("withheld " + arg(1));
    return true;
  }
  if (cmd == "plugins") {
    // More folders may follow the first; "$plugins" stands for the default folder.
    std::string folder = defaultPluginFolder_;
    if (t.size() > 1) {
      folder = arg(1);
      if (folder.compare(0, 8, "$plugins") == 0) {
        folder = defaultPluginFolder_ + folder.substr(8);
        for (char& c : folder)
          if (c == '/') c = '\\';
      }
      else folder = inputPath(folder);
    }
    loadPlugins(folder, [](const std::string& line) { scriptOutput().line(line); });
    pumpUntilIdle();
    return true;
  }
  if (cmd == "open") {
    if (!needArgs(1, "open <file>")) return false;
    OpenDocument* d = openDocumentFile(inputPath(arg(1)), error);
    if (!d) return *error = arg(1) + ": " + *error, false;
    pumpUntilIdle();
    printDocument(*d);
    return true;
  }
  if (cmd == "new") {
    OpenDocument* d = newDocument(arg(1));
    pumpUntilIdle();
    printDocument(*d);
    return true;
  }
  if (cmd == "close") {
    OpenDocument* d = needDocument();
    if (!d) return false;
    const int32_t number = d->number;
    closeDocument(number);
    pumpUntilIdle();
    scriptOutput().line("closed " + std::to_string(number));
    return true;
  }
  if (cmd == "current" || cmd == "front") {
    int64_t n;
    if (!needArgs(1, "current|front <document number>")) return false;
    OpenDocument* d = parseScriptInt(arg(1), &n) ? app().findDocument(static_cast<int32_t>(n)) : nullptr;
    if (!d) return *error = "no document " + arg(1), false;
    if (cmd == "front") activateDocument(*d);
    app().currentDocument = d->number;
    pumpUntilIdle();
    printDocument(*d);
    return true;
  }
  if (cmd == "documents") {
    for (auto& d : app().documents) printDocument(*d);
    return true;
  }
  if (cmd == "menu") {
    if (!needArgs(1, "menu \"<caption>\"")) return false;
    UINT id = 0;
    if (!findMenuItem(GetMenu(app().frame), arg(1), &id)) return *error = "no menu item " + quoteText(arg(1)), false;
    scriptOutput().line("menu " + quoteText(arg(1)) + " command " + std::to_string(id));
    PostMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    pumpUntilIdle();
    return true;
  }
  if (cmd == "command" || cmd == "post") {
    int64_t id;
    if (!needArgs(1, "command|post <number>")) return false;
    if (!parseScriptInt(arg(1), &id) || id <= 0 || id > 0xFFFF) return *error = "bad command number '" + arg(1) + "'", false;
    scriptOutput().line(cmd + " " + std::to_string(id));
    if (cmd == "command") SendMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    else PostMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    pumpUntilIdle();
    return true;
  }
  if (cmd == "answer") {
    if (t.size() >= 3 && arg(1) == "msgbox") {
      declareModalAnswer(ModalAnswer{"msgbox", arg(2), lineNo_, {}});
      return true;
    }
    if (t.size() >= 4 && arg(1) == "dialog") {
      declareModalAnswer(ModalAnswer{"dialog", arg(2), lineNo_, Tokens(t.begin() + 3, t.end())});
      return true;
    }
    *error = "usage: answer msgbox <button> | answer dialog \"<caption>\" <action> ...";
    return false;
  }
  if (cmd == "call") {
    const bool ok = callExport(Tokens(t.begin() + 1, t.end()), error);
    pumpUntilIdle();
    return ok;
  }
  if (cmd == "record" || (cmd == "check" && (arg(1) == "record" || arg(1) == "norecord"))) {
    const size_t at = cmd == "record" ? 1 : 2;
    uint32_t tag = 0;
    if (t.size() <= at || !parseTagText(t[at].text, &tag)) return *error = "bad or missing tag", false;
    // A check carries the expected record in document syntax after the numbers.
    size_t end = t.size();
    for (size_t i = at + 1; i < t.size(); ++i)
      if (!t[i].quoted && (t[i].text == ":" || t[i].text == "=")) end = i;
    RecordNumbers n;
    if (!parseNumbersTokens(tag, Tokens(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(end)), at + 1, &n, error))
      return false;
    OpenDocument* d = needDocument();
    if (!d) return false;
    const Bytes* data = d->doc.records.find(tag, n);
    const std::string actual = data ? formatRecordLine(tag, n, *data) : "no record " + tagText(tag) + " " + numbersText(tag, n);
    if (cmd == "record") {
      scriptOutput().line(actual);
      return true;
    }
    const std::string expected = arg(1) == "norecord" ? "no record " + tagText(tag) + " " + numbersText(tag, n)
                                                      : "rec " + rawLine.substr(rawLine.find("record ") + 7);
    if (actual != expected) return *error = "check failed: expected '" + expected + "', found '" + actual + "'", false;
    scriptOutput().line("check ok");
    return true;
  }
  if (cmd == "log") {
    if (arg(1) != "clear")
      for (const std::string& line : app().calls.lines()) scriptOutput().line("log " + line);
    app().calls.clear();
    return true;
  }
  if (cmd == "count") {
    // Call-log lines since the last "log" that start with the text.
    if (!needArgs(1, "count \"<start of a call-log line>\"")) return false;
    int n = 0;
    for (const std::string& line : app().calls.lines()) n += line.compare(0, arg(1).size(), arg(1)) == 0;
    scriptOutput().line("count " + quoteText(arg(1)) + " " + std::to_string(n));
    return true;
  }
  if (cmd == "edits") {
    OpenDocument* d = needDocument();
    if (!d) return false;
    for (const std::string& label : d->history->undoLabels()) scriptOutput().line("undo " + quoteText(label));
    for (const std::string& label : d->history->redoLabels()) scriptOutput().line("redo " + quoteText(label));
    return true;
  }
  if (cmd == "save") {
    OpenDocument* d = needDocument();
    if (!d) return false;
    const std::string file = t.size() > 1 ? outputPath(arg(1)) : d->file;
    if (file.empty()) return *error = "a new document is saved with: save <file>", false;
    if (!saveDocument(*d, file, error)) return false;
    scriptOutput().line("saved " + quoteText(arg(1).empty() ? file : arg(1)));
    return true;
  }
  if (cmd == "screenshot") {
    if (!needArgs(1, "screenshot <file.png> [menu <position>]")) return false;
    int64_t position = 0;
    if (t.size() > 2 && (arg(2) != "menu" || !parseScriptInt(arg(3), &position)))
      return *error = "usage: screenshot <file.png> [menu <position>]", false;
    const bool ok = t.size() > 2 ? screenshotMenu(app().frame, static_cast<int>(position), outputPath(arg(1)), error)
                                 : screenshotWindow(app().frame, outputPath(arg(1)), error);
    if (!ok) return false;
    scriptOutput().line("screenshot " + quoteText(arg(1)));
    return true;
  }
  if (cmd == "menus") {
    listMenu(GetMenu(app().frame), "");
    return true;
  }
  if (cmd == "timeout" || cmd == "sleep") {
    int64_t ms;
    if (!needArgs(1, "timeout|sleep <milliseconds>") || !parseScriptInt(arg(1), &ms) || ms < 0)
      return *error = "bad milliseconds '" + arg(1) + "'", false;
    if (cmd == "timeout") {
      setModalTimeout(static_cast<DWORD>(ms));
      return true;
    }
    const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
    while (static_cast<int32_t>(until - GetTickCount()) > 0) {
      pumpUntilIdle();
      Sleep(10);
    }
    return true;
  }
  if (cmd == "expect") {
    const std::string wanted = rawLine.substr(rawLine.find("expect") + 7);
    for (const std::string& line : scriptOutput().lastResults())
      if (line == wanted) return true;
    *error = "expected the line '" + wanted + "'; the previous command printed " +
             std::to_string(scriptOutput().lastResults().size()) + " lines";
    for (const std::string& line : scriptOutput().lastResults()) *error += "\n  | " + line;
    return false;
  }
  if (cmd == "clearkey") {
    // Removes a key of the current user's registry with everything under it,
    // so a test starts from settings it knows.
    if (!needArgs(1, "clearkey \"<subkey of HKEY_CURRENT_USER>\"")) return false;
    const LONG result = static_cast<LONG>(SHDeleteKeyA(HKEY_CURRENT_USER, arg(1).c_str()));
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
      return *error = "cannot clear HKEY_CURRENT_USER\\" + arg(1) + " (error " + std::to_string(result) + ")", false;
    scriptOutput().line("cleared " + quoteText(arg(1)));
    return true;
  }
  if (cmd == "keys") {
    // Holds modifier keys in this thread's key state until the next "keys"
    // line, as if the user held them: ctrl, shift, alt, esc, or none.
    BYTE keys[256];
    GetKeyboardState(keys);
    for (int vk : {VK_CONTROL, VK_LCONTROL, VK_SHIFT, VK_LSHIFT, VK_MENU, VK_LMENU, VK_ESCAPE}) keys[vk] = 0;
    for (size_t i = 1; i < t.size(); ++i) {
      const std::string& k = t[i].text;
      if (k == "ctrl") keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
      else if (k == "shift") keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
      else if (k == "alt") keys[VK_MENU] = keys[VK_LMENU] = 0x80;
      else if (k == "esc") keys[VK_ESCAPE] = 0x80;
      else if (k != "none") return *error = "unknown key '" + k + "' (ctrl, shift, alt, esc, none)", false;
    }
    SetKeyboardState(keys);
    return true;
  }
  if (cmd == "activateapp") {
    // The host application gains (1) or loses (0) the activation, as when the
    // user switches to or away from it.
    int64_t active = 0;
    if (!needArgs(1, "activateapp <0|1>") || !parseScriptInt(arg(1), &active)) return *error = "usage: activateapp <0|1>", false;
    SendMessageA(app().frame, WM_ACTIVATEAPP, active != 0, 0);
    pumpUntilIdle();
    return true;
  }
  if (cmd == "lookup") {
    if (!needArgs(2, "lookup <module> <export>")) return false;
    HMODULE module = GetModuleHandleA(arg(1).c_str());
    const bool found = module && GetProcAddress(module, arg(2).c_str());
    scriptOutput().line("lookup " + arg(1) + " " + arg(2) + (found ? " found" : " missing"));
    return true;
  }
  if (cmd == "fails") {
    // The rest of the line is a command that must fail; its message is a result.
    if (t.size() < 2) return *error = "usage: fails <command ...>", false;
    const std::string inner = rawLine.substr(rawLine.find("fails") + 6);
    std::string innerError;
    if (execute(inner, Tokens(t.begin() + 1, t.end()), &innerError))
      return *error = "the command succeeded: " + inner, false;
    scriptOutput().line("failed: " + innerError);
    return true;
  }
  if (cmd == "quit") {
    quit_ = true;
    return true;
  }
  *error = "unknown command '" + cmd + "'";
  return false;
}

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

int Runner::run() {
  std::string text, error;
  if (!readWholeFile(script_, &text, &error)) {
    scriptOutput().error(error);
    return 2;
  }
  if (GetACP() != 1252) {
    scriptOutput().error("the ANSI code page is " + std::to_string(GetACP()) +
                         ", not 1252: run the host with an English locale");
  }
  startModalWatch();
  int& lineNo = lineNo_;
  size_t start = 0;
  while (start < text.size() && !quit_) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Tokens tokens;
    scriptOutput().setPosition(script_, lineNo);
    if (!tokenizeScriptLine(line, &tokens, &error)) {
      scriptOutput().error(error);
      continue;
    }
    if (tokens.empty()) continue;
    const std::string command = line.substr(line.find_first_not_of(" \t"));
    scriptOutput().echo(command);
    // "expect" looks at the lines of the command before it.
    if (tokens[0].text != "expect") scriptOutput().startCommand();
    error.clear();
    if (!execute(command, tokens, &error)) scriptOutput().error(error);
  }
  scriptOutput().setPosition(script_, lineNo);
  const bool ok = finish();
  scriptOutput().line(ok ? "script passed" : "script failed: " + std::to_string(scriptOutput().errors()) + " errors");
  return ok ? 0 : 1;
}

}  // namespace

namespace {
std::string g_outDir = ".";
}  // namespace

std::string scriptOutputPath(const std::string& file) {
  const std::string w = windowsPath(file);
  return isAbsolute(w) ? w : g_outDir + "\\" + w;
}

int runScript(const std::string& file, const std::string& outDir, const std::string& pluginFolder) {
  g_outDir = windowsPath(outDir);
  Runner runner(windowsPath(file), windowsPath(pluginFolder));
  return runner.run();
}

}  // namespace zhost
