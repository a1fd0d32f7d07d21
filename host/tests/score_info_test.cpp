// The score-information record: texts at their offsets, cut to their fields.
#include "score_info.h"

#include <gtest/gtest.h>

using namespace zhost;

TEST(ScoreInfo, TextsAtTheirOffsetsCutToTheirFields) {
  ScoreInfo info{"Title", std::string(40, 'c'), "\xA9 2005", "About"};
  const Bytes record = encodeScoreInfo(info);
  ASSERT_EQ(record.size(), kScoreInfoSize);
  EXPECT_EQ(record[0], 0xA9);
  EXPECT_EQ(record[64], 'A');
  EXPECT_EQ(record[182], 'T');
  EXPECT_EQ(record[246], 'c');
  EXPECT_EQ(record[246 + 31], 0);  // composer: at most 31 characters
  const ScoreInfo back = decodeScoreInfo(record);
  EXPECT_EQ(back.title, "Title");
  EXPECT_EQ(back.composer, std::string(31, 'c'));
  EXPECT_EQ(back.copyright, "\xA9 2005");
  EXPECT_EQ(back.description, "About");
}

TEST(ScoreInfo, FullFieldsStayApartAndShortRecordsReadWhatTheyHold) {
  Bytes full(kScoreInfoSize, 'x');  // no terminating zeros anywhere
  const ScoreInfo info = decodeScoreInfo(full);
  // Each limit is the field's width less one: 64 - 0, 182 - 64 and 246 - 182 give 63, 117 and 63.
  EXPECT_EQ(info.copyright.size(), 63u);
  EXPECT_EQ(info.description.size(), 117u);
  EXPECT_EQ(info.title.size(), 63u);
  EXPECT_EQ(info.composer.size(), 31u);
  const ScoreInfo shortOne = decodeScoreInfo(Bytes{'A', 'b'});
  EXPECT_EQ(shortOne.copyright, "Ab");
  EXPECT_EQ(shortOne.title, "");
}
