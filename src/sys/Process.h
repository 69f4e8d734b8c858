// Starting another program directly (never through a shell), with its
// output in a file, waiting for it with a time limit and killing it past
// the limit; and a fresh private folder for it to run in.
#pragma once

#include <chrono>        // the time limit
#include <filesystem>    // std::filesystem::path
#include <string>        // the arguments
#include <system_error>  // std::error_code
#include <vector>        // the arguments

#include "sys/ErrorOr.h"

namespace t318::sys {

// An argument as the system hands it over: bytes on Linux, UTF-16 on
// Windows.
using NativeString = std::filesystem::path::string_type;

// How a program ended.
struct ProcessEnd {
  enum class Way {
    Exited,    // it returned `code`
    Crashed,   // a signal (Linux, `code` its number) or an exception code
               // of the system (Windows, `code` as 0xC0000005 and such)
    TimedOut,  // it ran past the limit and was killed
  };
  Way way = Way::Exited;
  long long code = 0;
};

// Runs `program` with `arguments` (not counting the program itself) in the
// folder `workingFolder`, its input empty and its standard output and error
// both into the file `output` (created or truncated). Waits at most
// `limit`; past it the program (on Linux its whole process group) is
// killed. The system's reason when the program cannot be started at all.
ErrorOr<ProcessEnd> RunProcess(const std::filesystem::path& program,
                               const std::vector<NativeString>& arguments,
                               const std::filesystem::path& workingFolder,
                               const std::filesystem::path& output,
                               std::chrono::milliseconds limit);

// The command line that starts `program` with `arguments` on Windows: each
// quoted as the C runtime splits a command line back into arguments.
std::wstring WindowsCommandLine(const std::wstring& program,
                                const std::vector<std::wstring>& arguments);

// A fresh folder under the system's temporary folder that only this user
// can enter, named after `prefix`; the system's reason when none can be
// made.
ErrorOr<std::filesystem::path> MakePrivateFolder(const std::string& prefix);

}  // namespace t318::sys
