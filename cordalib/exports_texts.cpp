// Caret stripping, raw texts and text blocks for client plug-ins.
// pFTX_GetTextBlock returns the library's text buffer, which the next call
// that returns a text of that buffer overwrites (names_win32.h).
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "cordalib_exports.h"
#include "core/caret_text.h"
#include "core/export_guard.h"
#include "fx_host.h"
#include "record_layouts.h"
#include "record_numbers.h"
#include "record_tags.h"
#include "library_state.h"
#include "names_win32.h"

using namespace corda;
using hostapi::RecordNumbers;

// Outputs, when given, must hold kCaretFontOutputSize, kCaretSizeOutputSize
// and kCaretEffectsOutputSize bytes (64, 32, 32); each gets the last argument
// before the text, cut to fit, or an empty text.  2 when text is null.
CORDA_EXPORT int16_t WINAPI pFTX_StripCarets(char* text, char* font, char* size, char* effects) {
  stripCarets(text, CaretOutputs{font, size, effects});
  return text ? kOk : kNullPointer;
}

// Loads the record (tag, (number, 0)) into the buffer of size bytes (a null
// buffer only asks whether it exists; a negative size counts as 0).  A record
// that does not fit is cut and the buffer's last byte made a terminator, so
// the text is always terminated within the buffer.
CORDA_EXPORT int16_t WINAPI pFTX_GetRawText(int16_t number, char* buffer, int32_t size, int32_t tag) {
  const RecordNumbers numbers = RecordNumbers::of(number);
  const uint32_t capacity = size > 0 ? static_cast<uint32_t>(size) : 0;
  uint32_t got = capacity;
  if (!hostapi::FX_LoadEData(static_cast<uint32_t>(tag), numbers.bytes, buffer, &got)) return 0;
  if (buffer && capacity > 0 && got >= capacity) buffer[capacity - 1] = '\0';
  return 1;
}

// Saves the text with its terminator under (tag, (number, 0)); number -1
// creates a new record and gets the host's number.
CORDA_EXPORT int16_t WINAPI pFTX_SetRawText(int16_t* number, const char* text, int32_t tag) {
  if (!number || !text) return 0;
  RecordNumbers numbers = RecordNumbers::of(*number);
  const uint32_t size = static_cast<uint32_t>(std::strlen(text) + 1);
  if (*number != -1) return hostapi::FX_SaveEData(static_cast<uint32_t>(tag), numbers.bytes, text, size);
  const int16_t created = hostapi::FX_CreateEData(static_cast<uint32_t>(tag), numbers.bytes, text, size);
  if (created) *number = numbers.cmper();
  return created;
}

// The block's raw text (at most 999 characters), carets stripped when asked;
// record (48 bytes, or null) gets the block record, zeros when there is none.
CORDA_EXPORT const char* WINAPI pFTX_GetTextBlock(int16_t block, int16_t strip, void* record) {
  return guarded([] { return deliverText(ResultBuffer::Text, {}); }, [&] {
    return deliverText(ResultBuffer::Text,
                       instrumentNames().textBlock(block, strip != 0, static_cast<uint8_t*>(record)));
  });
}

// Stores the text as the record's raw text (word 0, updated when a new raw
// text is created), then saves the 48-byte record under the block number, or
// creates it when the number is -1 and returns the host's number.  A raw text
// that cannot be stored stops here with 0, so no block points at a text that
// was not written.
CORDA_EXPORT int16_t WINAPI pFTX_SetTextBlock(int16_t* block, void* record, const char* text) {
  if (!block || !record || !text) return 0;
  using hostapi::TextBlockRecord;
  auto blockRecord = hostapi::recordFrom<TextBlockRecord>(record);
  int16_t rawText = blockRecord.get(TextBlockRecord::rawText);
  if (!pFTX_SetRawText(&rawText, text, static_cast<int32_t>(hostapi::kRawTextTag))) return 0;
  blockRecord.set(TextBlockRecord::rawText, rawText);
  std::memcpy(record, blockRecord.data(), TextBlockRecord::kSize);

  RecordNumbers numbers = RecordNumbers::of(*block);
  const uint8_t* bytes = blockRecord.data();
  if (*block != -1) return hostapi::FX_SaveEData(hostapi::kTextBlockTag, numbers.bytes, bytes, TextBlockRecord::kSize);
  const int16_t created = hostapi::FX_CreateEData(hostapi::kTextBlockTag, numbers.bytes, bytes, TextBlockRecord::kSize);
  if (created) *block = numbers.cmper();
  return created;
}
