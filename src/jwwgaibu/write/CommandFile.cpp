// Handing the command list to the host as a file, and discarding it.
#include <algorithm>    // std::min, std::count
#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <string>       // std::string, std::u16string
#include <string_view>  // std::u16string_view

#include "model/Growth.h"
#include "JwwGaibu.h"
#include "format/CommandFormat.h"
#include "sys/TextFile.h"
#include "write/CommandFileBytes.h"

namespace {

// Appends a command line without its CR and LF: the host splits its file at
// line breaks, so a break inside one command (from a text, a font name or a
// comment) would slip a command of its own into the file. The reader drops
// control characters inside a text anyway, so nothing readable is lost.
void AppendOneLine(std::u16string& text, std::u16string_view line) {
  // Raw pointers keep the scan of a million lines cheap in every build.
  const char16_t* start = line.data();
  const char16_t* const end = start + line.size();
  for (const char16_t* p = start; p != end; ++p) {
    if (*p != u'\r' && *p != u'\n') continue;
    text.append(start, static_cast<std::size_t>(p - start));
    start = p + 1;
  }
  text.append(start, static_cast<std::size_t>(end - start));
  text.append(u"\r\n", 2);
}

}  // namespace

namespace jwwgaibu::detail {

CommandFileBytes EncodeCommandFile(const TJGdata& data) {
  // The count is a public field: never read past the list.
  const auto& mem = data.t_Mem;
  const std::size_t n =
      data.t_MemN <= 0
          ? 0
          : std::min(static_cast<std::size_t>(data.t_MemN), mem.size());
  const auto encoding = data.MojiCode ? t318::text::TextEncoding::Utf8
                                      : t318::text::TextEncoding::Legacy;

  // The lines are encoded a batch at a time, so the list never exists a
  // second time as one UTF-16 text, only as the file's bytes. Neither
  // encoding makes more than three bytes of a code unit; what is reserved
  // and never written costs no memory.
  std::size_t units = 4;
  for (std::size_t i = 0; i < n; ++i) units += mem[i].size() + 2;
  CommandFileBytes file;
  std::string& bytes = file.bytes;
  bytes.reserve(3 * units);
  if (data.MojiCode) bytes += "\xEF\xBB\xBF";  // the byte-order mark

  constexpr std::size_t kBatch = std::size_t{1} << 16;
  std::u16string batch;
  batch.reserve(kBatch);
  std::size_t batchLines = 0;
  const auto add = [&](std::u16string_view line) {
    AppendOneLine(batch, line);
    ++batchLines;
  };
  const auto encode = [&] {
    t318::text::Unencoded unencoded;
    bytes += t318::sys::EncodeText(batch, encoding, unencoded);
    if (unencoded.count > 0 && file.questionMarks == 0) {
      // A line of the batch ends at each LF, and only there: the first "?"
      // is on the line after the LFs before it.
      const auto before =
          batch.begin() + static_cast<std::ptrdiff_t>(unencoded.first);
      file.firstQuestionLine =
          file.lines + 1 +
          static_cast<std::size_t>(std::count(batch.begin(), before, u'\n'));
    }
    file.questionMarks += unencoded.count;
    file.lines += batchLines;
    batchLines = 0;
    batch.clear();
  };
  if (n == 0) add(CommandLine(keyword::kNoCommand));
  for (std::size_t i = 0; i < n; ++i) {
    add(mem[i]);
    if (batch.size() >= kBatch) encode();
  }
  encode();
  return file;
}

}  // namespace jwwgaibu::detail

bool TJGdata::SaveTempFile(const std::filesystem::path& fn) {
  return !t318::sys::WriteFileBytes(
      fn, jwwgaibu::detail::EncodeCommandFile(*this).bytes);
}

void TJGdata::StopJwwGaibu() { jwwgaibu::detail::ReleaseList(t_Mem, t_MemN); }
