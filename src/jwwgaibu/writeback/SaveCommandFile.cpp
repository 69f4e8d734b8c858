// Saving the command list with a report: the bytes of SaveTempFile, written
// whole under the name or not at all.
#include <string>  // std::string, std::to_string

#include "JwwCodePage.h"
#include "JwwGaibu.h"
#include "JwwText.h"
#include "JwwWriteBack.h"
#include "sys/FileIO.h"
#include "write/CommandFileBytes.h"

namespace jwwgaibu {
namespace {

constexpr int kUtf8CodePage = 65001;

}  // namespace

SaveReport SaveCommandFile(TJGdata& data, const std::filesystem::path& fn) {
  const detail::CommandFileBytes file = detail::EncodeCommandFile(data);
  SaveReport report;
  report.encoding =
      data.MojiCode ? CommandEncoding::Utf8 : CommandEncoding::CodePage;
  report.codePage = data.MojiCode ? kUtf8CodePage : FileCodePage();
  report.error = t318::sys::WriteFileWhole(fn, file.bytes);
  if (report.error) return report;
  report.lines = file.lines;
  report.bytes = file.bytes.size();
  report.questionMarks = file.questionMarks;
  report.firstQuestionLine = file.firstQuestionLine;
  return report;
}

std::string DescribeSave(const SaveReport& report) {
  if (report.error) return "not saved: " + report.error.message() + "\n";
  std::string text = std::to_string(report.lines) + " lines, " +
                     std::to_string(report.bytes) + " bytes, ";
  if (report.encoding == CommandEncoding::Utf8)
    text += "UTF-8 with a byte-order mark";
  else if (report.codePage == kDesktopCodePage)
    text += "the desktop's code page";
  else
    text += "code page " + std::to_string(report.codePage);
  if (report.questionMarks > 0)
    text += "; " + std::to_string(report.questionMarks) +
            " characters the encoding cannot hold written as \"?\", the "
            "first on line " +
            std::to_string(report.firstQuestionLine);
  return text + "\n";
}

}  // namespace jwwgaibu
