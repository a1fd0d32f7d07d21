/*
 * Checks which required versions the running 2.14 accepts, how a refusal is worded, and how a list
 * of callback addresses grows and shrinks.
 */
#include "core/handshake.h"

#include <gtest/gtest.h>

#include "core/notify_list.h"

TEST(Handshake, AcceptsWhatTheLibrarySatisfies) {
  struct Case {
    int major, minor;
    bool ok;
  } cases[] = {{2, 14, true}, {2, 0, true}, {2, 15, false}, {1, 50, true}, {0, 0, true},
               {3, 0, false}, {2, -1, false}, {1, -1, false}};
  // The major number decides first: 1.50 passes although 50 exceeds 14, and 3.0 fails although 0
  // does not. A minor of -1 fails under both 1 and 2.
  for (const Case& c : cases) EXPECT_EQ(corda::handshakeAcceptable(c.major, c.minor), c.ok) << c.major << "." << c.minor;
}

TEST(Handshake, MismatchMessageNamesBothVersions) {
  const std::string released = corda::mismatchMessage(2, 15);
  EXPECT_NE(released.find("\n\nThe Corda version required is: 2.15\nThe running Corda version is: 2.14"), std::string::npos);
  // With a start position of 0, rfind can match only at the very beginning, so this checks a
  // prefix.
  EXPECT_EQ(released.rfind("This version of Corda is too old to support the\n", 0), 0u);
  const std::string development = corda::mismatchMessage(2, -1);
  EXPECT_NE(development.find("The Corda version required is: 2 (Development Rev.)\n"), std::string::npos);
}

TEST(NotifyList, AddsOnceRemovesOnlyWhatIsListedAndKeepsOrder) {
  corda::NotifyList list;
  int a, b, c;
  EXPECT_EQ(list.change(nullptr, true), 0);
  EXPECT_EQ(list.change(&a, true), 1);
  EXPECT_EQ(list.change(&b, true), 1);
  EXPECT_EQ(list.change(&a, true), 1) << "already listed";
  // The null and the repeated addition stored nothing, although the repeat still answered 1.
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.change(&c, false), 0) << "not listed";
  EXPECT_EQ(list.change(&c, true), 1);
  EXPECT_EQ(list.change(&b, false), 1);
  EXPECT_EQ(list.snapshot(), (std::vector<corda::NotifyCallback>{&a, &c}));

  // A snapshot taken for an event is not touched by changes during the event.
  const auto walking = list.snapshot();
  list.change(&a, false);
  list.change(&b, true);
  EXPECT_EQ(walking, (std::vector<corda::NotifyCallback>{&a, &c}));
}
