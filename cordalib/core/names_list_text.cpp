/*
 * Builds the texts that stand for a run of staves. listNames asks its caller for one position at a
 * time and hands the pieces to a Joiner, which sets the separators and stops at the limit; with
 * merge on, keyWord decides which neighbouring staves fall together. joinHeadAndTail shortens two
 * finished texts to a given room. No state is kept between calls.
 */
#include "core/names_list_text.h"

#include <algorithm>

namespace corda {

namespace {

bool isBlank(char c) { return c == ' '; }
bool isBlankOrComma(char c) { return c == ' ' || c == ','; }

// Letters of code page 1252.
bool isLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
  switch (b) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return b >= 0xC0 && b != 0xD7 && b != 0xF7;
  }
}

// Appends a piece of the list names, ", " between pieces.
class Joiner {
 public:
  bool full() const { return text_.size() >= kListNamesLimit; }
  void add(std::string_view piece) {
    if (full()) return;
    // first_ marks the start, not an empty text_, so an empty first piece still counts: "" and
    // "Oboe" give ", Oboe".
    if (!first_) text_ += ", ";
    text_ += piece;
    first_ = false;
  }
  std::string take() {
    // The limit is tested before a piece goes in, so the last piece can overshoot it by its whole
    // length.
    if (text_.size() > kListTextCapacity) text_.resize(kListTextCapacity);
    return std::move(text_);
  }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace

bool looksLikeNumber(std::string_view name) {
  if (name.size() >= 6) return false;
  // all_of holds for no characters, so an empty name gives true and callers must test for it.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::string_view(" .0123456789ivxIVX").find(c) != std::string_view::npos; });
}

// The result is a view into name, which must outlive it. "1st Violin" gives "Violin", because
// "1st" does not start with a letter.
std::string_view keyWord(std::string_view name) {
  std::string_view best;
  size_t i = 0;
  while (i < name.size()) {
    if (isBlank(name[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < name.size() && !isBlank(name[end])) ++end;
    if (isLetter(name[i]) && end - i > best.size()) best = name.substr(i, end - i);
    i = end;
  }
  return best;
}

std::string listNames(int count, const std::function<ListPositionName(int)>& nameAt, bool merge) {
  Joiner joiner;
  if (!merge) {
    for (int i = 0; i < count && !joiner.full(); ++i) joiner.add(nameAt(i).shown);
    return joiner.take();
  }

  // The open run: its key word, length and its first staff's own name.
  std::string runKey;
  std::string runFirstName;
  int runLength = 0;
  const auto closeRun = [&] {
    // "Violin 1", "Violin 2", "Viola" become "Violin (*2), Viola"; a run of one keeps its full own
    // name, not the key word.
    if (runLength == 1) joiner.add(runFirstName);
    else if (runLength > 1) joiner.add(runKey + " (*" + std::to_string(runLength) + ")");
    runLength = 0;
  };
  for (int i = 0; i < count && !joiner.full(); ++i) {
    const ListPositionName name = nameAt(i);
    const std::string_view key = keyWord(name.own);
    if (name.own.empty() || key.empty()) {
      // The open run comes earlier in the list, so it has to be written before this name.
      closeRun();
      joiner.add(name.shown);
    } else if (runLength > 0 && key == runKey) {
      ++runLength;
    } else {
      closeRun();
      // key points into name, which ends with this iteration, so the run needs its own copy.
      runKey = std::string(key);
      runFirstName = name.own;
      runLength = 1;
    }
  }
  closeRun();
  return joiner.take();
}

std::string joinHeadAndTail(std::string_view head, std::string_view tail, int room) {
  size_t headKept = head.size();
  size_t tailKept = tail.size();
  bool headCut = false;
  bool tailCut = false;
  const size_t fit = room > 0 ? static_cast<size_t>(room) : 0;
  // "Flute, Oboe" and "Viola, Cello" in room 12 shrink from 11 and 12 characters to "Flute," and "
  // Cello", 6 each; dropping the comma and blanks at the cut leaves "Flute...Cello".
  while (headKept + tailKept > fit) {
    if (tailKept >= headKept) {
      --tailKept;
      tailCut = true;
    } else {
      --headKept;
      headCut = true;
    }
  }
  size_t tailStart = tail.size() - tailKept;
  if (headCut || tailCut) {
    while (tailStart < tail.size() && isBlankOrComma(tail[tailStart])) {
      ++tailStart;
      // Room freed by a blank or comma of the tail goes back to a shortened head.
      if (headCut && headKept < head.size()) ++headKept;
    }
    while (headKept > 0 && isBlankOrComma(head[headKept - 1])) --headKept;
  }
  std::string text(head.substr(0, headKept));
  text += headCut || tailCut ? "..." : ", ";
  text += tail.substr(tailStart);
  return text;
}

}  // namespace corda
