// Texts in every encoding of the desktop's files: UTF-8 and UTF-16 from the
// text layer, the legacy code page from the system's own conversions.
#include "sys/TextFile.h"

#include <algorithm>  // std::min, std::count
#include <cstdint>    // std::uint8_t
#include <iterator>   // std::size
#include <optional>   // std::optional
#include <vector>     // the repertoire of a code page

#include "sys/LegacyCodePage.h"
#include "text/Utf16Codec.h"
#include "text/Utf8Codec.h"

namespace t318::sys {

using text::DecodeStep;
using text::kReplacement;
using text::TextEncoding;

namespace {

// DecodeLines converts this much input at a time.
constexpr std::size_t kPieceBytes = 256 * 1024;

// Turns bytes of one encoding into UTF-16 code units, a buffer at a time.
// Unless `last`, a sequence cut off at the end of the input is left
// unconsumed for the next call; with `last` it becomes one U+FFFD.
class Decoder {
 public:
  explicit Decoder(TextEncoding encoding) : encoding_(encoding) {
    if (encoding == TextEncoding::Legacy) legacy_.emplace();
  }

  // Stops early when `out` has fewer than two free units.
  DecodeStep Decode(std::string_view in, bool last, char16_t* out,
                    std::size_t cap) {
    switch (encoding_) {
      case TextEncoding::Utf8:
        return text::DecodeUtf8Bytes(in, last, out, cap);
      case TextEncoding::Utf16LE:
        return text::DecodeUtf16Bytes(in, last, out, cap, false);
      case TextEncoding::Utf16BE:
        return text::DecodeUtf16Bytes(in, last, out, cap, true);
      case TextEncoding::Legacy:
        break;
    }
    return legacy_->Decode(in, last, out, cap);
  }

 private:
  TextEncoding encoding_;
  std::optional<LegacyDecoder> legacy_;
};

}  // namespace

std::u16string DecodeText(std::string_view bytes, TextEncoding encoding) {
  Decoder decoder(encoding);
  std::u16string out(bytes.size() + 2, u'\0');
  std::size_t i = 0;
  std::size_t o = 0;
  while (i < bytes.size()) {
    const DecodeStep step =
        decoder.Decode(bytes.substr(i), true, out.data() + o, out.size() - o);
    i += step.consumed;
    o += step.written;
    if (step.consumed == 0) out.resize(out.size() * 2 + 16);
  }
  out.resize(o);
  return out;
}

void DecodeLines(std::string_view bytes, TextEncoding encoding,
                 const std::function<void(std::u16string_view)>& onLine,
                 const std::function<void(std::size_t)>& onDecoded) {
  Decoder decoder(encoding);
  // Decoded units of one piece (never more than its bytes, plus a U+FFFD)
  // and the start of a line that goes on into the next piece.
  std::u16string chunk(std::min(bytes.size(), kPieceBytes) + 8, u'\0');
  std::u16string carry;
  bool skipLineFeed = false;  // the previous piece ended in CR
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::string_view piece = bytes.substr(i, kPieceBytes);
    bool last = i + piece.size() == bytes.size();
    DecodeStep step = decoder.Decode(piece, last, chunk.data(), chunk.size());
    if (step.consumed == 0) {
      // Cannot happen with a piece larger than any sequence; decode it whole
      // rather than loop for ever.
      step = decoder.Decode(piece, true, chunk.data(), chunk.size());
      if (step.consumed == 0) break;
    }
    i += step.consumed;

    const char16_t* u = chunk.data();
    const std::size_t m = step.written;
    std::size_t start = 0;
    if (skipLineFeed && m > 0) {
      if (u[0] == u'\n') start = 1;
      skipLineFeed = false;
    }
    for (std::size_t k = start; k < m; ++k) {
      const char16_t c = u[k];
      if (!text::IsBreak(c)) continue;
      if (carry.empty()) {
        onLine(std::u16string_view(u + start, k - start));
      } else {
        carry.append(u + start, k - start);
        onLine(carry);
        carry.clear();
      }
      if (c == u'\r') {
        if (k + 1 < m) {
          if (u[k + 1] == u'\n') ++k;
        } else {
          skipLineFeed = true;
        }
      }
      start = k + 1;
    }
    if (start < m) carry.append(u + start, m - start);
    if (onDecoded) onDecoded(i);
  }
  if (!carry.empty()) onLine(carry);
}

namespace {

// The code page's converter of this thread, opened once: short texts are
// decoded by the thousand.
Decoder& SharedLegacyDecoder() {
  thread_local Decoder decoder(TextEncoding::Legacy);
  return decoder;
}

}  // namespace

std::size_t AppendDecoded(std::u16string& out, std::string_view bytes,
                          TextEncoding encoding, bool atEnd) {
  // No byte gives more than one code unit (a four-byte sequence gives two),
  // so the units written never outnumber the bytes read and the decoder
  // always finds the two free units it wants. Short pieces, the usual ones,
  // are decoded on the stack, so that the text grows by exactly what they
  // hold.
  const std::size_t n = bytes.size();
  const std::size_t room = n + 2;
  char16_t local[256];
  std::u16string large;
  char16_t* units = local;
  if (room > std::size(local)) {
    large.resize(room);
    units = large.data();
  }
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i < n && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
    units[o++] = static_cast<char16_t>(bytes[i]);
  const std::size_t ascii = o;  // no U+FFFD among these
  if (i < n) {
    std::optional<Decoder> other;
    Decoder& decoder = encoding == TextEncoding::Legacy
                           ? SharedLegacyDecoder()
                           : other.emplace(encoding);
    while (i < n) {
      const DecodeStep step =
          decoder.Decode(bytes.substr(i), atEnd, units + o, room - o);
      i += step.consumed;
      o += step.written;
      if (step.consumed > 0) continue;
      // A sequence cut off where the next byte, outside the piece, is none of
      // its own: its first byte is undecodable, as inside the whole text.
      units[o++] = kReplacement;
      ++i;
    }
  }
  out.append(units, o);
  return static_cast<std::size_t>(
      std::count(units + ascii, units + o, kReplacement));
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  text::Unencoded ignored;
  return EncodeText(text, encoding, ignored);
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding,
                       text::Unencoded& unencoded) {
  std::string out;
  switch (encoding) {
    case TextEncoding::Utf8:
      text::EncodeUtf8Text(text, out, U'?', &unencoded);
      break;
    case TextEncoding::Utf16LE:
      text::EncodeUtf16Text(text, false, out);
      break;
    case TextEncoding::Utf16BE:
      text::EncodeUtf16Text(text, true, out);
      break;
    case TextEncoding::Legacy:
      EncodeLegacy(text, out, &unencoded);
      break;
  }
  return out;
}

namespace {

bool IsHighUnit(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowUnit(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Whether the legacy code page in use holds each BMP character: asked of the
// encoder the first time a character is met, for the page of that moment.
class LegacyRepertoire {
 public:
  bool Holds(std::u16string_view character) {
    const int page = LegacyCodePage();
    if (page != page_) {
      known_.assign(known_.size(), kUnknown);
      page_ = page;
    }
    if (character.size() != 1) return Ask(character);  // a surrogate pair
    std::uint8_t& k = known_[character[0]];
    if (k == kUnknown) k = Ask(character) ? kHeld : kLacked;
    return k == kHeld;
  }

 private:
  static constexpr std::uint8_t kUnknown = 0, kHeld = 1, kLacked = 2;

  static bool Ask(std::u16string_view character) {
    text::Unencoded unencoded;
    std::string bytes;
    EncodeLegacy(character, bytes, &unencoded);
    return unencoded.count == 0;
  }

  int page_ = LegacyCodePage();
  std::vector<std::uint8_t> known_ = std::vector<std::uint8_t>(0x10000);
};

}  // namespace

std::size_t CountUnencodable(std::u16string_view text, TextEncoding encoding) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] < 0x80) ++i;
  if (i == n) return 0;
  if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
    encoding = TextEncoding::Utf8;  // the same unpaired surrogates
  thread_local LegacyRepertoire repertoire;
  const bool legacy = encoding == TextEncoding::Legacy;
  std::size_t lacking = 0;
  for (; i < n; ++i) {
    const char16_t c = text[i];
    if (c < 0x80) continue;
    const bool pair = IsHighUnit(c) && i + 1 < n && IsLowUnit(text[i + 1]);
    const bool unpaired = !pair && (IsHighUnit(c) || IsLowUnit(c));
    if (unpaired) {
      ++lacking;
    } else if (legacy && !repertoire.Holds(text.substr(i, pair ? 2 : 1))) {
      ++lacking;
    }
    if (pair) ++i;
  }
  return lacking;
}

}  // namespace t318::sys
