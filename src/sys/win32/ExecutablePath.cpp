// The running executable's path on Windows, from the loader, in full: the
// buffer grows until the path fits.
#include "sys/ExecutablePath.h"

#include <string>  // std::wstring

#include "sys/win32/Win32Handle.h"  // LastError

namespace t318::sys {

ErrorOr<std::filesystem::path> ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return win32::LastError();
    if (n < size) {
      buffer.resize(n);
      return std::filesystem::path(buffer);
    }
    // Cut off: the path is longer than the buffer.
    if (buffer.size() >= 1u << 16) return std::errc::filename_too_long;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace t318::sys
