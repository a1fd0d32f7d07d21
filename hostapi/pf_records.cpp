// Tables of the emulated 'pf' records.  Each field's offset, option record,
// word, width and conversion is written once; every field map is checked at
// compile time to tile its record exactly.
#include "pf_records.h"

#include <algorithm>

namespace hostapi {

namespace {

// Every byte of the record is covered by exactly one field, and every field
// reads words inside its 12-byte option record.
template <size_t N>
constexpr bool tiles(const PfField (&fields)[N], uint16_t size) {
  // The limit comes from the header, which sizes it for the largest record. The biggest map here,
  // k_pfMS, has 49 fields, so a new map has to stay at 64 or fewer to compile.
  if (N > kMaxFields) return false;
  // Each byte is checked on its own, so the order of the fields in a table does not matter: k_pfDP
  // lists offset 74 before 72 and still passes.
  for (uint16_t byte = 0; byte < size; ++byte) {
    int covering = 0;
    // A field covers the half-open range from offset to offset + width. The 4-byte field at offset
    // 18 of k_pfDP covers bytes 18 to 21, and the next one starts at 22. The sums are worked out
    // as int, so they cannot wrap at 65535.
    for (size_t i = 0; i < N; ++i)
      if (byte >= fields[i].offset && byte < fields[i].offset + fields[i].width) ++covering;
    // A count of 0 is a gap that no option word would fill; a count of 2 or more is an overlap,
    // where two option words would claim the same byte.
    if (covering != 1) return false;
  }
  // The byte loop stops at the record's end and knows nothing of the option words, so each field
  // needs these checks of its own.
  for (size_t i = 0; i < N; ++i) {
    // A 4-byte field at offset 6 of an 8-byte record would cover bytes 6 and 7 once and pass the
    // loop above, yet run on to byte 10. This test catches it.
    if (fields[i].offset + fields[i].width > size) return false;
    if (fields[i].width != 2 && fields[i].width != 4) return false;
    // Words are 2 bytes each, so the word number is doubled to give a byte position. A 2-byte
    // field may use word 5 (10 + 2 = 12), but a 4-byte field can start no later than word 4 (8 + 4
    // = 12).
    if (fields[i].word * 2 + fields[i].width > 12) return false;
    // SwapHalves and a width of 4 must come together: the conversion needs two halves to exchange,
    // and the other conversions work on a single word. Either one without the other stops the
    // build.
    if ((fields[i].width == 4) != (fields[i].conversion == Conversion::SwapHalves)) return false;
  }
  // Coverage exactly once, with no field past the end, also means that the field widths add up to
  // the record size, as FieldMappedRecord::size promises.
  return true;
}

// 'pf04', 8 bytes
constexpr PfField k_pf04[] = {
    {  0, {'2', '2'},  0, 0, 0, 2, Conversion::Copy},
    {  2, {'1', '4'},  0, 0, 3, 2, Conversion::Copy},
    {  4, {'3', '5'},  0, 0, 5, 2, Conversion::Copy},
    {  6, {'5', '7'},  0, 0, 0, 2, Conversion::Copy},
};
// 'pf05', 22 bytes
constexpr PfField k_pf05[] = {
    {  0, {'6', '9'},  0, 0, 1, 2, Conversion::Copy},
    {  2, {'2', '0'},  0, 0, 3, 2, Conversion::Copy},
    {  4, {'3', '9'},  0, 0, 5, 2, Conversion::Copy},
    {  6, {'3', '8'},  0, 0, 5, 2, Conversion::Copy},
    {  8, {'3', '9'},  0, 0, 4, 2, Conversion::Copy},
    { 10, {'2', '3'},  0, 0, 5, 2, Conversion::Copy},
    { 12, {'5', '6'},  0, 0, 4, 2, Conversion::Copy},
    { 14, {'4', '1'},  0, 2, 2, 2, Conversion::Copy},
    { 16, {'4', '1'},  0, 2, 3, 2, Conversion::Copy},
    { 18, {'9', '4'},  0, 2, 4, 2, Conversion::Copy},
    { 20, {'9', '4'},  0, 2, 2, 2, Conversion::Copy},
};
// 'pfDP', 76 bytes
constexpr PfField k_pfDP[] = {
    {  0, {'2', '1'},  0, 0, 3, 2, Conversion::Copy},
    {  2, {'2', '1'},  0, 0, 5, 2, Conversion::Copy},
    {  4, {'5', '9'},  0, 0, 3, 2, Conversion::Copy},
    {  6, {'5', '9'},  0, 0, 4, 2, Conversion::Copy},
    {  8, {'2', '2'},  0, 0, 1, 2, Conversion::Copy},
    { 10, {'2', '2'},  0, 0, 2, 2, Conversion::Copy},
    { 12, {'2', '2'},  0, 0, 3, 2, Conversion::Copy},
    { 14, {'6', '7'},  0, 0, 3, 2, Conversion::Copy},
    { 16, {'6', '7'},  0, 0, 4, 2, Conversion::Copy},
    { 18, {'6', '8'},  0, 0, 4, 4, Conversion::SwapHalves},
    { 22, {'2', '0'},  0, 0, 1, 2, Conversion::Copy},
    { 24, {'2', '0'},  0, 0, 2, 2, Conversion::Copy},
    { 26, {'1', '3'},  0, 0, 3, 2, Conversion::Copy},
    { 28, {'1', '9'},  0, 0, 0, 2, Conversion::Copy},
    { 30, {'1', '9'},  0, 0, 1, 2, Conversion::Copy},
    { 32, {'6', '8'},  0, 0, 0, 2, Conversion::Copy},
    { 34, {'2', '1'},  0, 0, 1, 2, Conversion::Copy},
    { 36, {'6', '8'},  0, 0, 1, 2, Conversion::Copy},
    { 38, {'2', '1'},  0, 0, 0, 2, Conversion::Copy},
    { 40, {'2', '7'},  0, 0, 5, 2, Conversion::Copy},
    { 42, {'1', '8'},  0, 0, 0, 2, Conversion::Copy},
    { 44, {'1', '8'},  0, 0, 2, 2, Conversion::Copy},
    { 46, {'1', '8'},  0, 0, 1, 2, Conversion::Copy},
    { 48, {'2', '1'},  0, 0, 4, 2, Conversion::Copy},
    { 50, {'3', '9'},  0, 0, 0, 2, Conversion::Copy},
    { 52, {'3', '9'},  0, 0, 1, 2, Conversion::Copy},
    { 54, {'6', '5'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 58, {'6', '7'},  0, 0, 1, 2, Conversion::Copy},
    { 60, {'1', '8'},  0, 0, 5, 2, Conversion::Copy},
    { 62, {'6', '7'},  0, 0, 0, 2, Conversion::Copy},
    { 64, {'1', '8'},  0, 0, 3, 2, Conversion::Copy},
    { 66, {'1', '8'},  0, 0, 4, 2, Conversion::Copy},
    { 68, {'1', '4'},  0, 0, 4, 2, Conversion::Copy},
    { 70, {'1', '4'},  0, 0, 5, 2, Conversion::Copy},
    { 74, {'0', '1'},  0, 0, 5, 2, Conversion::Copy},
    { 72, {'7', '7'},  0, 4, 0, 2, Conversion::Copy},
};
// 'pfEX', 50 bytes
constexpr PfField k_pfEX[] = {
    {  0, {'7', '7'},  0, 4, 1, 2, Conversion::Copy},
    {  2, {'7', '7'},  0, 4, 2, 2, Conversion::Copy},
    {  4, {'7', '7'},  0, 4, 3, 2, Conversion::Copy},
    {  6, {'7', '7'},  0, 4, 4, 2, Conversion::Copy},
    {  8, {'7', '7'},  0, 4, 5, 2, Conversion::Copy},
    { 10, {'7', '7'},  0, 5, 0, 2, Conversion::Copy},
    { 12, {'7', '7'},  0, 5, 1, 2, Conversion::Copy},
    { 14, {'7', '7'},  0, 5, 2, 2, Conversion::Copy},
    { 16, {'7', '7'},  0, 5, 3, 2, Conversion::Copy},
    { 18, {'7', '7'},  0, 5, 4, 2, Conversion::Copy},
    { 20, {'7', '7'},  0, 5, 5, 2, Conversion::Copy},
    { 22, {'7', '7'},  0, 6, 0, 2, Conversion::Copy},
    { 24, {'7', '7'},  0, 6, 1, 2, Conversion::Copy},
    { 26, {'7', '7'},  0, 6, 2, 2, Conversion::Copy},
    { 28, {'7', '7'},  0, 6, 3, 2, Conversion::Copy},
    { 30, {'7', '7'},  0, 6, 4, 2, Conversion::Copy},
    { 32, {'7', '7'},  0, 6, 5, 2, Conversion::Copy},
    { 34, {'7', '7'},  0, 7, 0, 2, Conversion::Copy},
    { 36, {'7', '7'},  0, 7, 1, 2, Conversion::Copy},
    { 38, {'7', '7'},  0, 7, 2, 2, Conversion::Copy},
    { 40, {'7', '7'},  0, 7, 3, 2, Conversion::Copy},
    { 46, {'7', '7'},  0, 7, 4, 2, Conversion::Copy},
    { 48, {'7', '7'},  0, 7, 5, 2, Conversion::Copy},
    { 42, {'7', '7'},  0, 8, 0, 2, Conversion::Copy},
    { 44, {'7', '7'},  0, 8, 1, 2, Conversion::Copy},
};
// 'pfLy', 30 bytes
constexpr PfField k_pfLy[] = {
    {  0, {'1', '5'},  0, 0, 1, 2, Conversion::Copy},
    {  2, {'2', '9'},  0, 0, 5, 2, Conversion::Copy},
    {  4, {'3', '0'},  0, 0, 5, 2, Conversion::Copy},
    {  6, {'6', '7'},  0, 0, 5, 2, Conversion::Copy},
    {  8, {'8', '7'},  0, 0, 5, 2, Conversion::Copy},
    { 10, {'8', '7'},  0, 0, 3, 2, Conversion::Copy},
    { 12, {'8', '7'},  0, 0, 4, 2, Conversion::Copy},
    { 14, {'8', '7'},  0, 1, 2, 2, Conversion::Copy},
    { 16, {'8', '7'},  0, 1, 0, 2, Conversion::Copy},
    { 18, {'8', '7'},  0, 1, 1, 2, Conversion::Copy},
    { 20, {'8', '7'},  0, 1, 5, 2, Conversion::Copy},
    { 22, {'8', '7'},  0, 1, 3, 2, Conversion::Copy},
    { 24, {'8', '7'},  0, 1, 4, 2, Conversion::Copy},
    { 26, {'8', '7'},  0, 0, 0, 2, Conversion::Copy},
    { 28, {'8', '7'},  0, 0, 1, 2, Conversion::Copy},
};
// 'pfMS', 104 bytes
constexpr PfField k_pfMS[] = {
    {  0, {'3', '6'},  0, 0, 4, 2, Conversion::Copy},
    {  2, {'0', '3'},  0, 0, 4, 2, Conversion::Copy},
    {  4, {'0', '3'},  0, 0, 5, 2, Conversion::Copy},
    {  6, {'0', '9'},  0, 0, 5, 2, Conversion::Copy},
    {  8, {'3', '6'},  0, 0, 2, 2, Conversion::Copy},
    { 10, {'3', '6'},  0, 0, 3, 2, Conversion::Copy},
    { 12, {'3', '6'},  0, 0, 1, 2, Conversion::Inverse},
    { 14, {'4', '1'},  0, 0, 0, 2, Conversion::Copy},
    { 16, {'4', '1'},  0, 0, 1, 2, Conversion::Copy},
    { 18, {'2', '0'},  0, 0, 0, 2, Conversion::Copy},
    { 20, {'2', '7'},  0, 0, 1, 2, Conversion::Copy},
    { 22, {'0', '1'},  0, 0, 0, 2, Conversion::Copy},
    { 24, {'1', '3'},  0, 0, 2, 2, Conversion::Copy},
    { 26, {'1', '5'},  0, 0, 4, 2, Conversion::Copy},
    { 28, {'2', '7'},  0, 0, 0, 2, Conversion::Copy},
    { 30, {'2', '7'},  0, 0, 4, 2, Conversion::Copy},
    { 32, {'4', '4'},  0, 0, 4, 2, Conversion::Copy},
    { 34, {'2', '7'},  0, 0, 2, 2, Conversion::Copy},
    { 36, {'1', '2'},  0, 0, 2, 2, Conversion::Copy},
    { 38, {'1', '2'},  0, 0, 3, 2, Conversion::Copy},
    { 40, {'1', '2'},  0, 0, 1, 2, Conversion::Copy},
    { 42, {'4', '1'},  0, 2, 1, 2, Conversion::Copy},
    { 44, {'2', '3'},  0, 0, 1, 2, Conversion::Copy},
    { 46, {'1', '9'},  0, 0, 2, 2, Conversion::Copy},
    { 48, {'1', '9'},  0, 0, 3, 2, Conversion::Copy},
    { 50, {'3', '1'},  0, 0, 5, 2, Conversion::Copy},
    { 52, {'1', '9'},  0, 0, 4, 2, Conversion::LowByte},
    { 54, {'1', '9'},  0, 0, 5, 2, Conversion::LowByte},
    { 56, {'4', '4'},  0, 0, 3, 2, Conversion::Copy},
    { 58, {'0', '5'},  0, 0, 4, 2, Conversion::Copy},
    { 60, {'0', '5'},  0, 0, 5, 2, Conversion::Copy},
    { 62, {'1', '3'},  0, 0, 0, 2, Conversion::Copy},
    { 64, {'4', '1'},  0, 0, 5, 2, Conversion::Copy},
    { 66, {'1', '2'},  0, 0, 4, 2, Conversion::Copy},
    { 68, {'0', '1'},  0, 0, 1, 2, Conversion::Copy},
    { 70, {'9', '3'},  0, 0, 4, 2, Conversion::Copy},
    { 72, {'7', '6'},  0, 0, 4, 2, Conversion::Copy},
    { 74, {'9', '3'},  0, 0, 2, 2, Conversion::Copy},
    { 76, {'7', '6'},  0, 0, 3, 2, Conversion::Copy},
    { 78, {'1', '7'},  0, 0, 5, 2, Conversion::Copy},
    { 80, {'2', '3'},  0, 0, 4, 2, Conversion::Copy},
    { 82, {'1', '6'},  0, 0, 5, 2, Conversion::Copy},
    { 84, {'6', '2'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 88, {'6', '2'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 92, {'4', '1'},  0, 2, 0, 2, Conversion::Copy},
    { 94, {'4', '1'},  0, 0, 2, 2, Conversion::Copy},
    { 96, {'4', '1'},  0, 1, 3, 4, Conversion::SwapHalves},
    {100, {'7', '6'},  0, 0, 5, 2, Conversion::Copy},
    {102, {'F', 'I'}, 10, 0, 2, 2, Conversion::Copy},
};
// 'pfPB', 44 bytes
constexpr PfField k_pfPB[] = {
    {  0, {'6', '5'},  0, 0, 2, 4, Conversion::SwapHalves},
    {  4, {'6', '0'},  0, 0, 2, 4, Conversion::SwapHalves},
    {  8, {'6', '5'},  0, 0, 4, 4, Conversion::SwapHalves},
    { 12, {'6', '0'},  0, 0, 4, 4, Conversion::SwapHalves},
    { 16, {'6', '1'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 20, {'6', '1'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 24, {'6', '1'},  0, 0, 4, 4, Conversion::SwapHalves},
    { 28, {'6', '0'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 32, {'6', '4'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 36, {'4', '5'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 40, {'4', '5'},  0, 0, 4, 4, Conversion::SwapHalves},
};
// 'pfPF', 48 bytes
constexpr PfField k_pfPF[] = {
    {  0, {'1', '4'},  0, 0, 0, 4, Conversion::SwapHalves},
    {  4, {'1', '5'},  0, 0, 2, 4, Conversion::SwapHalves},
    {  8, {'3', '9'},  0, 0, 2, 2, Conversion::Copy},
    { 10, {'1', '6'},  0, 0, 0, 2, Conversion::Copy},
    { 12, {'1', '6'},  0, 0, 1, 2, Conversion::Copy},
    { 14, {'1', '6'},  0, 0, 2, 2, Conversion::Copy},
    { 16, {'1', '6'},  0, 0, 3, 2, Conversion::Copy},
    { 18, {'0', '2'},  0, 0, 0, 2, Conversion::Copy},
    { 20, {'0', '2'},  0, 0, 1, 2, Conversion::Copy},
    { 22, {'0', '2'},  0, 0, 2, 2, Conversion::Copy},
    { 24, {'0', '2'},  0, 0, 3, 2, Conversion::Copy},
    { 26, {'1', '7'},  0, 0, 0, 2, Conversion::Copy},
    { 28, {'1', '7'},  0, 0, 1, 2, Conversion::Copy},
    { 30, {'1', '7'},  0, 0, 3, 2, Conversion::Copy},
    { 32, {'1', '7'},  0, 0, 2, 2, Conversion::Copy},
    { 34, {'0', '1'},  0, 0, 4, 2, Conversion::Copy},
    { 36, {'0', '2'},  0, 0, 4, 2, Conversion::Copy},
    { 38, {'1', '3'},  0, 0, 5, 2, Conversion::Copy},
    { 40, {'1', '3'},  0, 0, 4, 2, Conversion::Copy},
    { 42, {'0', '2'},  0, 0, 5, 2, Conversion::Copy},
    { 44, {'0', '3'},  0, 0, 0, 2, Conversion::Copy},
    { 46, {'0', '3'},  0, 0, 1, 2, Conversion::Copy},
};
// 'pfPL', 14 bytes
constexpr PfField k_pfPL[] = {
    {  0, {'1', '3'},  0, 0, 1, 2, Conversion::Copy},
    {  2, {'3', '9'},  0, 0, 3, 2, Conversion::Copy},
    {  4, {'3', '6'},  0, 0, 0, 2, Conversion::Copy},
    {  6, {'3', '6'},  0, 0, 5, 2, Conversion::Copy},
    {  8, {'3', '7'},  0, 0, 0, 2, Conversion::Copy},
    { 10, {'3', '7'},  0, 0, 1, 2, Conversion::Copy},
    { 12, {'3', '7'},  0, 0, 2, 2, Conversion::Copy},
};
// 'pfRP', 40 bytes
constexpr PfField k_pfRP[] = {
    {  0, {'7', '0'},  0, 0, 0, 2, Conversion::Copy},
    {  2, {'7', '0'},  0, 0, 1, 2, Conversion::Copy},
    {  4, {'7', '0'},  0, 0, 2, 2, Conversion::Copy},
    {  6, {'7', '0'},  0, 0, 3, 2, Conversion::Copy},
    {  8, {'7', '0'},  0, 0, 4, 2, Conversion::Copy},
    { 10, {'7', '0'},  0, 0, 5, 2, Conversion::Copy},
    { 12, {'7', '1'},  0, 0, 0, 2, Conversion::Copy},
    { 14, {'7', '1'},  0, 0, 1, 2, Conversion::Copy},
    { 16, {'7', '1'},  0, 0, 2, 2, Conversion::Copy},
    { 18, {'7', '1'},  0, 0, 3, 2, Conversion::Copy},
    { 20, {'7', '1'},  0, 0, 4, 2, Conversion::Copy},
    { 22, {'7', '1'},  0, 0, 5, 2, Conversion::Copy},
    { 24, {'0', '5'},  0, 0, 3, 2, Conversion::Copy},
    { 26, {'7', '2'},  0, 0, 0, 2, Conversion::Copy},
    { 28, {'7', '6'},  0, 0, 2, 2, Conversion::Copy},
    { 30, {'7', '2'},  0, 0, 1, 2, Conversion::Copy},
    { 32, {'7', '2'},  0, 0, 2, 2, Conversion::Copy},
    { 34, {'7', '2'},  0, 0, 3, 2, Conversion::Copy},
    { 36, {'7', '2'},  0, 0, 4, 2, Conversion::Copy},
    { 38, {'7', '2'},  0, 0, 5, 2, Conversion::Copy},
};
// 'pfSI', 54 bytes
constexpr PfField k_pfSI[] = {
    {  0, {'6', '7'},  0, 0, 2, 2, Conversion::Copy},
    {  2, {'5', '8'},  0, 0, 4, 2, Conversion::Copy},
    {  4, {'6', '8'},  0, 0, 2, 4, Conversion::SwapHalves},
    {  8, {'6', '2'},  0, 0, 4, 4, Conversion::SwapHalves},
    { 12, {'0', '3'},  0, 0, 3, 2, Conversion::Copy},
    { 14, {'2', '3'},  0, 0, 0, 2, Conversion::Copy},
    { 16, {'1', '4'},  0, 0, 2, 2, Conversion::Copy},
    { 18, {'6', '4'},  0, 0, 1, 2, Conversion::Copy},
    { 20, {'2', '7'},  0, 0, 3, 2, Conversion::Copy},
    { 22, {'5', '8'},  0, 0, 5, 2, Conversion::Copy},
    { 24, {'5', '9'},  0, 0, 0, 2, Conversion::Copy},
    { 26, {'5', '9'},  0, 0, 1, 2, Conversion::Copy},
    { 28, {'0', '1'},  0, 0, 2, 2, Conversion::Copy},
    { 30, {'5', '9'},  0, 0, 2, 2, Conversion::Copy},
    { 32, {'0', '1'},  0, 0, 3, 2, Conversion::Copy},
    { 34, {'9', '7'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 38, {'2', '0'},  0, 0, 4, 2, Conversion::Copy},
    { 40, {'2', '0'},  0, 0, 5, 2, Conversion::Copy},
    { 42, {'0', '3'},  0, 0, 2, 2, Conversion::Copy},
    { 44, {'2', '1'},  0, 0, 2, 2, Conversion::Copy},
    { 46, {'6', '4'},  0, 0, 5, 2, Conversion::Copy},
    { 48, {'9', '7'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 52, {'6', '9'},  0, 0, 0, 2, Conversion::Copy},
};
// 'pfSS', 96 bytes
constexpr PfField k_pfSS[] = {
    {  0, {'9', '2'},  0, 0, 0, 2, Conversion::Copy},
    {  2, {'9', '2'},  0, 0, 1, 2, Conversion::Copy},
    {  4, {'9', '2'},  0, 0, 2, 2, Conversion::Copy},
    {  6, {'9', '2'},  0, 0, 3, 2, Conversion::Copy},
    {  8, {'F', 'I'}, 11, 0, 0, 2, Conversion::Copy},
    { 10, {'F', 'I'}, 11, 0, 1, 2, Conversion::Copy},
    { 12, {'F', 'I'}, 12, 0, 4, 2, Conversion::Copy},
    { 14, {'F', 'I'}, 11, 0, 4, 2, Conversion::Copy},
    { 16, {'F', 'I'}, 12, 0, 0, 4, Conversion::SwapHalves},
    { 20, {'F', 'I'}, 12, 0, 2, 4, Conversion::SwapHalves},
    { 24, {'F', 'I'}, 11, 0, 2, 2, Conversion::Copy},
    { 26, {'F', 'I'}, 11, 0, 5, 2, Conversion::Copy},
    { 28, {'1', '2'},  0, 0, 5, 2, Conversion::LowByte},
    { 30, {'1', '1'},  0, 0, 5, 2, Conversion::LowByte},
    { 32, {'6', '9'},  0, 0, 4, 2, Conversion::LowByte},
    { 34, {'6', '9'},  0, 0, 5, 2, Conversion::LowByte},
    { 36, {'6', '9'},  0, 0, 2, 2, Conversion::LowByte},
    { 38, {'6', '9'},  0, 0, 3, 2, Conversion::LowByte},
    { 40, {'5', '1'},  0, 0, 5, 2, Conversion::Copy},
    { 42, {'5', '3'},  0, 0, 5, 2, Conversion::Copy},
    { 44, {'5', '1'},  0, 0, 4, 2, Conversion::Copy},
    { 46, {'5', '3'},  0, 0, 4, 2, Conversion::Copy},
    { 48, {'5', '0'},  0, 0, 4, 2, Conversion::Copy},
    { 50, {'5', '3'},  0, 1, 0, 2, Conversion::Copy},
    { 52, {'5', '3'},  0, 1, 1, 2, Conversion::Copy},
    { 54, {'5', '3'},  0, 1, 2, 2, Conversion::Copy},
    { 56, {'5', '3'},  0, 1, 3, 2, Conversion::Copy},
    { 58, {'5', '1'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 62, {'5', '1'},  0, 0, 2, 4, Conversion::SwapHalves},
    { 66, {'5', '3'},  0, 0, 2, 2, Conversion::Copy},
    { 68, {'5', '3'},  0, 0, 0, 2, Conversion::Copy},
    { 70, {'5', '3'},  0, 0, 1, 2, Conversion::Copy},
    { 72, {'9', '3'},  0, 0, 0, 4, Conversion::SwapHalves},
    { 76, {'5', '3'},  0, 0, 3, 2, Conversion::Copy},
    { 78, {'5', '0'},  0, 0, 5, 2, Conversion::Copy},
    { 80, {'5', '0'},  0, 0, 0, 2, Conversion::Copy},
    { 82, {'5', '0'},  0, 0, 1, 2, Conversion::Copy},
    { 84, {'5', '0'},  0, 0, 2, 2, Conversion::Copy},
    { 86, {'5', '0'},  0, 0, 3, 2, Conversion::Copy},
    { 88, {'9', '7'},  0, 1, 0, 2, Conversion::Copy},
    { 90, {'9', '7'},  0, 1, 1, 2, Conversion::Copy},
    { 92, {'9', '7'},  0, 1, 2, 2, Conversion::Copy},
    { 94, {'9', '7'},  0, 1, 3, 2, Conversion::Copy},
};

// The size given in each of these checks is written again in kFieldMapped, and the check sees only
// the number given here. When a record's size changes, change both places.
static_assert(tiles(k_pf04, 8), "'pf04' field map does not tile its record");
// Eleven 2-byte fields make 22 bytes. Words of one option record need not lie together: ot39
// supplies offsets 4 and 8, with a word of ot38 between them.
static_assert(tiles(k_pf05, 22), "'pf05' field map does not tile its record");
// 34 fields of 2 bytes and 2 of 4 bytes make 68 + 8 = 76. The field at offset 72 is word 0 of ot77
// inci 4, an option record whose words 1 to 5 belong to 'pfEX'.
static_assert(tiles(k_pfDP, 76), "'pfDP' field map does not tile its record");
// 25 words make 50 bytes, all from ot77, inci 4 to 8. Because inci 4 is shared with 'pfDP', code
// that writes that option record for one of the two has to keep the words of the other.
static_assert(tiles(k_pfEX, 50), "'pfEX' field map does not tile its record");
static_assert(tiles(k_pfLy, 30), "'pfLy' field map does not tile its record");
// 46 fields of 2 bytes and 3 of 4 bytes make 92 + 12 = 104. The last field is the one in this map
// with a nonzero cmper, 10, so it is read under that cmper and not under -2.
static_assert(tiles(k_pfMS, 104), "'pfMS' field map does not tile its record");
// Eleven fields of 4 bytes make 44, so every field of this record has its halves exchanged.
static_assert(tiles(k_pfPB, 44), "'pfPB' field map does not tile its record");
static_assert(tiles(k_pfPF, 48), "'pfPF' field map does not tile its record");
static_assert(tiles(k_pfPL, 14), "'pfPL' field map does not tile its record");
static_assert(tiles(k_pfRP, 40), "'pfRP' field map does not tile its record");
static_assert(tiles(k_pfSI, 54), "'pfSI' field map does not tile its record");
// 38 fields of 2 bytes and 5 of 4 bytes make 76 + 20 = 96. The LowByte fields still take 2 bytes
// in the record, so they count as full words here.
static_assert(tiles(k_pfSS, 96), "'pfSS' field map does not tile its record");


// Builds one table row. The field count is deduced from the array, so it cannot drift from the
// table when fields are added or removed; the tag and size are still given by hand.
template <size_t N>
constexpr FieldMappedRecord mapped(uint32_t tag, uint16_t size, const PfField (&fields)[N], bool onlyCmperZero = false) {
  // The row keeps a pointer to the field array and not a copy, so the array must live as long as
  // the row. The maps above do, being constants at namespace scope.
  return FieldMappedRecord{tag, size, fields, N, onlyCmperZero};
}

// One row per tag, because the lookup stops at the first row whose tag matches. A tag is its four
// characters with the first in the highest byte: 'p', 'f', '0', '4' are 70, 66, 30, 34 in hex. The
// position of a row is also its index in componentGroups. Only 'pfPF' is limited to cmper 0; its
// cmper 1 is a split record below.
constexpr FieldMappedRecord kFieldMapped[] = {
    mapped(0x70663034, 8, k_pf04),  // 'pf04'
    mapped(0x70663035, 22, k_pf05),  // 'pf05'
    mapped(0x70664450, 76, k_pfDP),  // 'pfDP'
    mapped(0x70664558, 50, k_pfEX),  // 'pfEX'
    mapped(0x70664C79, 30, k_pfLy),  // 'pfLy'
    mapped(0x70664D53, 104, k_pfMS),  // 'pfMS'
    mapped(0x70665042, 44, k_pfPB),  // 'pfPB'
    mapped(0x70665046, 48, k_pfPF, true),  // 'pfPF'
    mapped(0x7066504C, 14, k_pfPL),  // 'pfPL'
    mapped(0x70665250, 40, k_pfRP),  // 'pfRP'
    mapped(0x70665349, 54, k_pfSI),  // 'pfSI'
    mapped(0x70665353, 96, k_pfSS),  // 'pfSS'
};

// The whole range of int16_t, so that a row with these limits accepts any cmper without a special
// case in the lookup.
constexpr int16_t kAnyFirst = INT16_MIN, kAnyLast = INT16_MAX;

// A record's size is count times 12 bytes: 'pfGG' has 11 option records, so 132 bytes. Where
// startFromCmper is true, cmper 3 starts at inci 2. Those rows all begin at cmper 1, which keeps
// the start inci from going below 0, and all have a count of 1, so neighbouring cmpers do not
// share an option record.
constexpr SplitRecord kSplit[] = {
    {0x70664744, optionTag('7', '9'), 1, kAnyFirst, kAnyLast, false},  // 'pfGD'
    {0x70664747, optionTag('8', '8'), 11, kAnyFirst, kAnyLast, false},  // 'pfGG'
    {0x70664762, optionTag('9', '8'), 1, 1, 4, true},                  // 'pfGb'
    {0x70664764, optionTag('8', '0'), 1, kAnyFirst, kAnyLast, false},  // 'pfGd'
    {0x70664773, optionTag('9', '1'), 1, 1, 1, false},                 // 'pfGs'
    {0x70664D4D, optionTag('2', '5'), 2, kAnyFirst, kAnyLast, false},  // 'pfMM'
    {0x70664E44, optionTag('0', '4'), 1, kAnyFirst, kAnyLast, false},  // 'pfND'
    {0x70664E64, optionTag('6', '6'), 1, kAnyFirst, kAnyLast, false},  // 'pfNd'
    {0x70665046, optionTag('7', '7'), 4, 1, 1, false},                 // 'pfPF' (cmper 0 is field-mapped)
    {0x70665343, optionTag('5', '2'), 2, kAnyFirst, kAnyLast, false},  // 'pfSC'
    {0x7066534E, optionTag('4', '0'), 1, 1, 128, true},                // 'pfSN'
    {0x70665350, optionTag('9', '4'), 3, kAnyFirst, kAnyLast, false},  // 'pfSP'
    {0x7066536C, optionTag('2', '6'), 1, 1, 15, true},                 // 'pfSl'
    {0x70665443, optionTag('8', '6'), 5, kAnyFirst, kAnyLast, false},  // 'pfTC'
    {0x70665449, optionTag('8', '4'), 4, kAnyFirst, kAnyLast, false},  // 'pfTI'
    {0x70665458, optionTag('7', '8'), 8, kAnyFirst, kAnyLast, false},  // 'pfTX'
    {0x70665470, optionTag('8', '5'), 4, kAnyFirst, kAnyLast, false},  // 'pfTp'
    {0x70665473, optionTag('9', '0'), 1, 1, 9, true},                  // 'pfTs'
};

}  // namespace

// Every emulated tag begins with 'pf': other tags leave at once.
constexpr bool isPreferenceTag(uint32_t tag) { return (tag >> 16) == 0x7066; }

// Looks the tag up in kFieldMapped by a plain search. The pointer returned is to a row of that
// constant table, so it stays valid, must not be freed, and can be handed to componentGroups.
const FieldMappedRecord* findFieldMappedRecord(uint32_t tag, int16_t cmper) {
  if (!isPreferenceTag(tag)) return nullptr;
  // The first row with the tag settles the answer, even when the cmper rules it out. 'pfPF' with
  // cmper 0 gives its row; with cmper 1 it gives null, and findSplitRecord has the answer instead.
  for (const FieldMappedRecord& r : kFieldMapped)
    if (r.tag == tag) return (!r.onlyCmperZero || cmper == 0) ? &r : nullptr;
  // A 'pf' tag without a field map ends here. Null does not yet mean that the record goes to the
  // host, since the tag may be a split one, such as 'pfGD'.
  return nullptr;
}

// The counterpart for split records. A tag and cmper match at most one of the two tables, so the
// order in which a caller asks them does not change the result.
const SplitRecord* findSplitRecord(uint32_t tag, int16_t cmper) {
  if (!isPreferenceTag(tag)) return nullptr;
  // Both limits are inclusive: 'pfSN' accepts cmpers 1 and 128 but not 0 or 129. Unlike the
  // field-mapped search, a row whose range does not fit is passed over and the search goes on, so
  // one tag could have several rows with separate ranges.
  for (const SplitRecord& r : kSplit)
    if (r.tag == tag && cmper >= r.firstCmper && cmper <= r.lastCmper) return &r;
  return nullptr;
}

// Gathers a record's fields by option record, so that a caller can handle each option record once
// for all its words. The argument must be a row of kFieldMapped itself, as the lookup returns it,
// and not a copy, because its address picks the result.
const std::vector<ComponentGroup>& componentGroups(const FieldMappedRecord& record) {
  // Built for all records on the first call and kept; later calls only index into it.
  // Initialisation of a local static is thread-safe in C++, and the result is const, so concurrent
  // callers need no lock.
  static const auto groups = [] {
    std::vector<std::vector<ComponentGroup>> all;
    // Walks the table in order and adds exactly one entry per row, which is what makes the row
    // index usable in the return below.
    for (const FieldMappedRecord& r : kFieldMapped) {
      std::vector<ComponentGroup> mine;
      for (size_t i = 0; i < r.fieldCount; ++i) {
        // A reference and not a copy, since the address of f is stored in the group and has to
        // point into the constant field table.
        const PfField& f = r.fields[i];
        const uint32_t tag = optionTag(f.component[0], f.component[1]);
        // Turns the table's shorthand into the real number: 0 becomes -2, while a nonzero cmper
        // such as the 10 in k_pfMS or the 11 and 12 in k_pfSS is kept. Code that uses the groups
        // must not convert it again.
        const int16_t cmper = f.cmper == 0 ? -2 : f.cmper;
        // All three numbers are needed to tell option records apart. 'pfLy' takes words from ot87
        // at inci 0 and inci 1, and 'pfSS' from otFI at cmpers 11 and 12; each of these is a group
        // of its own.
        auto same = [&](const ComponentGroup& g) { return g.tag == tag && g.cmper == cmper && g.inci == f.inci; };
        auto it = std::find_if(mine.begin(), mine.end(), same);
        // New groups go at the end, which keeps them in the order of first mention. The iterator
        // is taken from insert because growing the vector may move its elements and leave the old
        // one invalid.
        if (it == mine.end()) it = mine.insert(mine.end(), ComponentGroup{tag, cmper, f.inci, {}});
        // For 'pf05' the eleven fields end in eight groups: ot39 collects offsets 4 and 8 although
        // ot38 is named between them, and ot41 inci 2 and ot94 inci 2 hold two fields each.
        it->fields.push_back(&f);
      }
      // Moving hands over the group list without copying it; mine is not used again, as the next
      // row starts with a new one.
      all.push_back(std::move(mine));
    }
    return all;
  }();
  // The distance from the table's start is the row index: 'pfDP' is the third row, so index 2. The
  // subtraction is defined only for a row inside kFieldMapped; a copied record would give a
  // meaningless index.
  return groups[static_cast<size_t>(&record - kFieldMapped)];
}

// The count is written without a null check, so the caller must pass a valid pointer. It is
// derived from the array and follows the table when rows are added.
const FieldMappedRecord* fieldMappedRecords(size_t* count) {
  *count = sizeof kFieldMapped / sizeof kFieldMapped[0];
  // The rows themselves are returned, so a test can pass each one on to componentGroups.
  return kFieldMapped;
}

// Same contract as fieldMappedRecords: count must not be null. Rows are listed whatever their
// cmper range, so whoever walks them has to apply firstCmper and lastCmper.
const SplitRecord* splitRecords(size_t* count) {
  *count = sizeof kSplit / sizeof kSplit[0];
  return kSplit;
}

}  // namespace hostapi
