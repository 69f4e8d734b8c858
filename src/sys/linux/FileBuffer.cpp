// The file buffer's half on Linux: anonymous memory from mmap, grown in
// place or moved by mremap, its read part handed back with madvise, and the
// file read with read(2).
#include <cerrno>  // errno, EINTR

#include <fcntl.h>     // open
#include <sys/mman.h>  // mmap, mremap, madvise, munmap
#include <sys/stat.h>  // fstat
#include <unistd.h>    // read, close, sysconf

#include "sys/FilePages.h"
#include "sys/MemoryHint.h"

namespace t318::sys::detail {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// The memory is filled straight away: worth large pages.
char* Filled(void* memory, std::size_t bytes) {
  HintLargeRegion(memory, bytes);
  return static_cast<char*>(memory);
}

}  // namespace

std::size_t PageSize() {
  static const std::size_t page = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
  }();
  return page;
}

ErrorOr<char*> MapPages(std::size_t bytes) {
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return LastError();
  return Filled(memory, bytes);
}

ErrorOr<char*> GrowPages(char* data, std::size_t, std::size_t had,
                         std::size_t bytes) {
  void* memory = ::mremap(data, had, bytes, MREMAP_MAYMOVE);
  if (memory == MAP_FAILED) return LastError();
  return Filled(memory, bytes);
}

void ReleasePages(char* data, std::size_t bytes) {
  ::madvise(data, bytes, MADV_DONTNEED);
}

void FreePages(char* data, std::size_t bytes) { ::munmap(data, bytes); }

ErrorOr<InputFile> InputFile::Open(const std::filesystem::path& fn) {
  // Non-blocking open, so that a FIFO cannot hang the reader; it is refused
  // below like every other file that is not a regular one.
  const int fd = ::open(fn.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return LastError();
  InputFile file(fd, 0);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return LastError();
  if (S_ISDIR(st.st_mode)) return std::errc::is_a_directory;
  if (!S_ISREG(st.st_mode)) return std::errc::invalid_argument;
  file.size_ = static_cast<std::uint64_t>(st.st_size > 0 ? st.st_size : 0);
  return file;
}

ErrorOr<std::size_t> InputFile::ReadSome(char* to, std::size_t room) {
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle_), to, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return LastError();
  }
}

void InputFile::Close(std::intptr_t handle) {
  ::close(static_cast<int>(handle));
}

}  // namespace t318::sys::detail
