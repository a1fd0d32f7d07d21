// The report options: fonts, colours, stripes and column limit of every
// report, with their defaults, their stream body in the report settings file,
// and how they are applied to a report.  The print and preview choices are
// the report viewer's.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "tf_base.h"

class TF_Report;

struct TF_ReportFontOption {
  std::string name;
  int16_t size;
  bool bold, italic, underline;
};

// The fields, kept apart from the framework object so the options copy
// (the options dialog edits a copy).
struct TF_ReportOptionFields {
  // Main header, subtitle, section title, text.
  bool customMainHeader = true, customSubtitle = true, customSectionTitle = true, customText = true;
  TF_ReportFontOption mainHeader{"Times New Roman", 18, true, false, false};
  TF_ReportFontOption subtitle{"Times New Roman", 14, true, false, false};
  TF_ReportFontOption sectionTitle{"Times New Roman", 12, true, false, false};
  TF_ReportFontOption text{"Arial", 8, false, false, false};

  bool customTableText = true, customTableTitles = true;
  bool titleRowColorDefault = true, titleColumnColorDefault = true;
  TF_ReportFontOption tableText{"Arial", 8, false, false, false};
  TF_ReportFontOption tableTitles{"Arial", 10, true, false, false};
  int16_t titleRowColor[3] = {0x99, 0x99, 0x99};
  int16_t titleColumnColor[3] = {0xCC, 0xCC, 0xCC};

  // The range the options dialog offers; a value outside it (a damaged
  // settings file) is brought into it when applied.
  static constexpr int16_t kMinColumns = 5, kMaxColumns = 50;
  int16_t maxColumns = 16;
  bool horizontalStripes = true;
  bool fontPreviewsForCharacters = false;
  bool headerTitle = true, headerPageNumber = true, headerDate = false;
  bool footerTitle = false, footerPageNumber = false, footerDate = true;
};

class TF_ReportOptions : public framework::TF_BaseClass, public TF_ReportOptionFields {
 public:
  static constexpr int32_t kStreamVersion = 2;
  static constexpr int32_t kStreamEnd = int32_t(0xA6680001);
  static constexpr size_t kMaxFontName = 95;

  TF_ReportOptions() = default;
  TF_ReportOptions(const TF_ReportOptions& o) : TF_BaseClass(), TF_ReportOptionFields(o) {}
  TF_ReportOptions& operator=(const TF_ReportOptions& o) {
    TF_ReportOptionFields::operator=(o);
    return *this;
  }

  int Compare(const framework::TF_BaseClass& other) const override;
  // All or nothing: a block that cannot be read whole leaves every option as
  // it was.  A version-1 block keeps the seven print and preview choices.
  void ReadFrom(framework::TF_BaseStream& stream, int32_t dataSize) override;
  void WriteTo(framework::TF_BaseStream& stream) override;
};

// The global report options of the process (read from and written to the
// report settings file, changed by the options dialog).
TF_ReportOptions& TF_GlobalReportOptions();

// Copies the options into a report: the custom fonts, the colours that are
// not the defaults, the column limit and the stripes.
void TF_ApplyReportOptions(const TF_ReportOptions& options, TF_Report& report);
