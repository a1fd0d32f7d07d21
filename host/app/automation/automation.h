// Automation of the test host: scripts of one command per line, run on the
// user-interface thread.  docs/automation.md is the reference of the language
// and of its output.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "script_line.h"

namespace zhost {

// Output of a script run: every line goes to stdout (and the output file when
// one is given) and is kept so "expect" can look at the last command's lines.
class ScriptOutput {
 public:
  void setFile(const std::string& path);
  void line(const std::string& text);       // a result line of the current command
  void echo(const std::string& text);       // the command line itself ("> ...")
  void error(const std::string& text);      // counts as a failure; names the current line
  void setPosition(const std::string& script, int line) {
    script_ = script;
    lineNo_ = line;
  }
  const std::vector<std::string>& lastResults() const { return results_; }
  void startCommand() { results_.clear(); }
  int errors() const { return errors_; }

 private:
  void write(const std::string& text);
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::string script_;
  int lineNo_ = 0;
  std::vector<std::string> results_;
  int errors_ = 0;
};

ScriptOutput& scriptOutput();

// Answers for modal windows and popup menus, declared before the line that
// opens them and served from inside the modal loop by a thread timer.
struct ModalAnswer {
  std::string kind;    // "msgbox", "dialog" or "popup"
  std::string button;  // msgbox: button caption without '&', e.g. "OK"; dialog: its caption; popup: the item's ("" closes it)
  int declaredOnLine = 0;
  // dialog: check/uncheck/click/press <control>, select <control> <entry>, type <control> "text",
  // screenshot <file> (controls by name or number); popup: "list" to print its items;
  // msgbox with button "key": the chord to press
  std::vector<ScriptToken> actions;
};

void startModalWatch();
void stopModalWatch();
void declareModalAnswer(const ModalAnswer& answer);
// Answers declared but never used (reported at the end of a script).
std::deque<ModalAnswer>& pendingModalAnswers();
void setModalTimeout(DWORD milliseconds);

// Processes every queued message, including what it posts in turn.
void pumpUntilIdle();

// Where a file the script writes goes (relative names land in its --out folder).
std::string scriptOutputPath(const std::string& file);

// export_call.cpp: "call <module> <export> <result type> [args...]".
bool callExport(const std::vector<ScriptToken>& args, std::string* error);

// screenshot.cpp: the window as it is on screen, written as a PNG file.
bool screenshotWindow(HWND window, const std::string& file, std::string* error);
// The whole screen after the window is repainted: the window with what a user
// sees around it (a plug-in's splash in the screen's corner).
bool screenshotScreen(HWND window, const std::string& file, std::string* error);
// A modal dialog with its owner window behind it.
bool screenshotDialog(HWND dialog, const std::string& file, std::string* error);
// The same with the menu bar's popup at this position open.
bool screenshotMenu(HWND window, int position, const std::string& file, std::string* error);

// Runs one script line as the running script would (for the "run" action of
// an answered dialog, inside the dialog's modal loop); false with *error.
bool runNestedScriptLine(const std::string& line, std::string* error);

// script_runner.cpp: runs a script file; returns the process exit status
// (0 only when every line and check held).  Files a script reads are relative
// to the script's folder, files it writes to outDir; "plugins" without a
// folder loads pluginFolder.
int runScript(const std::string& file, const std::string& outDir, const std::string& pluginFolder);

}  // namespace zhost
