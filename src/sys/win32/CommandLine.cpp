// The program's arguments on Windows: argv is in the ANSI code page, which
// cannot hold every character; the wide command line, split as the C
// runtime splits it, holds them all.
#include "sys/CommandLine.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>  // CommandLineToArgvW

namespace t318::sys {

std::optional<std::vector<std::u16string>> WideArguments() {
  int count = 0;
  LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (args == nullptr) return std::nullopt;
  std::vector<std::u16string> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    out.emplace_back(reinterpret_cast<const char16_t*>(args[i]));
  ::LocalFree(args);
  return out;
}

}  // namespace t318::sys
