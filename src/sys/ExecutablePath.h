// The full path of the running executable, from the running process itself.
#pragma once

#include <filesystem>  // std::filesystem::path

#include "sys/ErrorOr.h"

namespace t318::sys {

// The path, or the system's reason when it cannot tell.
ErrorOr<std::filesystem::path> ExecutablePath();

}  // namespace t318::sys
