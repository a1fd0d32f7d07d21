// Placeholders that let the tool link while the model is written; each is
// replaced by its real definition (and this file removed).  Portable.
#include "rehearsal_commands.h"
#include "rehearsal_figures.h"
#include "rehearsal_library.h"

namespace suite::rehearsal {

// Supplies minimal bodies for the figure list, the row commands and the library calls. Loading a
// figure list leaves it empty, lookups and edits report false, zero or an empty value, and the row
// commands return a default CommandResult without changing the list. AllRows is the exception: it
// does its full work on whatever entries the list holds.
void FigureList::Load(const Style*) { entries_.clear(); }
bool FigureList::Matches(const std::vector<uint8_t>&, const EnclosureRecord*, const Style&, bool) { return false; }
std::string FigureList::DefinitionLabel(const std::vector<uint8_t>&) { return {}; }
int16_t FigureList::FindOrCreateDefinition(const std::string&, const Style&) { return 0; }
// CreateNewFigure takes this false as a failure and cancels its edit.
bool FigureList::CreateFigure(int16_t, int32_t, const Style&) { return false; }
// SetProperties compares this count with the rows it changed, so 0 makes it cancel each change of
// measure or figure index.
std::size_t FigureList::Rewrite(const RowSet&, const Style&) { return 0; }
bool FigureList::DeleteMarked() { return false; }
void FigureList::MarkRows(const RowSet&) {}
void FigureList::Renumber(const RowSet&, int32_t, bool) {}
bool FigureList::SetIndicesFromMeasures(const RowSet&, const Style&) { return false; }
std::size_t FigureList::MarkDuplicates() { return 0; }
bool FigureList::StyleFromExpression(int16_t, Style*) { return false; }

CommandResult DeleteRows(FigureList&, const RowSet&) { return {}; }
CommandResult SetTargetMeasure(FigureList&, const RowSet&, int16_t, const Style&) { return {}; }
CommandResult SetFigureIndex(FigureList&, const RowSet&, int32_t, const Style&) { return {}; }
CommandResult SetAssignment(FigureList&, const RowSet&, const StaffAssignment&) { return {}; }
CommandResult RenumberRows(FigureList&, const RowSet&, int32_t, bool, const Style&) { return {}; }
CommandResult FiguresFromMeasures(FigureList&, const RowSet&, const Style&) { return {}; }
CommandResult RemoveDuplicates(FigureList&) { return {}; }
CommandResult ConvertRows(FigureList&, const RowSet&, const Style&) { return {}; }
CommandResult ReformatAll(FigureList&, const Style&) { return {}; }
// Returns every row index in ascending order, and an empty set for an empty list.
RowSet AllRows(const FigureList& list) {
  RowSet rows;
  for (std::size_t i = 0; i < list.entries().size(); ++i) rows.push_back(i);
  return rows;
}

// The default result has found = false, the same answer as for a library that was never stored.
LibraryLoad LoadLibrary(LibraryStorage&, LibraryKind) { return {}; }
bool SaveLibrary(LibraryStorage&, LibraryKind, const std::vector<LibraryNode>&) { return false; }
LibraryNode DemoStylesFolder() { return {}; }

}  // namespace suite::rehearsal
