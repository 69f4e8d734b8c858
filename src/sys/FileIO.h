// Whole files on the system's own file interface: reading all of a regular
// file, writing one safely, and removing one.
#pragma once

#include <chrono>        // std::chrono::milliseconds
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code

#include "sys/ErrorOr.h"

namespace t318::sys {

// The whole content of a regular file, or why not (FileBuffer::Read gives
// the reasons).
ErrorOr<std::string> ReadFileBytes(const std::filesystem::path& fn);

// Creates or truncates `fn` and writes `bytes`. Empty exactly when every
// byte was written to a file on disk and the file closed without error;
// otherwise the system's reason (invalid_argument for a device, a pipe or
// a name that is empty). On failure a file left behind under that name is
// removed, but never a device or a folder.
std::error_code WriteFileBytes(const std::filesystem::path& fn,
                               std::string_view bytes);

// Deletes the file `fn`: empty when it is gone, else the system's reason. A
// folder is never removed.
std::error_code RemoveFile(const std::filesystem::path& fn);

// Moves the file `from` to the name `to`, replacing a file of that name in
// one step: a reader of `to` finds the old file or the new one, never a part.
// Empty when done, else the system's reason (a folder at `to` is kept).
std::error_code MoveFileOver(const std::filesystem::path& from,
                             const std::filesystem::path& to);

// Writes `bytes` into a new file beside `fn` and gives it the name `fn` once
// it is complete (an earlier file of that name is removed first): a reader
// of `fn` finds no file or the whole new one, never a part. On failure
// nothing is left beside `fn`, and a file left under the name `fn` is
// removed (never a device or a folder), so that no earlier file is taken
// for this one.
std::error_code WriteFileWhole(const std::filesystem::path& fn,
                               std::string_view bytes);

// Removes the folder `folder` and everything in it, trying again for up to
// `patience` while something in it is still held (on Windows a program's
// file stays locked for a moment after its process has ended). Empty when
// the folder is gone, else the system's reason from the last try.
std::error_code RemoveTreePatiently(const std::filesystem::path& folder,
                                    std::chrono::milliseconds patience);

}  // namespace t318::sys
