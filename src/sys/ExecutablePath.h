// The full path of the running executable, from the running process itself.
#pragma once

#include <filesystem>  // std::filesystem::path

namespace t318::sys {

// Empty when the system cannot tell.
std::filesystem::path ExecutablePath();

}  // namespace t318::sys
