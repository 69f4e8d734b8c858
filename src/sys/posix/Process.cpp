// Starting a program with posix_spawn in a process group of its own, and
// the private scratch folder from mkdtemp.
#include <fcntl.h>     // O_WRONLY and such
#include <signal.h>    // kill, SIGKILL
#include <spawn.h>     // posix_spawn
#include <stdlib.h>    // mkdtemp
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // usleep

#include <cerrno>  // errno
#include <thread>  // std::this_thread::sleep_for
#include <vector>  // argv

#include "sys/Process.h"

// Runs a program to its end or to a time limit, and makes scratch folders. RunProcess prepares the
// child's files, folder and process group in a SpawnSetup, spawns it, then polls waitpid; EndOf
// turns the collected status into a ProcessEnd. Failures of the calls come back as error codes
// through Errno, while a crash or a timeout is a ProcessEnd.
extern char** environ;

namespace t318::sys {
namespace {

std::error_code Errno(int e) { return {e, std::generic_category()}; }

// Owns the spawn's file actions and attributes.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Exit code 3 gives {Exited, 3}; death by SIGKILL gives {Crashed, 9}.
ProcessEnd EndOf(int status) {
  if (WIFSIGNALED(status)) return {ProcessEnd::Way::Crashed, WTERMSIG(status)};
  return {ProcessEnd::Way::Exited, WIFEXITED(status) ? WEXITSTATUS(status) : 0};
}

}  // namespace

ErrorOr<ProcessEnd> RunProcess(const std::filesystem::path& program,
                               const std::vector<NativeString>& arguments,
                               const std::filesystem::path& workingFolder,
                               const std::filesystem::path& output,
                               std::chrono::milliseconds limit) {
  SpawnSetup setup;
  const std::string out = output.string(), in = "/dev/null";
  const std::string folder = workingFolder.string();
  // The child performs these actions in the order added: the output is opened before the folder
  // changes, so a relative output path is resolved against the caller's folder.
  int e = posix_spawn_file_actions_addopen(&setup.actions, 0, in.c_str(),
                                           O_RDONLY, 0);
  if (e == 0)
    e = posix_spawn_file_actions_addopen(&setup.actions, 1, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Duplicating descriptor 1 shares one file offset, so stdout and stderr do not overwrite each
  // other.
  if (e == 0) e = posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
  if (e == 0)
    e = posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
  // A group of its own, so that a timeout kills what it started too.
  if (e == 0) e = posix_spawnattr_setpgroup(&setup.attributes, 0);
  // The group set above takes effect only with this flag.
  if (e == 0)
    e = posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP);
  if (e != 0) return Errno(e);

  const std::string path = program.string();
  // The pointers borrow from path and arguments, which outlive the spawn call.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const NativeString& a : arguments)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  e = posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes,
                  argv.data(), environ);
  if (e != 0) return Errno(e);

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // The status is checked before the deadline, so even a zero limit gets one check. With 12 ms,
  // checks fall near 0, 5, 10 and 15 ms, and the last one ends the wait.
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return EndOf(status);
    if (done < 0 && errno != EINTR) return Errno(errno);
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A negative pid addresses the whole group, whose id is the child's pid.
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  // Collects the killed child so that no zombie remains; its status is not used.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return ProcessEnd{ProcessEnd::Way::TimedOut, 0};
}

ErrorOr<std::filesystem::path> MakePrivateFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return ec;
  // mkdtemp makes the folder with mode 0700.
  std::string name = (base / (prefix + "-XXXXXX")).string();
  // The X's are replaced in place, so name then holds the real path.
  if (mkdtemp(name.data()) == nullptr) return Errno(errno);
  return std::filesystem::path(name);
}

}  // namespace t318::sys
