// The bytes of a whole file, in storage whose used start can be handed back
// to the system while the rest is still being read from.
#pragma once

#include <cstddef>       // std::size_t
#include <filesystem>    // std::filesystem::path
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code

#include "sys/ErrorOr.h"

namespace t318::sys {

class FileBuffer {
 public:
  // The whole content of a regular file, or why it cannot be had: the
  // system's reason for a missing file, a folder (is_a_directory), no
  // permission or a read error; invalid_argument for a device, a pipe or
  // anything else that is no regular file; not_enough_memory when the
  // content does not fit.
  static ErrorOr<FileBuffer> Read(const std::filesystem::path& fn);

  FileBuffer(FileBuffer&& other) noexcept;
  FileBuffer& operator=(FileBuffer&& other) noexcept;
  FileBuffer(const FileBuffer&) = delete;
  FileBuffer& operator=(const FileBuffer&) = delete;
  ~FileBuffer();

  std::string_view bytes() const { return {data_, size_}; }

  // Gives the memory of the whole pages below `offset` back to the system.
  // Those bytes must not be read again: afterwards they read as zeros or as
  // whatever the system leaves there.
  void ReleaseBefore(std::size_t offset);

 private:
  FileBuffer() = default;
  std::error_code Grow(std::size_t capacity);

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // length of the storage, whole pages
  std::size_t released_ = 0;
};

}  // namespace t318::sys
