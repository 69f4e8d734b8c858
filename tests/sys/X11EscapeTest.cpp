// The Escape key as the X server reports it: held down by an XTest key press
// (xdotool) on a private display, it is seen held, it stops a long
// re-emission, and it is seen released again. Run by x11-escape.sh, which
// starts the display and names xdotool in T318_XDOTOOL.
#include <gtest/gtest.h>

#include <cstdlib>  // std::getenv, std::system
#include <string>   // std::string

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "support/CommandLines.h"

namespace {

using testsupport::Lines;
using testsupport::Written;

// Presses or releases Escape on the display; true when xdotool succeeded.
bool Key(const char* action) {
  const char* xdotool = std::getenv("T318_XDOTOOL");
  if (xdotool == nullptr) return false;
  const std::string command = std::string(xdotool) + " " + action + " Escape";
  return std::system(command.c_str()) == 0;
}

// A drawing whose re-emission polls the keyboard many times.
void FillPoints(TJGdata& jg) {
  for (int i = 0; i < 1000; ++i) jg.A_Ten(i, 0);
  jg.S_Init();
}

class X11EscapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr ||
        std::getenv("T318_XDOTOOL") == nullptr)
      GTEST_SKIP() << "runs under x11-escape.sh, which starts a display";
    SetEscapeProbe(nullptr);  // the real keyboard
  }
  void TearDown() override { Key("keyup"); }
};

TEST_F(X11EscapeTest, HeldEscapeIsSeenAndStopsReemission) {
  ASSERT_FALSE(EscapeDown()) << "Escape held before any key was pressed";
  TJGdata free;
  FillPoints(free);
  free.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_GT(free.t_MemN, 1000);  // the control: every point written

  ASSERT_TRUE(Key("keydown"));
  EXPECT_TRUE(EscapeDown());
  EXPECT_TRUE(EscapeDown());  // still held: the state, not an event
  TJGdata stopped;
  FillPoints(stopped);
  stopped.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  // The command list discarded: only the closing layer group and layer.
  EXPECT_EQ(Written(stopped), (Lines{"lg0", "ly0"}));

  ASSERT_TRUE(Key("keyup"));
  EXPECT_FALSE(EscapeDown());
  TJGdata again;
  FillPoints(again);
  again.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(again.t_MemN, free.t_MemN);
}

}  // namespace
