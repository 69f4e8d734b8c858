// The bytes of the command file for the command list, as SaveTempFile and
// SaveCommandFile write them, with what the encoding could not hold.
#pragma once

#include <cstddef>  // std::size_t
#include <string>   // std::string

class TJGdata;

namespace jwwgaibu::detail {

struct CommandFileBytes {
  std::string bytes;
  std::size_t lines = 0;
  std::size_t questionMarks = 0;      // characters written as "?"
  std::size_t firstQuestionLine = 0;  // 1-based; 0 for none
};

// The whole file: the mark when TJGdata::MojiCode, every command line (or
// "hq" alone) with CR LF after it.
CommandFileBytes EncodeCommandFile(const TJGdata& data);

}  // namespace jwwgaibu::detail
