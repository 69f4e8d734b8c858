// The bytes of a whole file, in storage whose used start can be handed back
// to the system while the rest is still being read from.
#pragma once

#include <cstddef>      // std::size_t
#include <filesystem>   // std::filesystem::path
#include <optional>     // std::optional
#include <string_view>  // std::string_view

namespace t318::sys {

class FileBuffer {
 public:
  // The whole content of a regular file; nullopt when it cannot be opened or
  // read (missing, a folder, a device, no permission, a read error).
  static std::optional<FileBuffer> Read(const std::filesystem::path& fn);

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
  bool Grow(std::size_t capacity);

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // length of the storage, whole pages
  std::size_t released_ = 0;
};

}  // namespace t318::sys
