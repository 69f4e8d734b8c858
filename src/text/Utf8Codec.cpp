// UTF-8 by hand, so that malformed input is treated the same on every
// system and by the legacy code page where that page is UTF-8.
#include "text/Utf8Codec.h"

namespace t318::text {
namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Calls `emit` with every character of the text as a code point; an unpaired
// surrogate, which has no UTF-8 form, comes as `unpaired`.
template <class Emit>
void ForEachCodePoint(std::u16string_view text, char32_t unpaired,
                      Emit&& emit) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) {
      emit(static_cast<char32_t>(c));
    } else if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1])) {
      emit(0x10000 + ((c - 0xD800u) << 10) + (text[++i] - 0xDC00u));
    } else {
      emit(unpaired);
    }
  }
}

}  // namespace

DecodeStep DecodeUtf8Bytes(std::string_view in, bool last, char16_t* out,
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

void EncodeUtf8Text(std::u16string_view text, std::string& out,
                    char32_t unpaired, Unencoded* unencoded) {
  // Two passes: the exact size first, then the bytes without reallocation.
  std::size_t size = 0;
  if (unencoded != nullptr) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
      const char16_t c = text[i];
      if (c < 0xD800 || c > 0xDFFF) continue;
      if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1]))
        ++i;
      else
        unencoded->Note(i);
    }
  }
  ForEachCodePoint(text, unpaired, [&](char32_t cp) {
    size += cp < 0x80        ? 1
            : cp < 0x800     ? 2
            : cp < 0x10000   ? 3
            : cp <= 0x10FFFF ? 4
                             : 1;
  });
  out.resize(size);
  char* o = out.data();
  ForEachCodePoint(text, unpaired, [&](char32_t cp) {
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

}  // namespace t318::text
