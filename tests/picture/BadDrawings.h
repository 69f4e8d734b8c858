// Drawings that a picture must survive: NaN and infinite values, a drawing
// of one point, everything at one spot, extents of 1e300, zero and negative
// sizes, texts with markup and characters XML does not allow. Each also
// holds an ordinary line, which its pictures must still show.
#pragma once

#include <limits>       // NaN and infinity
#include <memory>       // std::unique_ptr
#include <string_view>  // temp-file text

#include "JwwGaibu.h"
#include "PictureTestSupport.h"

namespace picturetest {

struct BadDrawing {
  const char* name;
  std::string_view text;
  void (*spoil)(TJGdata&);  // values the reader cannot produce itself
};

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline const BadDrawing kBadDrawings[] = {
    {"NaN and infinity",
     "0 0 100 100\r\n1 1 2 2\r\nci 5 5 5\r\nci 0 0 9 0 90 1 0\r\n"
     "ch 1 1 5 0 \"x\r\nsl 0 0 1 0 1 1 0 1\r\npt 3 3\r\n",
     [](TJGdata& d) {
       d.EntLine[1].x2 = kNaN;
       d.EntCirc[0].cr = kInf;
       d.EntArc[0].ka = -kInf;
       d.EntText[0].x2 = kNaN;
       d.EntSld4[0].y3 = kInf;
       d.EntPnt[0].py = kNaN;
     }},
    {"one point", "pt 5 5\r\n", nullptr},
    {"all at one spot",
     "0 0 100 100\r\nlg1\r\nly1\r\n5 5 5 5\r\nci 5 5 0\r\nch 5 5 0 0 \"x\r\n"
     "pt 5 5\r\nsl 5 5 5 5 5 5 5 5\r\n",
     nullptr},
    {"extents of 1e300",
     "0 0 100 100\r\n-1e300 -1e300 1e300 1e300\r\nci 0 0 1e300\r\n"
     "ci 1e300 1e300 1e300 0 180 1 0\r\n",
     nullptr},
    {"largest doubles", "0 0 100 100\r\n",
     [](TJGdata& d) {
       d.EntLine[0].x1 = -std::numeric_limits<double>::max();
       d.EntLine[0].x2 = std::numeric_limits<double>::max();
     }},
    {"zero and negative sizes",
     "0 0 100 100\r\nci 0 0 0\r\nci 0 0 -10\r\nci 0 0 -10 0 90 0 0\r\n"
     "cn0 0 0 0 1\r\nch 0 0 0 0 \"zero\r\ncn0 -3 -3 0 1\r\nch 0 0 -5 0 "
     "\"neg\r\n"
     "so 0 0 10 1 0 0 360 20\r\nsg 0 0 -10 -1 0 90 0 -5\r\nsc 0 0 0 0 0 0 0 "
     "5\r\n",
     nullptr},
    {"markup and forbidden characters",
     "0 0 100 100\r\nch 0 0 10 0 \"<b>&amp; \"quoted\" 'x' ]]>\r\n"
     "BL 0 0 <block & \"name\">\r\nch 0 0 10 0 \"x\r\n"
     "lgn<group> & \"name\"\r\nlyn<layer>\r\n",
     [](TJGdata& d) {
       d.EntText[1].st =
           u"\x01tab\tnl\n\x1F\xFFFE\xFFFF\xD800 lone \xDC00 "
           u"pair \xD83D\xDE00";
       d.EntText[1].fo = u"<a'b\"c>";
     }},
};

inline std::unique_ptr<TJGdata> Spoilt(const BadDrawing& bad) {
  auto data = Read(bad.text);
  if (bad.spoil != nullptr) bad.spoil(*data);
  return data;
}

}  // namespace picturetest
