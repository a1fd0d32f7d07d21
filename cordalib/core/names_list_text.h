// Text rules of staff names in lists: number-like names, key words, the list
// names of a run of positions (with merging of like-named staves) and the
// head-and-tail shortening of the compact list texts.  Portable; no host
// records here (core/names.h reads them).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace corda {

// List names stop growing once they reach this many characters.
constexpr size_t kListNamesLimit = 100;
// The list-name, head and tail buffers hold 200 bytes: longer texts are cut to
// this many characters.
constexpr size_t kListTextCapacity = 199;

// A name that stands for a part number: shorter than 6 characters, made only
// of " .0123456789ivxIVX" (so "2", "II", "1." but not "" is checked by callers).
bool looksLikeNumber(std::string_view name);

// The longest run of non-blank characters that starts with a letter (code
// page 1252 letters); the first of equal length wins; empty when none.
std::string_view keyWord(std::string_view name);

// One position of a list: the staff's own name (may be empty) and the name
// the tools show for it.
struct ListPositionName {
  std::string own;
  std::string shown;
};

// The list names of count positions, joined with ", ": shown names, or, with
// merge, runs of staves whose own names share a key word as "Violin (*3)".
// nameAt is called in order and not beyond the point where the text has
// reached kListNamesLimit characters.  Cut to kListTextCapacity.
std::string listNames(int count, const std::function<ListPositionName(int)>& nameAt, bool merge);

// Head and tail in room characters (the separator not counted): the longer
// one loses a character at a time (the tail when equal), the head from its
// end, the tail from its beginning.  Joined with ", " when neither was
// shortened, else with "...", after blanks and commas at the cut were dropped.
std::string joinHeadAndTail(std::string_view head, std::string_view tail, int room);

}  // namespace corda
