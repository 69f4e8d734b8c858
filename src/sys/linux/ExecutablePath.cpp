// The running executable's path, from the process's own entry in /proc.
#include "sys/ExecutablePath.h"

#include <system_error>  // std::error_code

namespace t318::sys {

ErrorOr<std::filesystem::path> ExecutablePath() {
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ec;
  return path;
}

}  // namespace t318::sys
