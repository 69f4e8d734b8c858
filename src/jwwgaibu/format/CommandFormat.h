// The host's command format: its keywords, the ranges of its values and the
// values that replace one out of range. The reader, the command writer and
// entity building all take them from here, so each is defined once.
#pragma once

#include <cstddef>      // std::size_t
#include <iterator>     // std::size
#include <string>       // std::u16string
#include <string_view>  // std::string_view

#include "JwwGaibu.h"

namespace jwwgaibu::detail {

// --- Keywords -------------------------------------------------------------
// Every keyword is ASCII; the writer widens it as it appends it.
namespace keyword {

// Header lines, written by the host only.
inline constexpr std::string_view kDrawingFile = "file=";
inline constexpr std::string_view kAxisAngle = "hk";
inline constexpr std::string_view kGroupScales = "hs";
inline constexpr std::string_view kSheetSize = "hzs";
inline constexpr std::string_view kTextWidths = "hcw";
inline constexpr std::string_view kTextHeights = "hch";
inline constexpr std::string_view kTextSpacings = "hcd";
inline constexpr std::string_view kTextColours = "hcc";
inline constexpr std::string_view kDimensionsOn = "bz";
inline constexpr std::string_view kColourTable = "hrgb";
inline constexpr std::string_view kGroupName = "lgn";
inline constexpr std::string_view kLayerName = "lyn";
inline constexpr std::string_view kIndexedPoint = "hp";
inline constexpr std::string_view kNextPointNo = "hhp";
inline constexpr std::string_view kBlock = "BL";

// Both ways: the area is a header line read and a command written.
inline constexpr std::string_view kArea = "hn";
inline constexpr std::string_view kComment = "h#";  // written only
// The one line of a command file without commands.
inline constexpr std::string_view kNoCommand = "hq";

// Attribute lines; the value follows the keyword without a blank.
inline constexpr std::string_view kGroup = "lg";
inline constexpr std::string_view kLayer = "ly";
inline constexpr std::string_view kPenColour = "lc";
inline constexpr std::string_view kLineType = "lt";
inline constexpr std::string_view kLineWidth = "lw";
inline constexpr std::string_view kTextType = "cn";
inline constexpr std::string_view kBasePoint = "cc";
inline constexpr std::string_view kPointColour = "pn";
// The font line as the reader matches it, and as the writer writes it: the
// double quote keeps blanks in the name when the host reads it.
inline constexpr std::string_view kFont = "cn$";
inline constexpr std::string_view kFontWritten = "cn\"$";

// Mode lines.
inline constexpr std::string_view kPolyline = "pl";
inline constexpr std::string_view kDimension = "msg";
inline constexpr std::string_view kModeEnd = "#";

// Entity lines; a plain line has no keyword. Entities that share a keyword
// differ by their number of values.
inline constexpr std::string_view kCircle = "ci";  // circles and arcs
inline constexpr std::string_view kPoint = "pt";   // points and marks
inline constexpr std::string_view kSolid = "sl";   // two to four corners
inline constexpr std::string_view kSolidC = "sc";
inline constexpr std::string_view kSolidE = "se";
inline constexpr std::string_view kSolidO = "so";
inline constexpr std::string_view kSolidG = "sg";

}  // namespace keyword

// A command line that so far holds the ASCII keyword `word`, with room for
// `extra` more units.
inline std::u16string CommandLine(std::string_view word,
                                  std::size_t extra = 0) {
  std::u16string line;
  line.reserve(word.size() + extra);
  for (const char c : word) line += static_cast<char16_t>(c);
  return line;
}

// Text keywords; a text's code is the keyword's place in this list, and a
// code outside it is written as a plain "ch" text.
inline constexpr std::string_view kTextWords[] = {"ch", "cv", "cs", "cr", "co",
                                                  "cp", "ct", "ck", "cz", "c2"};
inline constexpr int kPlainTextCode = 0;
inline constexpr int kDimensionTextCode = 2;  // "cs": a dimension's text
static_assert(kTextWords[kDimensionTextCode] == "cs");

// The code a text is written and stored with.
constexpr int TextCodeOrPlain(int code) {
  return code >= 0 && code < static_cast<int>(std::size(kTextWords))
             ? code
             : kPlainTextCode;
}

// --- Attribute bits ---------------------------------------------------------
// Bit k of an attribute value is the line kAttrBitWords[k]. The fourth and
// the fifth exclude each other, and the fifth wins.
inline constexpr std::string_view kAttrBitWords[] = {"z1", "z2", "z3", "z4",
                                                     "z5"};
inline constexpr int kAttrBitCount = static_cast<int>(std::size(kAttrBitWords));

constexpr int AttrBit(int k) { return 1 << k; }

inline constexpr int kAttrBit4 = AttrBit(3);
inline constexpr int kAttrBit5 = AttrBit(4);

// The bits of `att` that the host takes.
constexpr int KeptAttrBits(int att) {
  const int bits = att & (AttrBit(kAttrBitCount) - 1);
  return (bits & kAttrBit5) != 0 ? bits & ~kAttrBit4 : bits;
}
static_assert(KeptAttrBits(kAttrBit4 | kAttrBit5) == kAttrBit5);

// --- Value ranges and their fallbacks -------------------------------------

// A value outside lo..hi is taken as 0.
constexpr int ZeroUnlessWithin(int value, int lo, int hi) {
  return value < lo || value > hi ? 0 : value;
}

// A font name that stands for the host's current font: none, or "<>".
constexpr bool NamesCurrentFont(std::u16string_view font) {
  return font.empty() || font == u"<>";
}

// Line widths 0..kMaxWidth; any other width is 0.
inline constexpr int kMaxWidth = 30000;

// Text base points 0..kMaxBasePoint; any other is 0.
inline constexpr int kMaxBasePoint = 8;

// Text types: 1..10 name an entry of the drawing's table, 0 is the free
// type whose sizes and colour are given with it.
inline constexpr int kFreeTextType = 0;
inline constexpr int kFirstTextType = 1;
inline constexpr int kLastTextType = 10;

constexpr bool IsTableTextType(int type) {
  return type >= kFirstTextType && type <= kLastTextType;
}
constexpr bool IsTextType(int type) {
  return type == kFreeTextType || IsTableTextType(type);
}

// The pen whose "lc" line also carries the solid colour ("lc10 RGB").
inline constexpr int kSolidPen = 10;

// Solid colours are 24-bit RGB values, each component 0..255.
inline constexpr int kMaxRGB = 0xFFFFFF;
inline constexpr int kMaxComponent = 255;
static_assert(kMaxRGB == kMaxComponent * (1 + 256 + 256 * 256));

// Mark codes kFirstMarkCode..kLastMarkCode; any other is kDefaultMarkCode.
inline constexpr int kFirstMarkCode = -7;
inline constexpr int kLastMarkCode = 11;
inline constexpr int kDefaultMarkCode = -3;

constexpr int MarkCode(int code) {
  return code < kFirstMarkCode || code > kLastMarkCode ? kDefaultMarkCode
                                                       : code;
}

// Indexed points 1..kLastIndexedPoint. A marker ends the index of an "hp"
// line and gives the point's kind, its place here plus one: "hp7ln" is point
// 7 of kind 2. An "hhp" line's number ends at any marker but the first.
inline constexpr int kLastIndexedPoint = 99;
inline constexpr std::string_view kPointKindMarkers[] = {"-", "ln", "ci", "ch"};

// The codes a circular solid of the "sc" and of the "se" line may carry.
inline constexpr int kSolidCCodes[] = {0, 5, 100, -1};
inline constexpr int kSolidECodes[] = {0, 100};

template <std::size_t N>
constexpr bool Listed(const int (&codes)[N], int code) {
  for (const int c : codes)
    if (c == code) return true;
  return false;
}

// Group and layer numbers: one hexadecimal digit each.
constexpr bool IsGroup(int v) { return v >= 0 && v < kGroupCount; }
constexpr bool IsLayer(int v) { return v >= 0 && v < kLayersPerGroup; }

// A layer's place in the drawing's layer arrays.
constexpr int LayerIndex(int group, int layer) {
  return group * kLayersPerGroup + layer;
}

}  // namespace jwwgaibu::detail
