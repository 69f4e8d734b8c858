// Parsing jwwhost's command line: options first, then the drawing and the
// tool, and whatever follows the tool handed to it untouched.
#include "HostOptions.h"

#include <charconv>  // std::from_chars

namespace jwwhost {
namespace {

using t318::sys::NativeString;

std::string Utf8(const NativeString& s) {
  const std::u8string u = std::filesystem::path(s).u8string();
  return std::string(u.begin(), u.end());
}

}  // namespace

Parsed ParseOptions(const std::vector<NativeString>& args) {
  Options o;
  std::size_t k = 0;
  const auto value = [&](const char* name) -> std::optional<std::string> {
    if (k + 1 >= args.size()) return std::nullopt;
    static_cast<void>(name);
    return Utf8(args[++k]);
  };
  for (; k < args.size(); ++k) {
    const std::string a = Utf8(args[k]);
    if (a == "--") {
      ++k;
      break;
    }
    if (a.size() < 2 || a[0] != '-' || a[1] != '-') break;
    if (a == "--takes") {
      const auto v = value("--takes");
      if (v == "adds")
        o.takes = jwwgaibu::Takes::Adds;
      else if (v == "replaces")
        o.takes = jwwgaibu::Takes::Replaces;
      else
        return {std::nullopt, "--takes needs adds or replaces"};
    } else if (a == "--svg" || a == "--out") {
      if (k + 1 >= args.size()) return {std::nullopt, a + " needs a file"};
      (a == "--svg" ? o.svg : o.out) = std::filesystem::path(args[++k]);
    } else if (a == "--changes") {
      o.changesOnly = true;
    } else if (a == "--timeout") {
      const auto v = value("--timeout");
      double seconds = 0;
      const char* end = v ? v->data() + v->size() : nullptr;
      if (!v || std::from_chars(v->data(), end, seconds).ptr != end ||
          !(seconds > 0) || seconds > 86400)
        return {std::nullopt, "--timeout needs seconds above 0, at most 86400"};
      o.limit = std::chrono::milliseconds(
          static_cast<long long>(seconds * 1000 + 0.5));
    } else {
      return {std::nullopt, "unknown option " + a};
    }
  }
  if (args.size() < k + 2) return {std::nullopt, "DRAWING and TOOL are needed"};
  o.drawing = std::filesystem::path(args[k]);
  o.tool = std::filesystem::path(args[k + 1]);
  o.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(k + 2),
                     args.end());
  return {std::move(o), {}};
}

}  // namespace jwwhost
