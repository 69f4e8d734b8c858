// What the reader's tests share: bytes of every encoding, the check of the
// order index, and the fixture that reads a temp file from memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>    // std::count, std::max
#include <cstdint>      // pseudo-random garbage
#include <cstdio>       // std::snprintf
#include <filesystem>   // the bundled sample
#include <numeric>      // std::accumulate
#include <string>       // file contents
#include <string_view>  // lines
#include <type_traits>  // std::decay_t, std::is_same_v
#include <vector>       // expected fields and kinds

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "TestSupport.h"
#include "read/LineFields.h"
#include "support/KindCounts.h"
#include "sys/TextFile.h"

namespace readertest {

using enum jwwgaibu::EntKind;
using testsupport::U16;
using testsupport::U8;

inline constexpr std::string_view kBom8 = "\xEF\xBB\xBF";

// UTF-8 text as UTF-16 bytes with their byte-order mark.
inline std::string Utf16Bytes(std::string_view utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t c : U16(utf8)) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// Every entry of the order index names an existing entity, and the counts
// add up.
inline void ExpectConsistentIndex(const TJGdata& d) {
  const testsupport::KindCounts counts = testsupport::CountsByKind(d);
  ASSERT_EQ(d.EntN, std::accumulate(counts.begin(), counts.end(), 0));
  testsupport::KindCounts next{};
  for (int i = 0; i < d.EntN; ++i) {
    const TJwwEntNo& e = d.EntNo[i];
    ASSERT_TRUE(e.yn >= kEntLine && e.yn <= kEntSldG) << "entry " << i;
    ASSERT_EQ(e.no, next[e.yn]++) << "entry " << i;
    ASSERT_LT(e.no, counts[e.yn]) << "entry " << i;
  }
}

class Reader : public ::testing::Test {
 protected:
  // Reads `utf8` as a temp file in UTF-8 with a byte-order mark.
  bool Read(std::string_view utf8) {
    return ReadBytes(std::string(kBom8) + std::string(utf8));
  }
  bool ReadBytes(std::string_view bytes) {
    return !jwwgaibu::ReadTempBytes(d, bytes).error;
  }
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (int i = 0; i < d.EntN; ++i) kinds.push_back(d.EntNo[i].yn);
    return kinds;
  }

  testsupport::ScratchDir dir;
  TJGdata d;
};

}  // namespace readertest
