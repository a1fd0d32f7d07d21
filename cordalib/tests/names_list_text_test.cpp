#include "core/names_list_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corda::ListPositionName;

TEST(NameRules, LooksLikeNumber) {
  struct Case {
    const char* name;
    bool number;
  } cases[] = {
      {"2", true},    {"II", true},       {"iv", true},  {"1.", true},       {" 1 2", true},
      {"12345", true}, {"123456", false}, {"2a", false}, {"Violin 2", false}, {"2,", false},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::looksLikeNumber(c.name), c.number) << c.name;
}

TEST(NameRules, KeyWord) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"Violin 1", "Violin"},
      {"1st Violin", "Violin"},      // runs must start with a letter
      {"Alto Sax 2", "Alto"},        // the first of the longest
      {"Bb Clarinet", "Clarinet"},
      {"Vln.1", "Vln.1"},
      {"  Fl\xFBte  ", "Fl\xFBte"},
      {"\xC9tude", "\xC9tude"},      // code page 1252 letters
      {"2 3", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(corda::keyWord(c.name), c.key) << c.name;
}

std::string names(const std::vector<ListPositionName>& staves, bool merge, int* asked = nullptr) {
  return corda::listNames(static_cast<int>(staves.size()), [&](int i) {
    if (asked) *asked = i + 1;
    return staves[static_cast<size_t>(i)];
  }, merge);
}

ListPositionName named(const char* own) { return {own, own}; }
ListPositionName unnamed(const char* shown) { return {"", shown}; }

TEST(ListNames, JoinedAndMerged) {
  const std::vector<ListPositionName> strings = {named("Violin 1"), named("Violin 2"), named("Violin 3"),
                                                 named("Viola")};
  EXPECT_EQ(names(strings, false), "Violin 1, Violin 2, Violin 3, Viola");
  EXPECT_EQ(names(strings, true), "Violin (*3), Viola");
  EXPECT_EQ(names({unnamed("Staff #1"), unnamed("Staff #2")}, true), "Staff #1, Staff #2");
  // A staff without own name or key word ends the run and adds its shown name.
  EXPECT_EQ(names({named("Horn 1"), named("Horn 2"), unnamed("Staff #3"), named("Horn 3"), {"2", "Violins (2)"}}, true),
            "Horn (*2), Staff #3, Horn 3, Violins (2)");
  // Key words compare exactly.
  EXPECT_EQ(names({named("Flute"), named("flute 2")}, true), "Flute, flute 2");
  EXPECT_EQ(names({}, true), "");
}

TEST(ListNames, StopOnceTheTextReaches100Characters) {
  const std::string fifty(50, 'x');
  std::vector<ListPositionName> staves(5, unnamed(fifty.c_str()));
  int asked = 0;
  const std::string text = names(staves, false, &asked);
  EXPECT_EQ(text, fifty + ", " + fifty);  // 102 characters: the third is not added
  EXPECT_EQ(asked, 2);
  // A single long name is cut to the 200-byte buffer.
  EXPECT_EQ(names({unnamed(std::string(1500, 'n').c_str())}, false), std::string(199, 'n'));
}

TEST(HeadAndTail, Shortening) {
  struct Case {
    const char* head;
    const char* tail;
    int room;
    const char* text;
  } cases[] = {
      {"Flute", "Clarinet", 20, "Flute, Clarinet"},
      {"Flute", "Clarinet", 13, "Flute, Clarinet"},
      {"Flute", "Clarinet", 12, "Flute...larinet"},    // the longer one: the tail loses from its start
      {"Flute", "Oboe", 8, "Flut...Oboe"},           // the head loses from its end
      {"Abcd", "Efgh", 6, "Abc...fgh"},              // equal: the tail first
      {"Violin 1, Violin 2", "Viola", 12, "Violin...Viola"},  // a blank at the cut is dropped
      {"Clarinet", "Oboe, Horn", 12, "Clarinet...Horn"},  // ", " at the tail's cut: dropped, given to the head
      {"Fl", "Oboe, Horn", 8, "Fl...Horn"},              // dropped; the whole head was kept already
      {"Ab", "Cd", 0, "..."},
      {"Ab", "Cd", -5, "..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corda::joinHeadAndTail(c.head, c.tail, c.room), c.text) << c.head << " | " << c.tail << " " << c.room;
  }
}

}  // namespace
