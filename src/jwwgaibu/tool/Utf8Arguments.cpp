// A tool's arguments in UTF-8 on every system.
#include "JwwText.h"
#include "JwwTool.h"
#include "sys/CommandLine.h"

namespace jwwgaibu {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  std::vector<std::string> args;
  if (const auto wide = t318::sys::WideArguments()) {
    args.reserve(wide->size());
    for (const std::u16string& a : *wide) args.push_back(ToUtf8(a));
    return args;
  }
  for (int i = 0; argv != nullptr && i < argc; ++i)
    args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return args;
}

}  // namespace jwwgaibu
