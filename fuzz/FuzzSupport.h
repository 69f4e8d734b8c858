// What both fuzzers need: a memory-backed scratch folder and a keyboard
// whose Escape key is never held.
#pragma once

#include <unistd.h>  // getpid

#include <filesystem>    // paths
#include <string>        // std::string, std::to_string
#include <system_error>  // std::error_code

namespace fuzzsupport {

inline bool NeverHeld() { return false; }

// A folder of this process, in memory where there is one: the fuzzers write
// a command file per input.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  auto dir = base / (name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace fuzzsupport
