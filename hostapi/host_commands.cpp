// Command translation tables per host generation.
#include "host_commands.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace hostapi {

namespace {

using Pair = std::pair<int, int>;

// The 2000 host numbered some commands of its menus differently.
constexpr Pair k2000[] = {{33016, 33018}, {33017, 33020}, {33018, 33021}, {33070, 33019}, {33071, 33017},
                          {33072, 33016}, {33073, 33022}, {33074, 33024}, {33075, 33023}, {33076, 33025},
                          {35292, 11722}, {35327, 0}};

// From 2003 on the document-settings dialogs are gone and the font command moved.
constexpr int k2003Gone[] = {11706, 11710, 11711, 11713, 11714, 11715, 11716, 11717, 11720, 11722, 11723,
                             11724, 11729, 11730, 11731, 11732, 11733, 11741, 11742, 11745, 11751, 11754,
                             34018, 35292, 35327};

// From 2002 on the utility commands were renumbered.
constexpr Pair k2002[] = {{16501, 16010}, {16511, 16013}, {16512, 16014}, {16513, 16015}, {16514, 16016},
                          {16515, 16017}, {16516, 16018}, {16519, 16020}, {16520, 16021}, {16521, 16022},
                          {16522, 16024}, {16525, 16026}, {16533, 16034}, {16534, 16035}, {16535, 16036},
                          {16536, 16037}, {16537, 16038}, {16538, 16039}, {16539, 16040}, {16544, 16041},
                          {16545, 16042}, {16546, 16043}, {16547, 16044}, {16549, 16045}, {16552, 16048}};

// Returns the entry rather than the number, so that "not in the table" (null) differs from an
// entry that translates to 0, such as 35327 in k2000.
template <size_t N>
const Pair* find(const Pair (&table)[N], int command) {
  for (const Pair& p : table)
    if (p.first == command) return &p;
  return nullptr;
}

}  // namespace

int translateHostCommand(int command, uint32_t hostVersionWord) {
  if (command == 0) return 0;
  // Only this exact version word uses the table; a command not in it falls through to the end
  // unchanged.
  if (hostVersionWord == 0x05000005) {
    if (const Pair* p = find(k2000, command)) return p->second;
  }
  // The version tests are cumulative: a word from 0x08000000 up passes this block and then the
  // next, so 16501 becomes 16010 there too. A result of 0 means the host no longer has the
  // command.
  if (hostVersionWord >= 0x08000000) {
    if (command == 11708) return 35372;
    if (std::find(std::begin(k2003Gone), std::end(k2003Gone), command) != std::end(k2003Gone)) return 0;
  }
  if (hostVersionWord >= 0x07000000) {
    if (const Pair* p = find(k2002, command)) return p->second;
    // The range moves up by one, both ends included: 33000 becomes 33001 and 33018 becomes 33019.
    if (command >= 33000 && command <= 33018) return command + 1;
  }
  return command;
}

}  // namespace hostapi
