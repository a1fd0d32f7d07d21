// The host's measurement units (View > Measurement Units) and the text of a
// length in the user's unit, as the user-unit dialog-item functions write and
// read it: lengths cross the interface in EVPU (288 to the inch).  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record_store.h"

namespace zhost {

// The unit codes, as the host's general program options hold them.
enum class MeasurementUnit : int16_t { Evpu = 1, Inches = 2, Centimeters = 3, Points = 4, Picas = 5, Spaces = 6 };

// The general program options record, 'pfgp' (0, 0), 64 bytes: the int16 at
// byte 30 is the unit.  The host keeps it with the program, not a document.
constexpr uint32_t kProgramOptionsTag = 0x70666770;
constexpr uint32_t kProgramOptionsSize = 64;
// The unit code the record holds (0 when there is no record).
int16_t measurementUnitOf(const RecordStore& program);
// Writes the unit code into the record, making a zeroed record first.
void setMeasurementUnit(RecordStore& program, int16_t code);

// False for a code that is no unit.
bool isMeasurementUnit(int32_t code);
// EVPU in one of the unit: 1, 288, 288 / 2.54, 4, 48, 24.
double evpuPerUnit(MeasurementUnit unit);

// A length given in EVPU, written in the unit with at most four decimals,
// trailing zeros and a trailing point left out: 144 EVPU in inches is "0.5",
// 100 in centimetres "0.8819", -12 in EVPU "-12".
std::string formatLength(double evpu, MeasurementUnit unit);
// The inverse: a decimal number in the unit ("-2.3", ".5", "7."), blanks around
// it allowed, nothing else; *evpu gets its length in EVPU, unrounded.  False
// (and *evpu untouched) for any other text.
bool parseLength(std::string_view text, MeasurementUnit unit, double* evpu);

}  // namespace zhost
