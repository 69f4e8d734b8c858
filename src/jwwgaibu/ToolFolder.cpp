// The tool's folder, from the system layer's path of the running program.
#include "JwwTool.h"

#include "sys/ExecutablePath.h"

namespace jwwgaibu {

std::filesystem::path ToolFolder() {
  const auto program = t318::sys::ExecutablePath();
  return program ? program->parent_path() : std::filesystem::path();
}

}  // namespace jwwgaibu
