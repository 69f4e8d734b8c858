// The tool's folder, from the system layer's path of the running program.
#include "JwwTool.h"

#include "sys/ExecutablePath.h"

namespace jwwgaibu {

std::filesystem::path ToolFolder() {
  return t318::sys::ExecutablePath().parent_path();
}

}  // namespace jwwgaibu
