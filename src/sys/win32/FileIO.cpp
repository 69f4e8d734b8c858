// Whole files on Windows: the Win32 file interface with wide paths, so that
// any folder or file name works whatever the ANSI code page. Reading is the
// file buffer's.
#include "sys/FileIO.h"

#include <algorithm>  // std::min

#include "sys/win32/Win32Handle.h"

namespace t318::sys {
namespace {

using win32::Handle;
using win32::kTransferChunk;

std::error_code WriteAll(HANDLE h, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(left, kTransferChunk));
    DWORD n = 0;
    if (!::WriteFile(h, p, chunk, &n, nullptr)) return win32::LastError();
    // Nothing written and no error: the device takes no more.
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    p += n;
    left -= n;
  }
  return {};
}

// Whether `fn` names a file on disk (not a folder, not a device). Asks
// without read or write access, which no other handle's sharing can refuse.
bool IsDiskFile(const std::filesystem::path& fn) {
  const Handle h(::CreateFileW(
      fn.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid() || ::GetFileType(h.get()) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileInformationByHandle(h.get(), &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::error_code WriteFileBytes(const std::filesystem::path& fn,
                               std::string_view bytes) {
  if (fn.empty()) return std::make_error_code(std::errc::invalid_argument);
  // Others may read the file while it is written, not write it. Opened as
  // it is and then cut to nothing, since CREATE_ALWAYS refuses an existing
  // hidden or system file.
  Handle h(::CreateFileW(fn.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::error_code error;
  if (!h.valid()) {
    error = win32::LastError();
    if (win32::IsFolder(fn))
      error = std::make_error_code(std::errc::is_a_directory);
  } else {
    // A device (NUL, a port, a pipe) is not a command file: nothing is
    // written to it, and it is not removed below. A read-only file is not
    // written either, even where the system would let an administrator.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h.get()) != FILE_TYPE_DISK)
      error = std::make_error_code(std::errc::invalid_argument);
    else if (!::GetFileInformationByHandle(h.get(), &info))
      error = win32::LastError();
    else if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
      error = std::make_error_code(std::errc::permission_denied);
    else if (!::SetEndOfFile(h.get()))
      error = win32::LastError();
    else
      error = WriteAll(h.get(), bytes);
    if (const std::error_code closed = h.Close(); closed && !error)
      error = closed;
  }
  // Whatever was left behind is incomplete; a device or a folder under that
  // name is not ours to remove. A file that is read-only or held open
  // without delete sharing stays as it was: the system refuses to delete it.
  if (error && IsDiskFile(fn)) ::DeleteFileW(fn.c_str());
  return error;
}

std::error_code RemoveFile(const std::filesystem::path& fn) {
  if (fn.empty()) return std::make_error_code(std::errc::invalid_argument);
  // DeleteFileW never removes a folder, whatever the caller passes.
  if (::DeleteFileW(fn.c_str()) == 0) return win32::LastError();
  return {};
}

std::error_code MoveFileOver(const std::filesystem::path& from,
                             const std::filesystem::path& to) {
  if (from.empty() || to.empty())
    return std::make_error_code(std::errc::invalid_argument);
  if (::MoveFileExW(from.c_str(), to.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
    return win32::LastError();
  return {};
}

}  // namespace t318::sys
