// Writes the layers of a temp file as SVG, one Inkscape layer per layer
// group and layer, one element per entity.
// Usage: jww2svg [--group G]... [--layer GL]... [--scale 1:N] [--print]
//                [--mono] TEMPFILE OUTPUT.svg
//   G, L: one hexadecimal digit each; without options, every layer;
//   OUTPUT.svg "-": standard output.
// Exit status: 0 written, 1 unreadable temp file or unwritable output,
// 2 bad arguments.
#include <cstdio>       // std::fprintf, stdout
#include <filesystem>   // std::filesystem::path
#include <string>       // std::string
#include <string_view>  // option names
#include <vector>       // the arguments

#ifdef _WIN32
#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _setmode
#endif

#include "JwwGaibu.h"
#include "JwwPicture.h"
#include "JwwSvg.h"
#include "OutputFile.h"
#include "PaperOptions.h"

namespace {

using Path = std::filesystem::path;

int Usage() {
  std::fprintf(stderr,
               "usage: jww2svg [--group G]... [--layer GL]... TEMPFILE "
               "OUTPUT.svg\n"
               "  G, L: one hexadecimal digit each (group, layer in the "
               "group);\n"
               "  without --group or --layer every layer is written;\n"
               "  OUTPUT.svg \"-\" writes to standard output\n"
               "  --scale 1:N: on paper at 1:N (default: the group's scale);\n"
               "  --print: light colours darkened; --mono: all black\n");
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

int Run(const std::vector<Path>& args) {
  jwwpicture::LayerSet layers;
  bool chosen = false;
  std::vector<Path> files;
  jwwpicture::SvgOptions paper;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const PaperArg p = PaperOption(args, i, paper);
    if (p == PaperArg::Bad) return Usage();
    if (p == PaperArg::Taken) continue;
    const bool group = Is(args[i], "--group"), layer = Is(args[i], "--layer");
    if (group || layer) {
      if (i + 1 == args.size()) return Usage();
      const int n = Hex(args[++i], group ? 1 : 2);
      if (n < 0) return Usage();
      layers |= group ? jwwpicture::GroupLayers(n)
                      : jwwpicture::OneLayer(n / 16, n % 16);
      chosen = true;
    } else if (args[i].native().size() > 1 && args[i].native()[0] == '-') {
      return Usage();  // an option it does not know
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return Usage();
  if (!chosen) layers = jwwpicture::AllLayers();

  TJGdata data;
  if (!std::filesystem::is_regular_file(files[0]) ||
      !data.OpenTempFile(files[0])) {
    std::fprintf(stderr, "jww2svg: cannot read the temp file %s\n",
                 Shown(files[0]).c_str());
    return 1;
  }
  if (Is(files[1], "-")) {
#ifdef _WIN32
    ::_setmode(::_fileno(stdout), _O_BINARY);
#endif
    if (!jwwpicture::WriteSvg(data, layers, stdout, paper)) {
      std::fprintf(stderr, "jww2svg: cannot write to standard output\n");
      return 1;
    }
    return 0;
  }
  OutputFile out(files[1]);
  if (out.file() == nullptr ||
      !jwwpicture::WriteSvg(data, layers, out.file(), paper) || !out.Commit()) {
    std::fprintf(stderr, "jww2svg: cannot write %s\n", Shown(files[1]).c_str());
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
