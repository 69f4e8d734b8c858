// Hints to the system about how large blocks of memory will be used.
#pragma once

#include <cstddef>  // std::size_t

namespace t318::sys {

// Regions below this size are left alone: a hint costs a system call and
// pays only over many pages.
inline constexpr std::size_t kLargeRegion = std::size_t{4} << 20;

// Tells the system that `bytes` at `data` are about to be filled at once and
// kept for a while, so that it may back them with large pages and take far
// fewer page faults. Only a hint: the contents and the memory's use are
// unchanged, and failures are ignored.
void HintLargeRegion(void* data, std::size_t bytes);

}  // namespace t318::sys
