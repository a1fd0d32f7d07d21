// The report builder's host in the plug-in: font names from the host
// (FX_FontNumToName), duration names and translations from cordalib
// (pFTX_DurationString, pFTX_TranslateFromTable, pFTX_TranslateID, in the
// user's language), the measurement unit from the host's general program
// options ('pfgp' byte 30).  Win32.
#pragma once

#include "core/report_host.h"

namespace framework {

class TF_PluginReportHost : public TF_ReportHost {
public:
  std::string FontName(int fontNumber) override;
  std::string DurationName(int32_t edus) override;
  bool MeasurementUnit(int16_t& code) override;
  std::string TranslateFromTable(const TF_TranslationEntry* entries, int count) override;
  std::string TranslateID(int id) override;
};

}  // namespace framework
