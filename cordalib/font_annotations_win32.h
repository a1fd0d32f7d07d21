// The host's font annotation files, loaded once when the library starts.
// Win32.
#pragma once

#include "core/font_annotations.h"

namespace corda {

// Reads the annotation folder from the host's settings file (section
// "Directories", key "FontAnnotationDir") and loads every *.FAN file in it,
// in name order.  Hosts of 2000 and earlier have no annotations.
void loadFontAnnotationFiles();

// Frees what loadFontAnnotationFiles loaded.
void freeFontAnnotationFiles();

const FontAnnotationTable& fontAnnotationTable();

}  // namespace corda
