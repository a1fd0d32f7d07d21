// The script commands: one handler each and the table that names them
// (docs/automation.md is the reference of what each does and prints).  Win32.
#include "script_commands.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "automation.h"
#include "document_file.h"
#include "export_table.h"
#include "host_app.h"
#include "host_dialogs.h"
#include "plugins.h"
#include "measurement_units.h"
#include "record_key.h"
#include "score_info.h"
#include "selection.h"
#include "sequence_check.h"
#include "window_automation.h"

namespace zhost {

std::vector<ScriptToken> CommandLine::argsFrom(size_t i) const {
  const size_t from = first + i - 1;
  return from < tokens.size()
             ? std::vector<ScriptToken>(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.end())
             : std::vector<ScriptToken>();
}

std::string CommandLine::rest() const {
  // Skips the command's words as written; blanks between them may vary.
  size_t at = 0;
  for (size_t w = 0; w < first; ++w) {
    at = raw.find_first_not_of(" \t", at);
    at = raw.find_first_of(" \t", at);
    if (at == std::string::npos) return std::string();
  }
  return raw.substr(at + 1);
}

bool CommandLine::usage() const {
  const std::string arguments = command.usage;
  return fail(std::string("usage: ") + command.name + (arguments.empty() ? "" : " " + arguments));
}

namespace {

using Tokens = std::vector<ScriptToken>;

void printDocument(const OpenDocument& d) {
  std::string line = "document " + std::to_string(d.number) + " " + quoteText(d.doc.path);
  if (d.number == app().currentDocument) line += " current";
  scriptOutput().line(line);
}

OpenDocument* currentDocument(const CommandLine& line) {
  OpenDocument* d = app().current();
  if (!d) line.fail("no document is open");
  return d;
}

bool findMenuItem(HMENU menu, const std::string& caption, UINT* id) {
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

void listMenu(HMENU menu, const std::string& prefix) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    const std::string position = prefix + std::to_string(i);
    if (HMENU sub = GetSubMenu(menu, i)) {
      scriptOutput().line("menu " + position + " " + quoteText(text));
      // A maximised document window's system menu (a picture, no text) is the system's: not listed.
      if (!prefix.empty() || text[0] != 0) listMenu(sub, position + ".");
    } else {
      scriptOutput().line("item " + position + " " + quoteText(text) + " " + std::to_string(GetMenuItemID(menu, i)));
    }
  }
}

// "cmper inci [more more]", or "entry index [last word]" for entry-numbered tags.
bool parseNumbersTokens(uint32_t tag, const Tokens& t, size_t from, RecordNumbers* n, std::string* error) {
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

// ---- Set-up -------------------------------------------------------------------

bool versionCommand(const CommandLine& line) {
  int64_t v;
  if (app().pluginsLoaded) return line.fail("the host version is chosen before plug-ins load");
  if (!parseScriptInt(line.arg(1), &v)) return line.fail("bad version word '" + line.arg(1) + "'");
  app().versionWord = static_cast<uint32_t>(v);
  buildHostDialogMenus();  // their command numbers follow the host year
  char hex[16];
  wsprintfA(hex, "0x%08X", app().versionWord);
  scriptOutput().line(std::string("version ") + hex);
  return true;
}

bool withholdCommand(const CommandLine& line) {
  if (app().pluginsLoaded) return line.fail("functions are withheld before plug-ins load");
  if (!withholdExport(line.arg(1))) return line.fail("the host exports no '" + line.arg(1) + "'");
  scriptOutput().line("withheld " + line.arg(1));
  return true;
}

bool pluginsCommand(const CommandLine& line) {
  // More folders may follow the first; "$plugins" stands for the default folder.
  std::string folder = line.session.defaultPluginFolder;
  if (line.argCount() > 0) {
    folder = line.arg(1);
    if (folder.compare(0, 8, "$plugins") == 0) {
      folder = line.session.defaultPluginFolder + folder.substr(8);
      for (char& c : folder)
        if (c == '/') c = '\\';
    } else {
      folder = scriptInputPath(line.session, folder);
    }
  }
  loadPlugins(folder, [](const std::string& text) { scriptOutput().line(text); });
  pumpUntilIdle();
  return true;
}

// ---- Documents ----------------------------------------------------------------

bool openCommand(const CommandLine& line) {
  OpenDocument* d = openDocumentFile(scriptInputPath(line.session, line.arg(1)), line.errorOut());
  if (!d) return line.fail(line.arg(1) + ": " + *line.errorOut());
  pumpUntilIdle();
  printDocument(*d);
  return true;
}

bool newCommand(const CommandLine& line) {
  OpenDocument* d = newDocument(line.arg(1));
  pumpUntilIdle();
  printDocument(*d);
  return true;
}

bool closeCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  const int32_t number = d->number;
  closeDocument(number);
  pumpUntilIdle();
  scriptOutput().line("closed " + std::to_string(number));
  return true;
}

// "current" and "front": "front" also brings the document's window to the front.
bool currentCommand(const CommandLine& line) {
  int64_t n;
  OpenDocument* d = parseScriptInt(line.arg(1), &n) ? app().findDocument(static_cast<int32_t>(n)) : nullptr;
  if (!d) return line.fail("no document " + line.arg(1));
  if (std::string(line.command.name) == "front") activateDocument(*d);
  app().currentDocument = d->number;
  pumpUntilIdle();
  printDocument(*d);
  return true;
}

// "maximize [<n>]": the document's window (default: the current one) is
// maximised inside the MDI client, which puts its system menu first on the
// menu bar.
bool maximizeCommand(const CommandLine& line) {
  OpenDocument* d = nullptr;
  if (line.argCount() > 0) {
    int64_t n;
    d = parseScriptInt(line.arg(1), &n) ? app().findDocument(static_cast<int32_t>(n)) : nullptr;
    if (!d) return line.fail("no document " + line.arg(1));
  } else {
    d = currentDocument(line);
    if (!d) return false;
  }
  SendMessageA(app().mdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(d->window), 0);
  pumpUntilIdle();
  scriptOutput().line("maximized " + std::to_string(d->number));
  return true;
}

bool documentsCommand(const CommandLine&) {
  for (auto& d : app().documents) printDocument(*d);
  return true;
}

bool saveCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  const std::string file = line.argCount() > 0 ? scriptOutputPath(line.arg(1)) : d->file;
  if (file.empty()) return line.fail("a new document is saved with: save <file>");
  if (!saveDocument(*d, file, line.errorOut())) return false;
  scriptOutput().line("saved " + quoteText(line.arg(1).empty() ? file : line.arg(1)));
  return true;
}

// ---- Menus, commands and modal windows ----------------------------------------

bool menusCommand(const CommandLine&) {
  listMenu(GetMenu(app().frame), "");
  return true;
}

bool menuCommand(const CommandLine& line) {
  UINT id = 0;
  if (!findMenuItem(GetMenu(app().frame), line.arg(1), &id)) return line.fail("no menu item " + quoteText(line.arg(1)));
  scriptOutput().line("menu " + quoteText(line.arg(1)) + " command " + std::to_string(id));
  PostMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  pumpUntilIdle();
  return true;
}

// "command" sends WM_COMMAND, "post" posts it and lets the message loop take it.
bool commandCommand(const CommandLine& line) {
  int64_t id;
  if (!parseScriptInt(line.arg(1), &id) || id <= 0 || id > 0xFFFF)
    return line.fail("bad command number '" + line.arg(1) + "'");
  const std::string name = line.command.name;
  scriptOutput().line(name + " " + std::to_string(id));
  if (name == "command") SendMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  else
    PostMessageA(app().frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  pumpUntilIdle();
  return true;
}

bool answerMsgboxCommand(const CommandLine& line) {
  // "answer msgbox key <chord>": the box is answered by a key pressed through
  // the input queue, as a user answers it from the keyboard.
  declareModalAnswer(ModalAnswer{"msgbox", line.arg(1), line.session.lineNo, line.argsFrom(2)});
  return true;
}

bool answerDialogCommand(const CommandLine& line) {
  declareModalAnswer(ModalAnswer{"dialog", line.arg(1), line.session.lineNo, line.argsFrom(2)});
  return true;
}

bool timeoutCommand(const CommandLine& line) {
  int64_t ms;
  if (!parseScriptInt(line.arg(1), &ms) || ms < 0) return line.fail("bad milliseconds '" + line.arg(1) + "'");
  setModalTimeout(static_cast<DWORD>(ms));
  return true;
}

bool keysCommand(const CommandLine& line) {
  // Holds modifier keys in this thread's key state until the next "keys"
  // line, as if the user held them: ctrl, shift, alt, esc, or none.
  BYTE keys[256];
  GetKeyboardState(keys);
  for (int vk : {VK_CONTROL, VK_LCONTROL, VK_SHIFT, VK_LSHIFT, VK_MENU, VK_LMENU, VK_ESCAPE}) keys[vk] = 0;
  for (size_t i = 1; i <= line.argCount(); ++i) {
    const std::string k = line.arg(i);
    if (k == "ctrl") keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    else if (k == "shift")
      keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    else if (k == "alt")
      keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    else if (k == "esc")
      keys[VK_ESCAPE] = 0x80;
    else if (k != "none")
      return line.fail("unknown key '" + k + "' (ctrl, shift, alt, esc, none)");
  }
  SetKeyboardState(keys);
  return true;
}

bool holdCommand(const CommandLine& line) {
  // Keys pressed (hold) or let go (release) through the input queue, as a
  // hand holds them while it chooses a command: real key state, so the
  // hooks' GetKeyState sees them once the queue has passed them on.
  const bool down = std::string(line.command.name) == "hold";
  for (size_t i = 1; i <= line.argCount(); ++i) {
    KeyChord chord;
    if (!parseKeyChord(line.arg(i), &chord) || !chord.modifiers.empty())
      return line.fail("'" + line.arg(i) + "' is no single key");
    if (!holdKey(chord.key, down, line.errorOut())) return false;
    pumpUntilIdle();
  }
  return true;
}

bool activateappCommand(const CommandLine& line) {
  // The host application gains (1) or loses (0) the activation, as when the
  // user switches to or away from it.
  int64_t active = 0;
  if (!parseScriptInt(line.arg(1), &active)) return line.usage();
  SendMessageA(app().frame, WM_ACTIVATEAPP, active != 0, 0);
  pumpUntilIdle();
  return true;
}

bool sleepCommand(const CommandLine& line) {
  int64_t ms;
  if (!parseScriptInt(line.arg(1), &ms) || ms < 0) return line.fail("bad milliseconds '" + line.arg(1) + "'");
  const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
  while (static_cast<int32_t>(until - GetTickCount()) > 0) {
    pumpUntilIdle();
    Sleep(10);
  }
  return true;
}

// ---- Calling exports ----------------------------------------------------------

bool callCommand(const CommandLine& line) {
  const bool ok = callExport(line.argsFrom(1), line.errorOut());
  pumpUntilIdle();
  return ok;
}

bool lookupCommand(const CommandLine& line) {
  HMODULE module = GetModuleHandleA(line.arg(1).c_str());
  const bool found = module && GetProcAddress(module, line.arg(2).c_str());
  scriptOutput().line("lookup " + line.arg(1) + " " + line.arg(2) + (found ? " found" : " missing"));
  return true;
}

// ---- Records, the call log and edits ------------------------------------------

// "record", "check record" and "check norecord": the record as document syntax,
// or a comparison with the expected record written after the numbers.
bool recordCommand(const CommandLine& line) {
  const std::string name = line.command.name;
  uint32_t tag = 0;
  if (line.argCount() < 1 || !parseTagText(line.arg(1), &tag)) return line.fail("bad or missing tag");
  const Tokens& t = line.tokens;
  size_t end = t.size();
  for (size_t i = line.first + 1; i < t.size(); ++i)
    if (!t[i].quoted && (t[i].text == ":" || t[i].text == "=")) end = i;
  RecordNumbers n;
  if (!parseNumbersTokens(tag, Tokens(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(end)), line.first + 1, &n,
                          line.errorOut()))
    return false;
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  const Bytes* data = d->doc.records.find(tag, n);
  const std::string absent = "no record " + tagText(tag) + " " + numbersText(tag, n);
  const std::string actual = data ? formatRecordLine(tag, n, *data) : absent;
  if (name == "record") {
    scriptOutput().line(actual);
    return true;
  }
  const std::string expected = name == "check norecord" ? absent : "rec " + line.rest();
  if (actual != expected) return line.fail("check failed: expected '" + expected + "', found '" + actual + "'");
  scriptOutput().line("check ok");
  return true;
}

// "records <tag>": every record of the tag in walk order, then how many.
bool recordsCommand(const CommandLine& line) {
  uint32_t tag = 0;
  if (!parseTagText(line.arg(1), &tag)) return line.fail("bad tag '" + line.arg(1) + "'");
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  int count = 0;
  d->doc.records.visitFrom(tag, RecordNumbers::of(-32768, -32768, -32768, -32768),
                           [&](const RecordNumbers& n, const Bytes& data) {
                             scriptOutput().line(formatRecordLine(tag, n, data));
                             ++count;
                             return true;
                           });
  scriptOutput().line("records " + tagText(tag) + " " + std::to_string(count));
  return true;
}

// "log" prints the FX_ call log, "commands" the main window's commands; each then clears its log.
bool logCommand(const CommandLine& line) {
  const bool calls = std::string(line.command.name) == "log";
  CallLog& log = calls ? app().calls : app().commands;
  if (line.arg(1) != "clear")
    for (const std::string& entry : log.lines()) scriptOutput().line((calls ? "log " : "command ") + entry);
  log.clear();
  return true;
}

bool countCommand(const CommandLine& line) {
  // Call-log lines since the last "log" that start with the text.
  const std::string start = line.arg(1);
  int n = 0;
  for (const std::string& entry : app().calls.lines()) n += entry.compare(0, start.size(), start) == 0;
  scriptOutput().line("count " + quoteText(start) + " " + std::to_string(n));
  return true;
}

bool editsCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  for (const std::string& label : d->history->undoLabels()) scriptOutput().line("undo " + quoteText(label));
  for (const std::string& label : d->history->redoLabels()) scriptOutput().line("redo " + quoteText(label));
  return true;
}

// Fault injection: the nth record write (save, create or delete) of the
// current document's next edit fails and changes nothing.
bool failWriteCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  int64_t n;
  if (!parseScriptInt(line.arg(1), &n) || n < 1 || n > 0x7FFFFFFF) return line.fail("bad write number '" + line.arg(1) + "'");
  d->history->failWriteOfNextEdit(static_cast<int>(n));
  scriptOutput().line("fail write " + std::to_string(n) + " of the next edit");
  return true;
}

bool hostdialogsCommand(const CommandLine&) {
  // The host's own dialogs with the numbers of the host year played (0: this
  // host has no such command).
  const auto& table = hostDialogTable();
  for (size_t i = 0; i < table.size(); ++i)
    scriptOutput().line("hostdialog " + std::to_string(i) + " " +
                        std::to_string(commandOnHost(table[i].commands, app().versionWord)) + " " +
                        quoteText(table[i].caption));
  return true;
}

bool opendialogCommand(const CommandLine& line) {
  // Opens a host dialog by its command, as a menu choice does (posted and
  // taken from the queue), count times in a row, each confirming itself with
  // OK once initialised; the time it all took is the one output that differs
  // from run to run.
  int64_t command = 0, count = 0;
  if (!parseScriptInt(line.arg(1), &command) || !parseScriptInt(line.arg(2), &count) || count < 1) return line.usage();
  const int before = hostDialogsOpened();
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  setHostDialogsConfirmThemselves(true);
  for (int64_t i = 0; i < count; ++i) {
    PostMessageA(app().frame, WM_COMMAND, static_cast<WPARAM>(command), 0);
    pumpUntilIdle();
  }
  setHostDialogsConfirmThemselves(false);
  QueryPerformanceCounter(&end);
  const int opened = hostDialogsOpened() - before;
  if (opened != count)
    return line.fail("command " + std::to_string(command) + " opened " + std::to_string(opened) + " of " +
                     std::to_string(count) + " dialogs");
  const int64_t micro = (end.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart;
  scriptOutput().line("opendialog " + std::to_string(command) + " " + std::to_string(count) + " times " +
                      std::to_string(micro) + " us");
  return true;
}

bool scoreinfoCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  const Bytes* record = d->doc.records.find(kScoreInfoTag, scoreInfoNumbers());
  if (!record) {
    scriptOutput().line("no scoreinfo");
    return true;
  }
  const ScoreInfo info = decodeScoreInfo(*record);
  scriptOutput().line("scoreinfo title " + quoteText(info.title) + " composer " + quoteText(info.composer) +
                      " copyright " + quoteText(info.copyright) + " description " + quoteText(info.description));
  return true;
}

// "sequence calls", "sequence commands" or "sequence <module> <export>", then the expected entries,
// one a line ("optional" first for one that may be missing), up to "end".
bool sequenceCommand(const CommandLine& line) {
  std::vector<ExpectedEntry> expected;
  bool ended = false;
  std::string text;
  while (!ended && line.session.nextLine(&text)) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos || text[from] == '#') continue;
    text = text.substr(from, text.find_last_not_of(" \t") + 1 - from);
    scriptOutput().echo(text);
    if (text == "end") ended = true;
    else if (text.compare(0, 9, "optional ") == 0)
      expected.push_back({text.substr(9), true, line.session.lineNo});
    else
      expected.push_back({text, false, line.session.lineNo});
  }
  if (!ended) return line.fail("the sequence table has no \"end\" line");
  const int endLine = line.session.lineNo;
  // Checked after the table is read, so that its lines are never run as commands.
  const bool hostLog = line.argCount() == 1 && (line.arg(1) == "calls" || line.arg(1) == "commands");
  if (!hostLog && line.argCount() != 2) return line.usage();

  // The log, taken: the next table compares what happened after this one.
  std::vector<std::string> actual;
  if (hostLog) {
    CallLog& log = line.arg(1) == "calls" ? app().calls : app().commands;
    actual = log.lines();
    log.clear();
  } else {
    // The export writes its log since it was last taken as lines and returns
    // the text's length: int32 __stdcall (char* buffer, int32 size).
    using TakeLog = int32_t(WINAPI*)(char*, int32_t);
    HMODULE module = GetModuleHandleA(line.arg(1).c_str());
    const auto take =
        module ? reinterpret_cast<TakeLog>(reinterpret_cast<void*>(GetProcAddress(module, line.arg(2).c_str())))
               : nullptr;
    if (!take) return line.fail("no loaded module " + line.arg(1) + " exports " + line.arg(2));
    std::vector<char> buffer(65536);
    const int32_t length = take(buffer.data(), static_cast<int32_t>(buffer.size()));
    if (length < 0 || length >= static_cast<int32_t>(buffer.size()))
      return line.fail(line.arg(2) + " returned a log of " + std::to_string(length) + " bytes");
    const std::string log(buffer.data(), static_cast<size_t>(length));
    for (size_t at = 0; at < log.size();) {
      size_t end = log.find('\n', at);
      if (end == std::string::npos) end = log.size();
      actual.push_back(log.substr(at, end - at));
      at = end + 1;
    }
  }

  const SequenceDifference d = compareSequence(expected, actual);
  if (!d.found) {
    scriptOutput().line("sequence ok");
    return true;
  }
  // The error names the table's line; the whole log follows, the differing entry marked.
  scriptOutput().setPosition(line.session.script,
                             d.expected < expected.size() ? expected[d.expected].scriptLine : endLine);
  std::string message = "sequence differs at " + describeDifference(expected, actual, d);
  for (size_t i = 0; i < actual.size(); ++i)
    message += "\n  " + std::string(i == d.actual ? ">" : "|") + " " + std::to_string(i + 1) + " " + actual[i];
  return line.fail(message);
}

// ---- Selection, view, the command log and shared blocks ---------------------

bool selectRegionCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  std::vector<std::string> words;
  for (const ScriptToken& t : line.argsFrom(1)) words.push_back(t.text);
  Selection selection;
  if (!parseSelection(words, d->doc.records, &selection, line.errorOut())) return false;
  d->selection = selection;
  scriptOutput().line("selection " + selectionText(selection));
  return true;
}

// layer <1..4> shown|hidden: what FX_GetShowLayer answers for the current document.
bool layerCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  const std::string n = line.arg(1), state = line.arg(2);
  if (n.size() != 1 || n[0] < '1' || n[0] > '4' || (state != "shown" && state != "hidden")) return line.usage();
  d->layerShown[n[0] - '1'] = state == "shown";
  return true;
}

// cancel mass edit at <step>: Cancel of the mass-edit display is pressed when
// FX_MassEditProgress reaches that step.
bool cancelMassEditCommand(const CommandLine& line) {
  int64_t step = 0;
  if (!parseScriptInt(line.arg(1), &step) || step < 1 || step > INT32_MAX) return line.usage();
  app().massEditCancelAt = static_cast<int32_t>(step);
  return true;
}

bool viewCommand(const CommandLine& line) {
  OpenDocument* d = currentDocument(line);
  if (!d) return false;
  HWND pageStrip = GetDlgItem(d->window, kPageStrip);
  HWND bar = GetDlgItem(GetDlgItem(d->window, kScrollStrip), kScrollBar);
  scriptOutput().line(std::string("view ") + (d->pageView ? "page" : "scroll") + " page " +
                      std::to_string(static_cast<int>(GetDlgItemInt(pageStrip, kPageBox, nullptr, TRUE))) + " measure " +
                      std::to_string(GetScrollPos(bar, SB_CTL)) + " staff " + std::to_string(d->viewStaff));
  scriptOutput().line("selection " + selectionText(d->selection));
  scriptOutput().line("unit " + std::to_string(measurementUnitOf(app().programRecords)));
  return true;
}

// The module and section an address lies in, and the export it is, if any.
std::string placeOf(uintptr_t address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(address), &module))
    return "outside every module";
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, MAX_PATH);
  std::string place = PathFindFileNameA(path);
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const uintptr_t rva = address - reinterpret_cast<uintptr_t>(base);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  bool code = false;
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section)
    if (rva >= section->VirtualAddress && rva < section->VirtualAddress + section->Misc.VirtualSize)
      code = (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
  place += code ? " code" : " data";
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress == 0) return place;
  const auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* functions = reinterpret_cast<const DWORD*>(base + dir->AddressOfFunctions);
  const auto* names = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  for (DWORD i = 0; i < dir->NumberOfNames; ++i)
    if (functions[ordinals[i]] == rva) return place + ", export " + reinterpret_cast<const char*>(base + names[i]);
  return place;
}

bool blockCommand(const CommandLine& line) {
  // "%d" in the name stands for the host's raw version word, as plug-ins name their blocks.
  std::string name = line.arg(1);
  const size_t mark = name.find("%d");
  if (mark != std::string::npos) name.replace(mark, 2, std::to_string(app().versionWord));
  HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str());
  const void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 8) : nullptr;
  if (!view) {
    if (mapping) CloseHandle(mapping);
    scriptOutput().line("no block " + quoteText(name));
    return true;
  }
  // Bytes 0-7: the published value, little-endian (a 32-bit process's
  // address fills the low half, which is the block's first int32).
  uint64_t value = 0;
  std::memcpy(&value, view, 8);
  UnmapViewOfFile(view);
  CloseHandle(mapping);
  // A number below 65536 is no address (that range is never mapped): a command number.
  const std::string what = value < 0x10000 ? "value " + std::to_string(value)
                           : value > UINTPTR_MAX ? std::string("outside every module")
                                                 : placeOf(static_cast<uintptr_t>(value));
  scriptOutput().line("block " + quoteText(name) + " -> " + what);
  return true;
}

// ---- Checks and control -------------------------------------------------------

bool expectCommand(const CommandLine& line) {
  const std::string wanted = line.rest();
  const std::vector<std::string>& printed = scriptOutput().lastResults();
  for (const std::string& result : printed)
    if (result == wanted) return true;
  std::string message =
      "expected the line '" + wanted + "'; the previous command printed " + std::to_string(printed.size()) + " lines";
  for (const std::string& result : printed) message += "\n  | " + result;
  return line.fail(message);
}

bool clearkeyCommand(const CommandLine& line) {
  // Removes a key of the current user's registry with everything under it,
  // so a test starts from settings it knows.
  const LONG result = static_cast<LONG>(SHDeleteKeyA(HKEY_CURRENT_USER, line.arg(1).c_str()));
  if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
    return line.fail("cannot clear HKEY_CURRENT_USER\\" + line.arg(1) + " (error " + std::to_string(result) + ")");
  scriptOutput().line("cleared " + quoteText(line.arg(1)));
  return true;
}

bool unloadCommand(const CommandLine&) {
  // Terminates the plug-ins now, as the end of the script would, so a script
  // can check what termination leaves behind (registry values, files).
  unloadPlugins([](const std::string& text) { scriptOutput().line(text); });
  return true;
}

bool failsCommand(const CommandLine& line) {
  // The rest of the line is a command that must fail; its message is a result.
  const std::string inner = line.rest();
  std::string innerError;
  if (runScriptCommand(line.session, inner, line.argsFrom(1), &innerError))
    return line.fail("the command succeeded: " + inner);
  // A message of several lines (a sequence's log) is its first line and the
  // lines after it, each a result of its own.
  size_t at = 0;
  for (std::string prefix = "failed: "; at <= innerError.size(); prefix.clear()) {
    size_t end = innerError.find('\n', at);
    if (end == std::string::npos) end = innerError.size();
    scriptOutput().line(prefix + innerError.substr(at, end - at));
    at = end + 1;
  }
  return true;
}

bool screenshotCommand(const CommandLine& line) {
  int64_t position = 0;
  const bool screen = line.argCount() == 2 && line.arg(2) == "screen";
  const std::string file = scriptOutputPath(line.arg(1));
  if (line.argCount() == 3 && line.arg(2) == "window") {
    // A tool window in front of the host window that owns it.
    HWND tool = findToolWindow(line.arg(3));
    if (!tool) return line.fail("no window \"" + line.arg(3) + "\"");
    if (!screenshotDialog(tool, file, line.errorOut())) return false;
    scriptOutput().line("screenshot " + quoteText(line.arg(1)));
    return true;
  }
  if (line.argCount() > 1 && !screen && (line.arg(2) != "menu" || !parseScriptInt(line.arg(3), &position)))
    return line.usage();
  const bool ok = screen                ? screenshotScreen(app().frame, file, line.errorOut())
                  : line.argCount() > 1 ? screenshotMenu(app().frame, static_cast<int>(position), file, line.errorOut())
                                        : screenshotWindow(app().frame, file, line.errorOut());
  if (!ok) return false;
  scriptOutput().line("screenshot " + quoteText(line.arg(1)));
  return true;
}

bool quitCommand(const CommandLine& line) {
  line.session.quit = true;
  return true;
}

// The table's own rows, then those of another file's commands.
std::vector<ScriptCommand> withRows(const std::vector<ScriptCommand>& more, std::vector<ScriptCommand> rows) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

}  // namespace

const std::vector<ScriptCommand>& scriptCommands() {
  static const std::vector<ScriptCommand> table = withRows(windowCommands(), {
      // Set-up (before "plugins")
      {"version", "<word>", 1, versionCommand},
      {"withhold", "<FX_function>", 1, withholdCommand},
      {"plugins", "[folder]", 0, pluginsCommand},
      // Documents
      {"open", "<file>", 1, openCommand},
      {"new", "[\"<path>\"]", 0, newCommand},
      {"close", "", 0, closeCommand},
      {"current", "<document number>", 1, currentCommand},
      {"front", "<document number>", 1, currentCommand},
      {"documents", "", 0, documentsCommand},
      {"maximize", "[<document number>]", 0, maximizeCommand},
      {"save", "[file]", 0, saveCommand},
      // Menus, commands and modal windows
      {"menus", "", 0, menusCommand},
      {"hostdialogs", "", 0, hostdialogsCommand},
      {"opendialog", "<command> <count>", 2, opendialogCommand},
      {"menu", "\"<caption>\"", 1, menuCommand},
      {"command", "<number>", 1, commandCommand},
      {"post", "<number>", 1, commandCommand},
      {"answer msgbox", "<button>", 1, answerMsgboxCommand},
      {"answer dialog", "\"<caption>\" <action> ...", 2, answerDialogCommand},
      {"timeout", "<milliseconds>", 1, timeoutCommand},
      {"keys", "<ctrl|shift|alt|esc|none> ...", 0, keysCommand},
      {"hold", "<key> ...", 1, holdCommand},
      {"release", "<key> ...", 1, holdCommand},
      {"activateapp", "<0|1>", 1, activateappCommand},
      {"sleep", "<milliseconds>", 1, sleepCommand},
      // Calling exports
      {"call", "<module> <export> <result type> [argument ...]", 3, callCommand},
      {"lookup", "<module> <export>", 2, lookupCommand},
      // Records, the call log and edits
      {"record", "<tag> <numbers>", 1, recordCommand},
      {"check record", "<tag> <numbers> : <words> (or = \"<text>\")", 1, recordCommand},
      {"check norecord", "<tag> <numbers>", 1, recordCommand},
      {"records", "<tag>", 1, recordsCommand},
      {"log", "[clear]", 0, logCommand},
      {"count", "\"<start of a call-log line>\"", 1, countCommand},
      {"edits", "", 0, editsCommand},
      {"fail write", "<n>", 1, failWriteCommand},
      {"scoreinfo", "", 0, scoreinfoCommand},
      {"sequence", "calls | sequence commands | sequence <module> <export>, then the expected entries up to \"end\"", 0,
       sequenceCommand},
      // Selection, view, the command log and shared blocks
      {"select region", "none | <measure>[:<position>] <measure>[:<position>] [staves <slot>[-<slot>]]", 1, selectRegionCommand},
      {"view", "", 0, viewCommand},
      {"layer", "<1..4> shown|hidden", 2, layerCommand},
      {"cancel mass edit at", "<step>", 1, cancelMassEditCommand},
      {"commands", "[clear]", 0, logCommand},
      {"block", "\"<shared-memory block name>\"", 1, blockCommand},
      // Checks and control
      {"expect", "<line>", 0, expectCommand},
      {"clearkey", "\"<subkey of HKEY_CURRENT_USER>\"", 1, clearkeyCommand},
      {"fails", "<command ...>", 1, failsCommand},
      {"screenshot", "<file.png> [menu <position> | screen | window \"<caption>\"]", 1, screenshotCommand},
      {"unload", "", 0, unloadCommand},
      {"quit", "", 0, quitCommand},
  });
  return table;
}

namespace {

// How many of the line's first words are this command's name (0: no match).
size_t matchedWords(const ScriptCommand& command, const Tokens& t) {
  size_t words = 0;
  const std::string name = command.name;
  size_t at = 0;
  while (at <= name.size()) {
    size_t blank = name.find(' ', at);
    if (blank == std::string::npos) blank = name.size();
    if (words >= t.size() || (words > 0 && t[words].quoted) || t[words].text != name.substr(at, blank - at)) return 0;
    ++words;
    at = blank + 1;
  }
  return words;
}

}  // namespace

bool runScriptCommand(ScriptSession& session, const std::string& raw, const Tokens& tokens, std::string* error) {
  const ScriptCommand* found = nullptr;
  size_t words = 0;
  for (const ScriptCommand& command : scriptCommands()) {
    const size_t n = matchedWords(command, tokens);
    if (n > words) {
      found = &command;
      words = n;
    }
  }
  if (!found) {
    // A first word that only starts longer names ("check", "answer"): their usages.
    std::string usages;
    for (const ScriptCommand& command : scriptCommands()) {
      const std::string name = command.name;
      if (name.compare(0, tokens[0].text.size() + 1, tokens[0].text + " ") == 0)
        usages += (usages.empty() ? "" : " | ") + name + " " + command.usage;
    }
    *error = usages.empty() ? "unknown command '" + tokens[0].text + "'" : "usage: " + usages;
    return false;
  }
  const CommandLine line(session, *found, raw, tokens, words, error);
  if (line.argCount() < found->minArgs) return line.usage();
  return found->run(line);
}

}  // namespace zhost
