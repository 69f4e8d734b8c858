// The stand-in host's run, step by step; every step that can fail ends the
// run with its own status, and the scratch folder goes in every case.
#include "HostRun.h"

#include <chrono>  // the tool's run time
#include <cstdio>  // stdout, stderr, std::FILE
#include <string>  // std::string, std::to_string
#include <system_error>

#include "HostStatus.h"
#include "JwwChangeSvg.h"
#include "JwwCommandFile.h"
#include "JwwEntities.h"
#include "JwwHost.h"
#include "JwwReadReport.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "sys/FileIO.h"
#include "sys/Process.h"

namespace jwwhost {
namespace {

namespace fs = std::filesystem;

using jwwgaibu::kCommandFileName;

std::string Utf8(const fs::path& p) {
  const std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
}

void Say(const std::string& text) { jwwgaibu::Print(stdout, text + "\n"); }

int Fail(int status, const std::string& text) {
  std::fflush(stdout);
  jwwgaibu::Print(stderr, "jwwhost: " + text + "\n");
  return status;
}

// The scratch folder and everything in it, removed when the run ends,
// whichever way.
class Scratch {
 public:
  explicit Scratch(fs::path folder) : folder_(std::move(folder)) {}
  ~Scratch() {
    // On Windows the tool's program file stays locked for a moment after
    // its process has ended.
    const std::error_code ec =
        t318::sys::RemoveTreePatiently(folder_, std::chrono::seconds(2));
    if (ec)
      jwwgaibu::Print(stderr, "jwwhost: could not remove the scratch folder " +
                                  Utf8(folder_) + ": " + ec.message() + "\n");
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

std::string Entities(const TJGdata& d) {
  return std::to_string(jwwgaibu::EntityOrder(d).size()) + " entities";
}

std::string Invocation(const Options& o) {
  std::string line = Utf8(o.tool.filename());
  for (const auto& a : o.arguments) line += " " + Utf8(fs::path(a));
  return line;
}

// The tool's output as it wrote it, each line indented.
void ShowOutput(const fs::path& file) {
  const auto bytes = t318::sys::ReadFileBytes(file);
  if (!bytes || bytes->empty()) {
    Say("tool output: none");
    return;
  }
  Say("tool output:");
  std::string text = *bytes, shown;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    shown += "  | " + line + "\n";
    at = end + 1;
  }
  jwwgaibu::Print(stdout, shown);
}

std::string EndText(const t318::sys::ProcessEnd& end) {
  using Way = t318::sys::ProcessEnd::Way;
  switch (end.way) {
    case Way::Exited:
      return "exited with " + std::to_string(end.code);
    case Way::Crashed:
#ifdef _WIN32
    {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%08llX", end.code);
      return std::string("crashed (") + hex + ")";
    }
#else
      return "crashed (signal " + std::to_string(end.code) + ")";
#endif
    case Way::TimedOut:
      break;
  }
  return "timed out";
}

std::FILE* OpenForWriting(const fs::path& file) {
#ifdef _WIN32
  return ::_wfopen(file.c_str(), L"wb");
#else
  return std::fopen(file.c_str(), "wb");
#endif
}

int WriteOutputs(const Options& o, const TJGdata& before, const TJGdata& after,
                 const jwwgaibu::Comparison& change) {
  if (!o.out.empty()) {
    if (const std::error_code ec = jwwgaibu::WriteTempFile(after, o.out))
      return Fail(kOutputFailed,
                  "cannot write " + Utf8(o.out) + ": " + ec.message());
    Say("drawing after: " + Utf8(o.out));
  }
  if (!o.svg.empty()) {
    std::FILE* f = OpenForWriting(o.svg);
    bool written =
        f != nullptr && jwwpicture::WriteChangeSvg(before, after, change, f);
    if (f != nullptr && std::fclose(f) != 0) written = false;
    if (!written) {
      std::error_code ec;
      fs::remove(o.svg, ec);
      return Fail(kOutputFailed, "cannot write " + Utf8(o.svg));
    }
    Say("picture: " + Utf8(o.svg) + " (removed red, added green, kept grey)");
  }
  return kSuccess;
}

}  // namespace

int Run(const Options& o) {
  TJGdata before;
  const jwwgaibu::ReadReport read = jwwgaibu::ReadTempFile(before, o.drawing);
  if (read.verdict == jwwgaibu::ReadVerdict::NotATempFile)
    return Fail(kDrawingUnreadable,
                "the drawing " + Utf8(o.drawing) +
                    " is not a temp file: " + jwwgaibu::VerdictReason(read));
  Say("drawing: " + Utf8(o.drawing) + ", " +
      std::string(jwwgaibu::VerdictName(read.verdict)) + ", " +
      Entities(before));

  std::error_code ec;
  if (!fs::is_regular_file(o.tool, ec))
    return Fail(kToolNotStarted,
                "no tool " + Utf8(o.tool) +
                    (ec ? ": " + ec.message() : std::string(": not a file")));
  const auto made = t318::sys::MakePrivateFolder("jwwhost");
  if (!made)
    return Fail(kHostFailed,
                "cannot make a scratch folder: " + made.error().message());
  const Scratch scratch(*made);
  // The tool's own folder holds the tool and the drawing; it is started in
  // another, as the host does not start it in its folder either.
  const fs::path toolFolder = scratch.folder() / "tool";
  const fs::path workFolder = scratch.folder() / "work";
  const fs::path tool = toolFolder / o.tool.filename();
  fs::create_directory(toolFolder, ec);
  if (!ec) fs::create_directory(workFolder, ec);
  if (!ec) fs::copy_file(o.tool, tool, ec);
  if (!ec) fs::copy_file(o.drawing, toolFolder / jwwgaibu::kTempFileName, ec);
  if (ec)
    return Fail(kHostFailed, "cannot fill the scratch folder: " + ec.message());

  const auto started = std::chrono::steady_clock::now();
  const fs::path output = scratch.folder() / "output.txt";
  const auto end =
      t318::sys::RunProcess(tool, o.arguments, workFolder, output, o.limit);
  if (!end)
    return Fail(kToolNotStarted,
                "cannot start " + Utf8(o.tool) + ": " + end.error().message());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
          .count();
  char took[32];
  std::snprintf(took, sizeof took, "%.2f s", seconds);
  Say("tool: " + Invocation(o) + ", " + EndText(*end) + " after " + took);
  ShowOutput(output);
  using Way = t318::sys::ProcessEnd::Way;
  if (end->way == Way::TimedOut) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", o.limit.count() / 1000.0);
    return Fail(kToolTimedOut, std::string("the tool ran past ") + limit +
                                   " s and was stopped");
  }
  if (end->way != Way::Exited || end->code != 0)
    return Fail(kToolFailed, "the tool " + EndText(*end) +
                                 "; its command file is not applied");

  const fs::path commandFile = toolFolder / kCommandFileName;
  if (!fs::exists(commandFile, ec))
    return Fail(kNoCommandFile,
                std::string("the tool left no ") + kCommandFileName);
  TJGdata back;
  const jwwgaibu::CommandReport report =
      jwwgaibu::ReadCommandFile(back, before, commandFile);
  Say(std::string("command file: ") +
      std::string(jwwgaibu::CommandVerdictName(report.verdict)) + ", " +
      std::to_string(report.read.lines) + " lines, " + Entities(back) + " (" +
      jwwgaibu::CommandVerdictReason(report) + ")");
  if (report.verdict != jwwgaibu::CommandVerdict::Whole)
    return Fail(kBrokenCommandFile,
                std::string(kCommandFileName) + " is " +
                    std::string(jwwgaibu::CommandVerdictName(report.verdict)) +
                    ": " + jwwgaibu::CommandVerdictReason(report));

  const TJGdata after = jwwgaibu::ApplyCommands(before, back, o.takes);
  const jwwgaibu::Comparison change = jwwgaibu::CompareDrawings(before, after);
  Say(std::string("the host ") +
      (o.takes == jwwgaibu::Takes::Adds ? "adds" : "replaces") + ": " +
      Entities(after) + " after");
  jwwgaibu::Print(stdout,
                  jwwgaibu::DescribeComparison(change, after, o.changesOnly));
  return WriteOutputs(o, before, after, change);
}

}  // namespace jwwhost
