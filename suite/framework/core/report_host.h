// What the report builder asks of the host and of cordalib: font names,
// duration names, the measurement unit and translated texts.  The plug-in
// answers through its host and library bindings; tests answer with fakes.
// Portable.
#pragma once

#include <cstdint>
#include <string>

struct TF_TranslationEntry {
  const char* text;
  int language;
};

class TF_ReportHost {
public:
  virtual ~TF_ReportHost() = default;
  // Name of the host font with this number (empty when unknown).
  virtual std::string FontName(int fontNumber) = 0;
  // Name of a duration in EDUs (empty when it has none).
  virtual std::string DurationName(int32_t edus) = 0;
  // The measurement unit code of the host's preferences (the int16 at byte
  // 30 of the 'pfgp' record); false when the record cannot be loaded.
  virtual bool MeasurementUnit(int16_t& code) = 0;
  // The entry of the table for the user's language.
  virtual std::string TranslateFromTable(const TF_TranslationEntry* entries, int count) = 0;
  // The host text with this identifier.
  virtual std::string TranslateID(int id) = 0;
};
