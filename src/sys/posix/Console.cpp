// Consoles on POSIX: terminals take UTF-8 as it is, as every other stream.
#include "sys/Console.h"

namespace t318::sys::detail {

std::optional<std::error_code> WriteToConsole(std::FILE*, std::string_view) {
  return std::nullopt;
}

}  // namespace t318::sys::detail
