// A file written whole or not at all: its bytes go into a file beside it,
// which takes its name once complete.
#include <atomic>        // the number of the next file beside
#include <chrono>        // a number of this run
#include <string>        // the name beside
#include <system_error>  // std::error_code

#include "sys/FileIO.h"

namespace t318::sys {
namespace {

// A name beside `fn` that no other writer of this folder uses at the same
// moment: the name, then the time of this run and a counter of its own.
std::filesystem::path NameBeside(const std::filesystem::path& fn) {
  static const auto run = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  static std::atomic<unsigned> counter{0};
  std::filesystem::path beside = fn;
  beside += ".writing-" + std::to_string(run % 1000000007ULL) + "-" +
            std::to_string(counter++);
  return beside;
}

}  // namespace

std::error_code WriteFileWhole(const std::filesystem::path& fn,
                               std::string_view bytes) {
  if (fn.empty() || !fn.has_filename())
    return std::make_error_code(std::errc::invalid_argument);
  const std::filesystem::path beside = NameBeside(fn);
  std::error_code error = WriteFileBytes(beside, bytes);  // removes on failure
  if (!error) {
    // The earlier file goes first: a file system that makes a file renamed
    // over another safe on disk before the rename (ext4) would otherwise
    // write all of it out at once, and a failure removes it anyway.
    std::error_code ec;
    if (std::filesystem::is_regular_file(fn, ec)) RemoveFile(fn);
    error = MoveFileOver(beside, fn);
    if (error) RemoveFile(beside);
  }
  if (error) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(fn, ec)) RemoveFile(fn);
  }
  return error;
}

}  // namespace t318::sys
