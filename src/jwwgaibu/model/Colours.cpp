// The host's colour and line-type numbering: conversions from the gap-free
// numbering and the fixed screen colours of the host's pens.
#include <cstdint>  // std::int64_t, std::uint32_t

#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// The host numbers have no upper bound, so adding the offset to a large
// argument must not overflow: the sum is taken in 64 bits and wrapped to 32
// bits the way unsigned arithmetic does (INT_MAX + 91 gives INT_MIN + 90).
int OffsetNo(int value, int offset) {
  const auto sum = static_cast<std::int64_t>(value) + offset;
  const auto bits = static_cast<std::uint32_t>(sum);
  return static_cast<int>(bits);
}

struct ScreenColour {
  int no;  // host colour number
  int r, g, b;
};

// Host pens 1..9 and 101..116, in the host's order.
constexpr ScreenColour kScreenColours[] = {
    {1, 0, 192, 192},     {2, 0, 0, 0},        {3, 0, 192, 0},
    {4, 192, 192, 0},     {5, 192, 0, 192},    {6, 0, 0, 255},
    {7, 0, 128, 128},     {8, 255, 0, 128},    {9, 255, 128, 255},
    {101, 0, 0, 0},       {102, 255, 0, 0},    {103, 0, 255, 0},
    {104, 0, 0, 255},     {105, 255, 255, 0},  {106, 255, 0, 255},
    {107, 0, 255, 255},   {108, 0, 0, 0},      {109, 192, 0, 128},
    {110, 192, 128, 64},  {111, 255, 128, 0},  {112, 128, 192, 128},
    {113, 0, 128, 255},   {114, 128, 64, 255}, {115, 192, 192, 192},
    {116, 128, 128, 128},
};

}  // namespace

int TJGdata::GetColNo(int col) {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return OffsetNo(col, 101 - 10);
}

int TJGdata::GetLtpNo(int ltp) {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return OffsetNo(ltp, 11 - 10);
  return OffsetNo(ltp, 31 - 19);
}

int TJGdata::GetColorDisp(int col) {
  for (const auto& c : kScreenColours)
    if (c.no == col) return MakeRGB(c.r, c.g, c.b);
  return 0;
}
