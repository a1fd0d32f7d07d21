// Placeholders that let the tool link while the model is written; each is
// replaced by its real definition (and this file removed).  Portable.
#include "rehearsal_commands.h"
#include "rehearsal_figures.h"
#include "rehearsal_labels.h"
#include "rehearsal_library.h"
#include "rehearsal_settings.h"
#include "rehearsal_style.h"

namespace suite::rehearsal {

ZLSTRUCT_REHEARSALNUM_STYLE NewStyleDefaults() { return {}; }
std::vector<std::pair<std::string, ZLSTRUCT_REHEARSALNUM_STYLE>> DemoStyles() { return {}; }
ZLSTRUCT_REHEARSALNUM_STYLE CloneStartValues() { return {}; }
StyleImage EncodeStyle(const ZLSTRUCT_REHEARSALNUM_STYLE&, bool) { return {}; }
bool DecodeStyle(const uint8_t*, std::size_t, ZLSTRUCT_REHEARSALNUM_STYLE*, bool*) { return false; }

bool FigureLabel(int32_t, int, bool, std::string* label) { *label = "?"; return false; }
std::string FigureLabel(int32_t, int, bool) { return "?"; }
int32_t FigureIndex(const std::string&, int, bool) { return -1; }
const char* NumberingStyleCaption(int) { return ""; }
bool UsesLetters(int numberingStyle) { return numberingStyle != kNumbersStyle; }

void FigureList::Load(const Style*) { entries_.clear(); }
bool FigureList::Matches(const std::vector<uint8_t>&, const EnclosureRecord*, const Style&, bool) { return false; }
std::string FigureList::DefinitionLabel(const std::vector<uint8_t>&) { return {}; }
int16_t FigureList::FindOrCreateDefinition(const std::string&, const Style&) { return 0; }
bool FigureList::CreateFigure(int16_t, int32_t, const Style&) { return false; }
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
RowSet AllRows(const FigureList& list) {
  RowSet rows;
  for (std::size_t i = 0; i < list.entries().size(); ++i) rows.push_back(i);
  return rows;
}

LibraryLoad LoadLibrary(LibraryStorage&, LibraryKind) { return {}; }
bool SaveLibrary(LibraryStorage&, LibraryKind, const std::vector<LibraryNode>&) { return false; }
LibraryNode DemoStylesFolder() { return {}; }

std::vector<uint8_t> EncodeGeneral(const GeneralSettings&) { return std::vector<uint8_t>(kGeneralBlockSize); }
bool DecodeGeneral(const uint8_t*, std::size_t, GeneralSettings*) { return false; }
bool FitCustomSequence(std::string*) { return false; }
std::vector<uint8_t> EncodeWindow(const WindowSettings&) { return std::vector<uint8_t>(kWindowBlockSize); }
bool DecodeWindow(const uint8_t*, std::size_t, WindowSettings*) { return false; }
PositionPresets DefaultPresets() { return {}; }
std::vector<uint8_t> EncodePresets(const PositionPresets&) { return std::vector<uint8_t>(kPresetsSize); }
bool DecodePresets(const uint8_t*, std::size_t, PositionPresets*) { return false; }

}  // namespace suite::rehearsal
