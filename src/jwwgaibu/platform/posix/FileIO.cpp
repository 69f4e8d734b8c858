// Whole files on POSIX: read, written and removed with the system calls, so
// that a FIFO or a device is recognised before anything waits on it.
#include "platform/FileIO.h"

#include <algorithm>  // std::min
#include <cerrno>     // errno, EINTR
#include <new>        // std::bad_alloc
#include <stdexcept>  // std::length_error

#include <fcntl.h>     // open
#include <sys/stat.h>  // fstat, stat
#include <unistd.h>    // read, write, close, unlink

namespace jwwgaibu::detail {
namespace {

bool IsRegularFile(const char* name) {
  struct stat st {};
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const std::size_t chunk = std::min<std::size_t>(left, 1u << 30);
    const ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& fn) {
  if (fn.empty()) return std::nullopt;
  // Non-blocking open so that a FIFO cannot hang the reader; it is refused
  // below like every other non-regular file.
  const int fd = ::open(fn.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  try {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      std::string bytes;
      bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
      std::size_t got = 0;
      bool ok = true;
      // The size from fstat is read straight into place; a small probe then
      // confirms the end, so a file that grew meanwhile is still read whole
      // without reallocating a large buffer for the common case.
      char probe[4096];
      for (;;) {
        const bool full = got == bytes.size();
        char* target = full ? probe : bytes.data() + got;
        const std::size_t room = full ? sizeof probe : bytes.size() - got;
        const ssize_t n = ::read(fd, target, room);
        if (n < 0) {
          if (errno == EINTR) continue;
          ok = false;
          break;
        }
        if (n == 0) break;
        if (full) {
          bytes.append(probe, static_cast<std::size_t>(n));
        }
        got += static_cast<std::size_t>(n);
      }
      if (ok) {
        bytes.resize(got);
        result = std::move(bytes);
      }
    }
  } catch (const std::bad_alloc&) {
    result.reset();
  } catch (const std::length_error&) {
    result.reset();
  }
  ::close(fd);
  return result;
}

bool WriteFileBytes(const std::filesystem::path& fn, std::string_view bytes) {
  if (fn.empty()) return false;
  const char* name = fn.c_str();
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0;
  if (ok) {
    ok = WriteAll(fd, bytes);
    if (::close(fd) != 0) ok = false;
  }
  // Whatever was left behind is incomplete; a device or a folder under that
  // name is not ours to remove.
  if (!ok && IsRegularFile(name)) ::unlink(name);
  return ok;
}

bool RemoveFile(const std::filesystem::path& fn) {
  if (fn.empty()) return false;
  // unlink never removes a folder, whatever the caller passes.
  return ::unlink(fn.c_str()) == 0;
}

}  // namespace jwwgaibu::detail
