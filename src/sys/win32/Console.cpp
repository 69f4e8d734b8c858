// Consoles on Windows: a console shows bytes in its own code page, so UTF-8
// goes to it as characters through WriteConsoleW.
#include "sys/Console.h"

#include <windows.h>

#include <io.h>  // _get_osfhandle, _fileno

#include <string>  // the characters for the console

#include "text/Utf8Codec.h"

namespace t318::sys {
namespace {

HANDLE ConsoleOf(std::FILE* stream) {
  const int fd = ::_fileno(stream);
  if (fd < 0) return nullptr;
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)
             ? handle
             : nullptr;
}

std::error_code LastError() {
  return std::error_code(static_cast<int>(::GetLastError()),
                         std::system_category());
}

}  // namespace

namespace detail {

std::optional<std::error_code> WriteToConsole(std::FILE* stream,
                                              std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) return std::nullopt;
  // What the stream holds goes first, so that the order is kept.
  std::fflush(stream);
  std::u16string units(text.size() + 2, u'\0');
  const text::DecodeStep step =
      text::DecodeUtf8Bytes(text, true, units.data(), units.size());
  const wchar_t* p = reinterpret_cast<const wchar_t*>(units.data());
  DWORD left = static_cast<DWORD>(step.written);
  while (left > 0) {
    DWORD written = 0;
    if (!::WriteConsoleW(console, p, left, &written, nullptr) || written == 0)
      return LastError();
    p += written;
    left -= written;
  }
  return std::error_code();
}

}  // namespace detail

}  // namespace t318::sys
