// The tooltips' contents: the node's text, its entities counted by category,
// and a thumbnail of the drawing with the node's entities over it.
#include <gtest/gtest.h>

#include <filesystem>  // the drawing beside the program
#include <string>      // texts

#include "FakeWidgets.h"
#include "JwwReadReport.h"
#include "NodeTips.h"
#include "ReadNote.h"
#include "TestSupport.h"
#include "ViewerLogic.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FakeWidgets;
using testsupport::U8;
using testsupport::WriteFile;

// A header line, then group 0 "平面": layer 1 "壁" with two lines and a circle,
// layer 2 with a text; group 3 layer F with a solid.
constexpr const char* kDrawing =
    "\xEF\xBB\xBF"
    "hk 0\r\n"
    "lg0\r\nlgn平面\r\n"
    "ly1\r\nlyn壁\r\n"
    "0 0 100 0\r\n"
    "0 0 0 50\r\n"
    "ci 50 50 10\r\n"
    "ly2\r\n"
    "ch 10 20 30 0 \"部屋\r\n"
    "lg3\r\nlyF\r\n"
    "sl 100 100 120 100 120 120\r\n";

class NodeTipsTest : public ::testing::Test {
 protected:
  NodeTipsTest() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~NodeTipsTest() override { fs::remove_all(folder_); }

  static fs::path Folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() /
           (std::string("t318-tips-") + test->name());
  }

  fs::path folder_ = Folder();
  FakeWidgets widgets_;
  t318::ViewerLogic form_{widgets_, folder_ / "t318"};
};

TEST_F(NodeTipsTest, TextCountsTheNodesEntitiesByCategory) {
  WriteFile(folder_ / "JWC_TEMP.TXT", kDrawing);
  form_.FormShow();
  const struct {
    int node;
    const char* text;
  } cases[] = {
      {0, "[0] 平面\n線 2\n円・弧 1\n文字 1\n合計 4"},
      {1, "(0) \n要素なし"},
      {2, "(1) 壁\n線 2\n円・弧 1\n合計 3"},
      {3, "(2) \n文字 1\n合計 1"},
      {17, "[1] \n要素なし"},
      {3 * 17 + 16, "(F) \nソリッド 1\n合計 1"},
      {271, "(F) \n要素なし"},
      {272, ""},
      {-1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U8(form_.NodeTipText(c.node)), c.text) << "node " << c.node;
}

TEST_F(NodeTipsTest, ThumbnailOnlyWhereSomethingLiesAndKept) {
  WriteFile(folder_ / "JWC_TEMP.TXT", kDrawing);
  form_.FormShow();
  EXPECT_FALSE(form_.NodeTipThumbnail(1));   // empty layer
  EXPECT_FALSE(form_.NodeTipThumbnail(17));  // empty group
  EXPECT_FALSE(form_.NodeTipThumbnail(272));

  const auto wall = form_.NodeTipThumbnail(2);
  ASSERT_TRUE(wall);
  // The backdrop holds the whole drawing, the overlay the layer's own
  // entities: the line and the circle, not the text or the solid.
  EXPECT_FALSE(wall->backdrop.primitives.empty());
  ASSERT_FALSE(wall->overlay.primitives.empty());
  for (const auto& p : wall->overlay.primitives) EXPECT_EQ(p.layer, 1);
  // Everything fits the thumbnail.
  for (const auto& point : wall->overlay.points) {
    EXPECT_GE(point.x, 0.0);
    EXPECT_LE(point.x, t318::kThumbnailWidth);
    EXPECT_GE(point.y, 0.0);
    EXPECT_LE(point.y, t318::kThumbnailHeight);
  }
  // Drawn once, then kept.
  const auto again = form_.NodeTipThumbnail(2);
  ASSERT_TRUE(again);
  EXPECT_EQ(&again->overlay, &wall->overlay);
  EXPECT_EQ(&again->backdrop, &wall->backdrop);
}

TEST_F(NodeTipsTest, NoTempFileShowsNothingButEmpty) {
  form_.FormShow();
  EXPECT_EQ(U8(form_.NodeTipText(0)), "[0] \n要素なし");
  EXPECT_EQ(U8(form_.NodeTipText(5)), "(4) \n要素なし");
  EXPECT_FALSE(form_.NodeTipThumbnail(0));
}

TEST_F(NodeTipsTest, ClosingForgetsTheDrawing) {
  WriteFile(folder_ / "JWC_TEMP.TXT", kDrawing);
  form_.FormShow();
  ASSERT_TRUE(form_.NodeTipThumbnail(2));
  form_.FormClose();
  EXPECT_EQ(U8(form_.NodeTipText(2)), "(1) \n要素なし");
  EXPECT_FALSE(form_.NodeTipThumbnail(2));
}

// A drawing cut in the middle still fills the tree with what was read, and
// every tooltip says why its counts may be short; the same file whole adds
// nothing.
TEST_F(NodeTipsTest, CutTempFileSaysSoInEveryTooltip) {
  const std::string whole = kDrawing;
  // Cut inside the text line: "ch 10 20 30 0 \"部" and no line break.
  const std::string cut = whole.substr(0, whole.find("屋"));
  WriteFile(folder_ / "JWC_TEMP.TXT", cut);
  form_.FormShow();
  const std::string note =
      "\n※ 途中で切れたファイルかもしれません（最終行 10 "
      "に改行なし）";
  EXPECT_EQ(U8(form_.NodeTipText(0)),
            "[0] 平面\n線 2\n円・弧 1\n文字 1\n合計 4" + note);
  EXPECT_EQ(U8(form_.NodeTipText(3 * 17 + 16)), "(F) \n要素なし" + note);
  EXPECT_EQ(U8(form_.NodeTipText(272)), "");
  // The tree is the described one: names and nodes as read.
  EXPECT_EQ(U8(widgets_.nodes.at(0).text), "[0] 平面");
  EXPECT_EQ(widgets_.nodes.size(), 272u);
  form_.FormClose();
  EXPECT_EQ(U8(form_.NodeTipText(0)), "[0] \n要素なし");

  WriteFile(folder_ / "JWC_TEMP.TXT", whole);
  form_.FormShow();
  EXPECT_EQ(U8(form_.NodeTipText(1)), "(0) \n要素なし");
}

// The note from the reader's facts, one case per reason the verdict can
// have; a whole file and a missing one give none.
TEST(ReadNote, SaysWhyTheFileIsNotWhole) {
  const struct {
    const char* name;
    std::string bytes;
    const char* note;
  } cases[] = {
      {"whole", "hk 0\r\nlg0\r\n", ""},
      {"last line without break", "hk 0\r\nlg0",
       "※ 途中で切れたファイルかもしれません（最終行 2 "
       "に改行なし）"},
      {"character cut off", "\xEF\xBB\xBFhk 0\r\nlyn\xE5\xA3",
       "※ 途中で切れたファイルです（最終行 2 の文字が欠けている）"},
      {"binary", std::string("hk 0\r\nlg0\0\r\n", 12),
       "※ 一時ファイルではありません（バイナリ）"},
      {"empty", "", "※ 一時ファイルに読める行がありません"},
      {"no header", "lg0\r\n",
       "※ 一時ファイルではありません（ヘッダー行なし）"},
      {"no layers", "hk 0\r\n", "※ 一時ファイルではありません（レイヤ行なし）"},
      {"mostly foreign lines", "hk 0\r\nlg0\r\n%a\r\n%b\r\n%c\r\n",
       "※ 一時ファイルではありません（5 行中 3 行が読めない）"},
  };
  for (const auto& c : cases) {
    TJGdata data;
    const auto report = jwwgaibu::ReadTempBytes(data, c.bytes);
    EXPECT_EQ(U8(t318::ReadNote(report)), c.note) << c.name;
  }
}

TEST(ReadNote, NoneWithoutAFileButOneForAFileThatCannotBeRead) {
  jwwgaibu::ReadReport missing;
  missing.error = std::make_error_code(std::errc::no_such_file_or_directory);
  EXPECT_EQ(t318::ReadNote(missing), u"");
  jwwgaibu::ReadReport denied;
  denied.error = std::make_error_code(std::errc::permission_denied);
  EXPECT_EQ(U8(t318::ReadNote(denied)), "※ 一時ファイルを読めません");
}

}  // namespace
