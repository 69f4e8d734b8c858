// The running executable's path on Windows, from the loader, in full: the
// buffer grows until the path fits.
#include "sys/ExecutablePath.h"

#include <windows.h>

#include <string>  // std::wstring

namespace t318::sys {

std::filesystem::path ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return {};
    if (n < size) {
      buffer.resize(n);
      return buffer;
    }
    // Cut off: the path is longer than the buffer.
    if (buffer.size() >= 1u << 16) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace t318::sys
