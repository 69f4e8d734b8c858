// t318.exe from the outside, as a user and other programs meet it: started
// in a folder of its own beside a temp file, found by its caption, read
// through the tree view's own messages, driven with keys and the mouse, and
// closed; then its placement file is read.
// Usage: window_test PATH\TO\t318.exe [GoogleTest options]
#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>            // start-up time
#include <cstdint>           // std::uintptr_t
#include <filesystem>        // the program's folder
#include <functional>        // conditions to wait for
#include <initializer_list>  // key chords
#include <iostream>          // the start-up time shown
#include <map>               // controls by name
#include <memory>            // std::unique_ptr
#include <optional>          // a missing placement file
#include <string>            // texts and file bytes
#include <vector>            // nodes, inputs

#include "TestSupport.h"
#include "WindowDriver.h"

namespace fs = std::filesystem;

namespace {

using namespace windowdriver;  // t318.exe driven from outside

// A group's or a layer's entry in the temp file, and the icon it must show.
struct Entry {
  int group;
  int layer;  // -1: the group itself
  int state;
  const char* name;
  int icon;
};
// States 0 to 3 and 10 to 13, with names and without, in groups 0, 1, A, F.
constexpr Entry kEntries[] = {
    {0, -1, 10, "配置図", 0}, {0, 0, 0, "下書き", 0},
    {0, 1, 1, "", 1},         {0, 2, 2, "壁", 1},
    {0, 3, 3, "", 1},         {0, 4, 10, "", 0},
    {0, 5, 11, "通り芯", 2},  {0, 6, 12, "", 2},
    {0, 7, 13, "", 2},        {0, 15, 19, "レイヤ F", 2},
    {1, -1, 3, "", 1},        {1, 0, -1, "負", 1},
    {1, 1, -11, "", 2},       {10, -1, 11, "グループA", 2},
    {10, 15, 0, "A の F", 0}, {15, -1, 2, "最後のグループ", 1},
    {15, 15, 13, "最後", 2},
};

char Hex(int digit) { return "0123456789ABCDEF"[digit]; }

std::string FixtureTempFile() {
  std::string text = "\xEF\xBB\xBF";
  for (int g = 0; g < 16; ++g) {
    std::string group = std::string("lg") + Hex(g) + " 0\r\n";
    std::string layers;
    for (const Entry& e : kEntries) {
      if (e.group != g) continue;
      if (e.layer < 0)
        group = std::string("lg") + Hex(g) + " " + std::to_string(e.state) +
                "\r\nlgn" + e.name + "\r\n";
      else
        layers += std::string("ly") + Hex(e.layer) + " " +
                  std::to_string(e.state) + "\r\nlyn" + e.name + "\r\n";
    }
    text += group + layers;
  }
  return text;
}

// The text and icon every node must show for the fixture, in tree order.
std::vector<std::pair<std::wstring, int>> FixtureNodes() {
  std::vector<std::pair<std::wstring, int>> nodes;
  for (int g = 0; g < 16; ++g) {
    for (int l = -1; l < 16; ++l) {
      std::string text = l < 0 ? "[g] " : "(l) ";
      text[1] = Hex(l < 0 ? g : l);
      int icon = 0;
      for (const Entry& e : kEntries) {
        if (e.group == g && e.layer == l) {
          text += e.name;
          icon = e.icon;
        }
      }
      nodes.emplace_back(Wide(text), icon);
    }
  }
  return nodes;
}

TEST(Window, ShowsEveryGroupAndLayerWithItsIcon) {
  ViewerFolder folder;
  folder.Write("JWC_TEMP.TXT", FixtureTempFile());
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());

  const auto nodes = viewer.Nodes();
  const auto expected = FixtureNodes();
  ASSERT_EQ(nodes.size(), 272u);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    EXPECT_EQ(nodes[n].text, expected[n].first);
    EXPECT_EQ(nodes[n].image, expected[n].second);
    EXPECT_EQ(nodes[n].selectedImage, expected[n].second);
    // No node carries a state icon.
    EXPECT_EQ(nodes[n].state & TVIS_STATEIMAGEMASK, 0u);
    // Expanded: every group; selected: group 0 alone.
    if (n % 17 == 0) {
      EXPECT_TRUE(nodes[n].state & TVIS_EXPANDED);
    }
    EXPECT_EQ((nodes[n].state & TVIS_SELECTED) != 0, n == 0);
  }
  EXPECT_EQ(viewer.VisibleCount(), 272);
  EXPECT_EQ(viewer.Next(nullptr, TVGN_FIRSTVISIBLE), nodes[0].handle);
  EXPECT_EQ(viewer.Focus(), viewer.tree());
}

// A header line, then group 0 "平面": layer 1 "壁" with two lines and a
// circle, layer 2 with a text; layer 0 empty.
constexpr const char* kTipDrawing =
    "\xEF\xBB\xBF"
    "hk 0\r\n"
    "lg0\r\nlgn平面\r\n"
    "ly1\r\nlyn壁\r\n"
    "0 0 100 0\r\n"
    "0 0 0 50\r\n"
    "ci 50 50 10\r\n"
    "ly2\r\n"
    "ch 10 20 30 0 \"部屋\r\n";

POINT Centre(const RECT& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The pixels of a window as the screen shows them, in the colour pen 1 of
// the host gives (red 0, green 192, blue 192), within a little.
int PixelsInPenOne(HWND window) {
  RECT r = {};
  if (!window || !GetWindowRect(window, &r)) return 0;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return 0;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  int count = 0;
  for (const std::uint32_t p : pixels) {  // 0x00RRGGBB
    const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
    count += red < 60 && green > 150 && blue > 150 && green - red > 100;
  }
  return count;
}

// The mouse resting on a node brings up its tooltip, without taking the
// focus or the keys from the window; moving to another node, leaving the
// tree and pressing a key put it away.
TEST(Window, TooltipOfTheNodeTheMouseRestsOn) {
  ViewerFolder folder;
  folder.Write("JWC_TEMP.TXT", kTipDrawing);
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  ASSERT_TRUE(viewer.Activate());
  const auto nodes = viewer.Nodes();
  ASSERT_EQ(nodes.size(), 272u);
  RECT frame;
  GetWindowRect(viewer.form(), &frame);
  const POINT outside = {frame.right + 60, frame.bottom + 60};
  const auto tipReads = [&](const std::wstring& text) {
    return WaitUntil([&] {
      HWND tip = viewer.Tip();
      return tip && WindowText(tip) == text;
    });
  };
  const auto tipHeight = [&] {
    RECT client = {};
    GetClientRect(viewer.Tip(), &client);
    return client.bottom;
  };

  // From outside the window onto layer 1: counts and a thumbnail under them.
  Mouse(MOUSEEVENTF_MOVE, outside);
  ASSERT_TRUE(WaitUntil([&] { return !viewer.Tip(); }));
  Mouse(MOUSEEVENTF_MOVE, Centre(viewer.LabelRect(nodes[2].handle)));
  ASSERT_TRUE(tipReads(Wide("(1) 壁\n線 2\n円・弧 1\n合計 3")));
  EXPECT_GT(tipHeight(), 180);
  // Read back from the screen: the layer's lines and circle in their own
  // colour over the grey drawing, not the grey alone.
  EXPECT_TRUE(WaitUntil([&] { return PixelsInPenOne(viewer.Tip()) > 50; }))
      << PixelsInPenOne(viewer.Tip()) << " pixels in the layer's colour";
  EXPECT_EQ(GetForegroundWindow(), viewer.form());
  EXPECT_EQ(viewer.Focus(), viewer.tree());

  // The group's node counts all its layers.
  Mouse(MOUSEEVENTF_MOVE, Centre(viewer.LabelRect(nodes[0].handle)));
  ASSERT_TRUE(tipReads(Wide("[0] 平面\n線 2\n円・弧 1\n文字 1\n合計 4")));

  // An empty layer: its text alone, no thumbnail.
  const POINT empty = Centre(viewer.LabelRect(nodes[1].handle));
  Mouse(MOUSEEVENTF_MOVE, empty);
  ASSERT_TRUE(tipReads(Wide("(0) \n要素なし")));
  EXPECT_LT(tipHeight(), 100);

  // A key puts it away; resting again brings it back; leaving the tree
  // puts it away.
  Chord({VK_SHIFT});
  ASSERT_TRUE(WaitUntil([&] { return !viewer.Tip(); }));
  Mouse(MOUSEEVENTF_MOVE, {empty.x + 2, empty.y});
  ASSERT_TRUE(tipReads(Wide("(0) \n要素なし")));
  Mouse(MOUSEEVENTF_MOVE, outside);
  ASSERT_TRUE(WaitUntil([&] { return !viewer.Tip(); }));

  // With a tip up, Enter still presses OK and the window closes.
  Mouse(MOUSEEVENTF_MOVE, Centre(viewer.LabelRect(nodes[2].handle)));
  ASSERT_TRUE(WaitUntil([&] { return viewer.Tip() != nullptr; }));
  Chord({VK_RETURN});
  EXPECT_TRUE(viewer.WaitForExit());
  // The next window opens away from the pointer, as before this test.
  Mouse(MOUSEEVENTF_MOVE, outside);
}

// The host's own file, in its code page, and the time until the window is
// there (shown, not checked: speed is measured elsewhere).
TEST(Window, ShowsTheSampleDrawing) {
  ViewerFolder folder;
  fs::copy_file(T318_SAMPLE_TEMP_FILE, folder.path() / "JWC_TEMP.TXT");
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  std::cout << "[ info     ] t318.exe on the sample: window after "
            << static_cast<int>(viewer.startupMs()) << " ms\n";

  const auto nodes = viewer.Nodes();
  ASSERT_EQ(nodes.size(), 272u);
  const struct {
    std::size_t node;
    const char* text;
    int icon;
  } cases[] = {{0, "[0] 配置図", 0}, {1, "(0) 下書き", 1},
               {4, "(3) ", 2},       {6, "(5) 配管 給水", 0},
               {10, "(9) ﾀﾞｸﾄ", 2},  {17, "[1] 外構", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(nodes[c.node].text, Wide(c.text));
    EXPECT_EQ(nodes[c.node].image, c.icon);
  }
  for (const Node& node : nodes)
    EXPECT_EQ(node.text.find(L'\uFFFD'), std::wstring::npos) << node.text;
}

// Without a temp file: all nodes, unnamed and blank.
TEST(Window, WithoutTempFileShowsBlankNodes) {
  ViewerFolder folder;
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  const auto nodes = viewer.Nodes();
  ASSERT_EQ(nodes.size(), 272u);
  EXPECT_EQ(nodes[0].text, L"[0] ");
  EXPECT_EQ(nodes[11].text, L"(A) ");
  for (const Node& node : nodes) EXPECT_EQ(node.image, 0) << node.text;
}

TEST(Window, ControlsStandWhereTheLayoutPutsThem) {
  ViewerFolder folder;
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  for (const wchar_t* name :
       {L"Form1", L"Panel1", L"Panel2", L"SpeedButton1", L"SpeedButton2",
        L"Button1", L"Button2", L"LabelM", L"TreeView1"})
    ASSERT_NE(viewer.Control(name), nullptr) << "no control named " << name;

  EXPECT_EQ(WindowText(viewer.form()), kCaption);
  RECT client;
  GetClientRect(viewer.form(), &client);
  const int w = client.right;
  const int h = client.bottom;
  const int upper = h - 41;
  const struct {
    const wchar_t* name;
    RECT rect;  // left, top, right, bottom in the parent's client area
    const wchar_t* text;
    bool visible;
  } cases[] = {
      {L"Panel1", {0, 0, w, upper}, L"", true},
      {L"Panel2", {0, upper, w, h}, L"", true},
      {L"TreeView1", {1, 1, w - 1, upper - 17}, nullptr, true},
      {L"LabelM", {1, upper - 17, w - 1, upper - 1}, L"", true},
      {L"SpeedButton1", {1, 4, 36, 39}, L"&E", true},
      {L"SpeedButton2", {42, 4, 77, 39}, L"&C", true},
      {L"Button1", {83, 4, 168, 39}, L"ＯＫ (&Y)", true},
      {L"Button2", {178, 4, 308, 39}, L"キャンセル (&N)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name);
    HWND control = viewer.Control(c.name);
    EXPECT_EQ(Show(RectInParent(control)), Show(c.rect));
    if (c.text) {
      EXPECT_EQ(WindowText(control), c.text);
    }
    EXPECT_EQ(IsWindowVisible(control) != 0, c.visible);
  }

  const auto style = [](HWND hwnd) { return GetWindowLongW(hwnd, GWL_STYLE); };
  EXPECT_EQ(style(viewer.Control(L"Button1")) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_FALSE(style(viewer.tree()) & TVS_EDITLABELS);
  EXPECT_EQ(SendMessageW(viewer.tree(), TVM_GETINDENT, 0, 0), 20);

  // The window's colour, read off the screen in Panel2 right of the buttons.
  HDC screen = GetDC(nullptr);
  POINT probe = {w - 10, h - 20};
  ClientToScreen(viewer.form(), &probe);
  EXPECT_EQ(GetPixel(screen, probe.x, probe.y), RGB(192, 220, 192));
  ReleaseDC(nullptr, screen);
}

// The icons come with the program: the window's own and the three states.
TEST(Window, ProgramCarriesItsIcons) {
  HMODULE exe =
      LoadLibraryExW(g_viewer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  for (const int id : {1, 10, 11, 12}) {
    const auto icon = static_cast<HICON>(
        LoadImageW(exe, MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0));
    EXPECT_NE(icon, nullptr) << id;
    ICONINFO info = {};
    if (icon && GetIconInfo(icon, &info)) {
      BITMAP colour = {};
      GetObjectW(info.hbmColor, sizeof colour, &colour);
      EXPECT_EQ(colour.bmWidth, 16) << id;
      EXPECT_EQ(colour.bmBitsPixel, 32) << id;
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
    }
    if (icon) DestroyIcon(icon);
  }
  FreeLibrary(exe);
}

TEST(Window, ToolButtonsCollapseAndExpandWithGroup0Selected) {
  ViewerFolder folder;
  folder.Write("JWC_TEMP.TXT", FixtureTempFile());
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  ASSERT_TRUE(viewer.Activate());
  const auto nodes = viewer.Nodes();
  ASSERT_EQ(nodes.size(), 272u);
  const HTREEITEM group0 = nodes[0].handle;
  const auto caretAtGroup0 = [&] {
    return viewer.Next(nullptr, TVGN_CARET) == group0;
  };

  // Alt+C: only the 16 groups are left.
  Chord({VK_MENU, 'C'});
  ASSERT_TRUE(WaitUntil([&] { return viewer.AllGroups(false); }));
  EXPECT_EQ(viewer.VisibleCount(), 16);
  EXPECT_TRUE(caretAtGroup0());
  EXPECT_EQ(viewer.Focus(), viewer.tree());

  // Opened and scrolled by hand, then Alt+E: everything again, from the top.
  SendMessageW(viewer.tree(), TVM_EXPAND, TVE_EXPAND,
               reinterpret_cast<LPARAM>(nodes[17 * 15].handle));
  SendMessageW(viewer.tree(), TVM_SELECTITEM, TVGN_CARET,
               reinterpret_cast<LPARAM>(nodes[271].handle));
  ASSERT_NE(viewer.Next(nullptr, TVGN_FIRSTVISIBLE), group0);
  Chord({VK_MENU, 'E'});
  ASSERT_TRUE(WaitUntil([&] { return viewer.AllGroups(true); }));
  EXPECT_EQ(viewer.VisibleCount(), 272);
  EXPECT_TRUE(caretAtGroup0());
  EXPECT_EQ(viewer.Next(nullptr, TVGN_FIRSTVISIBLE), group0);

  // The tool buttons by mouse: while one is held down the focus stays where
  // it was, and it ends in the tree.
  Chord({VK_TAB});
  ASSERT_TRUE(
      WaitUntil([&] { return viewer.Focus() == viewer.Control(L"Button1"); }));
  RECT button;
  GetWindowRect(viewer.Control(L"SpeedButton2"), &button);
  Mouse(MOUSEEVENTF_MOVE,
        {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  Mouse(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(WaitUntil([&] {
    return viewer.Gui().hwndCapture == viewer.Control(L"SpeedButton2");
  }));
  EXPECT_EQ(viewer.Focus(), viewer.Control(L"Button1"));
  Mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil([&] { return viewer.AllGroups(false); }));
  EXPECT_EQ(viewer.Focus(), viewer.tree());
  EXPECT_TRUE(caretAtGroup0());
}

// Tab goes between the tree and OK only; Enter presses OK from either.
TEST(Window, TabOrderIsTreeThenOk) {
  ViewerFolder folder;
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  ASSERT_TRUE(viewer.Activate());
  ASSERT_EQ(viewer.Focus(), viewer.tree());
  const HWND ok = viewer.Control(L"Button1");
  Chord({VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return viewer.Focus() == ok; }));
  Chord({VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return viewer.Focus() == viewer.tree(); }));
  Chord({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return viewer.Focus() == ok; }));
  Chord({VK_RETURN});
  EXPECT_TRUE(viewer.WaitForExit());
  EXPECT_EQ(folder.Placement(), Placement(50, 50, 320, 240));
}

// Escape, Alt+N and the hidden cancel button leave the window open and the
// placement file as it was, with the focus in the tree or on OK; a key
// pressed after them shows they were read.
TEST(Window, EscapeAndAltNDoNothing) {
  const struct {
    const char* name;
    const wchar_t* control;
  } focuses[] = {{"focus in the tree", L"TreeView1"},
                 {"focus on OK", L"Button1"}};
  for (const auto& focus : focuses) {
    SCOPED_TRACE(focus.name);
    ViewerFolder folder;
    folder.Write("t318.dat", "100\r\n120\r\n400\r\n300\r\n");
    Viewer viewer(folder.path());
    ASSERT_TRUE(viewer.open());
    ASSERT_TRUE(viewer.Activate());
    const HWND control = viewer.Control(focus.control);
    if (viewer.Focus() != control) Chord({VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return viewer.Focus() == control; }));
    Chord({VK_ESCAPE});
    Chord({VK_MENU, 'N'});
    SendMessageW(viewer.Control(L"Button2"), BM_CLICK, 0, 0);
    Chord({VK_MENU, 'C'});
    ASSERT_TRUE(WaitUntil([&] { return viewer.AllGroups(false); }));
    EXPECT_TRUE(viewer.Running());
    EXPECT_EQ(folder.Placement(), "100\r\n120\r\n400\r\n300\r\n");
  }
}

// Letters typed in the tree search it and press no button (Y is OK's
// letter, C collapse's); Enter with Ctrl, Shift or Alt presses nothing, as
// in the Qt window. Alt+C afterwards shows the keys before it were read.
TEST(Window, LettersInTheTreeAndEnterWithModifiersPressNothing) {
  ViewerFolder folder;
  folder.Write("t318.dat", "100\r\n120\r\n400\r\n300\r\n");
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  ASSERT_TRUE(viewer.Activate());
  ASSERT_EQ(viewer.Focus(), viewer.tree());
  Chord({'Y'});
  Chord({'C'});
  Chord({VK_CONTROL, VK_RETURN});
  Chord({VK_SHIFT, VK_RETURN});
  Chord({VK_MENU, VK_RETURN});
  ASSERT_TRUE(viewer.AllGroups(true));
  Chord({VK_MENU, 'C'});
  ASSERT_TRUE(WaitUntil([&] { return viewer.AllGroups(false); }));
  EXPECT_TRUE(viewer.Running());
  EXPECT_EQ(folder.Placement(), "100\r\n120\r\n400\r\n300\r\n");
}

// Every way of closing writes the placement.
TEST(Window, ClosesByOkEnterCloseBoxAndAltF4) {
  const struct {
    const char* name;
    void (*close)(const Viewer&);
  } cases[] = {
      {"Enter in the tree", [](const Viewer&) { Chord({VK_RETURN}); }},
      {"Alt+Y",
       [](const Viewer&) {
         Chord({VK_MENU, 'Y'});
       }},
      {"Alt+F4",
       [](const Viewer&) {
         Chord({VK_MENU, VK_F4});
       }},
      {"OK clicked",
       [](const Viewer& v) {
         SendMessageW(v.Control(L"Button1"), BM_CLICK, 0, 0);
       }},
      {"close box",
       [](const Viewer& v) {
         PostMessageW(v.form(), WM_SYSCOMMAND, SC_CLOSE, 0);
       }},
      // Closed from the taskbar while minimised: the frame it is restored
      // to is kept, not the place of its icon.
      {"minimised, then closed",
       [](const Viewer& v) {
         ShowWindow(v.form(), SW_MINIMIZE);
         PostMessageW(v.form(), WM_SYSCOMMAND, SC_CLOSE, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerFolder folder;
    folder.Write("t318.dat", "100\r\n120\r\n400\r\n300\r\n");
    Viewer viewer(folder.path());
    ASSERT_TRUE(viewer.open());
    ASSERT_TRUE(viewer.Activate());
    c.close(viewer);
    ASSERT_TRUE(viewer.WaitForExit());
    EXPECT_EQ(folder.Placement(), Placement(100, 120, 400, 300));
  }
}

TEST(Window, PlacementFileCases) {
  const struct {
    const char* name;
    std::optional<std::string> file;
    Frame frame;
    std::string written;
  } cases[] = {
      {"no file",
       std::nullopt,
       {50, 50, 320, 240},
       Placement(50, 50, 320, 240)},
      {"two lines",
       "100\r\n200\r\n",
       {100, 200, 320, 240},
       Placement(100, 200, 320, 240)},
      {"negative",
       Placement(-300, -200, 400, 300),
       {-300, -200, 400, 300},
       Placement(-300, -200, 400, 300)},
      {"no BOM, LF, no last break",
       "70\n80\n330\n250",
       {70, 80, 330, 250},
       Placement(70, 80, 330, 250)},
      {"later lines ignored",
       "60\r\n70\r\n340\r\n260\r\n9\r\n",
       {60, 70, 340, 260},
       Placement(60, 70, 340, 260)},
      // Sizes within the 1280 x 1024 desktop, as the Qt window takes them;
      // the window system itself keeps coordinates to 16 bits.
      {"extremes",
       "-2147483648\r\n2147483647\r\n2147483647\r\n2147483647\r\n",
       {-32768, 32767, 1280, 1024},
       Placement(-32768, 32767, 1280, 1024)},
      {"larger than the desktop",
       Placement(10, 20, 5000, 4000),
       {10, 20, 1280, 1024},
       Placement(10, 20, 1280, 1024)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerFolder folder;
    if (c.file) folder.Write("t318.dat", *c.file);
    Viewer viewer(folder.path());
    ASSERT_TRUE(viewer.open());
    RECT frame;
    GetWindowRect(viewer.form(), &frame);
    EXPECT_EQ(Show(frame), Show(c.frame));
    PostMessageW(viewer.form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(viewer.WaitForExit());
    EXPECT_EQ(folder.Placement(), c.written);
  }
}

// A width of 0 is as narrow as the window system lets a window be; the
// other values stand as the file holds them, and the width written is the
// one the window had.
TEST(Window, LetterInTheWidthGivesTheNarrowestWindow) {
  ViewerFolder folder;
  folder.Write("t318.dat", "10\r\n20\r\nx\r\n300\r\n");
  Viewer viewer(folder.path());
  ASSERT_TRUE(viewer.open());
  RECT frame;
  GetWindowRect(viewer.form(), &frame);
  const int width = frame.right - frame.left;
  EXPECT_EQ(frame.left, 10);
  EXPECT_EQ(frame.top, 20);
  EXPECT_EQ(frame.bottom - frame.top, 300);
  EXPECT_LE(width, GetSystemMetrics(SM_CXMINTRACK));
  std::cout << "[ info     ] width 0 gave a window " << width << " wide\n";
  PostMessageW(viewer.form(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(viewer.WaitForExit());
  EXPECT_EQ(folder.Placement(), Placement(10, 20, width, 300));
}

// Opened and closed untouched ten times in a row, the window keeps exactly
// the placement the first run read; some runs close at once, some after
// the window has settled.
TEST(Window, TenUntouchedRunsKeepThePlacement) {
  const struct {
    const char* name;
    std::optional<std::string> file;
    std::string kept;
    std::string frame;
  } cases[] = {
      {"no file at start", std::nullopt, Placement(50, 50, 320, 240),
       "50,50 320x240"},
      {"given file", Placement(200, 150, 500, 400),
       Placement(200, 150, 500, 400), "200,150 500x400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerFolder folder;
    if (c.file) folder.Write("t318.dat", *c.file);
    for (int run = 1; run <= 10; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      Viewer viewer(folder.path());
      ASSERT_TRUE(viewer.open());
      // Every other run waits until the window stands where the file says.
      if (run % 2 == 0) {
        EXPECT_TRUE(
            WaitUntil([&] { return Show(Outer(viewer.form())) == c.frame; }));
      }
      ASSERT_TRUE(viewer.Activate());
      Chord({VK_RETURN});
      ASSERT_TRUE(viewer.WaitForExit());
      ASSERT_EQ(folder.Placement(), c.kept);
    }
  }
}

// Moved and resized once it stands, from a table of start placements, the
// window writes the frame it had when it closed, as the window system has it.
TEST(Window, MovedAndResizedKeepsWhereItWasLeft) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"on the screen", Placement(200, 150, 500, 400)},
      {"off the screen", Placement(5000, 3000, 500, 400)},
      {"negative", Placement(-300, -200, 400, 300)},
      {"larger than the desktop", Placement(0, 0, 3000, 2500)},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++run;
    ViewerFolder folder;
    folder.Write("t318.dat", c.file);
    Viewer viewer(folder.path());
    ASSERT_TRUE(viewer.open());
    ASSERT_TRUE(viewer.Activate());
    const Frame moved{100 + 40 * run, 80 + 30 * run, 450 + 20 * run,
                      350 + 10 * run};
    SetWindowPos(viewer.form(), nullptr, moved.left, moved.top, moved.width,
                 moved.height, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] {
      return Show(Outer(viewer.form())) == Show(moved);
    })) << Show(Outer(viewer.form()));
    ASSERT_TRUE(viewer.Activate());
    Chord({VK_RETURN});
    ASSERT_TRUE(viewer.WaitForExit());
    EXPECT_EQ(folder.Placement(),
              Placement(moved.left, moved.top, moved.width, moved.height));
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::cerr << "usage: window_test PATH\\TO\\t318.exe\n";
    return 2;
  }
  g_viewer = fs::absolute(argv[1]);
  return RUN_ALL_TESTS();
}
