/// \file JwwTool.h
/// \brief Where a tool finds its files: the host writes JWC_TEMP.TXT into
/// the tool's own folder, and does not start the tool there.
///
///     const std::filesystem::path folder = jwwgaibu::ToolFolder();
///     TJGdata jg;
///     jg.OpenTempFile(folder / jwwgaibu::kTempFileName);
#pragma once

#include <filesystem>    // std::filesystem::path
#include <system_error>  // std::error_code

namespace jwwgaibu {

/// The name of the temp file in the tool's folder.
inline constexpr const char* kTempFileName = "JWC_TEMP.TXT";

/// The folder of the running program, from the running process itself
/// (the program's own path, not the working folder); empty when the system
/// cannot tell.
std::filesystem::path ToolFolder();

/// As ToolFolder(), and the system's reason in `ec` when it cannot tell
/// (`ec` is cleared otherwise).
std::filesystem::path ToolFolder(std::error_code& ec);

}  // namespace jwwgaibu
