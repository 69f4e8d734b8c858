// Run with pairs of arguments, a text and its UTF-8 bytes in hexadecimal
// (which reach any program unchanged): Utf8Arguments must give each text as
// those bytes, on Windows whatever the ANSI code page can hold.
//   utf8_arguments_check 洋室 e6b48be5aea4 ...
#include <cstdio>  // std::printf
#include <string>  // std::string
#include <vector>  // the arguments

#include "JwwTool.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string hex;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += "0123456789abcdef"[b >> 4];
    hex += "0123456789abcdef"[b & 15];
  }
  return hex;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = jwwgaibu::Utf8Arguments(argc, argv);
  int failures = 0;
  if (args.size() != static_cast<std::size_t>(argc) || argc < 3 ||
      argc % 2 == 0) {
    std::printf("FAILED: %zu arguments for %d\n", args.size(), argc);
    return 1;
  }
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    const bool same = Hex(args[i]) == args[i + 1];
    failures += !same;
    std::printf("%s: argument %zu is %s, want %s\n", same ? "ok" : "FAILED", i,
                Hex(args[i]).c_str(), args[i + 1].c_str());
  }
  return failures == 0 ? 0 : 1;
}
