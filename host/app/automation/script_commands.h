// The script language's commands as one table: each row names a command, its
// usage and its handler, so a new command is one row and one function.  The
// runner finds the row, reports usage errors from it, and calls the handler.
// Win32.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script_line.h"

namespace zhost {

// What a script run keeps from line to line.
struct ScriptSession {
  std::string script;               // the script file, as a Windows path
  std::string defaultPluginFolder;  // what "plugins" without a folder loads
  std::string text;                 // the whole script
  size_t next = 0;                  // where its next line starts
  int lineNo = 0;
  bool quit = false;

  // The next line of the script, without its line end; false at the end.  A
  // command that takes a table of lines after its own ("sequence") reads them
  // with this, so the runner goes on after the table.
  bool nextLine(std::string* line);
};

struct ScriptCommand;

// One command line as its handler sees it.  Arguments are numbered from 1,
// after the command's own words ("check record SOMS 1 0": arg(1) is "SOMS").
class CommandLine {
 public:
  CommandLine(ScriptSession& session, const ScriptCommand& command, const std::string& raw,
              const std::vector<ScriptToken>& tokens, size_t firstArgument, std::string* error)
      : session(session), command(command), raw(raw), tokens(tokens), first(firstArgument), error_(error) {}

  size_t argCount() const { return tokens.size() - first; }
  std::string arg(size_t i) const { return first + i - 1 < tokens.size() ? tokens[first + i - 1].text : std::string(); }
  // The arguments from the i-th on, as tokens.
  std::vector<ScriptToken> argsFrom(size_t i) const;
  // The line's text after its command word(s), as written.
  std::string rest() const;

  bool fail(const std::string& message) const {
    *error_ = message;
    return false;
  }
  bool usage() const;  // fails with "usage: <the command's usage>"
  // Where a callee that reports through a std::string* puts its message.
  std::string* errorOut() const { return error_; }

  ScriptSession& session;
  const ScriptCommand& command;
  const std::string& raw;  // the line from its command word on
  const std::vector<ScriptToken>& tokens;
  const size_t first;  // index of arg(1) in tokens

 private:
  std::string* error_;
};

struct ScriptCommand {
  const char* name;   // one or more words: "save", "check record"
  const char* usage;  // what follows the name: "<file.png> [menu <position>]"
  size_t minArgs;     // fewer arguments is a usage error, reported before the handler runs
  bool (*run)(const CommandLine& line);
};

// The table, in the order docs/automation.md lists the commands.
const std::vector<ScriptCommand>& scriptCommands();

// window_commands.cpp: the commands on tool windows, rows of the table.
const std::vector<ScriptCommand>& windowCommands();

// Runs one line (tokens[0] is its first word); false with a message in *error.
bool runScriptCommand(ScriptSession& session, const std::string& raw, const std::vector<ScriptToken>& tokens,
                      std::string* error);

// Where a file the script reads is: relative names are in the script's folder.
std::string scriptInputPath(const ScriptSession& session, const std::string& file);

}  // namespace zhost
