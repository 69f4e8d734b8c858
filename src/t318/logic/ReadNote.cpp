// The tooltips' note on a temp file that did not read whole, from the same
// facts and in the same order as the reader's own verdict reason.
#include "ReadNote.h"

#include <cstddef>       // std::size_t
#include <system_error>  // std::errc

#include "MyFunc.h"

namespace t318 {

namespace {

using jwwgaibu::ReadReport;
using jwwgaibu::ReadVerdict;

std::u16string Number(std::size_t n) {
  return ToStr(static_cast<int>(n > 2147483647u ? 2147483647u : n));
}

std::u16string Why(const ReadReport& r) {
  if (r.error) return u"一時ファイルを読めません";
  if (r.nulBytes > 0 || r.Binary())
    return u"一時ファイルではありません（バイナリ）";
  if (r.lines == r.blankLines) return u"一時ファイルに読める行がありません";
  if (r.HeaderLines() == 0)
    return u"一時ファイルではありません（ヘッダー行なし）";
  if (r.LayerLines() == 0) return u"一時ファイルではありません（レイヤ行なし）";
  if (r.untakenLines > r.TakenLines())
    return u"一時ファイルではありません（" + Number(r.lines) + u" 行中 " +
           Number(r.untakenLines) + u" 行が読めない）";
  if (r.brokenAtEnd)
    return u"途中で切れたファイルです（最終行 " + Number(r.lastLine) +
           u" の文字が欠けている）";
  return u"途中で切れたファイルかもしれません（最終行 " + Number(r.lastLine) +
         u" に改行なし）";
}

}  // namespace

std::u16string ReadNote(const ReadReport& report) {
  if (report.verdict == ReadVerdict::Whole ||
      report.error == std::errc::no_such_file_or_directory)
    return {};
  return u"※ " + Why(report);
}

}  // namespace t318
