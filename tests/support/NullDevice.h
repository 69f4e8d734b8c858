// The system's null device: a name that every open accepts and that is
// never a file to read.
#pragma once

#include <filesystem>  // std::filesystem::path

namespace testsupport {

#ifdef _WIN32
inline const std::filesystem::path kNullDevice = "NUL";
#else
inline const std::filesystem::path kNullDevice = "/dev/null";
#endif

}  // namespace testsupport
