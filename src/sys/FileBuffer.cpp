// The file buffer on every system: the read loop, growing the storage and
// moving it from owner to owner. The pages and the file come from the
// system's half (FilePages.h).
#include "sys/FileBuffer.h"

#include <cstdint>  // SIZE_MAX
#include <utility>  // std::exchange

#include "sys/FilePages.h"

namespace t318::sys {
namespace {

// 0 when the rounded size does not fit.
std::size_t WholePages(std::size_t bytes) {
  const std::size_t page = detail::PageSize();
  if (bytes > SIZE_MAX - page) return 0;
  return (bytes + page - 1) / page * page;
}

}  // namespace

ErrorOr<FileBuffer> FileBuffer::Read(const std::filesystem::path& fn) {
  if (fn.empty()) return std::errc::no_such_file_or_directory;
  ErrorOr<detail::InputFile> file = detail::InputFile::Open(fn);
  if (!file) return file.error();
  const std::uint64_t stated = file->statedSize();
  if (stated >= SIZE_MAX / 2) return std::errc::not_enough_memory;

  FileBuffer buffer;
  // One byte of room beyond the stated size shows whether the file grew.
  if (const std::error_code ec =
          buffer.Grow(static_cast<std::size_t>(stated) + 1))
    return ec;
  for (;;) {
    if (buffer.size_ == buffer.capacity_) {
      if (buffer.capacity_ > SIZE_MAX / 3) return std::errc::not_enough_memory;
      if (const std::error_code ec =
              buffer.Grow(buffer.capacity_ + buffer.capacity_ / 2 + 1))
        return ec;
    }
    const ErrorOr<std::size_t> n = file->ReadSome(
        buffer.data_ + buffer.size_, buffer.capacity_ - buffer.size_);
    if (!n) return n.error();
    if (*n == 0) break;
    buffer.size_ += *n;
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
    if (data_ != nullptr) detail::FreePages(data_, capacity_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    released_ = std::exchange(other.released_, 0);
  }
  return *this;
}

FileBuffer::~FileBuffer() {
  if (data_ != nullptr) detail::FreePages(data_, capacity_);
}

std::error_code FileBuffer::Grow(std::size_t capacity) {
  const std::size_t pages = WholePages(capacity);
  if (pages == 0) return std::make_error_code(std::errc::not_enough_memory);
  const ErrorOr<char*> memory =
      data_ == nullptr ? detail::MapPages(pages)
                       : detail::GrowPages(data_, size_, capacity_, pages);
  if (!memory) return memory.error();
  data_ = *memory;
  capacity_ = pages;
  return {};
}

void FileBuffer::ReleaseBefore(std::size_t offset) {
  if (offset > size_) offset = size_;
  const std::size_t page = detail::PageSize();
  const std::size_t end = offset / page * page;
  if (end <= released_) return;
  detail::ReleasePages(data_ + released_, end - released_);
  released_ = end;
}

namespace detail {

InputFile::InputFile(InputFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNone)), size_(other.size_) {}

InputFile::~InputFile() {
  if (handle_ != kNone) Close(handle_);
}

}  // namespace detail
}  // namespace t318::sys
