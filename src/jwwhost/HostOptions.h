// The command line of jwwhost: the way the host takes the command file, the
// files to write, the time limit, the drawing and the tool with its
// arguments.
#pragma once

#include <chrono>      // the time limit
#include <filesystem>  // std::filesystem::path
#include <optional>    // no options when the command line is wrong
#include <string>      // the reason
#include <vector>      // the tool's arguments

#include "JwwHost.h"
#include "sys/Process.h"

namespace jwwhost {

struct Options {
  jwwgaibu::Takes takes = jwwgaibu::Takes::Adds;
  std::filesystem::path svg;  // empty: no picture
  std::filesystem::path out;  // empty: the drawing after is not written
  std::chrono::milliseconds limit{60'000};
  bool changesOnly = false;  // --changes: rows with nothing but kept left out
  std::filesystem::path drawing;
  std::filesystem::path tool;
  std::vector<t318::sys::NativeString> arguments;  // the tool's, as given
};

inline constexpr const char* kUsageText =
    "usage: jwwhost [--takes adds|replaces] [--svg FILE] [--out FILE]\n"
    "               [--timeout SECONDS] [--changes] [--] DRAWING TOOL "
    "[ARGS...]\n"
    "  runs TOOL on DRAWING (a temp file) as the host does, in a scratch\n"
    "  folder, applies its command file and shows what changed;\n"
    "  --takes: adds the command file's entities to the drawing (default)\n"
    "           or replaces the drawing's entities with them;\n"
    "  --out: the drawing after, as a temp file; --svg: before and after\n"
    "  (removed red, added green, kept grey); --timeout: default 60;\n"
    "  --changes: only the layers and kinds where something changed.\n"
    "  Everything after TOOL goes to the tool.\n";

// The options, or the reason the command line is wrong.
struct Parsed {
  std::optional<Options> options;
  std::string error;
};

Parsed ParseOptions(const std::vector<t318::sys::NativeString>& args);

}  // namespace jwwhost
