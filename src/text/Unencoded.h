// What an encoder could not encode: the characters it wrote as "?" instead,
// counted, and where the first of them stood in its input.
#pragma once

#include <cstddef>  // std::size_t

namespace t318::text {

struct Unencoded {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t count = 0;      // characters written as "?"
  std::size_t first = kNone;  // code-unit position of the first one

  void Note(std::size_t at) {
    if (count++ == 0) first = at;
  }
};

}  // namespace t318::text
