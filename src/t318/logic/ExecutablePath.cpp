#include "ExecutablePath.h"

#include <system_error>  // std::error_code

namespace detail {

std::filesystem::path ExecutablePath() {
  // Linux names the running program's file through this link.
  std::error_code ec;
  std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

}  // namespace detail
