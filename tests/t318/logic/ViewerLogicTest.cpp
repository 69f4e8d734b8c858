// The viewer's window logic against a toolkit without a window: node texts
// and icons, and what the toolkit is asked to do, in order, when the window
// is shown, when a button is pressed and when it closes.
#include <gtest/gtest.h>

#include <algorithm>   // std::find
#include <climits>     // INT_MIN, INT_MAX
#include <filesystem>  // files beside the test program
#include <string>      // texts and calls
#include <vector>      // expected calls

#include "FakeWidgets.h"
#include "NodeText.h"
#include "StateIcon.h"
#include "TestSupport.h"
#include "ViewerLogic.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FakeWidgets;
using testsupport::ReadFile;
using testsupport::U16;
using testsupport::U8;
using testsupport::WriteFile;
using Calls = std::vector<std::string>;

TEST(NodeText, PrefixWithHexDigitAndBlank) {
  const struct {
    bool group;
    int number;
    const char* name;
    const char* text;
  } cases[] = {
      {true, 0, "", "[0] "},        {true, 10, "グループA", "[A] グループA"},
      {true, 15, " x ", "[F]  x "}, {false, 0, "下書き", "(0) 下書き"},
      {false, 10, "", "(A) "},      {false, 15, "レイヤ F", "(F) レイヤ F"},
  };
  for (const auto& c : cases) {
    const std::u16string name = U16(c.name);
    const std::u16string text = c.group ? t318::GroupNodeText(c.number, name)
                                        : t318::LayerNodeText(c.number, name);
    EXPECT_EQ(U8(text), c.text);
  }
}

TEST(StateIcon, LastDigitZeroBlankOddTensCyanElseGrey) {
  const struct {
    int state, icon;
  } cases[] = {{0, 0},       {10, 0},      {20, 0},         {-10, 0}, {1, 1},
               {2, 1},       {3, 1},       {9, 1},          {21, 1},  {-1, 1},
               {11, 2},      {12, 2},      {19, 2},         {31, 2},  {-11, 2},
               {INT_MAX, 1}, {INT_MIN, 1}, {-2147483631, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(t318::StateIconIndex(c.state), c.icon) << c.state;
}

// The window's own files lie beside the program it is given: each test
// gives a program in a folder of its own, so that tests can run side by side,
// and the folder is cleaned away.
class ViewerLogicTest : public ::testing::Test {
 protected:
  ViewerLogicTest() {
    Clean();
    fs::create_directories(folder_);
  }
  ~ViewerLogicTest() override { Clean(); }

  void Clean() { fs::remove_all(folder_); }

  static fs::path TestFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() /
           (std::string("t318-viewer-") + test->test_suite_name() + "-" +
            test->name());
  }

  // The calls of the show, without those that fill the tree.
  static Calls WithoutFilling(const Calls& calls) {
    Calls rest;
    for (const std::string& call : calls)
      if (call.rfind("Add", 0) != 0 && call.rfind("SetNodeIcons", 0) != 0)
        rest.push_back(call);
    return rest;
  }

  fs::path folder_ = TestFolder();
  fs::path exe_ = folder_ / "t318";
  fs::path dat_ = folder_ / "t318.dat";
  FakeWidgets widgets_;
  t318::ViewerLogic form_{widgets_, exe_};
};

TEST_F(ViewerLogicTest, ShowPlacesFillsExpandsAndSelectsGroup0) {
  WriteFile(dat_, "100\r\n200\r\n");
  widgets_.nodes.push_back({FakeWidgets::kTop, 0, u"left over"});
  form_.FormShow();

  EXPECT_EQ(form_.AppPath, folder_ / "");
  EXPECT_EQ(form_.DatFile, dat_);
  EXPECT_FALSE(form_.OKflag);
  ASSERT_TRUE(form_.JG);
  EXPECT_EQ(WithoutFilling(widgets_.calls),
            (Calls{"SetOuter Left 50", "SetOuter Top 50", "SetOuter Width 320",
                   "SetOuter Height 240", "SetOuter Left 100",
                   "SetOuter Top 200", "SetLabelText ''", "RemoveAllNodes",
                   "ExpandAll", "SelectNode 0"}));
  // Every node gets its icons right after it is added.
  const auto fill =
      std::find(widgets_.calls.begin(), widgets_.calls.end(), "RemoveAllNodes");
  const auto expand =
      std::find(widgets_.calls.begin(), widgets_.calls.end(), "ExpandAll");
  ASSERT_EQ(expand - fill, 1 + 2 * 272);
  for (auto it = fill + 1; it != expand; it += 2) {
    EXPECT_EQ(it->rfind("Add", 0), 0u) << *it;
    EXPECT_EQ((it + 1)->rfind("SetNodeIcons ", 0), 0u) << *(it + 1);
  }
}

// Without a temp file: 16 groups of 16 layers, unnamed, blank; each node
// carries its number in tree order.
TEST_F(ViewerLogicTest, NoTempFileStillGivesEveryGroupAndLayer) {
  form_.FormShow();
  const auto order = widgets_.TreeOrder();
  ASSERT_EQ(order.size(), 272u);
  for (std::size_t n = 0; n < order.size(); ++n)
    EXPECT_EQ(widgets_.nodes[order[n]].number, static_cast<int>(n));
  for (int g = 0; g < 16; ++g) {
    const auto& group = widgets_.nodes[order[17 * g]];
    EXPECT_EQ(group.parent, FakeWidgets::kTop);
    EXPECT_EQ(group.text, t318::GroupNodeText(g, u""));
    for (int l = 0; l < 16; ++l) {
      const auto& layer = widgets_.nodes[order[17 * g + l + 1]];
      EXPECT_EQ(layer.parent, order[17 * g]);
      EXPECT_EQ(layer.text, t318::LayerNodeText(l, u""));
      EXPECT_EQ(layer.normal, 0);
      EXPECT_EQ(layer.selected, 0);
    }
  }
}

TEST_F(ViewerLogicTest, NodesShowNamesAndStatesOfTheTempFile) {
  WriteFile(folder_ / "JWC_TEMP.TXT",
            "\xEF\xBB\xBF"
            "lg0 10\r\nlgn配置図\r\n"
            "ly0 0\r\nlyn下書き\r\n"
            "ly1 1\r\nly2 2\r\nly3 3\r\n"
            "ly4 10\r\nly5 11\r\nly6 12\r\nly7 13\r\n"
            "ly8 -1\r\nly9 -10\r\nlyA -11\r\n"
            "lyF 19\r\nlynレイヤ F\r\n"
            "lg1 3\r\n"
            "lgA 11\r\nlgnグループA\r\n"
            "lyF 0\r\nlynA の F\r\n");
  form_.FormShow();
  const struct {
    int node;
    const char* text;
    int icon;
  } cases[] = {
      {0, "[0] 配置図", 0},    {1, "(0) 下書き", 0}, {2, "(1) ", 1},
      {3, "(2) ", 1},          {4, "(3) ", 1},       {5, "(4) ", 0},
      {6, "(5) ", 2},          {7, "(6) ", 2},       {8, "(7) ", 2},
      {9, "(8) ", 1},          {10, "(9) ", 0},      {11, "(A) ", 2},
      {16, "(F) レイヤ F", 2}, {17, "[1] ", 1},      {170, "[A] グループA", 2},
      {186, "(F) A の F", 0},  {255, "[F] ", 0},     {271, "(F) ", 0}};
  const auto order = widgets_.TreeOrder();
  ASSERT_EQ(order.size(), 272u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    const auto& node = widgets_.nodes[order[static_cast<std::size_t>(c.node)]];
    EXPECT_EQ(U8(node.text), c.text);
    EXPECT_EQ(node.normal, c.icon);
    EXPECT_EQ(node.selected, c.icon);
  }
}

// The buttons, each on a shown window: what the toolkit is asked, in order.
TEST_F(ViewerLogicTest, ButtonsAskTheToolkitInOrder) {
  const struct {
    const char* name;
    void (*press)(t318::ViewerLogic&);
    Calls calls;
    bool okFlag;
  } cases[] = {
      {"E: expand all",
       [](t318::ViewerLogic& f) { f.SpeedButton1Click(); },
       {"ExpandAll", "SelectNode 255", "SelectNode 0", "FocusTree"},
       false},
      {"C: collapse all",
       [](t318::ViewerLogic& f) { f.SpeedButton2Click(); },
       {"CollapseAll", "SelectNode 255", "SelectNode 0", "FocusTree"},
       false},
      {"OK",
       [](t318::ViewerLogic& f) { f.Button1Click(); },
       {"CloseWindow"},
       true},
      {"cancel after OK",
       [](t318::ViewerLogic& f) {
         f.Button1Click();
         f.Button2Click();
       },
       {"CloseWindow", "CloseWindow"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWidgets widgets;
    t318::ViewerLogic form(widgets, exe_);
    form.FormShow();
    widgets.calls.clear();
    c.press(form);
    EXPECT_EQ(widgets.calls, c.calls);
    EXPECT_EQ(form.OKflag, c.okFlag);
    EXPECT_TRUE(form.JG);  // only the close event frees the drawing
  }
}

// Closing, whichever way, frees the drawing and writes where the window is.
TEST_F(ViewerLogicTest, CloseFreesTheDrawingAndWritesThePlacement) {
  form_.FormShow();
  widgets_.outer = {-30, 40, 500, 420};
  widgets_.calls.clear();
  form_.FormClose();
  EXPECT_FALSE(form_.JG);
  EXPECT_TRUE(widgets_.calls.empty());
  EXPECT_EQ(ReadFile(dat_), "\xEF\xBB\xBF-30\r\n40\r\n500\r\n420\r\n");
}

}  // namespace
