// Comparing the attributes of entities: all of them, or only the fields a
// kind's command lines carry.
#pragma once

#include <gtest/gtest.h>

#include <string>  // the differences

#include "JwwGaibu.h"

namespace testsupport {

// Every field equal, the indexed-point number included; on a difference the
// message names the fields that differ.
inline ::testing::AssertionResult SameAttr(const TJwwEntAttr& a,
                                           const TJwwEntAttr& b) {
  struct Field {
    const char* name;
    int TJwwEntAttr::*member;
  };
  static constexpr Field kFields[] = {
      {"IPNo", &TJwwEntAttr::IPNo}, {"LGrp", &TJwwEntAttr::LGrp},
      {"Lay", &TJwwEntAttr::Lay},   {"Col", &TJwwEntAttr::Col},
      {"Ltp", &TJwwEntAttr::Ltp},   {"Wid", &TJwwEntAttr::Wid},
      {"Attr", &TJwwEntAttr::Attr},
  };
  std::string differences;
  for (const Field& f : kFields) {
    if (a.*f.member == b.*f.member) continue;
    differences += std::string(" ") + f.name + " " +
                   std::to_string(a.*f.member) +
                   " != " + std::to_string(b.*f.member);
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "attributes differ:" << differences;
}

// Which attribute fields a kind's command lines carry: points and texts
// write no line type, texts no pen colour (their colour is the text type's),
// most solids no width. Layer group, layer and attribute are always carried;
// the indexed-point number never is.
struct Carried {
  bool col, ltp, wid;
};

inline constexpr Carried kEveryField{true, true, true};

// Expects of `got` the fields of `want` that `c` says are carried.
inline void ExpectAttr(const TJwwEntAttr& want, const TJwwEntAttr& got,
                       Carried c = kEveryField) {
  EXPECT_EQ(got.LGrp, want.LGrp);
  EXPECT_EQ(got.Lay, want.Lay);
  EXPECT_EQ(got.Attr, want.Attr);
  if (c.col) {
    EXPECT_EQ(got.Col, want.Col);
  }
  if (c.ltp) {
    EXPECT_EQ(got.Ltp, want.Ltp);
  }
  if (c.wid) {
    EXPECT_EQ(got.Wid, want.Wid);
  }
}

}  // namespace testsupport
