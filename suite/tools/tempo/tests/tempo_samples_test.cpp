// The Tempo Viewer's model on the sample score of samples/: its rows as the
// window shows them, and deletions on it.  Portable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document_file.h"
#include "record_tags.h"
#include "tempo_delete.h"
#include "tempo_fixture.h"
#include "tempo_list.h"
#include "tempo_texts.h"

namespace suite::tempo {
namespace {

// The sample's records in the fixture's store; its measures and staves counted
// from their records.
void loadSample(test::FixtureDocument& doc, const char* name) {
  std::ifstream in(std::filesystem::path(ZELTO_SAMPLES_DIR) / name, std::ios::binary);
  ASSERT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  zhost::Document parsed;
  zhost::DocumentError error;
  ASSERT_TRUE(zhost::parseDocument(text.str(), &parsed, &error)) << error.text();
  doc.store.store = std::move(parsed.records);
  doc.measures = 0;
  while (doc.store.exists(hostapi::kMeasureTag, static_cast<int16_t>(doc.measures + 1), 0, 24)) ++doc.measures;
  doc.staves = 0;
  while (doc.store.exists(hostapi::kStaffTag, static_cast<int16_t>(doc.staves + 1), 0, 66)) ++doc.staves;
}

std::vector<std::string> rowLines(test::FixtureDocument& doc, const TempoList& list) {
  std::vector<std::string> out;
  for (const TempoElement& e : list.elements()) {
    const RowTexts t = rowTexts(doc, e, false);
    std::string line;
    for (const std::string& c : t.columns) line += (line.empty() ? "" : "|") + c;
    out.push_back(line);
  }
  return out;
}

TEST(TempoSamples, TheSampleScoreListsEveryKindOfTempoMarking) {
  test::FixtureDocument doc;
  loadSample(doc, "sample-score.zdoc");
  ASSERT_GT(doc.measures, 24);
  TempoList list;
  list.build(doc);
  EXPECT_EQ(rowLines(doc, list), (std::vector<std::string>{
                                     "Initial Tempo|||96||",
                                     "New tempo|Text Expression (measure)|1:1|120||",
                                     "New tempo|Text Expression (note)|6:1|76||",
                                     "New tempo|Shape Expression (note)|7:3|88||",
                                     "Rit/accel?|Text Expression (measure)|15:2|??|15:1|??",
                                     "Accel.|T.T. (Absolute)|20:1|60|20:3|80",
                                     "New tempo|Shape Expression (measure)|21:1|108||",
                                     "New tempo|T.T. (Absolute)|22:1|100||",
                                     "New relative tempo|T.T. (Relative)|23:1|??||",
                                     "New tempo|T.T. (Absolute)|24:1|90||",
                                     "New tempo|T.T. (Absolute)|24:3.92|96||",
                                     "Rit.|T.T. (Absolute)|27:1|120|27:2|100",
                                 }));
  EXPECT_EQ(list.at(5).pointCount, 3);
  EXPECT_EQ(list.at(7).pointCount, 2);  // two equal markings
  EXPECT_EQ(list.at(2).staff, 4);  // "Andante" on the first note of staff 4, layer 1
  EXPECT_EQ(list.at(2).layer, 0);
}

TEST(TempoSamples, DeletingTheSampleAccelerandoAndEqualMarkings) {
  test::FixtureDocument doc;
  loadSample(doc, "sample-score.zdoc");
  TempoList list;
  list.build(doc);
  // The accelerando (beside "mf" in measure 20), the equal markings, the
  // relative marking and the tempo on a note.
  const DeleteResult result = runDeletion(doc, planDeletion(doc, list, {2, 5, 7, 8}));
  EXPECT_EQ(result.notDeleted, 2);  // the relative marking and the note's tempo
  EXPECT_EQ(result.removedRows, (std::vector<int>{5, 7}));
  EXPECT_EQ(doc.edits, (std::vector<std::string>{"start Tempo Delete [Zelto!]", "finish"}));
  EXPECT_EQ(doc.count(kTempoToolTag, 20), 0);
  EXPECT_EQ(doc.count(kTempoToolTag, 22), 0);
  EXPECT_EQ(doc.count(kTempoToolTag, 23), 1);
  EXPECT_EQ(doc.count(kTempoToolTag, 24), 2);
  EXPECT_EQ(doc.count(kExpressionAssignmentTag, 20), 1);  // "mf" stays
}

}  // namespace
}  // namespace suite::tempo
