// What the suite decides around its binding of cordalib.  Portable.
#include "corda_binding_rules.h"

#include <cstdio>

namespace suite {

// Holds the message texts and the decisions around binding cordalib; the loading and calling
// happen elsewhere. A failed attempt goes through shouldTell, which builds its text with
// bindFailureText and remembers what it showed. handshakeStep weighs the library's major version
// and a stored refusal against the request, and noteHandshake feeds the answer back for later
// attempts. Until noteLibrary runs the library version is 0, so a hook requesting 2.14 is refused
// silently.
const char* const kCordaLoadErrorCaption = "Corda Load Error";
const char* const kCordaHandShakeErrorCaption = "Corda HandShake Error";
const char* const kCordaHandShakeErrorText =
    "You've made an incorrect HandShake. The function needs a later requested version.\n\n"
    "Increase the requested version in the CORDA_HandShake call.";
const char* const kCordaLibraryName = "cordalib.fxt";

namespace {

const char* const kNotFoundText =
    "The Corda Plug-in (cordalib.fxt) could not be found.\n\n"
    "If you don't have this file, you should be able to\n"
    "download it from the same location as where you got\n"
    "this plug-in.";
const char* const kNotInitialisedText =
    "The Corda plug-in is not placed in your Plug-in\n"
    "folder for this version of Finale, which means that\n"
    "it cannot be called correctly.\n\n"
    "Please exit Finale, correct the problem and restart.";
// Ends in a space after the colon because bindFailureText appends the export's name directly.
const char* const kMissingExportText =
    "A function in the Corda plug-in was not found.\n"
    "This is a internal design error (and should 'never'\n"
    "happen in a perfect world).\n\n"
    "To correct this, please download a newer version of\n"
    "the Corda (or the calling plug-in).\n\n"
    "The missing function was: ";

}  // namespace

std::string bindFailureText(BindFailure failure, const std::string& missingExport) {
  switch (failure) {
    case BindFailure::kNotFound: return kNotFoundText;
    case BindFailure::kNotInitialised: return kNotInitialisedText;
    case BindFailure::kMissingExport: return kMissingExportText + missingExport;
    case BindFailure::kNone: break;
  }
  return std::string();
}

void CordaBindingState::noteLibrary(int libraryMajor, int libraryMinor) {
  libraryMajor_ = libraryMajor;
  libraryMinor_ = libraryMinor;
}

void CordaBindingState::markBound(int requestedMajor) {
  bound_ = true;
  requestedVersion_ = requestedMajor;
}

bool CordaBindingState::shouldTell(BindCaller caller, BindFailure failure, const std::string& missingExport) {
  // Leaves before toldText_ is touched, so a failure met in a hook does not use up the message of
  // a later invocation.
  if (caller != BindCaller::kInvocation || failure == BindFailure::kNone) return false;
  std::string text = bindFailureText(failure, missingExport);
  // Only the latest text is compared; a second missing export with another name makes a new text
  // and is told again.
  if (text == toldText_) return false;
  toldText_ = std::move(text);
  return true;
}

HandshakeStep CordaBindingState::handshakeStep(BindCaller caller, int requestedMajor, int requestedMinor) const {
  if (refused_ && refusedMajor_ == requestedMajor && refusedMinor_ == requestedMinor)
    return HandshakeStep::kRefuseSilent;
  // Only the major version counts here: for a request of 2.14 a hook still asks a 2.10 library,
  // but not a 1.x one.
  if (caller == BindCaller::kHook && libraryMajor_ < requestedMajor) return HandshakeStep::kRefuseSilent;
  return HandshakeStep::kAsk;
}

void CordaBindingState::noteHandshake(int requestedMajor, int requestedMinor, bool accepted) {
  // An acceptance does not clear an earlier refusal; a new refusal replaces the stored pair.
  if (accepted) return;
  refused_ = true;
  refusedMajor_ = requestedMajor;
  refusedMinor_ = requestedMinor;
}

bool needsHandShakeWarning(int group, int requestedVersion) { return group == 2 && requestedVersion < 2; }

int hostFontCount(int hostYear) { return hostYear > 2001 ? 9 : 4; }

std::string formatDebugText(const char* format, va_list arguments) {
  if (!format) return std::string();
  char text[kDebugTextSize];
  // vsnprintf terminates within the buffer, so a text of 12000 characters comes back as its first
  // 9999.
  const int written = std::vsnprintf(text, sizeof text, format, arguments);
  if (written < 0) return std::string();
  return text;
}

}  // namespace suite
