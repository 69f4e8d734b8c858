// Splitting a temp-file line into fields.
#include "read/LineFields.h"

#include <algorithm>  // std::min
#include <bit>        // std::countr_zero, std::endian
#include <cstdint>    // std::uint64_t
#include <cstring>    // std::memcpy

namespace jwwgaibu::detail {

namespace {

// The buffer's size between lines: one very long line grows it, and it is
// given back before the next line instead of being held for the rest of
// the file.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 16;

enum Role : unsigned char { kKeep, kBlank, kQuote, kEquals, kDrop, kBreak };

// What each byte does while blanks still split the line.
constexpr std::array<Role, 256> kSplitting = [] {
  std::array<Role, 256> roles{};
  for (std::size_t c = 0; c < 0x20; ++c) roles[c] = kDrop;
  roles['\t'] = kBlank;
  roles[' '] = kBlank;
  roles['"'] = kQuote;
  roles['='] = kEquals;
  roles['\r'] = kBreak;
  roles['\n'] = kBreak;
  return roles;
}();

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// Eight bytes at a time: most bytes of a line are kept, so runs of them are
// copied a word at a time up to the first byte that needs a look. The tests
// are the SIMD-within-a-register byte tests of Alan Mycroft's "has a zero
// byte" trick, as collected in Sean Eron Anderson's "Bit Twiddling Hacks"
// ("Determine if a word has a byte less than n").
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The high bit of each byte below `n` (n <= 0x80). A byte above the first
// such byte may be marked wrongly by the borrow; the first mark is exact.
constexpr std::uint64_t Below(std::uint64_t x, unsigned n) {
  return (x - kOnes * n) & ~x & kHighBits;
}
constexpr std::uint64_t Equal(std::uint64_t x, unsigned char c) {
  return Below(x ^ (kOnes * c), 1);
}

// The number of leading bytes of the word at `in` that are simply kept:
// 0 to 8.
template <bool Splitting>
unsigned KeptRun(const char* in) {
  if constexpr (std::endian::native != std::endian::little) {
    return 0;  // the marks' order would differ; bytes are looked at singly
  } else {
    std::uint64_t x;
    std::memcpy(&x, in, sizeof x);
    const std::uint64_t marks =
        Splitting ? Below(x, 0x21) | Equal(x, '"') | Equal(x, '=')
                  : Below(x, 0x20);
    return marks == 0 ? 8u : static_cast<unsigned>(std::countr_zero(marks)) / 8;
  }
}

// Exact marks, one per byte: no borrow crosses from byte to byte (the
// carry-free form of the same collection's "has a zero byte" test).
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t BytesBelow(std::uint64_t x, unsigned n) {
  return ~(((x & kLow7) + kOnes * (0x80 - n)) | x) & kHighBits;
}
constexpr std::uint64_t BytesEqual(std::uint64_t x, unsigned char c) {
  const std::uint64_t y = x ^ (kOnes * c);
  return ~(((y & kLow7) + kLow7) | y) & kHighBits;
}

}  // namespace

const std::array<std::uint64_t, 9> LineFields::kFirstBytesMasks = [] {
  std::array<std::uint64_t, 9> masks{};
  for (std::size_t k = 0; k <= 8; ++k) {
    unsigned char bytes[8] = {};
    for (std::size_t i = 0; i < k; ++i) bytes[i] = 0xFF;
    std::memcpy(&masks[k], bytes, 8);
  }
  return masks;
}();

std::size_t LineFields::Split(std::string_view text) {
  if (chars_.size() != kKeptCapacity)
    std::string(kKeptCapacity, '\0').swap(chars_);
  cuts_.clear();
  const char* const in = text.data();
  const std::size_t size = text.size();
  std::size_t p = 0;    // bytes read
  std::size_t len = 0;  // bytes kept
  std::size_t fieldStart = 0;
  std::size_t i = 0;  // the current field
  bool splitting = true;
  bool ended = false;
  excessDropped_ = false;
  controls_ = 0;
  nuls_ = 0;
  // A byte dropped right after a byte of a multi-byte character cuts that
  // character off; the decoder has to see the cut.
  const auto dropped = [&](const char* out) {
    if (len > fieldStart && static_cast<unsigned char>(out[len - 1]) >= 0x80 &&
        (cuts_.empty() || cuts_.back() != len))
      cuts_.push_back(len);
  };
  for (;;) {
    // The kept bytes never outnumber the bytes read, so up to `limit` the
    // buffer takes them without further checks.
    const std::size_t limit = std::min(size, chars_.size());
    char* const out = chars_.data();
    while (splitting && p < limit) {
      for (unsigned run = 8; run == 8 && p + 8 <= limit; p += run, len += run) {
        std::memcpy(out + len, in + p, 8);  // len <= p: there is room
        run = KeptRun<true>(in + p);
      }
      if (p == limit) break;
      const char c = in[p];
      const Role role = kSplitting[static_cast<unsigned char>(c)];
      if (role == kKeep) {
        out[len++] = c;
        ++p;
        continue;
      }
      if (role == kBreak) {
        ended = true;
        break;
      }
      ++p;
      if (role == kBlank) {
        if (len == fieldStart) continue;  // runs of blanks
        if (i + 1 == kMaxFields) {        // excess fields dropped
          while (p < size && !IsBreak(in[p])) ++p;
          excessDropped_ = true;
          ended = true;
          break;
        }
        ends_[i++] = len;
        fieldStart = len;
      } else if (role == kEquals) {
        out[len++] = c;
        splitting = false;
      } else {
        dropped(out);
        if (role == kQuote) {
          splitting = false;
        } else {
          ++controls_;
          if (c == '\0') ++nuls_;
        }
      }
    }
    while (!splitting && !ended && p < limit) {
      for (unsigned run = 8; run == 8 && p + 8 <= limit; p += run, len += run) {
        std::memcpy(out + len, in + p, 8);
        run = KeptRun<false>(in + p);
      }
      if (p == limit) break;
      const char c = in[p];
      if (static_cast<unsigned char>(c) >= 0x20) {
        out[len++] = c;
        ++p;
        continue;
      }
      if (IsBreak(c)) {
        ended = true;
        break;
      }
      ++p;
      dropped(out);
      if (c != '\t') {
        ++controls_;
        if (c == '\0') ++nuls_;
      }
    }
    if (ended || p == size) break;
    if (p == limit) chars_.resize(chars_.size() * 2);
  }
  ends_[i] = len;
  count_ = static_cast<int>(i) + 1;
  length_ = len;
  return p;
}

int LineFields::CountFields(std::string_view text, std::size_t& length) {
  const char* const in = text.data();
  const std::size_t size = text.size();
  std::size_t closed = 0;  // fields closed by a separator
  bool open = false;       // the current field holds a kept byte
  std::size_t p = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Words of kept bytes and spaces: a space right after a kept byte
    // closes a field. Near the field limit, and from the first other
    // separator, quote, "=" or control character on, byte by byte.
    while (p + 8 <= size && closed + 8 < kMaxFields) {
      std::uint64_t x;
      std::memcpy(&x, in + p, 8);
      const std::uint64_t special =
          BytesBelow(x, 0x20) | BytesEqual(x, '"') | BytesEqual(x, '=');
      std::uint64_t inLine = ~std::uint64_t{0};
      std::size_t end = SIZE_MAX;
      if (special != 0) {
        const unsigned k = static_cast<unsigned>(std::countr_zero(special)) / 8;
        if (!IsBreak(in[p + k])) break;
        end = p + k;
        inLine = k == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * k);
      }
      const std::uint64_t blank = BytesEqual(x, ' ') & inLine;
      const std::uint64_t kept = ~blank & kHighBits & inLine;
      const std::uint64_t closes = blank & ((kept << 8) | (open ? 0x80 : 0));
      // One mark per byte at most: a multiplication adds them up.
      closed += static_cast<std::size_t>(((closes >> 7) * kOnes) >> 56);
      if (end != SIZE_MAX) {
        length = end;
        return static_cast<int>(closed) + 1;
      }
      open = (kept >> 56) != 0;
      p += 8;
    }
  }
  bool splitting = true;
  for (; p < size && !IsBreak(in[p]); ++p) {
    if (!splitting) continue;  // the rest of the line is one field
    const Role role = kSplitting[static_cast<unsigned char>(in[p])];
    if (role == kKeep) {
      open = true;
    } else if (role == kBlank) {
      if (!open) continue;
      if (closed + 1 == kMaxFields) {  // excess fields dropped
        while (p < size && !IsBreak(in[p])) ++p;
        break;
      }
      ++closed;
      open = false;
    } else if (role != kDrop) {  // a quote or "=" ends the splitting
      splitting = false;
    }
  }
  length = p;
  return static_cast<int>(closed) + 1;
}

}  // namespace jwwgaibu::detail
