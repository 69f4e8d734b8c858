// What the file buffer needs of each system: pages of memory to map, grow,
// release and free, and a regular file to read from. The buffer itself
// (FileBuffer.cpp) is written once on top of these.
#pragma once

#include <cstddef>       // std::size_t
#include <cstdint>       // std::intptr_t, std::uint64_t
#include <filesystem>    // std::filesystem::path
#include <system_error>  // std::error_code

#include "sys/ErrorOr.h"

namespace t318::sys::detail {

// The system's page size.
std::size_t PageSize();

// `bytes` (whole pages) of fresh memory, readable and writable.
ErrorOr<char*> MapPages(std::size_t bytes);

// The memory at `data`, `had` bytes long, grown to `bytes`; it may move, and
// its first `used` bytes come along. On failure `data` stays as it was.
ErrorOr<char*> GrowPages(char* data, std::size_t used, std::size_t had,
                         std::size_t bytes);

// Gives back pages whose content is no longer wanted: they stay mapped and
// read as zeros or whatever the system leaves there. Only a hint.
void ReleasePages(char* data, std::size_t bytes);

// Unmaps what MapPages or GrowPages gave, `bytes` long.
void FreePages(char* data, std::size_t bytes);

// A regular file open for reading.
class InputFile {
 public:
  // The file, or why not (FileBuffer::Read lists the reasons).
  static ErrorOr<InputFile> Open(const std::filesystem::path& fn);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // The size the system gave when the file was opened; it may have changed.
  std::uint64_t statedSize() const { return size_; }

  // Reads up to `room` bytes into `to`: how many, 0 at the end of the file,
  // or the system's reason for a read error.
  ErrorOr<std::size_t> ReadSome(char* to, std::size_t room);

 private:
  InputFile(std::intptr_t handle, std::uint64_t size)
      : handle_(handle), size_(size) {}
  static void Close(std::intptr_t handle);

  std::intptr_t handle_;  // a descriptor, a HANDLE; kNone once moved from
  std::uint64_t size_;
  static constexpr std::intptr_t kNone = -1;
};

}  // namespace t318::sys::detail
