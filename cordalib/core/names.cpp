/*
 * Builds the names shown for staves, staff groups and whole instrument lists from the document's
 * records. Lists are walked by position until the first missing entry, and counting, neighbours,
 * ranges and spans all rest on that walk. A name is reached through a staff or group record, its
 * text block and the raw text behind it. A staff without a name of its own borrows one from the
 * smallest group around it, and failing that gets a numbered placeholder. The list text joins
 * these names and fits them into a given width.
 */
#include "core/names.h"

#include <climits>
#include <cstring>
#include <vector>

#include "core/caret_text.h"
#include "core/names_list_text.h"
#include "core/translation.h"
#include "record_tags.h"

namespace corda {

using namespace hostapi;

namespace {

constexpr int kWordUpperStaff = 250;
constexpr int kWordLowerStaff = 251;
constexpr int kWordHidden = 252;

// Leaves one byte of the buffer for the terminator.
constexpr size_t kMaxText = kTextBufferSize - 1;

// A length of zero or less gives an empty text; listText relies on this when a long number has
// used up its room.
std::string cut(std::string text, int length) {
  const size_t limit = length > 0 ? static_cast<size_t>(length) : 0;
  if (text.size() > limit) text.resize(limit);
  return text;
}

}  // namespace

// ---- Lists -------------------------------------------------------------------

bool InstrumentNames::entry(int16_t list, int position, int16_t* staff) {
  // Positions are 16-bit record numbers. Refusing larger ones, rather than wrapping them, also
  // ends the walks that call this with a growing position.
  if (position < 0 || position > INT16_MAX) return false;
  ListEntryRecord record;
  if (!records_.load(kListEntryTag, list, static_cast<int16_t>(position), &record)) return false;
  *staff = record.get(ListEntryRecord::staff);
  return true;
}

// A staff listed more than once is found at its first position; -1 means it is not in the list.
int InstrumentNames::positionOf(int16_t staff, int16_t list) {
  int16_t s = 0;
  for (int p = 0; entry(list, p, &s); ++p) {
    if (s == staff) return p;
  }
  return -1;
}

// A list counts as existing only if it has an entry at position 0, so an unknown kind, an n out of
// range and an empty list all give kNoList.
int16_t InstrumentNames::instrumentList(int kind, int n) {
  int16_t list = kNoList;
  switch (kind) {
    case 1: list = kScoreList; break;
    case 2: if (n >= 1 && n <= INT16_MAX) list = static_cast<int16_t>(n); break;
    case 3: list = kPartsList; break;
    case 4: if (n >= 1 && n <= 8) list = staffSetList(n); break;
    default: break;
  }
  int16_t staff = 0;
  if (list == kNoList || !entry(list, 0, &staff)) return kNoList;
  return list;
}

// Staff records are read only when hidden staves are to be left out, so an unreadable staff gives
// -1 in that case alone.
int16_t InstrumentNames::countInstruments(int16_t list, bool includeHidden) {
  int count = 0;
  int16_t staff = 0;
  int p = 0;
  for (; entry(list, p, &staff); ++p) {
    if (includeHidden) {
      ++count;
      continue;
    }
    bool hidden = false;
    if (!staffHidden(staff, &hidden)) return -1;
    if (!hidden) ++count;
  }
  // An empty list gives -1, which sets it apart from 0, a list whose staves are all hidden.
  return p == 0 ? -1 : static_cast<int16_t>(count);
}

// Gives -1 when the staff is not in the list and 0 when it is the last one; previousInstrument
// does the same at the other end.
int16_t InstrumentNames::nextInstrument(int16_t staff, int16_t list) {
  const int p = positionOf(staff, list);
  if (p < 0) return -1;
  int16_t next = 0;
  return entry(list, p + 1, &next) ? next : 0;
}

int16_t InstrumentNames::previousInstrument(int16_t staff, int16_t list) {
  const int p = positionOf(staff, list);
  if (p < 0) return -1;
  int16_t previous = 0;
  return p > 0 && entry(list, p - 1, &previous) ? previous : 0;
}

// The range follows list order, not staff numbers, and includes both ends. In the list 4, 7, 9, 2
// the range 7 to 2 contains 9 but not 4.
bool InstrumentNames::isWithinRange(int16_t staff, int16_t first, int16_t last, int16_t list) {
  bool started = false;
  int16_t s = 0;
  for (int p = 0; entry(list, p, &s); ++p) {
    if (!started) {
      if (s != first) continue;
      started = true;
    }
    if (s == staff) return true;
    if (s == last) return false;
  }
  return false;
}

// Counts entries from first to last, both included: in the list 4, 7, 9, 2, from 7 to 2 is 3. It
// is 0 when first is not listed, and runs to the end of the list when last does not follow.
int InstrumentNames::span(int16_t list, int16_t first, int16_t last) {
  int count = 0;
  int16_t s = 0;
  for (int p = 0; entry(list, p, &s); ++p) {
    // A count of 0 doubles as the mark that first has not been met yet.
    if (count == 0 && s != first) continue;
    ++count;
    if (s == last) break;
  }
  return count;
}

int InstrumentNames::groupCount(int16_t list) {
  // The next list number is computed below and would not fit in 16 bits.
  if (list == INT16_MAX) return 0;
  int16_t cmper = static_cast<int16_t>(list + 1);
  int16_t inci = 0;
  // Steps back from the start of the next list to the record before it. If that still belongs to
  // this list, its number is the highest group number; otherwise the list has no groups.
  if (!records_.previous(kGroupTag, &cmper, &inci) || cmper != list) return 0;
  return inci > 0 ? inci : 0;
}

bool InstrumentNames::staffHidden(int16_t staff, bool* hidden) {
  StaffRecord record;
  if (!records_.load(kStaffTag, staff, 0, &record)) return false;
  *hidden = record.get(StaffRecord::hidden);
  return true;
}

InstrumentNames::Group InstrumentNames::groupOf(const GroupRecord& record) {
  using G = GroupRecord;
  return Group{record.get(G::firstStaff), record.get(G::lastStaff), record.get(G::fullNameBlock),
               record.get(G::abbreviatedNameBlock)};
}

bool InstrumentNames::group(int16_t list, int number, Group* out) {
  // Group numbers start at 1, unlike list positions, which start at 0.
  if (number < 1 || number > INT16_MAX) return false;
  GroupRecord record;
  if (!records_.load(kGroupTag, list, static_cast<int16_t>(number), &record)) return false;
  *out = groupOf(record);
  return true;
}

// ---- Texts ---------------------------------------------------------------------

std::string InstrumentNames::textBlock(int16_t block, bool strip, uint8_t* record) {
  TextBlockRecord blockRecord;
  std::string text;
  if (records_.load(kTextBlockTag, block, 0, &blockRecord)) {
    // A raw text longer than the buffer is cut and still terminated.
    std::vector<char> raw(kTextBufferSize, '\0');
    // The block does not hold the text itself, only the number of the raw text record. If that
    // record cannot be read the text stays empty, but the caller still gets the block.
    if (records_.load(kRawTextTag, blockRecord.get(TextBlockRecord::rawText), 0, raw.data(), kTextBufferSize)) {
      raw[kMaxText] = '\0';
      if (strip) stripCarets(raw.data());
      text = raw.data();
    }
  } else {
    // A failed load leaves a fresh record, so the caller's copy below is filled with defaults.
    blockRecord = TextBlockRecord();
  }
  if (record) std::memcpy(record, blockRecord.data(), TextBlockRecord::kSize);
  return text;
}

// Block 0 stands for no name and is not looked up.
std::string InstrumentNames::blockName(int16_t block) {
  return block == 0 ? std::string() : textBlock(block, true, nullptr);
}

std::string InstrumentNames::nameOf(const Group& group) {
  std::string name = blockName(group.fullName);
  return name.empty() ? blockName(group.abbreviatedName) : name;
}

// Trailing blanks are removed because callers put a closing bracket right behind the word.
std::string InstrumentNames::word(int number) {
  TranslationContext context;
  context.userLanguage = language_;
  std::string text = translateId(number, 1, kUserLanguageArgument, 0, false, context).text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string InstrumentNames::staffWord() {
  TranslationContext context;
  context.userLanguage = language_;
  return translateWord("Staff", 1, kUserLanguageArgument, kEnglishAmerican, context).text;
}

// ---- Names ---------------------------------------------------------------------

std::string InstrumentNames::instName(int16_t staff) {
  StaffRecord record;
  if (!records_.load(kStaffTag, staff, 0, &record)) return {};
  const std::string full = blockName(record.get(StaffRecord::fullNameBlock));
  return full.empty() ? blockName(record.get(StaffRecord::abbreviatedNameBlock)) : full;
}

std::string InstrumentNames::groupNameOfStaff(int16_t staff, int16_t list, bool partNumbering) {
  // The containing group with the smallest span names the staff; the lower
  // number wins on equal spans.
  std::vector<Group> containing;
  size_t best = 0;
  int bestSpan = 0;
  const int count = groupCount(list);
  for (int g = 1; g <= count; ++g) {
    Group candidate;
    if (!group(list, g, &candidate) || !isWithinRange(staff, candidate.first, candidate.last, list)) continue;
    containing.push_back(candidate);
    const int s = span(list, candidate.first, candidate.last);
    // The strict comparison is what lets the lower group number win on equal spans.
    if (s > 0 && (bestSpan == 0 || s < bestSpan)) {
      bestSpan = s;
      best = containing.size() - 1;
    }
  }
  if (bestSpan == 0) return {};
  Group named = containing[best];
  std::string name = nameOf(named);
  // If the smallest group has no name, the others are tried in order of their numbers, not by
  // size.
  if (name.empty() && containing.size() > 1) {
    for (const Group& g : containing) {
      name = nameOf(g);
      if (!name.empty()) {
        // The part position below must be counted within the group that supplied the name.
        named = g;
        break;
      }
    }
  }
  if (name.empty() || !partNumbering) return name;

  // Counting from the group's first staff to this one gives a position from 1. For a group 7 to 2
  // in the list 4, 7, 9, 2, staff 9 gets 2 of 3 and the name ends in " [2/3]"; a group of two gets
  // words instead.
  const int position = span(list, named.first, staff);
  const int positions = span(list, named.first, named.last);
  if (positions == 2) return name + " [" + word(position == 1 ? kWordUpperStaff : kWordLowerStaff) + "]";
  return name + " [" + std::to_string(position) + "/" + std::to_string(positions) + "]";
}

// An unreadable staff record returns the default result. Otherwise the staff's own name decides: a
// missing one is replaced, one that looks like a number is joined to the group's name if groups
// are wanted, and others stand alone.
InstrumentNames::ShownName InstrumentNames::instNameInList(int16_t staff, bool useGroups, int16_t list,
                                                           bool markHidden) {
  ShownName shown;
  bool hidden = false;
  if (!staffHidden(staff, &hidden)) return shown;
  const std::string own = instName(staff);
  const auto groupName = [&](bool partNumbering) {
    std::string name = groupNameOfStaff(staff, list, partNumbering);
    // A list without a suitable named group borrows the name from the score list's groups.
    if (name.empty() && list != kScoreList) name = groupNameOfStaff(staff, kScoreList, partNumbering);
    return name;
  };
  if (own.empty()) {
    shown.text = useGroups ? groupName(true) : std::string();
    if (shown.text.empty()) shown.text = staffWord() + " #" + std::to_string(staff);
    shown.composed = true;
  } else if (useGroups && looksLikeNumber(own)) {
    // A staff named "2" in a group named "Horns" is shown as "Horns (2)". Part numbering is off
    // here because the staff's own name already tells the parts apart.
    const std::string name = groupName(false);
    shown.composed = !name.empty();
    shown.text = name.empty() ? own : name + " (" + own + ")";
  } else {
    shown.text = own;
  }
  if (markHidden && hidden) shown.text += " (" + word(kWordHidden) + ")";
  shown.text = cut(std::move(shown.text), kMaxText);
  return shown;
}

// A record passed in is used instead of the stored group, and the number is then ignored. The
// source tells which step gave the text: 1 the full name, 2 the abbreviated name, 3 the names of
// the first and last staff.
InstrumentNames::GroupName InstrumentNames::groupName(int16_t number, int16_t list, const uint8_t* record) {
  GroupName result;
  Group g;
  if (record) g = groupOf(recordFrom<GroupRecord>(record));
  else if (!group(list, number, &g)) return result;
  if (!(result.text = blockName(g.fullName)).empty()) {
    result.source = 1;
  } else if (!(result.text = blockName(g.abbreviatedName)).empty()) {
    result.source = 2;
  } else {
    result.text = cut("[" + instNameInList(g.first, true, list, false).text + "..." +
                          instNameInList(g.last, true, list, false).text + "]",
                      kMaxText);
    result.source = 3;
  }
  return result;
}

InstrumentNames::ListText InstrumentNames::listText(int16_t list, int number, int flags, int width) {
  if (width < 15 || width > 100) return {{}, 4};
  int16_t first = 0;
  if (!entry(list, 0, &first)) return {{}, 17};
  int16_t last = first;
  int count = 1;
  // Starts at position 1, as entry 0 is already read, and leaves both the number of entries and
  // the last staff.
  for (int16_t s = 0; entry(list, count, &s); ++count) last = s;

  std::string text;
  if (!(flags & kNoNumber)) {
    if (!(flags & kNoHash)) text += "#";
    text += std::to_string(number);
    if (!(flags & kNoPeriod)) text += ".";
    text += " ";
  }
  int room = width - static_cast<int>(text.size());
  if (!(flags & kNoBrackets)) {
    text += "[";
    // Room for both brackets is taken now, although the closing one is added at the end.
    room -= 2;
  }

  const bool useGroups = (flags & kUseGroups) != 0;
  const auto shown = [&](int16_t staff, bool markHidden) {
    return cut(instNameInList(staff, useGroups, list, markHidden).text, kListTextCapacity);
  };
  if (count == 1) {
    text += cut(shown(first, true), room);
  } else if (count == 2) {
    text += cut(shown(first, false) + ", " + shown(last, false), room);
  } else {
    // Three more columns are held back before joining: with width 30, the prefix "#4. " and
    // brackets, 30 - 4 - 2 - 3 = 21 remain for joinHeadAndTail.
    room -= 3;
    std::string head, tail;
    if (flags & kListMode) {
      const bool merge = (flags & kMergeRuns) != 0;
      const auto names = [&](int from, int to) {
        // The callback's index counts from the start of the part, so it is shifted by from to get
        // the list position.
        return listNames(to - from + 1, [&](int i) {
          ListPositionName name;
          int16_t staff = 0;
          if (!entry(list, from + i, &staff)) return name;
          name.own = instName(staff);
          name.shown = instNameInList(staff, useGroups, list, false).text;
          return name;
        }, merge);
      };
      // The first half takes the extra entry when the count is odd: 5 entries split into 0 to 2
      // and 3 to 4, and 4 entries into 0 to 1 and 2 to 3.
      const int h = (count - 1) / 2;
      head = names(0, h);
      tail = names(h + 1, count - 1);
    } else {
      head = shown(first, false);
      tail = shown(last, false);
    }
    text += joinHeadAndTail(head, tail, room);
  }
  if (!(flags & kNoBrackets)) text += "]";
  return {cut(std::move(text), kListTextCapacity), 0};
}

}  // namespace corda
