/// \file JwwText.h
/// \brief UTF-8 for tools: the library's texts (std::u16string) to UTF-8
/// and back, and printing UTF-8 so that it reads right on Linux and in a
/// Windows console.
///
///     for (const TJwwEntText& t : jwwgaibu::Entities<jwwgaibu::kEntText>(d))
///       jwwgaibu::Print(stdout, jwwgaibu::ToUtf8(t.st) + "\n");
///
/// Neither conversion fails: what has no form in the other encoding (an
/// unpaired surrogate, a byte that begins no UTF-8 sequence, a sequence cut
/// off) becomes U+FFFD, one for each such unit or byte.
#pragma once

#include <cstdio>        // std::FILE
#include <string>        // std::string, std::u16string
#include <string_view>   // std::string_view, std::u16string_view
#include <system_error>  // std::error_code

namespace jwwgaibu {

/// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// UTF-8 as UTF-16; a byte that begins no well-formed sequence becomes
/// U+FFFD.
std::u16string FromUtf8(std::string_view text);

/// Writes UTF-8 text to `stream` (stdout, stderr or a file) and flushes it.
/// Into a Windows console it goes as characters, whatever the console's
/// code page; everywhere else (Linux, a pipe, a file) as the bytes
/// themselves. Returns the system's reason when the text could not be
/// written whole.
std::error_code Print(std::FILE* stream, std::string_view text);

/// As Print(std::FILE*, std::string_view), from UTF-16.
std::error_code Print(std::FILE* stream, std::u16string_view text);

}  // namespace jwwgaibu
