// Realistic temp files of any size for benchmarks and load tests: header,
// 16 layer groups of 16 layers, attribute and mode lines and the usual mix of
// entity lines, as the host writes them. The same arguments always give the
// same text.
#pragma once

#include <array>        // counts and layer tables
#include <cstdint>      // std::uint64_t
#include <string>       // std::string, std::u16string
#include <string_view>  // std::u16string_view

#include "JwwEntities.h"
#include "JwwGaibu.h"

namespace bench {

enum class TempEncoding {
  Cp932,  // the host's code page, no byte-order mark
  Utf8,   // with a byte-order mark
};

// What a generated file holds, as a reader of it must find it.
struct TempFileContent {
  // Entities by kind code 1..15; [0] unused.
  std::array<int, jwwgaibu::kEntKindCount + 1> kinds{};
  int entities = 0;       // all entities
  int polylines = 0;      // "pl" ... "#" runs
  int polylineLines = 0;  // four-coordinate lines inside the runs
  int indexedPoints = 0;  // "hp" lines
  int lines = 0;          // text lines of the file
  int currentGroup = 0;   // the first "lg" and "ly" lines
  int currentLayer = 0;
  std::array<std::u16string, 16> groupNames;
  std::array<int, 16> groupStates{};
  std::array<std::u16string, 256> layerNames;  // group * 16 + layer
  std::array<int, 256> layerStates{};
};

// The text of a temp file with `entities` entities, each line ended by CR LF.
// A polyline run counts one entity per line, a dimension one in all.
std::u16string GenerateTempText(int entities, std::uint64_t seed,
                                TempFileContent& content);

// `text` as the bytes of a file in `encoding`, with its byte-order mark.
std::string EncodeTempText(std::u16string_view text, TempEncoding encoding);

// Names of the entity kinds by kind code, for reports.
extern const std::array<const char*, jwwgaibu::kKindSlots> kKindNames;

}  // namespace bench
