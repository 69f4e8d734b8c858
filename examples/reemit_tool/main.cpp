// An external tool: reads JWC_TEMP.TXT from its own folder, writes every
// entity back as commands (curves as polylines) and saves the command file
// JWC_TEMP_OUT.TXT beside it. A temp file that is not whole is refused,
// unless --force.
// Usage: reemit_tool [--force]
#include <cstdio>        // stdout, stderr
#include <cstring>       // std::strcmp
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string, std::to_string
#include <system_error>  // std::error_code

#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwText.h"
#include "JwwTool.h"

int main(int argc, char** argv) {
  const bool force = argc == 2 && std::strcmp(argv[1], "--force") == 0;
  if (argc > 1 && !force) {
    jwwgaibu::Print(stderr, "usage: reemit_tool [--force]\n");
    return 2;
  }
  std::error_code ec;
  const auto folder = jwwgaibu::ToolFolder(ec);
  if (ec) {
    jwwgaibu::Print(stderr, "reemit_tool: cannot find its own folder: " +
                                ec.message() + "\n");
    return 1;
  }
  const auto in = folder / jwwgaibu::kTempFileName;
  const auto out = folder / "JWC_TEMP_OUT.TXT";

  TJGdata jg;
  const jwwgaibu::ReadReport read = jwwgaibu::ReadTempFile(jg, in);
  if (read.error) {
    jwwgaibu::Print(stderr,
                    u"reemit_tool: cannot read " + in.u16string() + u": " +
                        jwwgaibu::FromUtf8(read.error.message()) + u"\n");
    return 1;
  }
  if (read.verdict != jwwgaibu::ReadVerdict::Whole) {
    jwwgaibu::Print(
        stderr, "reemit_tool: the temp file is " +
                    std::string(jwwgaibu::VerdictName(read.verdict)) + ": " +
                    jwwgaibu::VerdictReason(read) + "\n");
    // --force writes back what a possibly cut file holds; a file that is
    // no temp file would hand the host an empty drawing.
    if (!force || read.verdict == jwwgaibu::ReadVerdict::NotATempFile) return 1;
  }
  jg.S_Init();
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  if (!jg.SaveTempFile(out)) {
    jwwgaibu::Print(stderr,
                    u"reemit_tool: could not write " + out.u16string() + u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, std::to_string(jg.EntN) + " entities re-emitted as " +
                              std::to_string(jg.t_MemN) +
                              " command lines into " +
                              jwwgaibu::ToUtf8(out.u16string()) + "\n");
  return 0;
}
