/*
 * Breaks an EDU value down by halving note values from 8192 to 32, sums such parts back up, and
 * turns a value into words. durationString settles the language and the count, then durationIn
 * splits the value with splitEdu and looks up the name and the dots word by number. For the
 * widest-language argument it does this in each language and keeps the widest text. No state is
 * kept between calls; results travel as a code with a text.
 */
#include "core/duration.h"

#include <array>
#include <cstring>
#include <string>

namespace corda {

namespace {

constexpr int kFirstDurationWord = 101;  // 101 double whole ... 109 128th
constexpr int kDottedWord = 257;
constexpr int kDoubleDottedWord = 258;

bool nameBeforeDots(int language) {
  return language == kItaliano || language == kFrancais || language == kEspanol || language == kPortugues;
}

// The count the dots word is translated with.  Only a text that spells out
// its plural ("punkterad(e)", "punkteret / punkterede") follows the count;
// a plain adjective ("dotted") would otherwise take a plural ending.
int dotsWordCount(int number, int count, int language, const TranslationContext& context) {
  const WordRule rule = wordRuleOf(rowText(rowOfNumber(number, 0), language, context));
  return rule == WordRule::kSingularPlural || rule == WordRule::kOptionalParts ? count : 1;
}

TextResult durationIn(int type, int32_t edu, int count, int language, const TranslationContext& context) {
  DurationParts parts;
  const int16_t split = splitEdu(edu, &parts, sizeof parts);
  if (split != kOk) return {split, {}};
  // A value below 32 splits without error but has no note value, so there is nothing to name. The
  // remainder is not looked at: 1100 is named like 1024.
  if (parts.index == 0) return {kInvalidValue, {}};
  if (type < 1 || type > 15) return {kUnsupported, {}};

  // Type 8 gives group 2 and occurrence 1, that is the count 1 and the full name.
  const int group = (type - 1) / 3;  // 0: count written, 1: count's form, 2: one, 3: five, 4: combined
  const int occurrence = (type - 1) % 3;
  static constexpr int kFixedCounts[] = {0, 0, 1, 5, 0};
  const int used = group <= 1 ? count : kFixedCounts[group];

  // Indexes 1 to 9 map to words 101 to 109, so a quarter (1024, index 4) asks for word 104.
  TextResult name = translateId(kFirstDurationWord + parts.index - 1, used, language, occurrence, false, context);
  if (name.code != kOk) return {name.code, {}};
  // There are words for one and two dots only; 1920 splits into 1024 with three dots and ends
  // here.
  if (parts.dots > 2) return {kNoTranslation, {}};

  std::string text = std::move(name.text);
  if (parts.dots > 0) {
    const int number = parts.dots == 1 ? kDottedWord : kDoubleDottedWord;
    const TextResult dots =
        translateId(number, dotsWordCount(number, used, language, context), language, 0, false, context);
    if (dots.code != kOk) return {dots.code, {}};
    text = nameBeforeDots(language) ? text + " " + dots.text : dots.text + " " + text;
  }
  if (group == 0) text = std::to_string(count) + " " + text;
  // Cuts to 99 bytes, which leaves room for a terminator in a buffer of kDurationBufferSize.
  if (text.size() >= kDurationBufferSize) text.resize(kDurationBufferSize - 1);
  return {kOk, std::move(text)};
}

}  // namespace

// The largest base that fits wins, then each next half that still fits becomes a dot. 1800 gives
// base 1024, dots 2 (512 and 256) and remainder 8.
int16_t splitEdu(int32_t value, DurationParts* parts, int32_t size) {
  if (value < 0 || value > kMaxSplitEdu) return kOutOfRange;
  if (!parts) return kNullPointer;
  if (size != static_cast<int32_t>(sizeof(DurationParts))) return kBadSize;
  std::memset(parts, 0, sizeof *parts);
  int16_t index = 1;
  for (int32_t base = 8192; base >= 32; base /= 2, ++index) {
    if (base > value) continue;
    parts->index = index;
    parts->base = base;
    parts->remainder = value - base;
    for (int32_t half = base / 2; half > 0 && half <= parts->remainder; half /= 2) {
      ++parts->dots;
      parts->remainder -= half;
    }
    return kOk;
  }
  // Below 32 the index, base and dots stay 0 and the whole value is the remainder.
  parts->remainder = value;
  return kOk;
}

int32_t makeEdu(const DurationParts* parts, int32_t size, int16_t* code) {
  int16_t ignored;
  int16_t& result = code ? *code : ignored;
  if (!parts) return result = kNullPointer, 0;
  if (size != static_cast<int32_t>(sizeof(DurationParts))) return result = kBadSize, 0;
  int32_t base = parts->base;
  // A nonzero base decides alone; the index counts only when the base is 0. Index 4 then gives
  // 8192 >> 3 = 1024.
  if (base == 0) {
    if (parts->index == 0) return result = kOk, 0;
    if (parts->index < 1 || parts->index > 9) return result = kInvalidValue, 0;
    base = 8192 >> (parts->index - 1);
  }
  bool valid = false;
  for (int32_t b = 8192; b >= 32; b /= 2) valid = valid || b == base;
  if (!valid) return result = kInvalidValue, 0;
  // Unsigned sums: a caller's remainder may be anything.
  uint32_t total = static_cast<uint32_t>(base);
  uint32_t term = static_cast<uint32_t>(base) / 2;
  // Stops once the halves reach 0, however large the dot count is. Base 1024 with two dots gives
  // 1024 + 512 + 256 = 1792.
  for (int dot = 0; dot < parts->dots && term > 0; ++dot, term /= 2) total += term;
  total += static_cast<uint32_t>(parts->remainder);
  result = kOk;
  return static_cast<int32_t>(total);
}

TextResult durationString(int type, int32_t edu, int count, int language, const TranslationContext& context) {
  const int target = resolveLanguage(language, context);
  if (target < 0) return {kUnsupported, {}};
  if (count < 0) return {kOutOfRange, {}};
  if (target != kWidestLanguageArgument) return durationIn(type, edu, count, target, context);

  std::array<TextResult, kLanguageCount> results;
  for (int l = 0; l < kLanguageCount; ++l) results[l] = durationIn(type, edu, count, l, context);
  // The views point into results, which must stay alive and unchanged until the widest is picked.
  const Widest widest =
      widestOf(kLanguageCount, [&results](int l) { return std::string_view(results[l].text); }, context.width);
  return results[widest.index];
}

}  // namespace corda
