// Placeholders that let the tool link while the style tree is written;
// replaced by the real definitions (and this file removed).  Win32.
#include "vxtools_rehearsaltree.h"

namespace suite::rehearsal {

struct RehearsalLibraryTree::Impl {};
RehearsalLibraryTree::RehearsalLibraryTree(RehearsalWindow&, ui::TreeView*) : impl_(std::make_unique<Impl>()) {}
RehearsalLibraryTree::~RehearsalLibraryTree() = default;
void RehearsalLibraryTree::Load(LibraryStorage&) {}
bool RehearsalLibraryTree::Save(LibraryStorage&) { return true; }
const Style* RehearsalLibraryTree::ActiveStyle() const { return nullptr; }
std::string RehearsalLibraryTree::ActiveStyleName() const { return {}; }
void RehearsalLibraryTree::BuildMenus(ui::BannerPopupMenu*, ui::MenuItem*, ui::MenuItem*) {}
bool RehearsalLibraryTree::IsEditingName() const { return false; }
void RehearsalLibraryTree::LanguageChanged() {}

}  // namespace suite::rehearsal
