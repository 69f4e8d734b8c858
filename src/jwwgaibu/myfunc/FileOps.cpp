// Whether a file exists and deleting one; neither ever throws.
#include <system_error>  // std::error_code

#include "MyFunc.h"
#include "sys/FileIO.h"

bool FileFound(const std::filesystem::path& fn) {
  if (fn.empty()) return false;
  std::error_code ec;
  // Follows symbolic links; a folder or a device is not a file.
  return std::filesystem::is_regular_file(fn, ec);
}

bool FileRemove(const std::filesystem::path& fn) {
  return !t318::sys::RemoveFile(fn);
}
