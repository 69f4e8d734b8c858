// check a tool's work: reads a drawing and the command file a tool wrote for
// it, the command file in the drawing's context as the host reads it,
// applies it as the host does and prints what changed, layer by layer and
// kind by kind. What a tool writer's own test does without the host.
// Usage: host_check DRAWING COMMANDS [adds|replaces]   (adds when not given)
// Exit status: 0 done, 1 a file unreadable or not what it should be, 2 usage.
#include <cstdio>      // stdout, stderr
#include <cstring>     // std::strcmp
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string

#include "JwwCommandFile.h"
#include "JwwGaibu.h"
#include "JwwHost.h"
#include "JwwReadReport.h"
#include "JwwText.h"

int main(int argc, char** argv) {
  const bool replaces = argc == 4 && std::strcmp(argv[3], "replaces") == 0;
  if (argc < 3 || argc > 4 ||
      (argc == 4 && !replaces && std::strcmp(argv[3], "adds") != 0)) {
    jwwgaibu::Print(stderr,
                    "usage: host_check DRAWING COMMANDS [adds|replaces]\n");
    return 2;
  }
  const std::filesystem::path drawing = argv[1], commands = argv[2];
  TJGdata jg;
  const jwwgaibu::ReadReport read = jwwgaibu::ReadTempFile(jg, drawing);
  if (read.verdict == jwwgaibu::ReadVerdict::NotATempFile) {
    jwwgaibu::Print(stderr, "host_check: the drawing is not a temp file: " +
                                jwwgaibu::VerdictReason(read) + "\n");
    return 1;
  }
  // Read where it belongs: the drawing's text types, its current layer and
  // colour for what comes before the first attribute line.
  TJGdata back;
  const jwwgaibu::CommandReport report =
      jwwgaibu::ReadCommandFile(back, jg, commands);
  if (report.verdict != jwwgaibu::CommandVerdict::Whole) {
    jwwgaibu::Print(
        stderr, "host_check: the command file is " +
                    std::string(jwwgaibu::CommandVerdictName(report.verdict)) +
                    ": " + jwwgaibu::CommandVerdictReason(report) + "\n");
    return 1;
  }
  const TJGdata after = jwwgaibu::ApplyCommands(
      jg, back, replaces ? jwwgaibu::Takes::Replaces : jwwgaibu::Takes::Adds);
  const jwwgaibu::Comparison change = jwwgaibu::CompareDrawings(jg, after);
  jwwgaibu::Print(stdout, jwwgaibu::DescribeComparison(change, after));
  return 0;
}
