// What the handlers read from a line's fields: numbers, the number after a
// keyword, a layer digit, and searches for ASCII words in bytes or in
// decoded text.
#pragma once

#include <algorithm>    // std::min, std::max, std::find
#include <cstddef>      // std::size_t
#include <iterator>     // std::begin, std::end
#include <string_view>  // std::basic_string_view, std::string_view

#include "read/LineFields.h"
#include "text/NumberGrammar.h"

namespace jwwgaibu::detail::read {

// `s` without its first `k` units; empty when it is shorter.
template <class Char>
std::basic_string_view<Char> Tail(std::basic_string_view<Char> s,
                                  std::size_t k) {
  return s.substr(std::min(k, s.size()));
}

// Place of `word` in `words`, or -1.
template <std::size_t N>
int IndexOf(const std::string_view (&words)[N], std::string_view word) {
  const auto* it = std::find(std::begin(words), std::end(words), word);
  return it == std::end(words) ? -1 : static_cast<int>(it - std::begin(words));
}

inline bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// First place of the ASCII `word` in bytes or in UTF-16 text.
template <class Char>
std::size_t Find(std::basic_string_view<Char> s, std::string_view word) {
  for (std::size_t p = 0; p + word.size() <= s.size(); ++p) {
    std::size_t k = 0;
    while (k < word.size() && s[p + k] == static_cast<Char>(word[k])) ++k;
    if (k == word.size()) return p;
  }
  return std::basic_string_view<Char>::npos;
}

inline double Real(const LineFields& f, int k) {
  return t318::text::ReadReal(f[k]);
}
inline int Integer(const LineFields& f, int k) {
  return t318::text::ReadInt(f[k]);
}

// The number after a two-letter attribute keyword ("lc10" gives 10).
inline int KeywordNumber(std::string_view f0) {
  return t318::text::ReadInt(Tail(f0, 2));
}

// The one hexadecimal digit of "lg" and "ly" lines: their third character;
// anything else, or none, gives 0. After two ASCII letters the third byte
// starts the third character, and a byte from 0x80 up is no digit.
inline int LayerDigit(std::string_view f0) {
  if (f0.size() < 3) return 0;
  return std::max(0, t318::text::number::HexValue(f0[2]));
}

}  // namespace jwwgaibu::detail::read
