// Whole text files, the same on every platform: byte-order marks, UTF-8 and
// UTF-16 by hand, line splitting; the legacy code page comes from the
// platform layer.
#include "platform/TextFile.h"

#include <algorithm>  // std::min
#include <iterator>   // std::size
#include <optional>   // std::optional

namespace jwwgaibu::detail {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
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
        return DecodeUtf8(in, last, out, cap);
      case TextEncoding::Utf16LE:
        return DecodeUtf16(in, last, out, cap, false);
      case TextEncoding::Utf16BE:
        return DecodeUtf16(in, last, out, cap, true);
      case TextEncoding::Legacy:
        break;
    }
    return legacy_->Decode(in, last, out, cap);
  }

  // Also the legacy code page's codec where that page is UTF-8.
  static DecodeStep DecodeUtf8(std::string_view in, bool last, char16_t* out,
                               std::size_t cap) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    std::size_t o = 0;
    while (i < n && o + 2 <= cap) {
      const unsigned char b = p[i];
      if (b < 0x80) {
        out[o++] = b;
        ++i;
        continue;
      }
      // Well-formed sequences only: no overlong forms, no surrogates, nothing
      // above U+10FFFF (the second byte's range depends on the first).
      std::size_t len = 0;
      char32_t cp = 0;
      unsigned char lo = 0x80;
      unsigned char hi = 0xBF;
      if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        cp = b & 0x1Fu;
      } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        cp = b & 0x0Fu;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
      } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07u;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
      } else {
        out[o++] = kReplacement;
        ++i;
        continue;
      }
      std::size_t k = 1;
      for (; k < len && i + k < n; ++k) {
        const unsigned char c = p[i + k];
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) break;
        cp = (cp << 6) | (c & 0x3Fu);
      }
      if (k == len) {
        if (cp >= 0x10000) {
          cp -= 0x10000;
          out[o++] = static_cast<char16_t>(0xD800 + (cp >> 10));
          out[o++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
          out[o++] = static_cast<char16_t>(cp);
        }
        i += len;
      } else if (i + k == n) {
        // A sequence cut off by the end of the input.
        if (!last) break;
        out[o++] = kReplacement;
        i = n;
      } else {
        out[o++] = kReplacement;
        ++i;
      }
    }
    return {i, o};
  }

 private:
  static DecodeStep DecodeUtf16(std::string_view in, bool last, char16_t* out,
                                std::size_t cap, bool bigEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    const std::size_t units = std::min(n / 2, cap > 0 ? cap - 1 : 0);
    const std::size_t hiByte = bigEndian ? 0 : 1;
    for (std::size_t u = 0; u < units; ++u) {
      out[u] =
          static_cast<char16_t>(p[2 * u + hiByte] << 8 | p[2 * u + 1 - hiByte]);
    }
    DecodeStep step{2 * units, units};
    if (last && step.consumed + 1 == n && step.written < cap) {
      out[step.written++] = kReplacement;  // an odd trailing byte
      step.consumed = n;
    }
    return step;
  }

  TextEncoding encoding_;
  std::optional<LegacyDecoder> legacy_;
};

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Calls `emit` with every character of the text as a code point; an unpaired
// surrogate, which has no UTF-8 form, comes as 0xFFFFFFFF.
template <class Emit>
void ForEachCodePoint(std::u16string_view text, Emit&& emit) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) {
      emit(static_cast<char32_t>(c));
    } else if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1])) {
      emit(0x10000 + ((c - 0xD800u) << 10) + (text[++i] - 0xDC00u));
    } else {
      emit(static_cast<char32_t>(0xFFFFFFFF));
    }
  }
}

void EncodeUtf8(std::u16string_view text, std::string& out) {
  // Two passes: the exact size first, then the bytes without reallocation.
  std::size_t size = 0;
  ForEachCodePoint(text, [&](char32_t cp) {
    size += cp < 0x80        ? 1
            : cp < 0x800     ? 2
            : cp < 0x10000   ? 3
            : cp <= 0x10FFFF ? 4
                             : 1;
  });
  out.resize(size);
  char* o = out.data();
  ForEachCodePoint(text, [&](char32_t cp) {
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = '?';
    }
  });
}

void EncodeUtf16(std::u16string_view text, bool bigEndian, std::string& out) {
  out.resize(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char hi = static_cast<char>(text[i] >> 8);
    const char lo = static_cast<char>(text[i] & 0xFF);
    out[2 * i] = bigEndian ? hi : lo;
    out[2 * i + 1] = bigEndian ? lo : hi;
  }
}

}  // namespace

DecodeStep DecodeUtf8Bytes(std::string_view in, bool last, char16_t* out,
                           std::size_t cap) {
  return Decoder::DecodeUtf8(in, last, out, cap);
}

void EncodeUtf8Text(std::u16string_view text, std::string& out) {
  EncodeUtf8(text, out);
}

TextEncoding DetectEncoding(std::string_view bytes, std::size_t& markLength) {
  struct Mark {
    std::string_view bytes;
    TextEncoding encoding;
  };
  static constexpr Mark kMarks[] = {
      {"\xEF\xBB\xBF", TextEncoding::Utf8},
      {"\xFF\xFE", TextEncoding::Utf16LE},
      {"\xFE\xFF", TextEncoding::Utf16BE},
  };
  for (const Mark& mark : kMarks) {
    if (bytes.starts_with(mark.bytes)) {
      markLength = mark.bytes.size();
      return mark.encoding;
    }
  }
  markLength = 0;
  return TextEncoding::Legacy;
}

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
      if (c != u'\r' && c != u'\n') continue;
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

void AppendDecoded(std::u16string& out, std::string_view bytes,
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
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  std::string out;
  switch (encoding) {
    case TextEncoding::Utf8:
      EncodeUtf8(text, out);
      break;
    case TextEncoding::Utf16LE:
      EncodeUtf16(text, false, out);
      break;
    case TextEncoding::Utf16BE:
      EncodeUtf16(text, true, out);
      break;
    case TextEncoding::Legacy:
      EncodeLegacy(text, out);
      break;
  }
  return out;
}

}  // namespace jwwgaibu::detail
