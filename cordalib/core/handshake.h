// The version handshake a client plug-in performs before using the library.
// Portable.
#pragma once

#include <string>

namespace corda {

constexpr int kLibraryMajor = 2;
constexpr int kLibraryMinor = 14;

// A request (major, minor) the library satisfies; minor -1 is a development
// revision, which no release satisfies.
bool handshakeAcceptable(int major, int minor);

// The text of the "Corda Version Mismatch" message for a refused request.
std::string mismatchMessage(int major, int minor);

// "2.14"
std::string libraryVersionText();

}  // namespace corda
