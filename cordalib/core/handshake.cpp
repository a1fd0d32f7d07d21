/*
 * Decides whether a requested version is covered by the library's own, and words the refusal when
 * it is not.
 */
#include "handshake.h"

#include <cstdio>

namespace corda {

bool handshakeAcceptable(int major, int minor) {
  // An older major passes with any minor but -1; minors are compared only for the same major. With
  // the library at 2.14, 1.99 passes and 2.15 does not.
  if (minor == -1 || major > kLibraryMajor) return false;
  return major < kLibraryMajor || minor <= kLibraryMinor;
}

namespace {

std::string versionText(int major, int minor) {
  char text[48];
  // Pads the minor to two digits: 2 and 5 give "2.05".
  if (minor == -1) std::snprintf(text, sizeof text, "%d (Development Rev.)", major);
  else std::snprintf(text, sizeof text, "%d.%02d", major, minor);
  return text;
}

}  // namespace

std::string libraryVersionText() { return versionText(kLibraryMajor, kLibraryMinor); }

std::string mismatchMessage(int major, int minor) {
  return "This version of Corda is too old to support the\nfeatures you need for the required feature.\n"
         "Please download a newer version of the Corda plug-in.\n"
         "Directions on how to download a newer version should be\n"
         "available at the same location where you downloaded this\nplug-in.\n\n"
         "The Corda version required is: " +
         versionText(major, minor) + "\nThe running Corda version is: " + libraryVersionText();
}

}  // namespace corda
