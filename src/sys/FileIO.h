// Whole files on the system's own file interface: reading all of a regular
// file, writing one safely, and removing one.
#pragma once

#include <filesystem>   // std::filesystem::path
#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace t318::sys {

// The whole content of a regular file; nullopt when it cannot be opened or
// read (missing, a folder, a device, no permission, a read error).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& fn);

// Creates or truncates `fn` and writes `bytes`. True exactly when every byte
// was written to a file on disk and the file closed without error; on
// failure a file left behind under that name is removed, but never a device
// or a folder.
bool WriteFileBytes(const std::filesystem::path& fn, std::string_view bytes);

// Deletes the file `fn`. False, silently, when it cannot; a folder is never
// removed.
bool RemoveFile(const std::filesystem::path& fn);

}  // namespace t318::sys
