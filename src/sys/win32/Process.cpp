// Starting a program with CreateProcessW, its output into an inherited file
// handle, and the private scratch folder under the user's temporary folder.
#include <windows.h>

#include <algorithm>  // std::min
#include <random>     // the folder's name
#include <string>     // std::wstring

#include "sys/Process.h"
#include "sys/win32/Win32Handle.h"

namespace t318::sys {

ErrorOr<ProcessEnd> RunProcess(const std::filesystem::path& program,
                               const std::vector<NativeString>& arguments,
                               const std::filesystem::path& workingFolder,
                               const std::filesystem::path& output,
                               std::chrono::milliseconds limit) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  win32::Handle out(::CreateFileW(
      output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
      &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out.valid()) return win32::LastError();
  win32::Handle in(
      ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in.valid()) return win32::LastError();

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = out.get();
  std::wstring line = WindowsCommandLine(program.wstring(), arguments);
  // A job of its own, so that a timeout ends what the program started too;
  // where the system allows no job, the program alone is ended.
  win32::Handle job(::CreateJobObjectW(nullptr, nullptr));
  if (job.get() == nullptr) job.Release();
  if (job.valid()) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    ::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation,
                              &limits, sizeof limits);
  }
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
                        workingFolder.c_str(), &startup, &info))
    return win32::LastError();
  win32::Handle process(info.hProcess), thread(info.hThread);
  const bool inJob =
      job.valid() && ::AssignProcessToJobObject(job.get(), process.get());
  ::ResumeThread(thread.get());

  constexpr long long kLongestWait = 0xFFFFFFFE;  // INFINITE is 0xFFFFFFFF
  const DWORD waited = ::WaitForSingleObject(
      process.get(),
      static_cast<DWORD>(std::min<long long>(limit.count(), kLongestWait)));
  if (waited != WAIT_OBJECT_0) {
    if (inJob)
      ::TerminateJobObject(job.get(), 1);
    else
      ::TerminateProcess(process.get(), 1);
    ::WaitForSingleObject(process.get(), INFINITE);
    return ProcessEnd{ProcessEnd::Way::TimedOut, 0};
  }
  DWORD code = 0;
  if (!::GetExitCodeProcess(process.get(), &code)) return win32::LastError();
  // Exit codes of 0xC0000000 and above are the system's exception codes: an
  // access violation, a stack overflow, an abort.
  const bool crashed = code >= 0xC0000000u;
  return ProcessEnd{
      crashed ? ProcessEnd::Way::Crashed : ProcessEnd::Way::Exited,
      static_cast<long long>(code)};
}

ErrorOr<std::filesystem::path> MakePrivateFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return ec;
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        base / (prefix + "-" + std::to_string(random()));
    // The user's temporary folder is the user's own; a new folder in it
    // inherits that.
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return win32::LastError();
  }
  return std::make_error_code(std::errc::file_exists);
}

}  // namespace t318::sys
