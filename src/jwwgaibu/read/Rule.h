// The shape of the reader's rules and the index that finds, for a line, the
// rules that may take it. The rules themselves are in RuleTable.h.
#pragma once

#include <array>        // the index
#include <bit>          // std::endian
#include <climits>      // INT_MAX
#include <cstddef>      // std::size_t
#include <cstdint>      // SIZE_MAX, std::uint16_t, std::uint64_t
#include <span>         // keyword lists
#include <string_view>  // std::string_view

namespace jwwgaibu::detail::read {

// How a rule tests F0, the line's first field.
enum class Match { Is, Begins, Contains, OneOf, Any };
struct Keyword {
  Match match = Match::Any;
  std::string_view word;                    // Is, Begins, Contains
  std::span<const std::string_view> words;  // OneOf
};
constexpr Keyword Is(std::string_view w) { return {Match::Is, w, {}}; }
constexpr Keyword Begins(std::string_view w) { return {Match::Begins, w, {}}; }
constexpr Keyword Contains(std::string_view w) {
  return {Match::Contains, w, {}};
}
constexpr Keyword OneOf(std::span<const std::string_view> w) {
  return {Match::OneOf, {}, w};
}
constexpr Keyword AnyLine() { return {}; }

// How many fields the line must have.
enum class Need { Any, AtLeast, Exactly };
struct FieldCount {
  Need need = Need::Any;
  int n = 0;
};
constexpr FieldCount AnyCount() { return {}; }
constexpr FieldCount AtLeast(int n) { return {Need::AtLeast, n}; }
constexpr FieldCount Exactly(int n) { return {Need::Exactly, n}; }

// One rule: its number in the list, its tests, what it does to the drawing,
// and, for the lines that add an entity or change the mode, what it adds to
// the counts of the first pass.
template <class Apply, class Tally>
struct Rule {
  int number;
  Keyword keyword;
  FieldCount fields;
  Apply apply;
  Tally tally = nullptr;
};

// The index: for each first byte of F0 (ASCII; the last slot for any other
// byte and for an empty F0) the tests of every rule that can take the line,
// in list order. Keywords are short: the first eight bytes of F0, taken as
// one number, meet a word in one comparison. Most lines are coordinates,
// which only two rules can take, so the index saves trying the whole list on
// every line.
inline constexpr std::size_t kOtherFirstByte = 128;
inline constexpr std::size_t kFirstByteSlots = kOtherFirstByte + 1;

template <class R>
struct Candidate {
  std::uint64_t bytes = 0;  // the word's first eight bytes, zeros after
  std::uint64_t mask = 0;   // ones over those bytes
  std::size_t minSize = 0, maxSize = SIZE_MAX;  // of F0
  int minCount = 0, maxCount = INT_MAX;         // of fields
  bool search = false;  // Match::Contains, or a word longer than eight
  std::string_view word;
  const R* rule = nullptr;
};

template <class R, std::size_t N>
struct RuleIndex {
  std::array<Candidate<R>, N> tests{};
  // The tests of first byte c are tests[start[c]] to tests[start[c + 1]].
  std::array<std::uint16_t, kFirstByteSlots + 1> start{};
  // No rule of that slot tests F0 for a keyword.
  std::array<bool, kFirstByteSlots> keywordless{};
};

// The slot of a line whose F0 starts with `first`.
constexpr std::size_t SlotOf(unsigned char first) {
  return first < kOtherFirstByte ? first : kOtherFirstByte;
}

// Calls f(slot, rule, word) for every test of the index, slot after slot
// and in list order within a slot.
template <class R, std::size_t M, class F>
constexpr void ForEachTest(const std::array<R, M>& rules, F&& f) {
  for (std::size_t c = 0; c < kFirstByteSlots; ++c) {
    const auto starts = [c](std::string_view word) {
      return !word.empty() && c == static_cast<unsigned char>(word[0]);
    };
    for (const R& rule : rules) {
      switch (rule.keyword.match) {
        case Match::Is:
        case Match::Begins:
          if (starts(rule.keyword.word)) f(c, rule, rule.keyword.word);
          break;
        case Match::OneOf:
          for (const std::string_view word : rule.keyword.words)
            if (starts(word)) f(c, rule, word);
          break;
        case Match::Contains:
        case Match::Any:
          f(c, rule, rule.keyword.word);
          break;
      }
    }
  }
}

// The number of tests in the index of `rules`.
template <class R, std::size_t M>
constexpr std::size_t IndexSize(const std::array<R, M>& rules) {
  std::size_t n = 0;
  ForEachTest(rules, [&](std::size_t, const R&, std::string_view) { ++n; });
  return n;
}

// The word's first eight bytes in the order that LineFields::FirstBytes
// reads them from memory.
constexpr std::uint64_t FirstBytesOf(std::string_view word, bool mask) {
  std::uint64_t v = 0;
  for (std::size_t k = 0; k < word.size() && k < 8; ++k) {
    const std::uint64_t b = mask ? 0xFF : static_cast<unsigned char>(word[k]);
    const std::size_t shift =
        std::endian::native == std::endian::little ? 8 * k : 8 * (7 - k);
    v |= b << shift;
  }
  return v;
}

template <class R>
constexpr Candidate<R> Compile(const R& rule, std::string_view word) {
  Candidate<R> c;
  c.rule = &rule;
  c.word = word;
  c.bytes = FirstBytesOf(word, false);
  c.mask = FirstBytesOf(word, true);
  switch (rule.keyword.match) {
    case Match::Is:
    case Match::OneOf:
      c.minSize = c.maxSize = word.size();
      c.search = word.size() > 8;
      break;
    case Match::Begins:
      c.minSize = word.size();
      c.search = word.size() > 8;
      break;
    case Match::Contains:
      c.bytes = c.mask = 0;
      c.minSize = word.size();
      c.search = true;
      // An "=" ends the splitting, so a word with one can only lie in F0
      // when F0 is the line's only field: most lines skip the search.
      if (word.find('=') != std::string_view::npos) c.maxCount = 1;
      break;
    case Match::Any:
      c.bytes = c.mask = 0;
      break;
  }
  if (rule.fields.need == Need::AtLeast) c.minCount = rule.fields.n;
  if (rule.fields.need == Need::Exactly)
    c.minCount = c.maxCount = rule.fields.n;
  return c;
}

// The index of `rules`, built while compiling. A rule list whose numbers do
// not run 1, 2, 3, ... in order, or whose index would not fit N tests, is
// no constant expression and stops the build.
template <std::size_t N, class R, std::size_t M>
constexpr RuleIndex<R, N> BuildIndex(const std::array<R, M>& rules) {
  for (std::size_t k = 0; k < M; ++k)
    if (rules[k].number != static_cast<int>(k + 1))
      throw "the rules are numbered 1, 2, 3, ... in list order";
  if (IndexSize(rules) != N) throw "N is not the number of tests";
  RuleIndex<R, N> index;
  std::size_t n = 0;
  for (auto& keywordless : index.keywordless) keywordless = true;
  ForEachTest(rules, [&](std::size_t c, const R& rule, std::string_view word) {
    index.tests[n++] = Compile(rule, word);
    index.start[c + 1] = static_cast<std::uint16_t>(n);
    if (rule.keyword.match != Match::Any &&
        rule.keyword.match != Match::Contains)
      index.keywordless[c] = false;
  });
  // A slot without tests starts and ends where the one before it ends.
  for (std::size_t c = 1; c <= kFirstByteSlots; ++c)
    if (index.start[c] < index.start[c - 1])
      index.start[c] = index.start[c - 1];
  return index;
}

}  // namespace jwwgaibu::detail::read
