// A result with its reason: a value, a failure, and a failure whose system
// call gave no reason, which must still read as a failure.
#include <gtest/gtest.h>

#include <string>        // a value that owns memory
#include <system_error>  // std::error_code, std::errc

#include "sys/ErrorOr.h"

namespace {

using t318::sys::ErrorOr;

TEST(ErrorOr, AValueAFailureAndAFailureWithoutAReason) {
  const ErrorOr<std::string> value(std::string("hq"));
  EXPECT_TRUE(value);
  EXPECT_EQ(*value, "hq");
  EXPECT_FALSE(value.error());
  EXPECT_EQ(value.value_or("x"), "hq");

  const struct {
    const char* name;
    ErrorOr<std::string> result;
    std::errc reason;
  } failures[] = {
      {"a reason", std::make_error_code(std::errc::permission_denied),
       std::errc::permission_denied},
      {"an errc", std::errc::no_space_on_device, std::errc::no_space_on_device},
      // A failure whose call gave no reason reads as an I/O error.
      {"no reason", std::error_code(), std::errc::io_error},
      {"errno 0", std::error_code(0, std::generic_category()),
       std::errc::io_error},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_FALSE(f.result);
    EXPECT_FALSE(f.result.has_value());
    EXPECT_EQ(f.result.error(), f.reason);
    EXPECT_EQ(f.result.value_or("fallback"), "fallback");
    EXPECT_FALSE(f.result == std::string());
  }
}

}  // namespace
