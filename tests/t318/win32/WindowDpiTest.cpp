// The Win32 window at the scale of its screen: TForm1 shown in this process
// (which is per-monitor aware, as t318.exe is), its sizes, font, icons,
// tooltip and placement file read back through the window's own messages;
// a change of scale on WM_DPICHANGED; and t318.exe itself at that scale.
// The screen's dots per inch come from the Wine prefix (LogPixels); the
// test is told which to expect, so that a prefix that did not take them
// fails rather than passes at 96.
// Usage: window_dpi_test DPI PATH\TO\t318.exe [GoogleTest options]
// The window reads JWC_TEMP.TXT and writes window_dpi_test.dat beside this
// program: run it from a folder of its own.
#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstddef>     // std::size_t
#include <cstdint>     // std::uintptr_t, std::uint32_t
#include <cstdlib>     // std::atoi
#include <filesystem>  // files beside this program
#include <functional>  // conditions to wait for
#include <iostream>    // the figures read back
#include <map>         // controls by name
#include <string>      // file bytes, texts
#include <vector>      // pixels

#include "LayoutScale.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "sys/ExecutablePath.h"

namespace fs = std::filesystem;

namespace {

using t318::win32::Scaled;
using testsupport::ReadFile;
using testsupport::ScratchDir;
using testsupport::WriteFile;

int g_dpi = 96;     // the screen's, as the prefix sets it
fs::path g_viewer;  // t318.exe as built
fs::path g_folder;  // this program's folder

int Px(int v, int dpi = g_dpi) { return static_cast<int>(Scaled(v, dpi)); }

// The state icons' size at each scale tested: each size drawn on its own.
int IconSize(int dpi) {
  switch (dpi) {
    case 120:
      return 20;
    case 144:
      return 24;
    case 192:
      return 32;
    default:
      return 16;
  }
}

std::string Placement(int left, int top, int width, int height) {
  return "\xEF\xBB\xBF" + std::to_string(left) + "\r\n" + std::to_string(top) +
         "\r\n" + std::to_string(width) + "\r\n" + std::to_string(height) +
         "\r\n";
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

RECT Rect(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// Runs this thread's messages until none came for a while.
void Pump(TForm1* form = nullptr, DWORD quiet = 100) {
  ULONGLONG last = GetTickCount64();
  while (GetTickCount64() - last < quiet) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(5);
      continue;
    }
    last = GetTickCount64();
    if (msg.message == WM_QUIT) continue;
    if (form && form->PreTranslateMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

std::wstring ComponentName(HWND hwnd) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<std::uintptr_t>(GetPropW(hwnd, L"Name")));
  wchar_t name[64] = {};
  if (atom) GlobalGetAtomNameW(atom, name, 64);
  return name;
}

RECT RectInParent(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd),
                  reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The window of this process, shown as t318.exe shows it, and closed as
// its user closes it.
class Shown {
 public:
  Shown() {
    if (!form_.Handle()) return;
    ShowWindow(form_.Handle(), SW_SHOWNORMAL);
    UpdateWindow(form_.Handle());
    Pump(&form_);
    EnumChildWindows(form_.Handle(), Collect, reinterpret_cast<LPARAM>(this));
  }
  ~Shown() { Close(); }
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;

  HWND form() const { return form_.Handle(); }
  HWND Control(const wchar_t* name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  HWND tree() const { return Control(L"TreeView1"); }
  TForm1& window() { return form_; }

  void Close() {
    if (!form_.Handle()) return;
    PostMessageW(form_.Handle(), WM_CLOSE, 0, 0);
    // Up to the quit message the window posts when it is gone.
    MSG msg;
    while (form_.Handle() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The quit message is the program's end, not the next window's.
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

 private:
  static BOOL CALLBACK Collect(HWND hwnd, LPARAM self) {
    const std::wstring name = ComponentName(hwnd);
    if (!name.empty()) reinterpret_cast<Shown*>(self)->controls_[name] = hwnd;
    return TRUE;
  }

  TForm1 form_{GetModuleHandleW(nullptr)};
  std::map<std::wstring, HWND> controls_;
};

// The figures a scale gives, read back from a shown window.
struct Figures {
  RECT frame;
  int panel2Height;
  int fontHeight;  // the character height, as the window's font asks it
  int itemHeight;
  int indent;
  int iconSize;
};

Figures Read(const Shown& shown) {
  Figures f = {};
  GetWindowRect(shown.form(), &f.frame);
  RECT panel2 = {};
  GetClientRect(shown.Control(L"Panel2"), &panel2);
  f.panel2Height = panel2.bottom;
  LOGFONTW font = {};
  const auto hfont =
      reinterpret_cast<HFONT>(SendMessageW(shown.tree(), WM_GETFONT, 0, 0));
  if (hfont && GetObjectW(hfont, sizeof font, &font))
    f.fontHeight = -font.lfHeight;
  f.itemHeight =
      static_cast<int>(SendMessageW(shown.tree(), TVM_GETITEMHEIGHT, 0, 0));
  f.indent = static_cast<int>(SendMessageW(shown.tree(), TVM_GETINDENT, 0, 0));
  const auto list = reinterpret_cast<HIMAGELIST>(
      SendMessageW(shown.tree(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  int cy = 0;
  if (list) ImageList_GetIconSize(list, &f.iconSize, &cy);
  return f;
}

std::string Describe(const Figures& f) {
  return "frame " + Show(f.frame) + ", Panel2 " +
         std::to_string(f.panel2Height) + " high, font " +
         std::to_string(f.fontHeight) + " px, tree rows " +
         std::to_string(f.itemHeight) + ", indent " + std::to_string(f.indent) +
         ", icons " + std::to_string(f.iconSize);
}

// The colours (0xRRGGBB as GDI keeps them) of `size` x `size` pixels that
// `draw` paints over white.
template <typename Draw>
std::vector<std::uint32_t> Pixels(int size, Draw draw) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, size, size, WHITENESS);
  draw(dc);
  GdiFlush();
  const auto* source = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = source[i] & 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

class WindowDpi : public ::testing::Test {
 protected:
  WindowDpi() {
    fs::remove(g_folder / "window_dpi_test.dat");
    fs::remove(g_folder / "JWC_TEMP.TXT");
  }
  ~WindowDpi() override {
    std::error_code ec;
    fs::remove(g_folder / "window_dpi_test.dat", ec);
    fs::remove(g_folder / "JWC_TEMP.TXT", ec);
  }
  static std::string DatFile() {
    return ReadFile(g_folder / "window_dpi_test.dat");
  }
};

// Everything the layout sizes, at the screen's scale: the placement's
// default frame, the panels and buttons, the font, the tree's rows and
// indent, and the icons, each drawn at its own size.
TEST_F(WindowDpi, LayoutFollowsTheScreensScale) {
  Shown shown;
  ASSERT_NE(shown.form(), nullptr);
  ASSERT_EQ(static_cast<int>(GetDpiForWindow(shown.form())), g_dpi)
      << "the Wine prefix did not take its LogPixels";
  const Figures f = Read(shown);
  std::cout << "[ figures  ] at " << g_dpi << " dpi: " << Describe(f) << '\n';

  EXPECT_EQ(Show(f.frame), Show(Rect(Px(50), Px(50), Px(320), Px(240))));
  EXPECT_EQ(f.panel2Height, Px(41));
  EXPECT_EQ(f.fontHeight, Px(13));
  EXPECT_EQ(f.indent, Px(20));
  const int icons = IconSize(g_dpi);
  EXPECT_EQ(f.iconSize, icons);
  // The rows hold the font and the icons, and grow with the scale: at 96
  // they are 17 or 18 pixels high.
  EXPECT_GE(f.itemHeight, icons);
  EXPECT_GE(f.itemHeight, Px(16));
  EXPECT_LE(f.itemHeight, Px(18) + 1);

  RECT client;
  GetClientRect(shown.form(), &client);
  const int upper = client.bottom - Px(41);
  const struct {
    const wchar_t* name;
    RECT rect;
  } cases[] = {
      {L"Panel1", {0, 0, client.right, upper}},
      {L"Panel2", {0, upper, client.right, client.bottom}},
      {L"TreeView1",
       {Px(1), Px(1), client.right - Px(1), upper - Px(1) - Px(16)}},
      {L"LabelM",
       {Px(1), upper - Px(1) - Px(16), client.right - Px(1), upper - Px(1)}},
      {L"SpeedButton1", Rect(Px(1), Px(4), Px(35), Px(35))},
      {L"SpeedButton2", Rect(Px(42), Px(4), Px(35), Px(35))},
      {L"Button1", Rect(Px(83), Px(4), Px(85), Px(35))},
      {L"Button2", Rect(Px(178), Px(4), Px(130), Px(35))},
  };
  for (const auto& c : cases) {
    HWND control = shown.Control(c.name);
    ASSERT_NE(control, nullptr) << "no control named " << c.name;
    EXPECT_EQ(Show(RectInParent(control)), Show(c.rect)) << c.name;
  }

  // The icons are the ones drawn for this size, pixel for pixel as the
  // program carries them, not a smaller one stretched: only their own
  // colours (black edges, the grey or cyan fill, the white behind).
  const auto list = reinterpret_cast<HIMAGELIST>(
      SendMessageW(shown.tree(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  ASSERT_NE(list, nullptr);
  const struct {
    int index;
    int resource;
    std::uint32_t fill;
  } icons_[] = {{1, 11, 0x808080}, {2, 12, 0x00FFFF}};
  for (const auto& icon : icons_) {
    const auto shown_ = Pixels(icons, [&](HDC dc) {
      ImageList_Draw(list, icon.index, dc, 0, 0, ILD_NORMAL);
    });
    const auto carried = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon.resource),
                   IMAGE_ICON, icons, icons, 0));
    ASSERT_NE(carried, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(carried, &info));
    BITMAP colour = {};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_EQ(colour.bmWidth, icons) << "no icon of this size is carried";
    EXPECT_TRUE(shown_ == Pixels(icons,
                                 [&](HDC dc) {
                                   DrawIconEx(dc, 0, 0, carried, icons, icons,
                                              0, nullptr, DI_NORMAL);
                                 }))
        << "icon " << icon.index << " is not the one drawn at " << icons;
    DestroyIcon(carried);
    int black = 0, fill = 0, other = 0;
    for (const std::uint32_t p : shown_) {
      if (p == 0)
        ++black;
      else if (p == icon.fill)
        ++fill;
      else if (p != 0xFFFFFF)
        ++other;
    }
    EXPECT_EQ(other, 0) << "icon " << icon.index << " is blended";
    EXPECT_GT(fill, icons * icons / 4) << "icon " << icon.index;
    EXPECT_GT(black, 3 * icons) << "icon " << icon.index;
  }
}

// The placement file holds 96-dot pixels: the defaults and a file's values
// open multiplied by the scale, and what is written is divided by it, so
// that two runs keep the same file and the same frame.
TEST_F(WindowDpi, PlacementFileHolds96DotPixels) {
  const struct {
    const char* name;
    const char* file;  // nullptr: none
    RECT frame;        // in 96-dot pixels
  } cases[] = {
      {"no file", nullptr, Rect(50, 50, 320, 240)},
      {"given", "100\r\n200\r\n400\r\n300\r\n", Rect(100, 200, 400, 300)},
      {"negative", "-300\r\n-200\r\n400\r\n300\r\n",
       Rect(-300, -200, 400, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(g_folder / "window_dpi_test.dat");
    if (c.file) WriteFile(g_folder / "window_dpi_test.dat", c.file);
    const RECT on = {Px(c.frame.left), Px(c.frame.top), Px(c.frame.right),
                     Px(c.frame.bottom)};
    const std::string kept =
        Placement(c.frame.left, c.frame.top, c.frame.right - c.frame.left,
                  c.frame.bottom - c.frame.top);
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      Shown shown;
      ASSERT_NE(shown.form(), nullptr);
      RECT frame;
      GetWindowRect(shown.form(), &frame);
      EXPECT_EQ(Show(frame), Show(on));
      shown.Close();
      EXPECT_EQ(DatFile(), kept);
    }
  }

  // Moved by its user to a place of the screen's own pixels: written in
  // 96-dot pixels, and opened again at that place.
  fs::remove(g_folder / "window_dpi_test.dat");
  const RECT moved = Rect(Px(140), Px(90), Px(450), Px(330));
  {
    Shown shown;
    SetWindowPos(shown.form(), nullptr, moved.left, moved.top,
                 moved.right - moved.left, moved.bottom - moved.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(&shown.window());
  }
  EXPECT_EQ(DatFile(), Placement(140, 90, 450, 330));
  Shown again;
  RECT frame;
  GetWindowRect(again.form(), &frame);
  EXPECT_EQ(Show(frame), Show(moved));
}

// Moved to a monitor of another scale: the system says so with
// WM_DPICHANGED and a frame for the new scale; the window takes the frame
// and lays itself out again at that scale, and its placement is then kept
// in 96-dot pixels of the new monitor.
TEST_F(WindowDpi, NewScaleReLaysTheWindowOut) {
  const int other = g_dpi == 192 ? 96 : 192;
  Shown shown;
  ASSERT_NE(shown.form(), nullptr);
  const RECT suggested =
      Rect(Px(60, other), Px(70, other), Px(330, other), Px(250, other));
  SendMessageW(shown.form(), WM_DPICHANGED, MAKEWPARAM(other, other),
               reinterpret_cast<LPARAM>(&suggested));
  Pump(&shown.window());
  const Figures f = Read(shown);
  std::cout << "[ figures  ] moved to " << other << " dpi: " << Describe(f)
            << '\n';
  EXPECT_EQ(Show(f.frame), Show(suggested));
  EXPECT_EQ(f.panel2Height, Px(41, other));
  EXPECT_EQ(f.fontHeight, Px(13, other));
  EXPECT_EQ(f.indent, Px(20, other));
  EXPECT_EQ(f.iconSize, IconSize(other));
  EXPECT_EQ(
      Show(RectInParent(shown.Control(L"Button1"))),
      Show(Rect(Px(83, other), Px(4, other), Px(85, other), Px(35, other))));
  shown.Close();
  EXPECT_EQ(DatFile(), Placement(60, 70, 330, 250));
}

// Resting on a node shows the tooltip at the scale: its text in the
// window's font, the thumbnail at the screen's pixels under it; a temp
// file cut in the middle says so in its last line.
TEST_F(WindowDpi, TooltipAtTheScaleSaysTheFileWasCut) {
  WriteFile(g_folder / "JWC_TEMP.TXT",
            "\xEF\xBB\xBFhk 0\r\nlg0\r\nlgn平面\r\nly1\r\nlyn壁\r\n"
            "0 0 100 0\r\n0 0 0 50\r\nci 50 50 10\r\n0 0 100 10");
  Shown shown;
  ASSERT_NE(shown.form(), nullptr);
  // Layer 1 of group 0: the third node.
  auto item = reinterpret_cast<HTREEITEM>(
      SendMessageW(shown.tree(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
  item = reinterpret_cast<HTREEITEM>(
      SendMessageW(shown.tree(), TVM_GETNEXTITEM, TVGN_CHILD,
                   reinterpret_cast<LPARAM>(item)));
  item = reinterpret_cast<HTREEITEM>(
      SendMessageW(shown.tree(), TVM_GETNEXTITEM, TVGN_NEXT,
                   reinterpret_cast<LPARAM>(item)));
  RECT label = {};
  ASSERT_TRUE(TreeView_GetItemRect(shown.tree(), item, &label, TRUE));
  SendMessageW(shown.tree(), WM_MOUSEHOVER, 0,
               MAKELPARAM((label.left + label.right) / 2,
                          (label.top + label.bottom) / 2));
  Pump(&shown.window());
  HWND tip = FindWindowW(t318::win32::kTipClass, nullptr);
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(IsWindowVisible(tip));
  wchar_t text[512] = {};
  GetWindowTextW(tip, text, 512);
  EXPECT_EQ(std::wstring(text),
            L"(1) 壁\n線 3\n円・弧 1\n合計 4\n※ "
            L"途中で切れたファイルかもしれません（最終行 9 "
            L"に改行なし）");
  RECT client;
  GetClientRect(tip, &client);
  std::cout << "[ figures  ] tooltip at " << g_dpi << " dpi: " << client.right
            << "x" << client.bottom << '\n';
  // The thumbnail (240 x 180 at 96) and its frame under the text.
  EXPECT_GE(client.right, Px(240) + 2 + 2 * Px(4));
  EXPECT_GT(client.bottom, Px(180) + 2 + 2 * Px(4) + Px(13) * 5);
  EXPECT_LT(client.bottom, Px(180) + 2 + 2 * Px(4) + Px(4) + Px(18) * 5 + 6);
  // The thumbnail is drawn at the screen's pixels, filling its frame: the
  // drawing's lines reach into the right quarter of it, not only into the
  // part a 96-dot thumbnail would cover.
  RedrawWindow(tip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const int width = Px(240);
  const int bottom = client.bottom - Px(4) - 1;
  const int top = bottom - Px(180);
  const int left = Px(4) + 1 + width * 3 / 4;
  HDC dc = GetDC(tip);
  int drawn = 0;
  const COLORREF tipColour = GetSysColor(COLOR_INFOBK);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < Px(4) + 1 + width; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (c != RGB(255, 255, 255) && c != tipColour && c != CLR_INVALID)
        ++drawn;
    }
  ReleaseDC(tip, dc);
  EXPECT_GT(drawn, Px(10)) << "the thumbnail's right quarter is empty";
}

// t318.exe itself declares that it scales itself: it opens at the default
// frame multiplied by the screen's scale, its tree indented as much, and
// keeps its placement in 96-dot pixels.
TEST(Program, OpensAtTheScreensScale) {
  ScratchDir folder;
  fs::copy_file(g_viewer, folder.path() / "t318.exe");
  const fs::path exe = folder.path() / "t318.exe";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  ASSERT_TRUE(CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr,
                             FALSE, 0, nullptr, folder.path().c_str(), &startup,
                             &process));
  HWND form = nullptr;
  const ULONGLONG end = GetTickCount64() + 15000;
  while (!form && GetTickCount64() < end) {
    for (HWND hwnd = FindWindowW(L"TForm1", nullptr); hwnd;
         hwnd = FindWindowExW(nullptr, hwnd, L"TForm1", nullptr)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      if (pid == process.dwProcessId && IsWindowVisible(hwnd)) form = hwnd;
    }
    Sleep(20);
  }
  EXPECT_NE(form, nullptr);
  if (form) {
    WaitForInputIdle(process.hProcess, 15000);
    Sleep(300);
    RECT frame;
    GetWindowRect(form, &frame);
    EXPECT_EQ(Show(frame), Show(Rect(Px(50), Px(50), Px(320), Px(240))));
    HWND tree = FindWindowExW(FindWindowExW(form, nullptr, L"TPanel", nullptr),
                              nullptr, WC_TREEVIEWW, nullptr);
    ASSERT_NE(tree, nullptr);
    const int itemHeight =
        static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
    std::cout << "[ figures  ] t318.exe at " << g_dpi << " dpi: frame "
              << Show(frame) << ", tree rows " << itemHeight << ", indent "
              << SendMessageW(tree, TVM_GETINDENT, 0, 0) << '\n';
    EXPECT_EQ(SendMessageW(tree, TVM_GETINDENT, 0, 0), Px(20));
    EXPECT_GE(itemHeight, Px(16));
    PostMessageW(form, WM_CLOSE, 0, 0);
  }
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 15000), WAIT_OBJECT_0);
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
    TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(ReadFile(folder.path() / "t318.dat"), Placement(50, 50, 320, 240));
}

}  // namespace

int main(int argc, char** argv) {
  // As t318.exe: the window scales itself, and this program reads it in
  // the screen's own pixels.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  INITCOMMONCONTROLSEX controls = {sizeof controls,
                                   ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  testing::InitGoogleTest(&argc, argv);
  if (argc < 3) {
    std::cerr << "usage: window_dpi_test DPI PATH\\TO\\t318.exe\n";
    return 2;
  }
  g_dpi = std::atoi(argv[1]);
  g_viewer = fs::absolute(argv[2]);
  g_folder = t318::sys::ExecutablePath().value_or(fs::path()).parent_path();
  return RUN_ALL_TESTS();
}
