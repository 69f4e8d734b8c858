// The file buffer's half on Windows: memory from VirtualAlloc, moved to a
// larger block to grow, its read part reset and dropped from the working
// set, and the file read with ReadFile.
#include <cstring>  // std::memcpy

#include "sys/FilePages.h"
#include "sys/win32/Win32Handle.h"

namespace t318::sys::detail {

std::size_t PageSize() {
  static const std::size_t page = [] {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return info.dwPageSize > 0 ? static_cast<std::size_t>(info.dwPageSize)
                               : std::size_t{4096};
  }();
  return page;
}

ErrorOr<char*> MapPages(std::size_t bytes) {
  void* memory =
      ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) return win32::LastError();
  return static_cast<char*>(memory);
}

ErrorOr<char*> GrowPages(char* data, std::size_t used, std::size_t,
                         std::size_t bytes) {
  // No remapping in place: a larger block takes over what was read so far.
  ErrorOr<char*> memory = MapPages(bytes);
  if (!memory) return memory;
  std::memcpy(*memory, data, used);
  FreePages(data, 0);
  return memory;
}

void ReleasePages(char* data, std::size_t bytes) {
  // The content is of no more interest, so it is never paged out; unlocking
  // pages that are not locked drops them from the working set at once.
  ::VirtualAlloc(data, bytes, MEM_RESET, PAGE_READWRITE);
  ::VirtualUnlock(data, bytes);
}

void FreePages(char* data, std::size_t) { ::VirtualFree(data, 0, MEM_RELEASE); }

ErrorOr<InputFile> InputFile::Open(const std::filesystem::path& fn) {
  ErrorOr<win32::Handle> h = win32::OpenForReading(fn);
  if (!h) return h.error();
  LARGE_INTEGER stated{};
  if (!::GetFileSizeEx(h->get(), &stated)) return win32::LastError();
  return InputFile(reinterpret_cast<std::intptr_t>(h->Release()),
                   static_cast<std::uint64_t>(stated.QuadPart));
}

ErrorOr<std::size_t> InputFile::ReadSome(char* to, std::size_t room) {
  DWORD n = 0;
  if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), to,
                  static_cast<DWORD>(room < win32::kTransferChunk
                                         ? room
                                         : win32::kTransferChunk),
                  &n, nullptr))
    return win32::LastError();
  return static_cast<std::size_t>(n);
}

void InputFile::Close(std::intptr_t handle) {
  ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace t318::sys::detail
