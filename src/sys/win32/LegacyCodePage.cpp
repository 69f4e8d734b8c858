// The legacy code page on Windows: the system's ANSI code page, or the one
// chosen by its number, through MultiByteToWideChar and WideCharToMultiByte.
// Clean runs convert in one call; a run that fails is converted again character
// by character, so that only the bytes that cannot be decoded become U+FFFD,
// one byte at a time, as iconv does on POSIX. Where the code page is UTF-8
// (65001) the library's own UTF-8 codec is used, which treats malformed input
// the same way on every platform.
#include "sys/LegacyCodePage.h"

#include <windows.h>

#include <algorithm>  // std::min

#include "sys/CodePageChoice.h"
#include "text/Utf8Codec.h"

namespace t318::sys {
namespace {

using text::kReplacement;
// Runs start this large, shrink to the smallest after a failure and double
// after a success, so that scattered failures cost no more than the text
// between them.
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 64 * 1024;

// One code page: its number for the conversions, and the bytes that begin a
// character of two.
struct Page {
  UINT number = CP_ACP;
  bool utf8 = false;
  std::array<bool, 256> lead{};

  static std::unique_ptr<Page> Make(int chosen) {
    auto page = std::make_unique<Page>();
    if (chosen != kDesktopCodePage) {
      if (chosen < 0 || !::IsValidCodePage(static_cast<UINT>(chosen)))
        return nullptr;
      page->number = static_cast<UINT>(chosen);
    }
    const UINT actual = page->number == CP_ACP ? ::GetACP() : page->number;
    page->utf8 = actual == CP_UTF8;
    if (page->utf8) return page;
    CPINFOEXW info{};
    if (!::GetCPInfoExW(page->number, 0, &info)) return nullptr;
    // Pairs of bounds, ended by a pair of zeros.
    for (int k = 0; k + 1 < MAX_LEADBYTES && info.LeadByte[k] != 0; k += 2) {
      for (unsigned b = info.LeadByte[k]; b <= info.LeadByte[k + 1]; ++b)
        page->lead[b] = true;
    }
    return page;
  }
};

CodePageChoice<Page>& Choice() {
  static CodePageChoice<Page> choice;
  return choice;
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes exactly `len` bytes; 0 when any of them cannot be decoded or the
// result does not fit into `cap` units.
std::size_t DecodeRun(UINT page, const unsigned char* p, std::size_t len,
                      char16_t* out, std::size_t cap) {
  const int n = ::MultiByteToWideChar(
      page, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(p),
      static_cast<int>(len), reinterpret_cast<wchar_t*>(out),
      static_cast<int>(std::min<std::size_t>(cap, kMaxRun * 2)));
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// Encodes exactly `len` code units; false when any character needed the
// default character, or the result did not fit.
bool EncodeRun(UINT page, const char16_t* text, std::size_t len, char* out,
               std::size_t cap, std::size_t& written) {
  BOOL usedDefault = FALSE;
  const int n = ::WideCharToMultiByte(
      page, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text),
      static_cast<int>(len), out,
      static_cast<int>(std::min<std::size_t>(cap, kMaxRun * 4)), "?",
      &usedDefault);
  if (n <= 0 || usedDefault) return false;
  written = static_cast<std::size_t>(n);
  return true;
}

}  // namespace

PageChoice& LegacyPages() { return Choice(); }

struct LegacyDecoder::State {
  std::size_t run = kMaxRun;  // bytes to try in one call
};

LegacyDecoder::LegacyDecoder() : state_(std::make_unique<State>()) {}
LegacyDecoder::~LegacyDecoder() = default;

DecodeStep LegacyDecoder::Decode(std::string_view in, bool last, char16_t* out,
                                 std::size_t cap) {
  const Page& page = Choice().Current();
  if (page.utf8) return text::DecodeUtf8Bytes(in, last, out, cap);
  const auto& lead = page.lead;
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const std::size_t n = in.size();
  std::size_t& run = state_->run;
  std::size_t i = 0;
  std::size_t o = 0;
  while (i < n && o + 2 <= cap) {
    // Whole characters by the lead bytes, no more bytes than units of room
    // (no character of an ANSI code page needs two units).
    const std::size_t budget = std::min({run, n - i, cap - o});
    std::size_t end = i;
    while (end < i + budget) {
      const std::size_t len = lead[p[end]] ? 2 : 1;
      if (end + len > i + budget) break;
      end += len;
    }
    if (end > i) {
      if (const std::size_t got =
              DecodeRun(page.number, p + i, end - i, out + o, cap - o)) {
        o += got;
        i = end;
        run = std::min(run * 2, kMaxRun);
        continue;
      }
      if (run > kMinRun) {
        run = kMinRun;
        continue;
      }
    } else {
      end = i + 1;  // a lead byte with no room, or no input, for its partner
    }
    // Character by character over this short run. An undecodable lead byte
    // gives one U+FFFD and the byte after it starts afresh, as with iconv.
    while (i < end && o + 2 <= cap) {
      const std::size_t len = lead[p[i]] ? 2 : 1;
      if (i + len > n) {
        if (!last) return {i, o};  // the rest comes with more input
        out[o++] = kReplacement;
        i = n;
        break;
      }
      char16_t unit[2];
      const std::size_t got = DecodeRun(page.number, p + i, len, unit, 2);
      if (got == 1) {
        out[o++] = unit[0];
        i += len;
      } else {
        out[o++] = kReplacement;
        ++i;
      }
    }
  }
  return {i, o};
}

void EncodeLegacy(std::u16string_view text, std::string& out,
                  text::Unencoded* unencoded) {
  const Page& page = Choice().Current();
  if (page.utf8) {
    text::EncodeUtf8Text(text, out, U'?', unencoded);
    return;
  }
  const std::size_t n = text.size();
  // Two bytes per code unit always suffice for an ANSI code page and "?".
  out.resize(n * 2 + 16);
  std::size_t used = 0;
  std::size_t run = kMaxRun;
  std::size_t at = 0;  // code units done
  while (at < n) {
    std::size_t take = std::min(run, n - at);
    if (at + take < n && IsHigh(text[at + take - 1])) ++take;  // keep pairs
    std::size_t written = 0;
    if (EncodeRun(page.number, text.data() + at, take, out.data() + used,
                  out.size() - used, written)) {
      used += written;
      at += take;
      run = std::min(run * 2, kMaxRun);
      continue;
    }
    if (run > kMinRun) {
      run = kMinRun;
      continue;
    }
    // Character by character: what the code page lacks, and an unpaired
    // surrogate, is one "?"; a surrogate pair is one character.
    for (const std::size_t end = at + take; at < end;) {
      const bool pair = at + 1 < n && IsHigh(text[at]) && IsLow(text[at + 1]);
      const std::size_t len = pair ? 2 : 1;
      char bytes[8];
      if (!IsHigh(text[at]) && !IsLow(text[at]) &&
          EncodeRun(page.number, text.data() + at, len, bytes, sizeof bytes,
                    written) &&
          written <= 2) {
        for (std::size_t k = 0; k < written; ++k) out[used++] = bytes[k];
      } else {
        out[used++] = '?';
        if (unencoded != nullptr) unencoded->Note(at);
      }
      at += len;
    }
  }
  out.resize(used);
}

}  // namespace t318::sys
