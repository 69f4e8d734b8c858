// Reading a whole file into anonymous memory of its own, so that a large
// drawing's bytes need not stay resident while its records are built. POSIX:
// mmap, with madvise handing the read part back.
#include "sys/FileBuffer.h"

#include <cerrno>   // errno, EINTR
#include <cstdint>  // SIZE_MAX
#include <utility>  // std::exchange

#include <fcntl.h>     // open
#include <sys/mman.h>  // mmap, mremap, madvise, munmap
#include <sys/stat.h>  // fstat
#include <unistd.h>    // read, close, sysconf

#include "sys/MemoryHint.h"

namespace t318::sys {
namespace {

std::size_t PageSize() {
  static const std::size_t page = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
  }();
  return page;
}

std::size_t WholePages(std::size_t bytes) {
  const std::size_t page = PageSize();
  if (bytes > SIZE_MAX - page) return 0;
  return (bytes + page - 1) / page * page;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<FileBuffer> FileBuffer::Read(const std::filesystem::path& fn) {
  if (fn.empty()) return std::nullopt;
  // Non-blocking open, so that a FIFO cannot hang the reader; it is refused
  // below like every other file that is not a regular one.
  const Descriptor fd(::open(fn.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;

  FileBuffer buffer;
  const auto stated = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
  // One byte of room beyond the stated size shows whether the file grew.
  if (!buffer.Grow(stated + 1)) return std::nullopt;
  for (;;) {
    if (buffer.size_ == buffer.capacity_ &&
        !buffer.Grow(buffer.capacity_ + buffer.capacity_ / 2 + 1))
      return std::nullopt;
    const ssize_t n = ::read(fd.get(), buffer.data_ + buffer.size_,
                             buffer.capacity_ - buffer.size_);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    buffer.size_ += static_cast<std::size_t>(n);
  }
  return buffer;
}

FileBuffer::FileBuffer(FileBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      released_(std::exchange(other.released_, 0)) {}

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(data_, capacity_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    released_ = std::exchange(other.released_, 0);
  }
  return *this;
}

FileBuffer::~FileBuffer() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
}

bool FileBuffer::Grow(std::size_t capacity) {
  const std::size_t pages = WholePages(capacity);
  if (pages == 0) return false;
  void* memory;
  if (data_ == nullptr) {
    memory = ::mmap(nullptr, pages, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  } else {
    memory = ::mremap(data_, capacity_, pages, MREMAP_MAYMOVE);
  }
  if (memory == MAP_FAILED) return false;
  data_ = static_cast<char*>(memory);
  capacity_ = pages;
  // The whole file is read into it straight away.
  HintLargeRegion(data_, capacity_);
  return true;
}

void FileBuffer::ReleaseBefore(std::size_t offset) {
  if (offset > size_) offset = size_;
  const std::size_t end = offset / PageSize() * PageSize();
  if (end <= released_) return;
  ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

}  // namespace t318::sys
