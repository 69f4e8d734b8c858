// An external tool: reads JWC_TEMP.TXT from its own folder, writes every
// entity back as commands (curves as polylines) and saves the command file
// JWC_TEMP_OUT.TXT beside it.
#include <cstdio>      // stdout, stderr
#include <filesystem>  // std::filesystem::path
#include <string>      // std::to_string

#include "JwwGaibu.h"
#include "JwwText.h"
#include "JwwTool.h"

int main() {
  const auto folder = jwwgaibu::ToolFolder();
  if (folder.empty()) {
    jwwgaibu::Print(stderr, "reemit_tool: cannot find its own folder\n");
    return 1;
  }
  const auto in = folder / jwwgaibu::kTempFileName;
  const auto out = folder / "JWC_TEMP_OUT.TXT";

  TJGdata jg;
  if (!jg.OpenTempFile(in)) {
    jwwgaibu::Print(stderr, u"reemit_tool: no temp file read from " +
                                in.u16string() + u"\n");
    return 1;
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
