// An external tool: reads JWC_TEMP.TXT from its own folder, writes every
// entity back as commands (curves as polylines) and saves the command file
// JWC_TEMP_OUT.TXT beside it. A temp file that is not whole is refused,
// unless --force.
// Usage: reemit_tool [--force]
#include <cstdio>   // stdout, stderr
#include <cstring>  // std::strcmp
#include <string>   // std::string, std::to_string

#include "JwwGaibu.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "JwwWriteBack.h"

int main(int argc, char** argv) {
  const bool force = argc == 2 && std::strcmp(argv[1], "--force") == 0;
  if (argc > 1 && !force) {
    jwwgaibu::Print(stderr, "usage: reemit_tool [--force]\n");
    return 2;
  }
  // Removes the last run's command file, reads the temp file and refuses
  // one that is not whole (unless --force) or is no temp file.
  TJGdata jg;
  const jwwgaibu::WriteBackStart start =
      jwwgaibu::StartWriteBack(jg, "reemit_tool", force);
  if (!start) return 1;

  // What the host's own re-emission leaves out or changes, said first.
  const jwwgaibu::LossReport losses = jwwgaibu::WhatReemitLoses(jg);
  if (!losses.Lossless())
    jwwgaibu::Print(stderr, "reemit_tool: " + jwwgaibu::DescribeLosses(losses));
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  const jwwgaibu::SaveReport saved =
      jwwgaibu::SaveCommandFile(jg, start.commandFile);
  if (!saved) {
    jwwgaibu::Print(stderr, u"reemit_tool: could not write " +
                                start.commandFile.u16string() + u": " +
                                jwwgaibu::FromUtf8(saved.error.message()) +
                                u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, std::to_string(jg.EntN) +
                              " entities re-emitted into " +
                              jwwgaibu::ToUtf8(start.commandFile.u16string()) +
                              ": " + jwwgaibu::DescribeSave(saved));
  return 0;
}
