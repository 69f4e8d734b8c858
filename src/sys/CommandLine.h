// The program's arguments as the system holds them: on Windows the wide
// command line, whatever the ANSI code page; elsewhere the bytes of argv,
// which the desktop gives in UTF-8.
#pragma once

#include <optional>  // none where argv is the system's own
#include <string>    // std::u16string
#include <vector>    // std::vector

namespace t318::sys {

// Every argument, the program's name first, from the wide command line
// (Windows); none where argv already holds them as the system does.
std::optional<std::vector<std::u16string>> WideArguments();

}  // namespace t318::sys
