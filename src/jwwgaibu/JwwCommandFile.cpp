// Handing the command list to the host as a file, and discarding it.
#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "Growth.h"
#include "JwwGaibu.h"
#include "platform/TextFile.h"

namespace {

// Appends a command line without its CR and LF: the host splits its file at
// line breaks, so a break inside one command (from a text, a font name or a
// comment) would slip a command of its own into the file. The reader drops
// control characters inside a text anyway, so nothing readable is lost.
void AppendOneLine(std::u16string& text, std::u16string_view line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != u'\r' && line[i] != u'\n') continue;
    text.append(line.data() + start, i - start);
    start = i + 1;
  }
  text.append(line.data() + start, line.size() - start);
  text += u"\r\n";
}

}  // namespace

bool TJGdata::SaveTempFile(const std::filesystem::path& fn) {
  // The count is a public field: never read past the list.
  const std::size_t n =
      t_MemN <= 0 ? 0
                  : std::min(static_cast<std::size_t>(t_MemN), t_Mem.size());

  std::size_t size = 1;
  for (std::size_t i = 0; i < n; ++i) size += t_Mem[i].size() + 2;

  std::u16string text;
  text.reserve(size + 4);
  // U+FEFF encodes to the byte-order mark EF BB BF.
  if (MojiCode) text += u'\uFEFF';
  if (n == 0) AppendOneLine(text, u"hq");
  for (std::size_t i = 0; i < n; ++i) AppendOneLine(text, t_Mem[i]);

  const auto encoding =
      MojiCode ? detail::TextEncoding::Utf8 : detail::TextEncoding::Legacy;
  return detail::WriteFileBytes(fn, detail::EncodeText(text, encoding));
}

void TJGdata::StopJwwGaibu() { detail::ReleaseList(t_Mem, t_MemN); }
