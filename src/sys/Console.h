// Text for a person to read, written to a standard stream or a file: into a
// Windows console as characters, everywhere else as the bytes given.
#pragma once

#include <cstdio>        // std::FILE
#include <optional>      // the console's answer
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code

namespace t318::sys {

// Writes UTF-8 `text` to `stream` and flushes it; the reason when not all of
// it was written.
std::error_code WriteUtf8(std::FILE* stream, std::string_view text);

namespace detail {
// The system's part: writes `text` to the console that `stream` is and
// gives the outcome, or nothing when `stream` is no console of its own.
std::optional<std::error_code> WriteToConsole(std::FILE* stream,
                                              std::string_view text);
}  // namespace detail

}  // namespace t318::sys
