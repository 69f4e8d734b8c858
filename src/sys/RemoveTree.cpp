// A folder removed with everything in it, patient with files still held.
#include <chrono>        // the time allowed
#include <filesystem>    // std::filesystem::remove_all
#include <system_error>  // std::error_code
#include <thread>        // std::this_thread::sleep_for

#include "sys/FileIO.h"

namespace t318::sys {

std::error_code RemoveTreePatiently(const std::filesystem::path& folder,
                                    std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPause = std::chrono::milliseconds(20);
  const auto deadline = Clock::now() + patience;
  std::error_code ec;
  for (;;) {
    std::filesystem::remove_all(folder, ec);
    if (!ec) return {};
    if (Clock::now() >= deadline) return ec;
    std::this_thread::sleep_for(kPause);
  }
}

}  // namespace t318::sys
