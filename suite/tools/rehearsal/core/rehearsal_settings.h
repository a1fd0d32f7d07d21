// The tool's stored settings: the 462-byte block "RehearsalFiguresGeneral",
// the 30-byte window block "RehearsalFiguresVCL" and the ten position
// presets ("Buttons", 90 bytes).  Images are decoded with bounds: a short or
// missing value keeps the defaults of the fields it lacks, and the custom
// sequence text ends inside its 400-byte field.  Portable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace suite::rehearsal {

constexpr const char* kGeneralBlockName = "RehearsalFiguresGeneral";
constexpr const char* kWindowBlockName = "RehearsalFiguresVCL";
constexpr const char* kPresetsKey = "RehearsalFig\\PosPresets\\";
constexpr const char* kPresetsValue = "Buttons";
constexpr std::size_t kGeneralBlockSize = 462;
constexpr std::size_t kWindowBlockSize = 30;
constexpr std::size_t kPresetCount = 10;
constexpr std::size_t kPresetsSize = 90;
constexpr std::size_t kCustomSequenceField = 400;  // at most 399 characters stored
constexpr int32_t kNotStored = -32768;

enum class SequenceMethod : int16_t { Barlines = 0, MeasureNumbers = 1, Other = 2 };

struct GeneralSettings {
  bool askOnFolderDelete = true;
  bool askOnMultipleDelete = true;
  int16_t positionRelative = 1;
  int16_t positionAffectIndependent = 0;
  SequenceMethod sequenceMethod = SequenceMethod::Barlines;
  int16_t firstFigureIndex = 0;
  int16_t lastMeasuresWithout = 0;
  int16_t appendToExisting = 1;
  // double, final, solid, dashed, tick, beginning of repeat
  std::array<int16_t, 6> barlineStyles{1, 0, 0, 0, 0, 1};
  int16_t reoccurring = 1;  // 1 reoccurring, 0 custom
  int16_t reoccurringStart = 20;
  int16_t reoccurringEach = 20;
  std::string customSequence;
  int16_t afterBreakRest = 1;
  int16_t afterTimeChange = 0;
  int16_t afterKeyChange = 0;
  int16_t tempoChanges = 0;
  int16_t tempoFromMeasureExpressions = 1;
  int16_t tempoFromNoteExpressions = 0;
  int16_t tempoFromTempoTool = 1;
  int16_t staffBranchExpanded = 1;
  int16_t staffListBranchExpanded = 1;
  int16_t renumberRearrange = 1;
  int16_t pointAtMode = 0;  // 0..10
  int16_t gapLessThan = 20;
  int16_t gapLargerThan = 40;
  int16_t autotrack = 0;
  int16_t askOnActiveStyleDelete = 1;
};
std::vector<uint8_t> EncodeGeneral(const GeneralSettings& settings);
// Reads the fields that lie wholly inside the image (the others keep their
// values; an unknown method or point-at mode keeps its default); false when
// the image is not the block's size.
bool DecodeGeneral(const uint8_t* data, std::size_t size, GeneralSettings* settings);
// Cuts a custom sequence to what its field holds (399 characters), at a
// token boundary (a comma, space or line break; the separators before the cut
// go too); a single token longer than that leaves nothing.  True when it had
// to be cut (the window tells the user).  EncodeGeneral applies it.
bool FitCustomSequence(std::string* text);

struct WindowSettings {
  int32_t left = kNotStored, top = kNotStored, width = kNotStored, height = kNotStored;
  std::array<int32_t, 3> columnWidths{kNotStored, kNotStored, kNotStored};
  int16_t showHints = 1;
};
std::vector<uint8_t> EncodeWindow(const WindowSettings& settings);
bool DecodeWindow(const uint8_t* data, std::size_t size, WindowSettings* settings);

struct PositionPreset {
  int32_t horizontal = 0;
  int32_t vertical = 0;
  bool absolute = true;
};
using PositionPresets = std::array<PositionPreset, kPresetCount>;
PositionPresets DefaultPresets();
std::vector<uint8_t> EncodePresets(const PositionPresets& presets);
bool DecodePresets(const uint8_t* data, std::size_t size, PositionPresets* presets);

}  // namespace suite::rehearsal
