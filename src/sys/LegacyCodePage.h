// The desktop's legacy code page: Windows-31J (CP932) through iconv on
// POSIX, the system's ANSI code page through the Win32 conversions on
// Windows. Both read undecodable bytes as U+FFFD, one byte at a time, and
// write "?" for each character the code page cannot hold.
#pragma once

#include <array>         // std::array
#include <cstddef>       // std::size_t
#include <memory>        // std::unique_ptr
#include <string>        // std::string
#include <string_view>   // std::string_view, std::u16string_view
#include <system_error>  // std::error_code

#include "text/DecodeStep.h"
#include "text/Unencoded.h"

namespace t318::sys {

using text::DecodeStep;

// The number that stands for the desktop's own code page: Windows-31J
// (CP932) on POSIX, the system's ANSI code page on Windows.
inline constexpr int kDesktopCodePage = 0;

// Chooses the code page, by its Windows number (932, 1252, 65001 for UTF-8,
// ...; kDesktopCodePage for the desktop's own), of every decoding and
// encoding in the legacy code page from now on, in every thread. Fails with
// std::errc::invalid_argument, keeping the page in use, when this system
// cannot convert that page.
std::error_code SetLegacyCodePage(int codePage);
// The number last set (kDesktopCodePage unless set).
int LegacyCodePage();

// Which bytes begin a double-byte character of the legacy code page in use;
// all false for a single-byte page and for UTF-8.
const std::array<bool, 256>& LegacyLeadBytes();

// Turns bytes of the legacy code page into UTF-16 code units, a buffer at a
// time. Unless `last`, a character cut off at the end of the input is left
// unconsumed for the next call; with `last` it becomes one U+FFFD.
class LegacyDecoder {
 public:
  LegacyDecoder();
  ~LegacyDecoder();
  LegacyDecoder(const LegacyDecoder&) = delete;
  LegacyDecoder& operator=(const LegacyDecoder&) = delete;

  // Stops early when `out` has fewer than two free units.
  DecodeStep Decode(std::string_view in, bool last, char16_t* out,
                    std::size_t cap);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Encodes UTF-16 text in the legacy code page into `out` (replacing its
// content). A character the code page lacks and an unpaired surrogate are
// each written as one "?" (and noted in `unencoded` when given); a
// surrogate pair is one character.
void EncodeLegacy(std::u16string_view text, std::string& out,
                  text::Unencoded* unencoded = nullptr);

}  // namespace t318::sys
