// Whole files on POSIX: written and removed with the system calls, so that
// a FIFO or a device is recognised before anything waits on it. Reading is
// the file buffer's.
#include "sys/FileIO.h"

#include <algorithm>     // std::min
#include <cerrno>        // errno, EINTR
#include <system_error>  // std::error_code

#include <cstdio>  // std::rename

#include <fcntl.h>     // open
#include <sys/stat.h>  // stat
#include <unistd.h>    // write, close, unlink

namespace t318::sys {
namespace {

bool IsRegularFile(const char* name) {
  struct stat st {};
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const std::size_t chunk = std::min<std::size_t>(left, 1u << 30);
    const ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // Nothing written and no error: the device takes no more.
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace

std::error_code WriteFileBytes(const std::filesystem::path& fn,
                               std::string_view bytes) {
  if (fn.empty()) return std::make_error_code(std::errc::invalid_argument);
  const char* name = fn.c_str();
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  std::error_code error;
  if (fd < 0) {
    error = LastError();
  } else {
    error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && !error) error = LastError();
  }
  // Whatever was left behind is incomplete; a device or a folder under that
  // name is not ours to remove.
  if (error && IsRegularFile(name)) ::unlink(name);
  return error;
}

std::error_code RemoveFile(const std::filesystem::path& fn) {
  if (fn.empty()) return std::make_error_code(std::errc::invalid_argument);
  // unlink never removes a folder, whatever the caller passes.
  if (::unlink(fn.c_str()) != 0) return LastError();
  return {};
}

std::error_code MoveFileOver(const std::filesystem::path& from,
                             const std::filesystem::path& to) {
  if (from.empty() || to.empty())
    return std::make_error_code(std::errc::invalid_argument);
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

}  // namespace t318::sys
