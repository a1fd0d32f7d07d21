// Placeholders that let the tool link while the model is written; each is
// replaced by its real definition (and this file removed).  Portable.
#include "rehearsal_commands.h"
#include "rehearsal_figures.h"
#include "rehearsal_library.h"

namespace suite::rehearsal {

CommandResult DeleteRows(FigureList&, const RowSet&) { return {}; }
CommandResult SetTargetMeasure(FigureList&, const RowSet&, int16_t, const Style&) { return {}; }
CommandResult SetFigureIndex(FigureList&, const RowSet&, int32_t, const Style&) { return {}; }
CommandResult SetAssignment(FigureList&, const RowSet&, const StaffAssignment&) { return {}; }
CommandResult RenumberRows(FigureList&, const RowSet&, int32_t, bool, const Style&) { return {}; }
CommandResult FiguresFromMeasures(FigureList&, const RowSet&, const Style&) { return {}; }
CommandResult RemoveDuplicates(FigureList&) { return {}; }
CommandResult ConvertRows(FigureList&, const RowSet&, const Style&) { return {}; }
CommandResult ReformatAll(FigureList&, const Style&) { return {}; }
RowSet AllRows(const FigureList& list) {
  RowSet rows;
  for (std::size_t i = 0; i < list.entries().size(); ++i) rows.push_back(i);
  return rows;
}

LibraryLoad LoadLibrary(LibraryStorage&, LibraryKind) { return {}; }
bool SaveLibrary(LibraryStorage&, LibraryKind, const std::vector<LibraryNode>&) { return false; }
LibraryNode DemoStylesFolder() { return {}; }

}  // namespace suite::rehearsal
