// What the suite decides around its binding of cordalib: the messages of a
// failed binding, when the user is told, when the library's handshake is
// asked again, and the small rules of the wrappers.  The Win32 binding
// (corda_binding.cpp) does the loading and calling.  Portable.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace suite {

// The texts are the suite's own and shown as they are.
extern const char* const kCordaLoadErrorCaption;       // "Corda Load Error"
extern const char* const kCordaHandShakeErrorCaption;  // "Corda HandShake Error"
extern const char* const kCordaHandShakeErrorText;

// The library is found by this name: the instance the host loaded from its
// plug-in folder.
extern const char* const kCordaLibraryName;  // "cordalib.fxt"

// The handshake every caller in the suite runs: library version 2.14.
constexpr int kCordaRequestedMajor = 2;
constexpr int kCordaRequestedMinor = 14;

enum class BindFailure {
  kNone,
  kNotFound,        // no "cordalib.fxt" could be loaded
  kNotInitialised,  // loaded, but not initialised by the host as its plug-in
  kMissingExport,   // an export of the list is missing (named)
};

// The message of a failed binding, with the missing export's name filled in.
std::string bindFailureText(BindFailure failure, const std::string& missingExport);

// Who asks for the library.  The hooks bind on every command the host takes,
// so they never show a message: only an invocation (the user chose a tool)
// tells the user.
enum class BindCaller { kHook, kInvocation };

// What the handshake does at an attempt.
enum class HandshakeStep {
  kAsk,           // call the library's handshake
  kRefuseSilent,  // answer "refused" without asking the library again
};

// The binding's state apart from the bound pointers.  The binding is tried
// again at every attempt until it succeeds (the host may not have loaded the
// library yet when the first command arrives); once it succeeded it is never
// repeated.
class CordaBindingState {
 public:
  bool bound() const { return bound_; }
  // 1 until the first successful binding, then the major version the suite's
  // handshake requested; group 2 wrappers warn below 2.
  int requestedVersion() const { return requestedVersion_; }
  int libraryMajor() const { return libraryMajor_; }
  int libraryMinor() const { return libraryMinor_; }

  // The version the bound library reported, then the successful binding.
  void noteLibrary(int libraryMajor, int libraryMinor);
  void markBound(int requestedMajor);

  // Whether a failed attempt shows its message: never from a hook, and each
  // failure (the same text) is told once per session, at the first invocation
  // that meets it; a different failure later is told again.
  bool shouldTell(BindCaller caller, BindFailure failure, const std::string& missingExport);

  // Whether to ask the library's handshake (bound library).  A library
  // refuses a request above its own version with a message box of its own:
  // a hook does not ask a library whose major version is too old, and a
  // request the library refused once is not asked again (the answer depends
  // only on the two versions, and the user has seen the library's message).
  HandshakeStep handshakeStep(BindCaller caller, int requestedMajor, int requestedMinor) const;
  void noteHandshake(int requestedMajor, int requestedMinor, bool accepted);

 private:
  bool bound_ = false;
  int requestedVersion_ = 1;
  int libraryMajor_ = 0;
  int libraryMinor_ = 0;
  std::string toldText_;  // the last failure text shown; empty: none yet
  bool refused_ = false;
  int refusedMajor_ = 0;
  int refusedMinor_ = 0;
};

// Group 2 wrappers show the handshake error when the requested version is
// below 2: a wrapper used before the suite's handshake bound the library.
bool needsHandShakeWarning(int group, int requestedVersion);

// The size of the font argument of shape tags: 9 bytes from 2002 on, else 4.
int hostFontCount(int hostYear);

// DebugPrintf formats into a text of at most this many bytes, terminator
// included; a longer text is cut.
constexpr int kDebugTextSize = 10000;
std::string formatDebugText(const char* format, va_list arguments);

// ResolveShortcuts passes at most this many controls; later ones are ignored.
constexpr int kMaxShortcutControls = 50;

}  // namespace suite
