// Serving an invocation and the operations the tools call, as ordered call
// sequences through a host that re-enters the suite synchronously, as the
// real one does: the order of the steps and requests, the results, and that
// no request or skip outlives the re-entry it asked for.
#include "core/shell_operations.h"
#include "core/shell_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "shell_sequence.h"

namespace suite {
namespace {

// ServeInvocation calls this fake as ShellServices, and the operations reach it as ShellHost. A
// request goes out through a route method, dispatch matches the command against
// state.menuCommands, and Invoke runs ServeInvocation on the same state before the route call
// returns. The log therefore holds the nested steps in the order they ran.
class RecordingShell : public ShellServices, public ShellHost {
 public:
  ShellState state;
  // state must stay declared above operations: members are initialised in declaration order, and
  // operations takes state in its initialiser.
  ShellOperations operations{state, *this};
  CallSequence log;
  bool handshake = true, gantry = false;
  int year = 2004;
  bool commandsReachTheSuite = true;  // the host knows the menu command and invokes the suite
  int32_t chosenValue = 7, changedFlag = 1;
  int16_t chooserResult = 1, fontResult = 1;
  int32_t transferResult = 1;
  // -99 differs from the 0 and 1 the tests expect, so a check of lastInvocation also proves that
  // an invocation ran.
  int32_t lastInvocation = -99;

  // Keeps the answer in lastInvocation because dispatch drops it and reports 1 to the operation
  // instead.
  int32_t Invoke(int16_t index) {
    log.push_back("invoke " + std::to_string(index));
    lastInvocation = ServeInvocation(state, *this, index, this);
    return lastInvocation;
  }

  // ShellServices
  bool Handshake() override { return log.push_back("handshake"), handshake; }
  void RegisterNotify() override { log.push_back("notify"); }
  int FinaleYear() override { return year; }
  void EnsureSharedFrame() override { log.push_back("frame"); }
  int16_t SelectionDialog(int16_t kind, int32_t* value, int32_t* changed) override {
    // Logged before the two values are overwritten, so the entry shows what the suite passed in.
    log.push_back("selection kind " + std::to_string(kind) + " value " + std::to_string(*value) + " changed " +
                  std::to_string(*changed));
    *value = chosenValue;
    *changed = changedFlag;
    // The value is written even when this result is 0, which lets a test check that a failed
    // dialog's value is not handed on.
    return chooserResult;
  }
  int16_t ExpressionDialog(int32_t* value, int32_t* changed, void* record) override {
    // Logs whether a record came, not its address, which would differ from run to run.
    log.push_back(std::string("expression value ") + std::to_string(*value) + (record ? " record" : " no record"));
    *value = chosenValue;
    *changed = changedFlag;
    return chooserResult;
  }
  int16_t FontDialog(const FontDialogRequest& r) override {
    log.push_back("font " + std::to_string(r.minimumSize) + " " + std::to_string(r.maximumSize));
    return fontResult;
  }
  void RedrawMusic() override { log.push_back("redraw"); }
  void OpenDefaultFonts(void*) override { log.push_back("open Default Fonts"); }
  int32_t RunPendingTransfer() override { return log.push_back("transfer"), transferResult; }
  void OpenTool(int index, void*, int16_t subItem) override {
    log.push_back("open tool " + std::to_string(index) + " at " + std::to_string(subItem));
  }
  void ShowVersionError(void*) override { log.push_back("Version Error"); }

  // ShellHost: command 0 is one the host ignores.
  bool GantryLoaded() override { return gantry; }
  // Adds no route entry of its own, so a direct re-entry shows in the log as a bare "invoke 0".
  int InvokeDirectly() override { return Invoke(0); }
  int ExecuteMenuItem(int command) override {
    // The suffix captures fontPassThrough during the call; after the operation returns the flag is
    // off again.
    log.push_back("execute " + std::to_string(command) + (state.fontPassThrough ? " pass-through" : ""));
    return dispatch(command);
  }
  int SendCommand(int command) override {
    log.push_back("send " + std::to_string(command) + (state.fontPassThrough ? " pass-through" : ""));
    return dispatch(command);
  }
  // Answers from year, while the operations pick their route from state.hostYear, so a test about
  // one host year sets both.
  int TranslateCommand(int command) override { return command == kHostFontCommand && year >= 2004 ? 35372 : command; }

 private:
  // Returns 1 when a menu item was found and invoked, 0 otherwise. With known commands, 40002
  // matches slot 2 and runs Invoke(2). Command 0 is refused first, as it would otherwise match a
  // slot that holds 0.
  int dispatch(int command) {
    for (int i = 0; i < 6; ++i)
      if (commandsReachTheSuite && command != 0 && command == state.menuCommands[i]) return Invoke(static_cast<int16_t>(i)), 1;
    return 0;
  }
};

// Gives item i the command 40000 + i. A shell that skips this stands for a host without the menu
// commands: dispatch finds no match and nothing re-enters.
void knowCommands(RecordingShell& shell) {
  for (int i = 0; i < kMenuCommandCount; ++i) shell.state.menuCommands[i] = 40000 + i;
}

TEST(ShellInvocation, StepsInOrderThenTheToolOfTheItem) {
  RecordingShell shell;
  EXPECT_EQ(shell.Invoke(3), 0);
  EXPECT_TRUE(SequenceIs(shell.log, {"invoke 3", "handshake", "notify", "frame", "open tool 3 at 0"}));
  EXPECT_TRUE(shell.state.notifyRegistered);
  // The invocation itself stores the year, taken from FinaleYear; the test never sets hostYear.
  EXPECT_EQ(shell.state.hostYear, 2004);
}

TEST(ShellInvocation, RefusedHandshakeOpensNothing) {
  RecordingShell shell;
  shell.handshake = false;
  // If the request were looked at before the handshake, a "selection" entry would follow in the
  // log.
  shell.state.requests.selection = true;  // not served either
  EXPECT_EQ(shell.Invoke(2), 0);
  EXPECT_TRUE(SequenceIs(shell.log, {"invoke 2", "handshake"}));
  EXPECT_FALSE(shell.state.notifyRegistered);
}

// Item 5 is refused in 2002 and opens in 2003, while item 0 opens even in 2001, so the year limit
// belongs to item 5. Indexes 6 and -1 lie outside the items 0 to 5: they still run the handshake,
// notify and frame steps but open nothing.
TEST(ShellInvocation, SettingsTransferByYearAndOtherIndexes) {
  struct Case {
    int year;
    int16_t index;
    const char* outcome;  // nullptr: nothing opens
  } cases[] = {{2002, 5, "Version Error"}, {2003, 5, "open tool 5 at 0"}, {2001, 0, "open tool 0 at 0"},
               {2004, 6, nullptr},         {2004, -1, nullptr}};
  for (const Case& c : cases) {
    RecordingShell shell;
    shell.year = c.year;
    shell.Invoke(c.index);
    CallSequence expected = {"invoke " + std::to_string(c.index), "handshake", "notify", "frame"};
    if (c.outcome) expected.push_back(c.outcome);
    EXPECT_TRUE(SequenceIs(shell.log, expected)) << c.year << " item " << c.index;
  }
}

TEST(ShellInvocation, PendingRequestsServedFirstOneAtATime) {
  RecordingShell shell;
  // A reference, not a copy: the check of selectionKind at the end must see what the invocations
  // changed.
  PendingRequests& r = shell.state.requests;
  r.selection = true;
  r.selectionKind = 4;
  r.expression = true;
  r.font = true;
  r.pendingCommand = kDefaultFontsPendingCommand;
  r.transfer = true;
  // Item 3 with everything pending: one request per invocation, in the fixed order.
  const CallSequence served[] = {
      {"invoke 3", "handshake", "notify", "frame", "selection kind 4 value 1 changed 0", "redraw"},
      {"invoke 3", "handshake", "notify", "frame", "expression value 1 no record", "redraw"},
      {"invoke 3", "handshake", "notify", "frame", "font 0 0"},
      {"invoke 3", "handshake", "notify", "frame", "open Default Fonts"},
      {"invoke 3", "handshake", "notify", "frame", "transfer"},
      {"invoke 3", "handshake", "notify", "frame", "open tool 3 at 0"},
  };
  // The two choosers answer with changedFlag (1) and the transfer with transferResult (1). The
  // font dialog answers 0 although fontResult is 1, and so do the default fonts and the opened
  // tool.
  const int32_t answers[] = {1, 1, 0, 0, 1, 0};
  for (int i = 0; i < 6; ++i) {
    // The state is kept and just the log is emptied, so each round starts from the requests the
    // previous one left.
    shell.log.clear();
    EXPECT_EQ(shell.Invoke(3), answers[i]) << "invocation " << i + 1;
    EXPECT_TRUE(SequenceIs(shell.log, served[i])) << "invocation " << i + 1;
  }
  EXPECT_EQ(r.selectionKind, 0);
}

TEST(ShellInvocation, AnotherPendingCommandIsOnlyCleared) {
  RecordingShell shell;
  // A pending command other than kDefaultFontsPendingCommand uses up the invocation: it is reset
  // to 0, and item 1's tool does not open either.
  shell.state.requests.pendingCommand = 11708;
  EXPECT_EQ(shell.Invoke(1), 0);
  EXPECT_TRUE(SequenceIs(shell.log, {"invoke 1", "handshake", "notify", "frame"}));
  EXPECT_EQ(shell.state.requests.pendingCommand, 0);
}

TEST(ShellRequests, ReentryRouteByLoaderAndYear) {
  struct Case {
    bool gantry;
    int year;
    const char* route;
  } cases[] = {{true, 2002, nullptr}, {false, 2004, "execute 40000"}, {false, 2003, "send 40000"},
               {false, 2000, "send 40000"}};
  for (const Case& c : cases) {
    RecordingShell shell;
    knowCommands(shell);
    shell.gantry = c.gantry;
    // hostYear decides the route before the re-entry, and the invocation then sets it again from
    // year, so both start out equal.
    shell.state.hostYear = shell.year = c.year;
    // 7 is chosenValue, written by SelectionDialog inside the nested invocation and handed back by
    // the operation.
    EXPECT_EQ(shell.operations.RequestSelectionDialog(1), 7);
    CallSequence expected;
    if (c.route) expected.push_back(c.route);
    for (const char* line : {"invoke 0", "handshake", "notify", "frame", "selection kind 1 value 1 changed 0", "redraw"})
      expected.push_back(line);
    EXPECT_TRUE(SequenceIs(shell.log, expected)) << c.year << (c.gantry ? " gantry" : "");
  }
}

TEST(ShellRequests, ResultsOfEachRequest) {
  RecordingShell shell;
  knowCommands(shell);
  shell.state.hostYear = 2004;
  // With the flag at 0 the operation still returns the chosen 7; just the invocation's own answer
  // changes.
  shell.changedFlag = 0;
  EXPECT_EQ(shell.operations.RequestSelectionDialog(3), 7);
  EXPECT_EQ(shell.lastInvocation, 0);  // the invocation returns the changed flag
  shell.chooserResult = 0;
  EXPECT_EQ(shell.operations.RequestExpressionDialog(&shell), 0);  // the call failed: 0
  shell.fontResult = 2;
  // The dialog's 2 comes back through the operation, while the invocation that showed it answers
  // 0.
  EXPECT_EQ(shell.operations.RequestFontDialog(FontDialogRequest{nullptr, nullptr, nullptr, 12, 1}), 2);
  EXPECT_EQ(shell.lastInvocation, 0);
  shell.transferResult = 1;
  EXPECT_EQ(shell.operations.RequestTransfer(1), 1);
  EXPECT_EQ(shell.lastInvocation, 1);
  shell.log.clear();
  EXPECT_EQ(shell.operations.RequestTransfer(2), 0);  // only action 1 does anything
  shell.operations.RequestDefaultFonts(false);
  // An empty log proves that neither call re-entered the suite at all.
  EXPECT_TRUE(SequenceIs(shell.log, {}));
}

// The requests no invocation served: the host lacks the command (0, ignored),
// or the handshake was refused.  A later invocation of a menu item must open
// that item's tool and nothing else.
TEST(ShellRequests, UnservedRequestsAreGoneAfterTheirReentry) {
  struct Case {
    const char* why;
    bool commandsKnown;
    bool handshake;
  } cases[] = {{"no menu command", false, true}, {"handshake refused", true, false}};
  for (const Case& c : cases) {
    RecordingShell shell;
    if (c.commandsKnown) knowCommands(shell);
    shell.state.hostYear = 2004;
    shell.handshake = c.handshake;
    // In the first case dispatch finds no command, so no invocation runs. In the second the
    // invocation runs but stops at the refused handshake. Both must end with the request withdrawn
    // and a result of 0.
    EXPECT_EQ(shell.operations.RequestTransfer(1), 0) << c.why;
    EXPECT_EQ(shell.operations.RequestSelectionDialog(2), 0) << c.why;
    EXPECT_EQ(shell.operations.RequestFontDialog({}), 0) << c.why;
    shell.operations.RequestDefaultFonts(true);
    EXPECT_EQ(shell.operations.RequestExpressionDialog(nullptr), 0) << c.why;
    // With the handshake accepted again, a leftover request would be served here in place of item
    // 4's tool and show up in the log.
    shell.handshake = true;
    shell.log.clear();
    shell.Invoke(4);
    EXPECT_TRUE(SequenceIs(shell.log, {"invoke 4", "handshake", "notify", "frame", "open tool 4 at 0"})) << c.why;
  }
}

TEST(ShellRequests, NudgeSkipsOnlyTheInvocationItCauses) {
  RecordingShell shell;
  knowCommands(shell);
  shell.state.hostYear = 2003;
  shell.operations.NudgeHost();
  // No handshake follows "invoke 0", so the skip takes effect before the first step of serving.
  EXPECT_TRUE(SequenceIs(shell.log, {"send 40000", "invoke 0"}));
  EXPECT_EQ(shell.lastInvocation, 0);
  // A nudge the host never brought back (the command unknown) leaves no skip behind.
  RecordingShell lost;
  lost.state.hostYear = 2003;
  // Without knowCommands the sent command matches no slot, so the invocation that would use up the
  // skip never comes.
  lost.operations.NudgeHost();
  lost.log.clear();
  lost.Invoke(2);
  EXPECT_TRUE(SequenceIs(lost.log, {"invoke 2", "handshake", "notify", "frame", "open tool 2 at 0"}));
  // On later hosts nothing happens and the next invocation is served.
  RecordingShell later;
  knowCommands(later);
  later.state.hostYear = 2004;
  EXPECT_EQ(later.operations.NudgeHost(), 0);
  later.Invoke(2);
  // The log was not cleared after the nudge, so this also shows that the nudge sent no command.
  EXPECT_TRUE(SequenceIs(later.log, {"invoke 2", "handshake", "notify", "frame", "open tool 2 at 0"}));
}

TEST(ShellRequests, OpenToolAtCarriesTheSubItemOnce) {
  RecordingShell shell;
  knowCommands(shell);
  shell.state.hostYear = 2004;
  // Item 2 travels as command 40002, but the command has no room for the sub-item, which waits in
  // state.requests.openAtSubItem until the tool opens.
  shell.operations.OpenToolAt(2, 2);
  EXPECT_TRUE(SequenceIs(shell.log, {"execute 40002", "invoke 2", "handshake", "notify", "frame", "open tool 2 at 2"}));
  shell.log.clear();
  // The same item again, this time with no request: sub-item 0 shows that the earlier 2 was used
  // up.
  shell.Invoke(2);
  EXPECT_TRUE(SequenceIs(shell.log, {"invoke 2", "handshake", "notify", "frame", "open tool 2 at 0"}));
  // Not found: no sub-item left for the user's next choice of the Dialog Enhancer.
  RecordingShell lost;
  lost.state.hostYear = 2003;
  lost.operations.OpenToolAt(0, 3);
  EXPECT_EQ(lost.state.requests.openAtSubItem, 0);
}

TEST(ShellRequests, HostFontCommandPassesThroughTranslated) {
  struct Case {
    int year;
    const char* route;
  } cases[] = {{2004, "execute 35372 pass-through"}, {2002, "send 11708 pass-through"}};
  for (const Case& c : cases) {
    RecordingShell shell;
    shell.state.hostYear = shell.year = c.year;
    // No menu commands are filled in, so the font command matches no slot and the route is the
    // single log entry. In 2004 TranslateCommand turns 11708 into 35372; in 2002 it stays 11708.
    shell.operations.ExecuteHostFontCommand();
    EXPECT_FALSE(shell.state.fontPassThrough);
    EXPECT_TRUE(SequenceIs(shell.log, {c.route})) << c.year;
  }
}

}  // namespace
}  // namespace suite
