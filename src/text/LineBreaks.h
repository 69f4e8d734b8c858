// The three line breaks of a text file, CR LF, a lone CR and a lone LF, the
// same for decoded text and for the bytes of an ASCII-compatible encoding.
#pragma once

#include <cstddef>      // std::size_t
#include <string_view>  // std::basic_string_view, std::u16string_view

namespace t318::text {

template <class Char>
constexpr bool IsBreak(Char c) {
  return c == Char('\r') || c == Char('\n');
}

// The length of the break at `at` (2 for CR LF, otherwise 1), where `at` is
// the position of a break or the end of `s` (then 0).
template <class Char>
constexpr std::size_t BreakLength(std::basic_string_view<Char> s,
                                  std::size_t at) {
  if (at >= s.size()) return 0;
  return s[at] == Char('\r') && at + 1 < s.size() && s[at + 1] == Char('\n')
             ? 2
             : 1;
}

// Calls onLine(line) for every line of `s`; a break at the very end opens no
// further line.
template <class Char, class OnLine>
void ForEachLineOf(std::basic_string_view<Char> s, OnLine&& onLine) {
  std::size_t start = 0;
  const std::size_t size = s.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (!IsBreak(s[i])) continue;
    onLine(s.substr(start, i - start));
    i += BreakLength(s, i) - 1;
    start = i + 1;
  }
  if (start < size) onLine(s.substr(start));
}

template <class OnLine>
void ForEachLine(std::u16string_view s, OnLine&& onLine) {
  ForEachLineOf(s, onLine);
}
template <class OnLine>
void ForEachLine(std::string_view s, OnLine&& onLine) {
  ForEachLineOf(s, onLine);
}

}  // namespace t318::text
