// The legacy code page on POSIX: Windows-31J (CP932), the code page in which
// the host writes its files, or the one chosen by its Windows number,
// through iconv; UTF-8 (65001) through the library's own codec.
#include "sys/LegacyCodePage.h"

#include <algorithm>  // std::min
#include <bit>        // std::endian
#include <cerrno>     // errno, EILSEQ, EINVAL, E2BIG
#include <string>     // the converter's name of a page

#include <iconv.h>  // iconv_open, iconv, iconv_close

#include "sys/CodePageChoice.h"
#include "text/Utf8Codec.h"

namespace t318::sys {
namespace {

constexpr int kHostCodePage = 932;
constexpr int kUtf8CodePage = 65001;
// UTF-16 in the order of char16_t in memory, so iconv writes code units.
constexpr const char* kNativeUtf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
using text::kReplacement;

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) ::iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // One call of iconv; false with errno set when it stopped early.
  bool Convert(const char*& in, std::size_t& inLeft, char*& out,
               std::size_t& outLeft) const {
    char* inPtr = const_cast<char*>(in);  // iconv does not write the input
    const std::size_t r = ::iconv(cd_, &inPtr, &inLeft, &out, &outLeft);
    in = inPtr;
    return r != static_cast<std::size_t>(-1);
  }

 private:
  iconv_t cd_;
};

// Without the code page converter: ASCII passes, every other byte is
// replaced, so that a file still reads as far as it can.
DecodeStep DecodeAsciiOnly(std::string_view in, char16_t* out,
                           std::size_t cap) {
  const std::size_t n = std::min(in.size(), cap);
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(in[i]);
    out[i] = b < 0x80 ? b : kReplacement;
  }
  return {n, n};
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One code page: iconv's name for it and the bytes that begin a character
// of two.
struct Page {
  std::string name;
  bool utf8 = false;
  std::array<bool, 256> lead{};

  static std::unique_ptr<Page> Make(int number) {
    auto page = std::make_unique<Page>();
    if (number == kDesktopCodePage) number = kHostCodePage;
    if (number == kUtf8CodePage) {
      page->utf8 = true;
      return page;
    }
    if (number <= 0) return nullptr;
    page->name = "CP" + std::to_string(number);
    const Iconv cd(kNativeUtf16, page->name.c_str());
    if (!cd.ok()) return nullptr;
    // A byte that iconv finds incomplete on its own begins a longer
    // character.
    for (std::size_t b = 0x80; b < page->lead.size(); ++b) {
      const char byte = static_cast<char>(b);
      const char* in = &byte;
      std::size_t inLeft = 1;
      char16_t unit[4];
      char* out = reinterpret_cast<char*>(unit);
      std::size_t outLeft = sizeof unit;
      page->lead[b] = !cd.Convert(in, inLeft, out, outLeft) && errno == EINVAL;
    }
    return page;
  }
};

CodePageChoice<Page>& Choice() {
  static CodePageChoice<Page> choice;
  return choice;
}

}  // namespace

PageChoice& LegacyPages() { return Choice(); }

// The converter of the page it was opened for; opened again when another
// page has been chosen since.
struct LegacyDecoder::State {
  const Page* page = nullptr;
  std::unique_ptr<Iconv> cd;

  const Page& Bind() {
    const Page& current = Choice().Current();
    if (page != &current) {
      page = &current;
      cd = current.utf8
               ? nullptr
               : std::make_unique<Iconv>(kNativeUtf16, current.name.c_str());
    }
    return current;
  }
};

LegacyDecoder::LegacyDecoder() : state_(std::make_unique<State>()) {}
LegacyDecoder::~LegacyDecoder() = default;

DecodeStep LegacyDecoder::Decode(std::string_view in, bool last, char16_t* out,
                                 std::size_t cap) {
  if (state_->Bind().utf8) return text::DecodeUtf8Bytes(in, last, out, cap);
  const Iconv& cd = *state_->cd;
  if (!cd.ok()) return DecodeAsciiOnly(in, out, cap);
  const char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = cap * sizeof(char16_t);
  const auto written = [&] {
    return static_cast<std::size_t>(outPtr - reinterpret_cast<char*>(out)) /
           sizeof(char16_t);
  };
  while (inLeft > 0 && outLeft >= 2 * sizeof(char16_t)) {
    if (cd.Convert(inPtr, inLeft, outPtr, outLeft)) break;
    if (errno == E2BIG) break;
    if (errno == EINVAL && !last) break;  // the rest comes with more input
    // An undecodable byte, or a sequence cut off at the very end.
    out[written()] = kReplacement;
    outPtr += sizeof(char16_t);
    outLeft -= sizeof(char16_t);
    const std::size_t skip = errno == EINVAL ? inLeft : 1;
    inPtr += skip;
    inLeft -= skip;
  }
  return {static_cast<std::size_t>(inPtr - in.data()), written()};
}

void EncodeLegacy(std::u16string_view text, std::string& out,
                  text::Unencoded* unencoded) {
  const Page& page = Choice().Current();
  if (page.utf8) {
    text::EncodeUtf8Text(text, out, U'?', unencoded);
    return;
  }
  const auto note = [unencoded](std::size_t at) {
    if (unencoded != nullptr) unencoded->Note(at);
  };
  const Iconv cd(page.name.c_str(), kNativeUtf16);
  if (!cd.ok()) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::size_t at = i;
      if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) ++i;
      if (text[i] < 0x80) {
        out += static_cast<char>(text[i]);
      } else {
        out += '?';
        note(at);
      }
    }
    return;
  }
  // Two bytes per code unit always suffice for Windows-31J and for "?".
  out.resize(text.size() * 2 + 16);
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  // iconv reaches the code page through an intermediate step and, when a
  // character fails there, converts its whole working buffer again. Calls
  // start small after a failure and double after a success, so scattered
  // failures cost no more than the text between them.
  constexpr std::size_t kMinWindow = 16;
  constexpr std::size_t kMaxWindow = 64 * 1024;
  std::size_t window = kMaxWindow;
  std::size_t at = 0;  // code units done
  const std::size_t n = text.size();
  while (at < n) {
    std::size_t take = std::min(window, n - at);
    if (at + take < n && IsHigh(text[at + take - 1])) ++take;  // keep pairs
    const char* in = reinterpret_cast<const char*>(text.data() + at);
    std::size_t inLeft = take * sizeof(char16_t);
    const bool done = cd.Convert(in, inLeft, outPtr, outLeft);
    const int error = errno;
    at += take - inLeft / sizeof(char16_t);
    if (done) {
      window = std::min(window * 2, kMaxWindow);
      continue;
    }
    if (error == E2BIG || outLeft == 0) {
      const std::size_t used = static_cast<std::size_t>(outPtr - out.data());
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // A character the code page lacks, or an unpaired surrogate (cut off at
    // the end, too): one "?"; a surrogate pair is one character.
    const bool pair = at + 1 < n && IsHigh(text[at]) && IsLow(text[at + 1]);
    *outPtr++ = '?';
    --outLeft;
    note(at);
    at += pair ? 2 : 1;
    window = kMinWindow;
  }
  out.resize(static_cast<std::size_t>(outPtr - out.data()));
}

}  // namespace t318::sys
