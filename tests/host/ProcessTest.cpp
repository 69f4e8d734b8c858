// Starting a program without a shell: the quoting of a Windows command
// line, and arguments that reach a tool through jwwhost exactly as given.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "sys/Process.h"

namespace {

using t318::sys::NativeString;

TEST(ProcessTest, WindowsCommandLinesQuoteAsTheCRuntimeSplits) {
  const struct {
    std::wstring arg, quoted;
  } cases[] = {
      {L"plain", L"plain"},
      {L"", L"\"\""},
      {L"two words", L"\"two words\""},
      {L"tab\there", L"\"tab\there\""},
      {L"quo\"te", L"\"quo\\\"te\""},
      {L"back\\slash", L"back\\slash"},            // alone: literal
      {L"end\\ with", L"\"end\\ with\""},          // not before a quote
      {L"trail \\", L"\"trail \\\\\""},            // doubled before the close
      {L"a\\\"b c", L"\"a\\\\\\\"b c\""},          // 2n+1 before a quote
      {L"%PATH% & del *", L"\"%PATH% & del *\""},  // nothing for a shell
  };
  for (const auto& c : cases)
    EXPECT_EQ(t318::sys::WindowsCommandLine(L"C:\\t\\tool.exe", {c.arg}),
              L"\"C:\\t\\tool.exe\" " + c.quoted);
}

NativeString Native(const char* utf8) {
  return std::filesystem::path(reinterpret_cast<const char8_t*>(utf8)).native();
}

TEST(ProcessTest, ArgumentsReachTheToolThroughTheHostAsGiven) {
  testsupport::ScratchDir dir;
  const std::vector<const char*> given = {
      "two words", "quo\"te", "back\\slash\\", "$HOME;*", "a\\\"b c", "日本語"};
  std::vector<NativeString> args = {
      Native("--takes"), Native("adds"), Native(T318_SAMPLE_TEMP_FILE),
      Native(T318_MISBEHAVING_TOOL), Native("args")};
  for (const char* g : given) args.push_back(Native(g));
  const auto output = dir.path() / "output.txt";
  const auto end = t318::sys::RunProcess(T318_JWWHOST, args, dir.path(), output,
                                         std::chrono::seconds(120));
  ASSERT_TRUE(end) << end.error().message();
  EXPECT_EQ(end->way, t318::sys::ProcessEnd::Way::Exited);
  EXPECT_EQ(end->code, 0);
  std::string shown = testsupport::ReadFile(output);
  std::erase(shown, '\r');
  for (std::string g : given) {
#ifdef _WIN32
    // The tool's narrow arguments, and so what it prints, are in the ANSI
    // code page (932 in the tests).
    if (g == "日本語") g = "\x93\xFA\x96\x7B\x8C\xEA";
#endif
    EXPECT_NE(shown.find("  | " + g + "\n"), std::string::npos) << g << " in\n"
                                                                << shown;
  }
}

TEST(ProcessTest, AProgramThatCannotBeStartedGivesTheSystemsReason) {
  testsupport::ScratchDir dir;
  const auto end =
      t318::sys::RunProcess(dir.path() / "none", {}, dir.path(),
                            dir.path() / "out.txt", std::chrono::seconds(5));
  ASSERT_FALSE(end);
  EXPECT_EQ(end.error(), std::errc::no_such_file_or_directory);
}

TEST(ProcessTest, PrivateFoldersAreFreshAndTheUsersOwn) {
  const auto a = t318::sys::MakePrivateFolder("t318-test");
  const auto b = t318::sys::MakePrivateFolder("t318-test");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
#ifndef _WIN32
  const auto perms = std::filesystem::status(*a).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all |
                     std::filesystem::perms::others_all),
            std::filesystem::perms::none);
#endif
  std::filesystem::remove(*a);
  std::filesystem::remove(*b);
}

}  // namespace
