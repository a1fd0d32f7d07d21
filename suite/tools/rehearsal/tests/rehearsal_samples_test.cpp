// Recognition on the figures sample (samples/figures-2003.zdoc): texts with
// inline tags read as figures on hosts of 2002 and 2003 only; a text with
// tags but without the flag, or with a span left open, never does.  Portable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rehearsal_figures.h"
#include "rehearsal_fixture.h"

namespace {

using namespace suite::rehearsal;
using suite::rehearsal::test::FixtureDocument;

TEST(RehearsalSamples, FiguresWithInlineTagsOnTheirYearsOnly) {
  FixtureDocument doc;
  std::string error;
  ASSERT_TRUE(doc.loadSample("figures-2003.zdoc", &error)) << error;
  Style square = DemoStyles()[0].second;  // Arial 16 bold, rectangle
  square.numberingStyle = 1;              // A-Z, AA-ZZ, ...
  FigureList list(doc);
  struct Case {
    int year;
    std::vector<std::string> figures;  // measure:index
  } cases[] = {
      {2001, {"9:2"}}, {2002, {"1:0", "5:1", "9:2"}}, {2003, {"1:0", "5:1", "9:2"}}, {2004, {"9:2"}}, {2005, {"9:2"}},
  };
  for (const Case& c : cases) {
    doc.store.year = c.year;
    list.Load(&square);
    std::vector<std::string> figures;
    for (const RehearsalFigureEntry& e : list.entries())
      figures.push_back(std::to_string(e.targetMeasure) + ":" + std::to_string(e.figureIndex));
    EXPECT_EQ(figures, c.figures) << c.year;
  }
}

}  // namespace
