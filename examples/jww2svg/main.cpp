// Writes the layers of a temp file as SVG, one Inkscape layer per layer
// group and layer, one element per entity.
// Usage: jww2svg [--group G]... [--layer GL]... [--scale 1:N] [--print]
//                [--mono] [--] TEMPFILE OUTPUT.svg
//   G, L: one hexadecimal digit each; without options, every layer;
//   OUTPUT.svg "-": standard output; --help, -h: the usage.
// Exit status: 0 written (a temp file that may be cut is drawn with a
// warning), 1 a file that cannot be read or is no temp file, or an output
// that cannot be written, 2 bad arguments.
#include <cstdio>       // stdout, stderr
#include <filesystem>   // std::filesystem::path
#include <string>       // std::string
#include <string_view>  // option names
#include <vector>       // the arguments

#ifdef _WIN32
#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _setmode
#endif

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwPicture.h"
#include "JwwReadReport.h"
#include "JwwSvg.h"
#include "JwwText.h"
#include "OutputFile.h"
#include "PaperOptions.h"

namespace {

using Path = std::filesystem::path;

constexpr const char* kUsage =
    "usage: jww2svg [--group G]... [--layer GL]... [--scale 1:N] [--print] "
    "[--mono] [--] TEMPFILE OUTPUT.svg\n"
    "  G, L: one hexadecimal digit each (group, layer in the group);\n"
    "  without --group or --layer every layer is written;\n"
    "  OUTPUT.svg \"-\" writes to standard output;\n"
    "  --scale 1:N: on paper at 1:N (default: the group's scale);\n"
    "  --print: light colours darkened; --mono: all black;\n"
    "  a file that is no temp file is refused, one that may be cut is drawn\n"
    "  with a warning\n";

// A bad argument: what is wrong with it, then the usage; status 2.
int Usage(const std::string& problem) {
  jwwgaibu::Print(stderr, "jww2svg: " + problem + "\n" + kUsage);
  return 2;
}

// The argument as it came, compared with an ASCII text.
bool Is(const Path& arg, std::string_view ascii) {
  const auto& s = arg.native();
  if (s.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != static_cast<Path::value_type>(ascii[i])) return false;
  }
  return true;
}

// `digits` hexadecimal digits, or -1.
int Hex(const Path& arg, std::size_t digits) {
  const auto& s = arg.native();
  if (s.size() != digits) return -1;
  int value = 0;
  for (auto c : s) {
    int d = -1;
    if (c >= '0' && c <= '9') d = static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') d = static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') d = static_cast<int>(c - 'A' + 10);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

std::string Shown(const Path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}

// Whether any entity of the drawing lies on one of `layers`.
bool DrawsAny(const TJGdata& data, const jwwpicture::LayerSet& layers) {
  for (const TJwwEntNo& e : jwwgaibu::EntityOrder(data)) {
    const int layer = jwwgaibu::EntityLayerIndex(data, e);
    if (layer >= 0 && layers.test(static_cast<std::size_t>(layer))) return true;
  }
  return false;
}

int Run(const std::vector<Path>& args) {
  jwwpicture::LayerSet layers;
  bool chosen = false;
  bool options = true;
  std::vector<Path> files;
  jwwpicture::SvgOptions paper;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (options) {
      const std::string arg = Shown(args[i]);
      const PaperArg p = PaperOption(args, i, paper);
      if (p == PaperArg::Bad)
        return Usage(arg == "--scale" ? "--scale takes 1:N, N a positive number"
                                      : "bad value of " + arg);
      if (p == PaperArg::Taken) continue;
    }
    const bool group = options && Is(args[i], "--group");
    const bool layer = options && Is(args[i], "--layer");
    if (options && (Is(args[i], "--help") || Is(args[i], "-h"))) {
      jwwgaibu::Print(stdout, kUsage);
      return 0;
    }
    if (options && Is(args[i], "--")) {
      options = false;  // what follows are files, whatever their names
    } else if (group || layer) {
      const char* name = group ? "--group" : "--layer";
      if (i + 1 == args.size())
        return Usage(std::string(name) + " needs a value");
      const int n = Hex(args[++i], group ? 1 : 2);
      if (n < 0)
        return Usage(
            std::string(name) + " takes " +
            (group ? "one hexadecimal digit" : "two hexadecimal digits") +
            ", not \"" + Shown(args[i]) + "\"");
      layers |= group ? jwwpicture::GroupLayers(n)
                      : jwwpicture::OneLayer(n / 16, n % 16);
      chosen = true;
    } else if (options && args[i].native().size() > 1 &&
               args[i].native()[0] == '-') {
      return Usage("unknown option \"" + Shown(args[i]) + "\"");
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2)
    return Usage("needs a temp file and an output file, not " +
                 std::to_string(files.size()) + " file name" +
                 (files.size() == 1 ? "" : "s"));
  if (!chosen) layers = jwwpicture::AllLayers();

  TJGdata data;
  const jwwgaibu::ReadReport report = jwwgaibu::ReadTempFile(data, files[0]);
  if (report.error) {
    jwwgaibu::Print(stderr, "jww2svg: cannot read the temp file " +
                                Shown(files[0]) + ": " +
                                report.error.message() + "\n");
    return 1;
  }
  if (report.verdict == jwwgaibu::ReadVerdict::NotATempFile) {
    jwwgaibu::Print(stderr, "jww2svg: " + Shown(files[0]) +
                                " is not a temp file: " +
                                jwwgaibu::VerdictReason(report) + "\n");
    return 1;
  }
  if (report.verdict == jwwgaibu::ReadVerdict::PossiblyCut)
    jwwgaibu::Print(stderr,
                    "jww2svg: warning: " + Shown(files[0]) +
                        " may be cut: " + jwwgaibu::VerdictReason(report) +
                        "; drawing what was read\n");
  if (!DrawsAny(data, layers))
    jwwgaibu::Print(
        stderr, std::string("jww2svg: warning: ") +
                    (chosen ? "the chosen layers hold" : "the drawing holds") +
                    " no entity; the picture is empty\n");
  if (Is(files[1], "-")) {
#ifdef _WIN32
    ::_setmode(::_fileno(stdout), _O_BINARY);
#endif
    if (!jwwpicture::WriteSvg(data, layers, stdout, paper)) {
      jwwgaibu::Print(stderr, "jww2svg: cannot write to standard output\n");
      return 1;
    }
    return 0;
  }
  OutputFile out(files[1]);
  if (out.file() == nullptr ||
      !jwwpicture::WriteSvg(data, layers, out.file(), paper) || !out.Commit()) {
    jwwgaibu::Print(stderr, "jww2svg: cannot write " + Shown(files[1]) + "\n");
    return 1;
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  std::vector<Path> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Run(args);
}
