// The full path of the running program, where its own files lie beside it.
#pragma once

#include <filesystem>  // std::filesystem::path

namespace detail {

// Empty when the system does not tell.
std::filesystem::path ExecutablePath();

}  // namespace detail
