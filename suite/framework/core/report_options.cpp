// Applying the report options to a report.  Portable.
#include "report_options.h"

#include <algorithm>
#include <tuple>

#include "report.h"

// Moves a set of report options into a report, to and from a stream, and against another set for
// ordering. TF_ApplyReportOptions copies only the fonts marked custom and the colours not marked
// default, so for the rest the report keeps what it has. WriteTo and ReadFrom must mirror each
// other value by value, since a value is known only by its position; both take the heading fonts
// through HeadingFonts so that they share one order. ReadFrom fills a local copy and commits it as
// its last step.
void TF_ApplyReportOptions(const TF_ReportOptions& o, TF_Report& report) {
  if (o.customMainHeader)
    report.SetMainHeaderFont(o.mainHeader.name, o.mainHeader.size, o.mainHeader.bold, o.mainHeader.italic,
                             o.mainHeader.underline);
  if (o.customSubtitle)
    report.SetSubtitleFont(o.subtitle.name, o.subtitle.size, o.subtitle.bold, o.subtitle.italic, o.subtitle.underline);
  if (o.customSectionTitle)
    report.SetSectionTitleFont(o.sectionTitle.name, o.sectionTitle.size, o.sectionTitle.bold, o.sectionTitle.italic,
                               o.sectionTitle.underline);
  if (o.customText) report.SetTextFont(o.text.name, o.text.size, o.text.bold, o.text.italic, o.text.underline);
  if (o.customTableTitles)
    report.SetTableTitlesFont(o.tableTitles.name, o.tableTitles.size, o.tableTitles.bold, o.tableTitles.italic,
                              o.tableTitles.underline);
  if (o.customTableText)
    report.SetTableTextFont(o.tableText.name, o.tableText.size, o.tableText.bold, o.tableText.italic,
                            o.tableText.underline);
  if (!o.titleRowColorDefault) report.SetTitleRowColor(o.titleRowColor[0], o.titleRowColor[1], o.titleRowColor[2]);
  if (!o.titleColumnColorDefault)
    report.SetTitleColumnColor(o.titleColumnColor[0], o.titleColumnColor[1], o.titleColumnColor[2]);
  // A stored 3 becomes 5 and 80 becomes 50, while the default 16 passes unchanged; the options
  // themselves are not altered.
  report.MaxColumns = std::clamp<int>(o.maxColumns, TF_ReportOptions::kMinColumns, TF_ReportOptions::kMaxColumns);
  report.Stripes = o.horizontalStripes ? 1 : 0;
}

// ---- The options as a framework object --------------------------------------

TF_ReportOptions& TF_GlobalReportOptions() {
  // Built with the default values on the first call; callers get a reference, so a change made by
  // one is seen by the others.
  static TF_ReportOptions options;
  return options;
}

namespace {

using framework::TF_BaseStream;

// The four fonts of headings and text, in their stream order.
TF_ReportFontOption* const* HeadingFonts(TF_ReportOptionFields& o, TF_ReportFontOption* (&fonts)[4]) {
  // The pointers aim into o and hold only as long as it does. Changing this order changes the
  // stream layout for writing and reading alike.
  fonts[0] = &o.mainHeader;
  fonts[1] = &o.subtitle;
  fonts[2] = &o.sectionTitle;
  fonts[3] = &o.text;
  return fonts;
}

std::string ReadName(TF_BaseStream& s) {
  // Room for 95 characters and the terminating zero, which matches the cut WriteTo makes before it
  // writes a name.
  char name[TF_ReportOptions::kMaxFontName + 1];
  s.ReadText(name, sizeof name);
  return name;
}

}  // namespace

void TF_ReportOptions::WriteTo(TF_BaseStream& s) {
  TF_ReportFontOption* fonts[4];
  HeadingFonts(*this, fonts);
  // Kept in the order HeadingFonts uses, so flag i belongs to font i.
  const bool custom[4] = {customMainHeader, customSubtitle, customSectionTitle, customText};
  s.WriteInt32(kStreamVersion);
  for (bool c : custom) s.WriteBool(c);
  for (auto* f : fonts) s.WriteText(f->name.substr(0, kMaxFontName).c_str());
  for (auto* f : fonts) s.WriteInt16(f->size);
  for (auto* f : fonts) {
    s.WriteBool(f->bold);
    s.WriteBool(f->italic);
    s.WriteBool(f->underline);
  }
  // ReadFrom expects both copies, so writing only one would shift the fields that follow.
  for (int twice = 0; twice < 2; ++twice) {
    s.WriteBool(customTableText);
    s.WriteBool(customTableTitles);
    s.WriteBool(titleRowColorDefault);
    s.WriteBool(titleColumnColorDefault);
  }
  s.WriteText(tableText.name.substr(0, kMaxFontName).c_str());
  s.WriteText(tableTitles.name.substr(0, kMaxFontName).c_str());
  s.WriteInt16(tableText.size);
  s.WriteInt16(tableTitles.size);
  // The titles come first here, although the names and sizes above put the table text first;
  // ReadFrom makes the same switch.
  for (const TF_ReportFontOption* f : {&tableTitles, &tableText}) {
    s.WriteBool(f->bold);
    s.WriteBool(f->italic);
    s.WriteBool(f->underline);
  }
  for (int16_t c : titleRowColor) s.WriteInt16(c);
  for (int16_t c : titleColumnColor) s.WriteInt16(c);
  s.WriteInt16(maxColumns);
  // The stripes flag must stay first: ReadFrom takes it from a block of either version, but the
  // seven after it only when the version is above 1.
  for (bool b : {horizontalStripes, fontPreviewsForCharacters, headerTitle, headerPageNumber, headerDate, footerTitle,
                 footerPageNumber, footerDate})
    s.WriteBool(b);
  s.WriteEnd(kStreamEnd);
  TF_BaseClass::WriteTo(s);
}

void TF_ReportOptions::ReadFrom(TF_BaseStream& s, int32_t dataSize) {
  // Starting from the current values lets a field the block does not hold keep its value. An
  // exception during reading leaves the object's options untouched, as only o has changed by then.
  TF_ReportOptionFields o = *this;
  TF_ReportFontOption* fonts[4];
  HeadingFonts(o, fonts);
  const int32_t version = s.ReadInt32();
  for (bool* c : {&o.customMainHeader, &o.customSubtitle, &o.customSectionTitle, &o.customText}) *c = s.ReadBool();
  for (auto* f : fonts) f->name = ReadName(s);
  for (auto* f : fonts) f->size = s.ReadInt16();
  for (auto* f : fonts) {
    f->bold = s.ReadBool();
    f->italic = s.ReadBool();
    f->underline = s.ReadBool();
  }
  // The four flags are written twice; the second copy is the one kept.
  for (int twice = 0; twice < 2; ++twice)
    for (bool* c : {&o.customTableText, &o.customTableTitles, &o.titleRowColorDefault, &o.titleColumnColorDefault})
      *c = s.ReadBool();
  o.tableText.name = ReadName(s);
  o.tableTitles.name = ReadName(s);
  o.tableText.size = s.ReadInt16();
  o.tableTitles.size = s.ReadInt16();
  for (TF_ReportFontOption* f : {&o.tableTitles, &o.tableText}) {
    f->bold = s.ReadBool();
    f->italic = s.ReadBool();
    f->underline = s.ReadBool();
  }
  for (int16_t& c : o.titleRowColor) c = s.ReadInt16();
  for (int16_t& c : o.titleColumnColor) c = s.ReadInt16();
  o.maxColumns = s.ReadInt16();
  o.horizontalStripes = s.ReadBool();
  if (version > 1)
    for (bool* b : {&o.fontPreviewsForCharacters, &o.headerTitle, &o.headerPageNumber, &o.headerDate, &o.footerTitle,
                    &o.footerPageNumber, &o.footerDate})
      *b = s.ReadBool();
  s.SkipToEnd(kStreamEnd);
  TF_BaseClass::ReadFrom(s, dataSize);
  // Assigns the option fields alone, after the base class has read its part, so nothing that can
  // fail in reading comes later.
  TF_ReportOptionFields::operator=(o);
}

int TF_ReportOptions::Compare(const framework::TF_BaseClass& other) const {
  const auto* p = dynamic_cast<const TF_ReportOptions*>(&other);
  // An object of another type has no fields to compare and counts as unequal.
  if (!p) return 1;
  const TF_ReportOptionFields& a = *this;
  const TF_ReportOptionFields& b = *p;
  // The tuple holds references, so no font name is copied; both option sets outlive the
  // comparison.
  auto font = [](const TF_ReportFontOption& f) { return std::tie(f.name, f.size, f.bold, f.italic, f.underline); };
  auto all = [&](const TF_ReportOptionFields& o) {
    return std::make_tuple(
        std::make_tuple(o.customMainHeader, o.customSubtitle, o.customSectionTitle, o.customText),
        std::make_tuple(font(o.mainHeader), font(o.subtitle), font(o.sectionTitle), font(o.text)),
        std::make_tuple(o.customTableText, o.customTableTitles, o.titleRowColorDefault, o.titleColumnColorDefault),
        std::make_tuple(font(o.tableText), font(o.tableTitles)),
        std::make_tuple(o.titleRowColor[0], o.titleRowColor[1], o.titleRowColor[2], o.titleColumnColor[0],
                        o.titleColumnColor[1], o.titleColumnColor[2], o.maxColumns),
        std::make_tuple(o.horizontalStripes, o.fontPreviewsForCharacters, o.headerTitle, o.headerPageNumber,
                        o.headerDate, o.footerTitle, o.footerPageNumber, o.footerDate));
  };
  const auto x = all(a), y = all(b);
  // Tuples compare from the left and the first difference decides: with equal flags, fonts and
  // colours, a maxColumns of 16 against 20 gives -1.
  return x < y ? -1 : y < x ? 1 : 0;
}
