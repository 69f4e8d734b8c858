// The tool's folder, from the system layer's path of the running program.
#include "JwwTool.h"

#include "sys/ExecutablePath.h"

namespace jwwgaibu {

std::filesystem::path ToolFolder(std::error_code& ec) {
  const auto program = t318::sys::ExecutablePath();
  ec = program ? std::error_code() : program.error();
  return program ? program->parent_path() : std::filesystem::path();
}

std::filesystem::path ToolFolder() {
  std::error_code ignored;
  return ToolFolder(ignored);
}

}  // namespace jwwgaibu
