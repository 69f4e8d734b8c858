// EscapeDown asks a replaceable probe; the keyboard probe needs an X server
// on Linux and the desktop's keyboard state on Windows.
#include <gtest/gtest.h>

#include <cstdlib>  // setenv, unsetenv, std::exit

#include "MyFunc.h"

namespace {

int probeCalls = 0;
bool HeldProbe() {
  ++probeCalls;
  return true;
}
bool ReleasedProbe() {
  ++probeCalls;
  return false;
}

// Restores the keyboard when a test ends, whatever it installed.
class EscapeKeyTest : public ::testing::Test {
 protected:
  ~EscapeKeyTest() override { SetEscapeProbe(nullptr); }
};

TEST_F(EscapeKeyTest, TheProbeIsAskedAndItsAnswerReturned) {
  probeCalls = 0;
  SetEscapeProbe(&HeldProbe);
  EXPECT_TRUE(EscapeDown());
  EXPECT_TRUE(EscapeDown());
  SetEscapeProbe(&ReleasedProbe);
  EXPECT_FALSE(EscapeDown());
  EXPECT_EQ(probeCalls, 3);
}

TEST_F(EscapeKeyTest, SetEscapeProbeReturnsThePreviousProbe) {
  const EscapeProbe keyboard = SetEscapeProbe(&HeldProbe);
  EXPECT_NE(keyboard, nullptr);
  EXPECT_EQ(SetEscapeProbe(&ReleasedProbe), &HeldProbe);
  EXPECT_EQ(SetEscapeProbe(nullptr), &ReleasedProbe);
  // nullptr stands for the keyboard, which is what the first call returned.
  EXPECT_EQ(SetEscapeProbe(nullptr), keyboard);
}

#ifdef _WIN32

// Nobody holds Escape while the tests run; asking twice changes nothing, as
// a key press that has ended is not remembered.
TEST_F(EscapeKeyTest, TheKeyboardAnswersFalseWhileNoKeyIsHeld) {
  SetEscapeProbe(nullptr);
  EXPECT_FALSE(EscapeDown());
  EXPECT_FALSE(EscapeDown());
}

#else

// The keyboard opens its display once per process, so each case runs in a
// process of its own.
TEST(EscapeKeyDeathTest, WithoutADisplayTheKeyboardAnswersFalse) {
  EXPECT_EXIT(
      {
        ::unsetenv("DISPLAY");
        SetEscapeProbe(nullptr);
        const bool first = EscapeDown();
        const bool second = EscapeDown();
        std::exit(first || second ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        ::setenv("DISPLAY", "", 1);
        std::exit(EscapeDown() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(EscapeKeyDeathTest, AnUnreachableDisplayAnswersFalse) {
  EXPECT_EXIT(
      {
        ::setenv("DISPLAY", ":9876", 1);
        std::exit(EscapeDown() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

#endif

}  // namespace
