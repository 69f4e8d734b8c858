// Text to a stream: a console of the system's own where there is one
// (sys/*/Console.cpp), everywhere else the bytes themselves.
#include "sys/Console.h"

#include <cerrno>  // errno

namespace t318::sys {

std::error_code WriteUtf8(std::FILE* stream, std::string_view text) {
  if (stream == nullptr)
    return std::make_error_code(std::errc::bad_file_descriptor);
  if (const std::optional<std::error_code> written =
          detail::WriteToConsole(stream, text))
    return *written;
  errno = 0;
  const bool whole =
      std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  if (whole && std::fflush(stream) == 0) return {};
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace t318::sys
