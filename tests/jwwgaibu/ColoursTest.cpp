// The host's colour and line-type numbering: the gap-free conversions (seen
// through the commands that use them) and the fixed screen colours.
#include <gtest/gtest.h>

#include <climits>  // INT_MAX, INT_MIN
#include <string>   // std::string

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"

namespace {

using testsupport::U8;

// The command that one call wrote, or "" when it wrote none.
std::string LastLine(const TJGdata& j) {
  // The newest line sits at t_MemN - 1, counted by t_MemN and not by the size of t_Mem; the check
  // keeps an empty writer from being read at index -1.
  return j.t_MemN > 0 ? U8(j.t_Mem[j.t_MemN - 1]) : "";
}

struct NumberCase {
  const char* name;
  int value;
  int mode;
  const char* line;
};

// Mode 1 leaves 1 to 9 alone and adds 91 from 10 up, so 25 gives 116. INT_MAX + 91 is 2147483738,
// which wraps by 2^32 to -2147483558.
TEST(ColourNumbering, PenColourThroughMode) {
  const NumberCase cases[] = {
      {"zero takes the current colour", 0, 1, "lc7"},
      {"negative takes the current colour", -5, 1, "lc7"},
      {"1 stays", 1, 1, "lc1"},
      {"9 stays", 9, 1, "lc9"},
      {"10 is the first of the hundreds", 10, 1, "lc101"},
      {"25 is the last listed", 25, 1, "lc116"},
      {"26 has no upper bound", 26, 1, "lc117"},
      {"INT_MAX wraps instead of overflowing", INT_MAX, 1, "lc-2147483558"},
      {"mode 0 passes 10 on", 10, 0, "lc10"},
      {"mode 2 passes through", 10, 2, "lc10"},
      {"mode 0 passes 0 on", 0, 0, "lc0"},
      {"INT_MIN passes through", INT_MIN, 0, "lc-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata j;
    // No converted number in the table comes out as 7, so "lc7" can come from CurCol alone.
    j.CurCol = 7;
    j.S_Init();
    j.S_Col(c.value, c.mode);
    EXPECT_EQ(LastLine(j), c.line);
  }
}

// Line types have two steps in mode 1: 10 to 18 gain 1, and from 19 up the number gains 12, so 19
// gives 31 and INT_MAX wraps to -2147483637.
TEST(ColourNumbering, LineTypeThroughMode) {
  const NumberCase cases[] = {
      {"zero takes the current type", 0, 1, "lt4"},
      {"INT_MIN takes the current type", INT_MIN, 1, "lt4"},
      {"9 stays", 9, 1, "lt9"},
      {"10 skips to 11", 10, 1, "lt11"},
      {"18 is 19", 18, 1, "lt19"},
      {"19 skips to 31", 19, 1, "lt31"},
      {"20 is 32", 20, 1, "lt32"},
      {"INT_MAX wraps instead of overflowing", INT_MAX, 1, "lt-2147483637"},
      {"mode 0 passes through", 19, 0, "lt19"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata j;
    j.CurLtp = 4;
    j.S_Init();
    j.S_Ltp(c.value, c.mode);
    EXPECT_EQ(LastLine(j), c.line);
  }
}

TEST(ColourNumbering, PointAndTextColoursConvertToo) {
  TJGdata j;
  j.S_Init();
  j.S_PCol(25, 1);
  EXPECT_EQ(LastLine(j), "pn116");
  // The 10 is the colour and the last 1 is the mode, which is used up by the conversion and does
  // not appear in the line.
  j.S_Mjs(0, 1, 1, 0, 10, 1);
  EXPECT_EQ(LastLine(j), "cn0 1 1 0 101");
}

TEST(ColourNumbering, ScreenColours) {
  struct Case {
    int col;
    int r, g, b;
  };
  const Case listed[] = {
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
  TJGdata j;
  for (const auto& c : listed) {
    SCOPED_TRACE(c.col);
    // Red is the low byte, green the next and blue the third.
    EXPECT_EQ(j.GetColorDisp(c.col), c.r + c.g * 256 + c.b * 65536);
  }
  EXPECT_EQ(j.GetColorDisp(102), 255);
  // Three different components show up a swapped byte order, which a grey or black entry would
  // hide.
  EXPECT_EQ(j.GetColorDisp(110), 192 + 128 * 256 + 64 * 65536);
  // Numbers outside the list, including the gap from 10 to 100, give 0, the same value as the
  // listed blacks 2, 101 and 108.
  for (const int col : {0, 10, 11, 100, 117, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(j.GetColorDisp(col), 0);
  }
}

}  // namespace
