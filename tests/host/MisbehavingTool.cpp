// A tool that goes wrong on purpose, in the way its first argument names,
// for the stand-in host's tests: "crash", "hang", "nothing", "png", "half",
// "tempfile", "fail", "args" (prints its arguments, one a line, and writes
// a command file of one line), "empty" (the empty command list, "hq") and
// "ok".
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>  // RaiseException
#endif

#include "JwwTool.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "ok";
  const auto folder = jwwgaibu::ToolFolder();
  const auto out = folder / "JWC_TEMP_OUT.TXT";
  std::printf("misbehaving tool: %s\n", mode.c_str());
  // Where it ran, so that a test can see that the folder is gone after.
  std::printf("tool folder: %s\n", folder.string().c_str());
  std::fflush(stdout);
  if (mode == "crash") {
#ifdef _WIN32
    // abort() ends with status 3 on Windows; an unhandled exception is what
    // a crash looks like there.
    ::RaiseException(0xC0000005u, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
    std::abort();
  }
  if (mode == "hang")
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  if (mode == "fail") {
    std::fprintf(stderr, "something went wrong\n");
    return 3;
  }
  if (mode == "nothing") return 0;
  if (mode == "png") {
    Write(out, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20));
    return 0;
  }
  if (mode == "half") {
    Write(out, "lg0\r\nly1\r\nlc2\r\n0 0 10 0\r\n10 0 10 1");
    return 0;
  }
  if (mode == "tempfile") {
    std::filesystem::copy_file(folder / jwwgaibu::kTempFileName, out);
    return 0;
  }
  if (mode == "empty") {
    Write(out, "hq\r\n");
    return 0;
  }
  if (mode == "args") {
    std::string text;
    for (int k = 2; k < argc; ++k) text += std::string(argv[k]) + "\n";
    std::printf("%s", text.c_str());
  }
  Write(out, "lg0\r\nly1\r\nlc2\r\n0 0 10 0\r\n");
  return 0;
}
