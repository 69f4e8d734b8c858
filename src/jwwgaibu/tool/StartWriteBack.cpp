// The start of every write-back tool: its folder, no command file of an
// earlier run, the temp file read and judged.
#include <cerrno>        // ENOENT
#include <cstdio>        // stderr
#include <system_error>  // std::error_code

#include "JwwText.h"
#include "JwwTool.h"
#include "sys/FileIO.h"

namespace jwwgaibu {
namespace {

bool IsMissing(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory;
}

}  // namespace

WriteBackStart StartWriteBack(TJGdata& data, std::string_view tool,
                              bool force) {
  WriteBackStart start;
  const std::u16string who = FromUtf8(tool) + u": ";
  std::error_code ec;
  start.folder = ToolFolder(ec);
  if (ec) {
    Print(stderr, who + u"cannot find its own folder: " +
                      FromUtf8(ec.message()) + u"\n");
    return start;
  }
  start.tempFile = start.folder / kTempFileName;
  start.commandFile = start.folder / kCommandFileName;

  // Whatever happens next, the host must not find the last run's commands.
  if (const auto removed = t318::sys::RemoveFile(start.commandFile);
      removed && !IsMissing(removed)) {
    Print(stderr, who + u"cannot remove the old " +
                      start.commandFile.u16string() + u": " +
                      FromUtf8(removed.message()) + u"\n");
    return start;
  }

  start.read = ReadTempFile(data, start.tempFile);
  if (start.read.error) {
    Print(stderr, who + u"cannot read " + start.tempFile.u16string() + u": " +
                      FromUtf8(start.read.error.message()) + u"\n");
    return start;
  }
  // A host that replaces the drawing would lose what a cut file lacks.
  if (start.read.verdict != ReadVerdict::Whole) {
    Print(stderr, who + FromUtf8(kTempFileName) + u" is " +
                      FromUtf8(VerdictName(start.read.verdict)) + u": " +
                      FromUtf8(VerdictReason(start.read)) + u"\n");
    // --force writes back what a possibly cut file holds; a file that is
    // no temp file would hand the host an empty drawing.
    if (!force || start.read.verdict == ReadVerdict::NotATempFile) return start;
  }
  data.S_Init();  // after reading, before the first command
  start.ok = true;
  return start;
}

}  // namespace jwwgaibu
