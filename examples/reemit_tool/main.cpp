// An external tool: reads JWC_TEMP.TXT from its own folder, writes every
// entity back as commands (curves as polylines) and saves the command file
// JWC_TEMP_OUT.TXT beside it.
#include <cstdio>        // std::printf, std::fprintf
#include <filesystem>    // std::filesystem::path
#include <string>        // std::wstring
#include <system_error>  // std::error_code

#ifdef _WIN32
#include <windows.h>  // GetModuleFileNameW
#endif

#include "JwwGaibu.h"

namespace {

// The full path of this program; empty when the system cannot tell.
std::filesystem::path OwnPath() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return {};
    if (n < size) return buffer.substr(0, n);
    if (buffer.size() >= 1u << 16) return {};
    buffer.resize(buffer.size() * 2);  // cut off: try a longer buffer
  }
#else
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe;
#endif
}

}  // namespace

int main() {
  const auto exe = OwnPath();
  if (exe.empty()) {
    std::fprintf(stderr, "reemit_tool: cannot find its own folder\n");
    return 1;
  }
  const auto folder = exe.parent_path();
  const auto in = folder / "JWC_TEMP.TXT";
  const auto out = folder / "JWC_TEMP_OUT.TXT";

  TJGdata jg;
  if (!jg.OpenTempFile(in)) {
    std::fprintf(stderr, "reemit_tool: no temp file read from %s\n",
                 in.string().c_str());
    return 1;
  }
  jg.S_Init();
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  if (!jg.SaveTempFile(out)) {
    std::fprintf(stderr, "reemit_tool: could not write %s\n",
                 out.string().c_str());
    return 1;
  }
  std::printf("%d entities re-emitted as %d command lines into %s\n", jg.EntN,
              jg.t_MemN, out.string().c_str());
  return 0;
}
