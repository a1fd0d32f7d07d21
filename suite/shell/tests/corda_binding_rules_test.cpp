// The suite's decisions around its binding of cordalib: messages, when the
// user is told, when the library's handshake is asked, the export list.
#include "core/corda_binding_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/corda_export_list.h"

namespace suite {
namespace {

// One entry of the export list as plain data, so the tests can walk what is otherwise a macro. The
// group doubles as an index into the three counters of the first test.
struct ListedExport {
  const char* name;
  int group;
  char kind;
};

// CORDA_EXPORTS applies the macro it is given to each of its entries. Here LISTED turns an entry
// into one braced initialiser, with its comma, so the whole list expands inside the vector's
// braces. The vector is built on the first call and then kept, so the returned reference stays
// valid.
const std::vector<ListedExport>& listedExports() {
// The kind is turned into a string literal and indexed at once, so just its first letter is kept:
// a kind spelled with a leading T gives 'T'.
#define LISTED(name, group, kind) {#name, group, #kind[0]},
  static const std::vector<ListedExport> list = {CORDA_EXPORTS(LISTED)};
#undef LISTED
  return list;
}

TEST(CordaExportList, HoldsEachExportOnceInItsGroupInBindingOrder) {
  int counts[3] = {};
  std::set<std::string> names;
  int lastGroup = 0;
  for (const ListedExport& e : listedExports()) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name << " listed twice";
    // Group numbers may repeat or rise but not fall, which keeps each group in one unbroken run.
    EXPECT_GE(e.group, lastGroup) << e.name << " out of its group's place";
    lastGroup = e.group;
    // The group has to be 0, 1 or 2 here; a further group needs a larger array as well as a count
    // of its own below.
    ++counts[e.group];
  }
  // The totals are fixed, 85 in all, so adding or removing an export means changing the count of
  // its group here.
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 51);
  EXPECT_EQ(counts[2], 32);
  EXPECT_STREQ(listedExports().front().name, "pCORDA_InitByFinale");
  EXPECT_STREQ(listedExports()[1].name, "pCORDA_Version");
}

TEST(CordaExportList, TheTranslationExportsAreTheOnesWithWrappersOfTheirOwn) {
  std::set<std::string> own;
  for (const ListedExport& e : listedExports())
    if (e.kind == 'T') own.insert(e.name);
  // The sets are compared for equality, so the test fails both when one of these four loses its
  // kind and when another export gains it.
  EXPECT_EQ(own, (std::set<std::string>{"pFTX_TranslateID", "pFTX_TranslateWord", "pFTX_TranslateFromTable",
                                        "pFTX_DurationString"}));
}

TEST(CordaBindingMessages, EachFailureHasItsTextAndTheMissingExportIsNamed) {
  EXPECT_EQ(bindFailureText(BindFailure::kNotFound, ""),
            "The Corda Plug-in (cordalib.fxt) could not be found.\n\nIf you don't have this file, you should be able "
            "to\ndownload it from the same location as where you got\nthis plug-in.");
  EXPECT_EQ(bindFailureText(BindFailure::kNotInitialised, ""),
            "The Corda plug-in is not placed in your Plug-in\nfolder for this version of Finale, which means "
            "that\nit cannot be called correctly.\n\nPlease exit Finale, correct the problem and restart.");
  EXPECT_EQ(bindFailureText(BindFailure::kMissingExport, "pFTX_TranslateString"),
            "A function in the Corda plug-in was not found.\nThis is a internal design error (and should "
            "'never'\nhappen in a perfect world).\n\nTo correct this, please download a newer version of\nthe Corda "
            "(or the calling plug-in).\n\nThe missing function was: pFTX_TranslateString");
  EXPECT_EQ(bindFailureText(BindFailure::kNone, ""), "");
}

TEST(CordaBindingTelling, HooksNeverTellAndInvocationsTellEachFailureOnce) {
  // One state serves the whole table, so each row depends on those before it and the order of the
  // rows matters. The hooks' two silent attempts don't use up the telling: the third row is still
  // told. A missing export counts as a new failure when its name differs, as pFTX_ErrorBeep does
  // after pFTX_LoadURL.
  CordaBindingState state;
  struct Attempt {
    BindCaller caller;
    BindFailure failure;
    const char* missing;
    bool told;
  };
  const BindCaller hook = BindCaller::kHook, invocation = BindCaller::kInvocation;
  const Attempt attempts[] = {
      {hook, BindFailure::kNotFound, "", false},  // the commands before any tool was chosen
      {hook, BindFailure::kNotFound, "", false},
      {invocation, BindFailure::kNotFound, "", true},  // the first tool chosen
      {hook, BindFailure::kNotFound, "", false},
      {invocation, BindFailure::kNotFound, "", false},                  // already told
      {invocation, BindFailure::kMissingExport, "pFTX_LoadURL", true},  // another failure is news
      {invocation, BindFailure::kMissingExport, "pFTX_LoadURL", false},
      {invocation, BindFailure::kMissingExport, "pFTX_ErrorBeep", true},
      {invocation, BindFailure::kNone, "", false},
  };
  int line = 0;
  for (const Attempt& a : attempts) {
    EXPECT_EQ(state.shouldTell(a.caller, a.failure, a.missing), a.told) << "attempt " << line;
    ++line;
  }
}

TEST(CordaBindingHandshake, ALibraryIsNotAskedWhereItWouldAnswerWithItsOwnMessageAgain) {
  CordaBindingState firstVersion;
  // The library is noted as 1.50 and then asked for 2.14. The first number decides: 1.50 is too
  // old although 50 is above 14.
  firstVersion.noteLibrary(1, 50);
  firstVersion.markBound(2);
  // A hook never asks a library too old for the request: it would answer
  // with a message box inside the hook.
  EXPECT_EQ(firstVersion.handshakeStep(BindCaller::kHook, 2, 14), HandshakeStep::kRefuseSilent);
  // The user's invocation asks, and the library tells why it refuses.
  EXPECT_EQ(firstVersion.handshakeStep(BindCaller::kInvocation, 2, 14), HandshakeStep::kAsk);
  // The refusal is remembered for the request that met it. Asking for 2.14 again is now refused
  // silently even for the user, while the smaller request 1.0 is still put to the library.
  firstVersion.noteHandshake(2, 14, false);
  EXPECT_EQ(firstVersion.handshakeStep(BindCaller::kInvocation, 2, 14), HandshakeStep::kRefuseSilent);
  EXPECT_EQ(firstVersion.handshakeStep(BindCaller::kInvocation, 1, 0), HandshakeStep::kAsk);

  CordaBindingState current;
  current.noteLibrary(2, 14);
  current.markBound(2);
  EXPECT_EQ(current.handshakeStep(BindCaller::kHook, 2, 14), HandshakeStep::kAsk);
  current.noteHandshake(2, 14, true);
  EXPECT_EQ(current.handshakeStep(BindCaller::kHook, 2, 14), HandshakeStep::kAsk);  // asked every time
}

TEST(CordaBindingState, GroupTwoWrappersWarnOnlyBeforeTheSuitesHandshakeBound) {
  CordaBindingState state;
  // A fresh state already answers 1, so groups 0 and 1 pass without a warning before anything is
  // bound.
  EXPECT_EQ(state.requestedVersion(), 1);
  EXPECT_TRUE(needsHandShakeWarning(2, state.requestedVersion()));
  EXPECT_FALSE(needsHandShakeWarning(1, state.requestedVersion()));
  EXPECT_FALSE(needsHandShakeWarning(0, state.requestedVersion()));
  state.noteLibrary(2, 14);
  // Noting a library's version does not bind it; that takes markBound.
  EXPECT_FALSE(state.bound());
  state.markBound(2);
  EXPECT_TRUE(state.bound());
  EXPECT_FALSE(needsHandShakeWarning(2, state.requestedVersion()));
}

TEST(CordaBindingWrappers, HostFontCountIsNineFrom2002On) {
  // The years 2001 and 2002 stand on both sides of the step, and 0 falls on the lower side.
  const int cases[][2] = {{0, 4}, {1997, 4}, {2001, 4}, {2002, 9}, {2005, 9}};
  for (const auto& c : cases) EXPECT_EQ(hostFontCount(c[0]), c[1]) << c[0];
}

// Turns a variable argument list into the va_list that formatDebugText takes. The result is held
// in a string of its own before va_end closes the list.
std::string debugText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = formatDebugText(format, arguments);
  va_end(arguments);
  return text;
}

TEST(CordaBindingWrappers, DebugTextIsFormattedAndCutToItsSize) {
  EXPECT_EQ(debugText("%s %d|%5.2f", "staff", 12, 1.5), "staff 12| 1.50");
  const std::string longText(20000, 'x');
  // The full text would be 20002 characters. After the cut the last one is an x, which shows that
  // the end was dropped, closing bracket included, and the beginning kept.
  const std::string cut = debugText("<%s>", longText.c_str());
  ASSERT_EQ(cut.size(), static_cast<size_t>(kDebugTextSize - 1));
  EXPECT_EQ(cut.front(), '<');
  EXPECT_EQ(cut.back(), 'x');
}

}  // namespace
}  // namespace suite
