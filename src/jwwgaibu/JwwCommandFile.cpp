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
