// The Rehearsal Figures settings images (suite/tools/rehearsal/core/
// rehearsal_settings.h, rehearsal_style.h) as the registry may hold them: the
// input, in a heap block of its exact size, decoded as each image over the
// defaults.  Checks: nothing read past the input, the custom sequence and the
// font name within their fields; what decoded is encoded, decodes again and
// encodes to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "rehearsal_settings.h"
#include "rehearsal_style.h"

using namespace suite::rehearsal;

namespace {
void require(bool condition) {
  if (!condition) std::abort();
}

template <class Settings, class Decode, class Encode>
void roundTrip(const uint8_t* data, std::size_t size, std::size_t blockSize, Settings settings, Decode decode,
               Encode encode) {
  require(decode(data, size, &settings) == (size == blockSize));
  const std::vector<uint8_t> image = encode(settings);
  require(image.size() == blockSize);
  Settings again;
  require(decode(image.data(), image.size(), &again));
  require(encode(again) == image);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  const uint8_t* p = exact.get();

  GeneralSettings general;
  DecodeGeneral(p, size, &general);
  require(general.customSequence.size() < kCustomSequenceField);
  require(general.pointAtMode >= 0 && general.pointAtMode <= 10);
  roundTrip(p, size, kGeneralBlockSize, GeneralSettings{}, DecodeGeneral, EncodeGeneral);
  roundTrip(p, size, kWindowBlockSize, WindowSettings{}, DecodeWindow, EncodeWindow);
  roundTrip(p, size, kPresetsSize, DefaultPresets(), DecodePresets, EncodePresets);

  ZLSTRUCT_REHEARSALNUM_STYLE style;
  bool active = false;
  if (DecodeStyle(p, size, &style, &active)) {
    require(style.fontName.size() < kStyleFontNameField);
    const StyleImage image = EncodeStyle(style, active);
    ZLSTRUCT_REHEARSALNUM_STYLE again;
    bool againActive = false;
    require(DecodeStyle(image.data(), image.size(), &again, &againActive));
    require(again == style && againActive == active);
  } else {
    require(size != kStyleRecordSize);
  }

  // A custom sequence of any length fits its field after the cut.
  std::string text(reinterpret_cast<const char*>(p), size);
  const bool cut = FitCustomSequence(&text);
  require(text.size() < kCustomSequenceField);
  require(cut == (size >= kCustomSequenceField));
  return 0;
}
