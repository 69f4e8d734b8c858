// jww2svg's options for the paper: --scale 1:N, --print and --mono.
#pragma once

#include <charconv>      // std::from_chars
#include <cmath>         // std::isfinite
#include <filesystem>    // the arguments
#include <string>        // the argument as text
#include <system_error>  // std::errc
#include <vector>        // the arguments

#include "JwwSvg.h"

// What PaperOption made of the argument at args[i].
enum class PaperArg { NotOurs, Taken, Bad };

// Takes a paper option at args[i] (and --scale's value after it, moving i
// on): --scale 1:N (N a positive number) puts the drawing on paper at 1:N
// instead of its group's scale; --print darkens colours too light for
// white paper; --mono draws everything black.
inline PaperArg PaperOption(const std::vector<std::filesystem::path>& args,
                            std::size_t& i, jwwpicture::SvgOptions& options) {
  const auto text = [](const std::filesystem::path& p) {
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
  };
  const std::string arg = text(args[i]);
  if (arg == "--print") {
    options.print = true;
    return PaperArg::Taken;
  }
  if (arg == "--mono") {
    options.mono = true;
    return PaperArg::Taken;
  }
  if (arg != "--scale") return PaperArg::NotOurs;
  if (i + 1 == args.size()) return PaperArg::Bad;
  const std::string value = text(args[++i]);
  if (value.size() < 3 || value.compare(0, 2, "1:") != 0) return PaperArg::Bad;
  double n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data() + 2, end, n);
  if (ec != std::errc{} || ptr != end || !(n > 0) || !std::isfinite(n))
    return PaperArg::Bad;
  options.scale = n;
  return PaperArg::Taken;
}
