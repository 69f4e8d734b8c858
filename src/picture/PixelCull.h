// Thumbnail culling: remembers which pixel footprints have been drawn in
// which colour, so that a million entities on a few thousand pixels cost a
// few thousand primitives.
#pragma once

#include <cstdint>  // std::uint64_t
#include <vector>   // the table

namespace jwwpicture::detail {

class FootprintSet {
 public:
  // True when the key was not there yet (it is now).
  bool Insert(std::uint64_t key);

 private:
  void Grow();
  std::vector<std::uint64_t> slots_;  // 0 marks a free slot
  std::size_t used_ = 0;
};

// A well-mixed 64-bit key of several small numbers (splitmix64 steps).
inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 31;
  return h;
}

}  // namespace jwwpicture::detail
