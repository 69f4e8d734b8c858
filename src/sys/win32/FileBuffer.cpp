// Reading a whole file into memory of its own, so that a large drawing's
// bytes need not stay resident while its records are built. Windows:
// VirtualAlloc, with the read part reset and dropped from the working set.
#include "sys/FileBuffer.h"

#include <cstdint>  // SIZE_MAX
#include <cstring>  // std::memcpy
#include <utility>  // std::exchange

#include "sys/win32/Win32Handle.h"

namespace t318::sys {
namespace {

std::size_t PageSize() {
  static const std::size_t page = [] {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return info.dwPageSize > 0 ? static_cast<std::size_t>(info.dwPageSize)
                               : std::size_t{4096};
  }();
  return page;
}

std::size_t WholePages(std::size_t bytes) {
  const std::size_t page = PageSize();
  if (bytes > SIZE_MAX - page) return 0;
  return (bytes + page - 1) / page * page;
}

void Free(char* data) {
  if (data != nullptr) ::VirtualFree(data, 0, MEM_RELEASE);
}

}  // namespace

std::optional<FileBuffer> FileBuffer::Read(const std::filesystem::path& fn) {
  const win32::Handle h(win32::OpenForReading(fn));
  if (!h.valid()) return std::nullopt;
  LARGE_INTEGER stated{};
  if (!::GetFileSizeEx(h.get(), &stated)) return std::nullopt;
  if (static_cast<unsigned long long>(stated.QuadPart) >= SIZE_MAX)
    return std::nullopt;

  FileBuffer buffer;
  // One byte of room beyond the stated size shows whether the file grew.
  if (!buffer.Grow(static_cast<std::size_t>(stated.QuadPart) + 1))
    return std::nullopt;
  for (;;) {
    if (buffer.size_ == buffer.capacity_ &&
        !buffer.Grow(buffer.capacity_ + buffer.capacity_ / 2 + 1))
      return std::nullopt;
    const std::size_t room = buffer.capacity_ - buffer.size_;
    DWORD n = 0;
    if (!::ReadFile(h.get(), buffer.data_ + buffer.size_,
                    static_cast<DWORD>(room < win32::kTransferChunk
                                           ? room
                                           : win32::kTransferChunk),
                    &n, nullptr))
      return std::nullopt;
    if (n == 0) break;
    buffer.size_ += n;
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
    Free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    released_ = std::exchange(other.released_, 0);
  }
  return *this;
}

FileBuffer::~FileBuffer() { Free(data_); }

bool FileBuffer::Grow(std::size_t capacity) {
  const std::size_t pages = WholePages(capacity);
  if (pages == 0) return false;
  // No remapping in place: a larger block takes over what was read so far.
  void* memory =
      ::VirtualAlloc(nullptr, pages, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) return false;
  if (data_ != nullptr) std::memcpy(memory, data_, size_);
  Free(data_);
  data_ = static_cast<char*>(memory);
  capacity_ = pages;
  return true;
}

void FileBuffer::ReleaseBefore(std::size_t offset) {
  if (offset > size_) offset = size_;
  const std::size_t end = offset / PageSize() * PageSize();
  if (end <= released_) return;
  // The content is of no more interest, so it is never paged out; unlocking
  // pages that are not locked drops them from the working set at once.
  ::VirtualAlloc(data_ + released_, end - released_, MEM_RESET, PAGE_READWRITE);
  ::VirtualUnlock(data_ + released_, end - released_);
  released_ = end;
}

}  // namespace t318::sys
