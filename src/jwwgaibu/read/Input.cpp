// The input of the reader: a temp file from disk or its bytes from memory,
// its encoding from the byte-order mark, UTF-16 turned into bytes that the
// rules can read, and the file's storage handed back as the records grow.
#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <optional>     // the file's bytes
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "MyFunc.h"
#include "read/Reader.h"
#include "read/TempBytes.h"
#include "read/UnitBytes.h"
#include "sys/FileBuffer.h"
#include "sys/TextFile.h"

namespace {

// UTF-16 text's lines as the bytes the reader reads. `decoded(n)` learns
// that the first n bytes of `units` have been converted.
template <class Decoded>
std::string UnitBytes(std::string_view units, t318::text::TextEncoding encoding,
                      Decoded&& decoded) {
  std::string text;
  text.reserve(units.size() / 2 + 16);
  t318::sys::DecodeLines(
      units, encoding,
      [&](std::u16string_view line) {
        jwwgaibu::detail::read::AppendUnitBytes(text, line);
        text += '\n';
      },
      decoded);
  return text;
}

// Reads a temp file's content into `d`. `released(n)` learns that the
// first n bytes of `bytes` will not be looked at again, so that a caller
// holding a file can hand them back to the system as the records grow and
// a large drawing never holds its whole file and all its records at once.
// The reader comes in as a template argument because it is private to
// TJGdata: only its members and friends can name it.
template <class TempReader, class Released>
void ReadTemp(TJGdata& d, std::string_view bytes, Released&& released) {
  using Form = typename TempReader::Form;
  std::size_t markLength = 0;
  const t318::text::TextEncoding encoding =
      t318::text::DetectEncoding(bytes, markLength);
  d.MojiCode = encoding == t318::text::TextEncoding::Utf8;
  markLength = std::min(markLength, bytes.size());
  std::string_view text = bytes.substr(markLength);

  if (encoding == t318::text::TextEncoding::Utf16LE ||
      encoding == t318::text::TextEncoding::Utf16BE) {
    const std::string converted =
        UnitBytes(text, encoding,
                  [&](std::size_t decoded) { released(markLength + decoded); });
    released(bytes.size());  // all converted: the units are not needed
    TempReader(d, Form::Units).Read(converted, [](std::size_t) {});
    return;
  }

  TempReader reader(d, encoding == t318::text::TextEncoding::Utf8
                           ? Form::Utf8
                           : Form::Legacy);
  reader.Read(text, [&](std::size_t read) { released(markLength + read); });
}

}  // namespace

bool jwwgaibu::detail::ReadTempBytes(TJGdata& data, std::string_view bytes) {
  ReadTemp<TJGdata::Reader>(data, bytes, [](std::size_t) {});
  return true;
}

bool TJGdata::OpenTempFile(const std::filesystem::path& fn) {
  MojiCode = false;
  if (!FileFound(fn)) return false;
  std::optional<t318::sys::FileBuffer> file = t318::sys::FileBuffer::Read(fn);
  if (!file) return false;
  ReadTemp<Reader>(*this, file->bytes(),
                   [&](std::size_t read) { file->ReleaseBefore(read); });
  return true;
}
