// The driver of the window tests: t318.exe started in a folder of its own,
// found by its caption, read through the tree view's own messages, driven
// with keys and the mouse from outside the program.
#pragma once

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

namespace windowdriver {

namespace fs = std::filesystem;

using testsupport::ScratchDir;
using testsupport::U16;

inline fs::path g_viewer;  // t318.exe as built

inline const std::wstring kCaption = L"t318 - レイヤ状態を見る";
constexpr DWORD kPatience = 15000;  // ms for anything to happen

// Waits for `done`, asking every 10 ms; false when the time ran out.
inline bool WaitUntil(const std::function<bool()>& done, DWORD ms = kPatience) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() > end) return false;
    Sleep(10);
  }
}

inline std::wstring Wide(const std::string& utf8) {
  const std::u16string text = U16(utf8);
  return std::wstring(text.begin(), text.end());
}

inline std::wstring WindowText(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

// The component name a control carries as a window property.
inline std::wstring ComponentName(HWND hwnd) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<std::uintptr_t>(GetPropW(hwnd, L"Name")));
  wchar_t name[64] = {};
  if (atom) GlobalGetAtomNameW(atom, name, 64);
  return name;
}

// A control's rectangle in its parent's client coordinates.
inline RECT RectInParent(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd),
                  reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

inline std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// A window's outer frame as the placement file holds it.
struct Frame {
  int left, top, width, height;
};

inline std::string Show(const Frame& f) {
  return Show(RECT{f.left, f.top, f.left + f.width, f.top + f.height});
}

inline std::string Placement(int left, int top, int width, int height) {
  return "\xEF\xBB\xBF" + std::to_string(left) + "\r\n" + std::to_string(top) +
         "\r\n" + std::to_string(width) + "\r\n" + std::to_string(height) +
         "\r\n";
}

// Where the window stands, as the window system has it.
inline RECT Outer(HWND form) {
  RECT frame = {};
  GetWindowRect(form, &frame);
  return frame;
}

inline INPUT Key(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Presses the keys in order and lets go of them in reverse, as fingers do.
inline void Chord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(Key(key, false));
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
    inputs.push_back(Key(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

inline void Mouse(DWORD flags, POINT at = {}) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_MOVE) {
    input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  SendInput(1, &input, sizeof(INPUT));
}

// A node as the tree view gives it out.
struct Node {
  HTREEITEM handle;
  std::wstring text;
  int image;
  int selectedImage;
  UINT state;
};

// Memory in another process, for the messages whose arguments are pointers.
class RemoteMemory {
 public:
  RemoteMemory(HANDLE process, SIZE_T size)
      : process_(process),
        address_(VirtualAllocEx(process, nullptr, size,
                                MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
  ~RemoteMemory() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  char* address() const { return static_cast<char*>(address_); }
  bool Write(void* at, const void* data, SIZE_T size) const {
    return WriteProcessMemory(process_, at, data, size, nullptr) != 0;
  }
  bool Read(const void* at, void* data, SIZE_T size) const {
    return ReadProcessMemory(process_, at, data, size, nullptr) != 0;
  }

 private:
  HANDLE process_;
  void* address_;
};

// One run of t318.exe in `folder`, from its start to its end.
class Viewer {
 public:
  explicit Viewer(const fs::path& folder) {
    const fs::path exe = folder / "t318.exe";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    const auto started = std::chrono::steady_clock::now();
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    // Wine now and then fails to start a process just after another one
    // ended (error 1359); a real failure fails every attempt.
    DWORD error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr,
                         FALSE, 0, nullptr, folder.c_str(), &startup,
                         &process_)) {
        error = 0;
        break;
      }
      error = GetLastError();
      std::cout << "[ info     ] t318.exe did not start (" << error
                << "), trying again\n";
      Sleep(200);
    }
    if (error) {
      ADD_FAILURE() << "t318.exe did not start: " << error;
      return;
    }
    WaitUntil([&] { return (form_ = FindForm()) != nullptr; });
    startupTime_ = std::chrono::steady_clock::now() - started;
    if (!form_) {
      ADD_FAILURE() << "no window appeared";
      return;
    }
    WaitForInputIdle(process_.hProcess, kPatience);
    EnumChildWindows(form_, CollectControl, reinterpret_cast<LPARAM>(this));
    controls_[L"Form1"] = form_;
  }

  ~Viewer() {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, kPatience);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  bool open() const { return form_ != nullptr; }
  HWND form() const { return form_; }
  HWND tree() const { return Control(L"TreeView1"); }
  HWND Control(const wchar_t* name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  double startupMs() const {
    return std::chrono::duration<double, std::milli>(startupTime_).count();
  }

  bool Running() const {
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
  }
  bool WaitForExit() const {
    return WaitForSingleObject(process_.hProcess, kPatience) == WAIT_OBJECT_0;
  }

  // The thread's focus, capture and active window.
  GUITHREADINFO Gui() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process_.dwThreadId, &info);
    return info;
  }
  HWND Focus() const { return Gui().hwndFocus; }

  // Makes the window the one that gets the keyboard.
  bool Activate() const {
    SetForegroundWindow(form_);
    return WaitUntil([&] { return GetForegroundWindow() == form_; });
  }

  HTREEITEM Next(HTREEITEM item, WPARAM relation) const {
    return reinterpret_cast<HTREEITEM>(SendMessageW(
        tree(), TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }

  // Every node in tree order, collapsed or not.
  std::vector<Node> Nodes() const {
    std::vector<Node> nodes;
    RemoteMemory memory(process_.hProcess, sizeof(TVITEMW) + 512);
    if (!memory.address()) return nodes;
    for (HTREEITEM item = Next(nullptr, TVGN_ROOT); item;) {
      nodes.push_back(Read(memory, item));
      if (HTREEITEM child = Next(item, TVGN_CHILD)) {
        item = child;
        continue;
      }
      for (; item; item = Next(item, TVGN_PARENT)) {
        if (HTREEITEM next = Next(item, TVGN_NEXT)) {
          item = next;
          break;
        }
      }
    }
    return nodes;
  }

  // The nodes not hidden inside a collapsed one, from the top.
  int VisibleCount() const {
    int count = 0;
    for (HTREEITEM item = Next(nullptr, TVGN_ROOT); item;
         item = Next(item, TVGN_NEXTVISIBLE))
      ++count;
    return count;
  }

  // A node's label on the screen.
  RECT LabelRect(HTREEITEM item) const {
    RECT rect = {};
    RemoteMemory memory(process_.hProcess, sizeof rect);
    if (!memory.address()) return rect;
    memory.Write(memory.address(), &item, sizeof item);
    SendMessageW(tree(), TVM_GETITEMRECT, TRUE,
                 reinterpret_cast<LPARAM>(memory.address()));
    memory.Read(memory.address(), &rect, sizeof rect);
    MapWindowPoints(tree(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // The program's tooltip window while it is shown.
  HWND Tip() const {
    struct Search {
      DWORD process;
      HWND found;
    } search = {process_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
          auto* s = reinterpret_cast<Search*>(param);
          wchar_t name[32] = {};
          DWORD pid = 0;
          GetWindowThreadProcessId(hwnd, &pid);
          GetClassNameW(hwnd, name, 32);
          if (pid != s->process || std::wstring(name) != L"t318Tip" ||
              !IsWindowVisible(hwnd))
            return TRUE;
          s->found = hwnd;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  bool AllGroups(bool expanded) const {
    for (HTREEITEM group = Next(nullptr, TVGN_ROOT); group;
         group = Next(group, TVGN_NEXT)) {
      const UINT state = static_cast<UINT>(
          SendMessageW(tree(), TVM_GETITEMSTATE,
                       reinterpret_cast<WPARAM>(group), TVIS_EXPANDED));
      if (((state & TVIS_EXPANDED) != 0) != expanded) return false;
    }
    return true;
  }

 private:
  HWND FindForm() const {
    for (HWND hwnd = FindWindowW(L"TForm1", kCaption.c_str()); hwnd;
         hwnd = FindWindowExW(nullptr, hwnd, L"TForm1", kCaption.c_str())) {
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      if (pid == process_.dwProcessId && IsWindowVisible(hwnd)) return hwnd;
    }
    return nullptr;
  }

  static BOOL CALLBACK CollectControl(HWND hwnd, LPARAM self) {
    const std::wstring name = ComponentName(hwnd);
    if (!name.empty()) reinterpret_cast<Viewer*>(self)->controls_[name] = hwnd;
    return TRUE;
  }

  Node Read(const RemoteMemory& memory, HTREEITEM handle) const {
    char* remoteText = memory.address() + sizeof(TVITEMW);
    TVITEMW item = {};
    item.mask =
        TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    item.hItem = handle;
    item.stateMask = 0xFFFF;
    item.pszText = reinterpret_cast<LPWSTR>(remoteText);
    item.cchTextMax = 256;
    wchar_t text[256] = {};
    memory.Write(remoteText, text, sizeof text);
    memory.Write(memory.address(), &item, sizeof item);
    SendMessageW(tree(), TVM_GETITEMW, 0,
                 reinterpret_cast<LPARAM>(memory.address()));
    memory.Read(memory.address(), &item, sizeof item);
    memory.Read(item.pszText, text, sizeof text - sizeof(wchar_t));
    return {handle, text, item.iImage, item.iSelectedImage, item.state};
  }

  PROCESS_INFORMATION process_ = {};
  HWND form_ = nullptr;
  std::map<std::wstring, HWND> controls_;
  std::chrono::steady_clock::duration startupTime_{};
};

// A folder holding a copy of t318.exe, so that its temp file and placement
// file are its own.
class ViewerFolder : public ScratchDir {
 public:
  ViewerFolder() {
    fs::copy_file(g_viewer, path() / "t318.exe");
    fs::remove(path() / "t318.dat");
  }
  std::string Placement() const { return Read("t318.dat"); }
};

}  // namespace windowdriver
