/// \file JwwCodePage.h
/// \brief The code page of files without a byte-order mark: temp files read
/// and command files written when the temp file did not come in UTF-8.
///
/// By default it is the desktop's: Windows-31J (CP932), in which the host
/// writes its files, on Linux; the system's ANSI code page on Windows. On a
/// Windows whose ANSI code page is not 932 (a Windows of another language,
/// or Wine without a Japanese locale), a tool reads and writes the host's
/// files correctly by choosing 932 before it reads:
///
///     if (auto ec = jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage)) {
///       std::fprintf(stderr, "%s\n", ec.message().c_str());
///       return 1;
///     }
///     TJGdata jg;
///     jg.OpenTempFile(folder / "JWC_TEMP.TXT");
///
/// The choice holds for the whole process, in every thread, from the next
/// read or write on.
#pragma once

#include <system_error>  // std::error_code

namespace jwwgaibu {

/// The desktop's own code page (the default): CP932 on Linux, the ANSI
/// code page on Windows.
inline constexpr int kDesktopCodePage = 0;
/// Windows-31J, the code page in which the host writes its files.
inline constexpr int kHostCodePage = 932;

/// Chooses the code page by its Windows number (932, 1252, 65001 for
/// UTF-8, ..., or kDesktopCodePage). Fails with std::errc::invalid_argument
/// and keeps the code page in use when this system cannot convert the one
/// asked for.
std::error_code SetFileCodePage(int codePage);

/// The number last chosen; kDesktopCodePage unless one was.
int FileCodePage();

}  // namespace jwwgaibu
