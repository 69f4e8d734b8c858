// Pieces shared by the Win32 file code: an owned handle, the reason of the
// last failed call, and opening a file for reading.
#pragma once

#include <windows.h>

#include <filesystem>    // std::filesystem::path
#include <system_error>  // std::error_code, std::errc
#include <utility>       // std::exchange

#include "sys/ErrorOr.h"

namespace t318::sys::win32 {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(Handle&& other) noexcept
      : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&&) = delete;

  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // Hands the handle over to the caller, who closes it.
  HANDLE Release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
  // Closes now: the system's reason when closing reported an error.
  std::error_code Close();

 private:
  HANDLE h_;
};

// The reason of a Win32 error code: the portable condition where there is
// one, so that callers test the same std::errc values on every system, else
// the system's own code.
inline std::error_code ErrorOf(DWORD error) {
  struct Known {
    DWORD error;
    std::errc reason;
  };
  static constexpr Known kKnown[] = {
      {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
      {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
      {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
      {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
      {ERROR_ACCESS_DENIED, std::errc::permission_denied},
      {ERROR_SHARING_VIOLATION, std::errc::permission_denied},
      {ERROR_LOCK_VIOLATION, std::errc::permission_denied},
      {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
      {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
      {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
      {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
      {ERROR_COMMITMENT_LIMIT, std::errc::not_enough_memory},
      {ERROR_DISK_FULL, std::errc::no_space_on_device},
      {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
      {ERROR_DIRECTORY, std::errc::is_a_directory},
      {ERROR_CRC, std::errc::io_error},
      {ERROR_READ_FAULT, std::errc::io_error},
      {ERROR_WRITE_FAULT, std::errc::io_error},
  };
  for (const Known& k : kKnown)
    if (k.error == error) return std::make_error_code(k.reason);
  return {static_cast<int>(error), std::system_category()};
}
inline std::error_code LastError() { return ErrorOf(::GetLastError()); }

inline std::error_code Handle::Close() {
  const bool ok = ::CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0;
  return ok ? std::error_code() : LastError();
}

// Whether `fn` names a folder, asked of its attributes alone.
inline bool IsFolder(const std::filesystem::path& fn) {
  const DWORD attributes = ::GetFileAttributesW(fn.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A regular file on disk opened for reading; others may go on reading,
// writing, renaming or deleting it meanwhile, as on POSIX. A folder is
// is_a_directory, a device or a pipe invalid_argument.
inline ErrorOr<Handle> OpenForReading(const std::filesystem::path& fn) {
  if (fn.empty()) return std::errc::no_such_file_or_directory;
  // No file system takes a longer name; Wine would answer "not found".
  constexpr std::size_t kLongestName = 255;
  for (const std::filesystem::path& part : fn)
    if (part.native().size() > kLongestName)
      return std::errc::filename_too_long;
  Handle h(::CreateFileW(fn.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr));
  if (!h.valid()) {
    // A folder cannot be opened so: the system says access denied.
    const std::error_code error = LastError();
    if (IsFolder(fn)) return std::errc::is_a_directory;
    return error;
  }
  if (::GetFileType(h.get()) != FILE_TYPE_DISK)
    return std::errc::invalid_argument;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return LastError();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return std::errc::is_a_directory;
  return h;
}

// ReadFile and WriteFile take a 32-bit count; larger transfers go in pieces.
constexpr DWORD kTransferChunk = 64u << 20;

}  // namespace t318::sys::win32
