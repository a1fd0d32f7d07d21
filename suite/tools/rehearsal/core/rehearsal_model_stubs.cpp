// Placeholders that let the tool link while the model is written; each is
// replaced by its real definition (and this file removed).  Portable.
#include "rehearsal_library.h"

namespace suite::rehearsal {

LibraryLoad LoadLibrary(LibraryStorage&, LibraryKind) { return {}; }
bool SaveLibrary(LibraryStorage&, LibraryKind, const std::vector<LibraryNode>&) { return false; }
LibraryNode DemoStylesFolder() { return {}; }

}  // namespace suite::rehearsal
