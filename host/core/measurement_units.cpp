// Lengths in the user's measurement unit.  Portable.
#include "measurement_units.h"

#include <cmath>
#include <cstdio>

namespace zhost {

// Converts lengths between EVPU and text in the user's unit, and keeps the chosen unit code as a
// little-endian int16 at bytes 30-31 of a program record. The reader gives 0 when that record is
// absent or shorter than 32 bytes, and passes other codes through unchecked, so isMeasurementUnit
// has to be asked before a code is used as a unit. formatLength divides by the factor that
// parseLength multiplies by, so both follow the one table in evpuPerUnit.
int16_t measurementUnitOf(const RecordStore& program) {
  const Bytes* r = program.find(kProgramOptionsTag, RecordNumbers::of(0, 0));
  if (!r || r->size() < 32) return 0;
  return static_cast<int16_t>((*r)[30] | ((*r)[31] << 8));
}

// Works on a copy of the whole record and saves it all back, so the other options in it survive a
// change of unit.
void setMeasurementUnit(RecordStore& program, int16_t code) {
  const RecordNumbers numbers = RecordNumbers::of(0, 0);
  const Bytes* r = program.find(kProgramOptionsTag, numbers);
  Bytes record = r ? *r : Bytes(kProgramOptionsSize, 0);
  // A record too short for bytes 30-31 grows to 64 bytes, zeros after what it held; one of 32
  // bytes or more keeps its size.
  if (record.size() < 32) record.resize(kProgramOptionsSize, 0);
  record[30] = static_cast<uint8_t>(code & 0xFF);
  record[31] = static_cast<uint8_t>((code >> 8) & 0xFF);
  program.save(kProgramOptionsTag, numbers, record.data(), static_cast<uint32_t>(record.size()));
}

bool isMeasurementUnit(int32_t code) { return code >= 1 && code <= 6; }

double evpuPerUnit(MeasurementUnit unit) {
  switch (unit) {
    case MeasurementUnit::Evpu: return 1.0;
    case MeasurementUnit::Inches: return 288.0;
    case MeasurementUnit::Centimeters: return 288.0 / 2.54;
    case MeasurementUnit::Points: return 4.0;
    case MeasurementUnit::Picas: return 48.0;
    case MeasurementUnit::Spaces: return 24.0;
  }
  // Reached by a value cast from a code outside the enum; the factor 1 treats the length as EVPU.
  return 1.0;
}

std::string formatLength(double evpu, MeasurementUnit unit) {
  if (!std::isfinite(evpu)) return "0";
  // Rounded to four decimals first, so -0.00001 is "0", not "-0".
  double value = std::round(evpu / evpuPerUnit(unit) * 10000.0) / 10000.0;
  // Negative zero compares equal to 0, so this replaces it with plain zero and drops the sign that
  // "%.4f" would print.
  if (value == 0) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  // The four decimals guarantee a point, which stops the zero trimming: "10.0000" becomes "10."
  // and then "10", never "1".
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

bool parseLength(std::string_view text, MeasurementUnit unit, double* evpu) {
  size_t at = 0, end = text.size();
  while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
  while (end > at && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  // Takes one sign at most; a second one reaches the digit loop and fails there.
  if (at < end && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  double value = 0, scale = 1;
  int digits = 0;
  bool point = false;
  for (; at < end; ++at) {
    const char c = text[at];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      // scale shrinks before it is used: ".25" adds 2 * 0.1, then 5 * 0.01.
      if (point) value += (c - '0') * (scale /= 10);
      else
        value = value * 10 + (c - '0');
    } else {
      return false;
    }
  }
  // Refuses blank text, a lone sign and a lone point, before *evpu is written.
  if (digits == 0) return false;
  *evpu = (negative ? -value : value) * evpuPerUnit(unit);
  return true;
}

}  // namespace zhost
