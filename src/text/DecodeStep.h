// What one call of a piecewise decoder did: the step that every decoder of
// the text layer and of the system's code page reports.
#pragma once

#include <cstddef>  // std::size_t

namespace t318::text {

struct DecodeStep {
  std::size_t consumed = 0;  // input bytes used
  std::size_t written = 0;   // code units produced
};

// What an undecodable byte or a cut-off sequence becomes.
inline constexpr char16_t kReplacement = 0xFFFD;

}  // namespace t318::text
