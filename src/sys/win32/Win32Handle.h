// Pieces shared by the Win32 file code: an owned handle and opening a file
// for reading.
#pragma once

#include <windows.h>

#include <filesystem>  // std::filesystem::path

namespace t318::sys::win32 {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // Closes now; false when closing reported an error.
  bool Close() {
    const bool ok = ::CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

// A regular file on disk opened for reading; others may go on reading,
// writing, renaming or deleting it meanwhile, as on POSIX. A folder, a
// device or a pipe gives an invalid handle.
inline HANDLE OpenForReading(const std::filesystem::path& fn) {
  if (fn.empty()) return INVALID_HANDLE_VALUE;
  HANDLE h =
      ::CreateFileW(fn.c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return h;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(h) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ::CloseHandle(h);
    return INVALID_HANDLE_VALUE;
  }
  return h;
}

// ReadFile and WriteFile take a 32-bit count; larger transfers go in pieces.
constexpr DWORD kTransferChunk = 64u << 20;

}  // namespace t318::sys::win32
