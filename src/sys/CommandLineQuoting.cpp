// A Windows command line built from separate arguments, quoted so that the
// C runtime's splitting gives exactly those arguments back.
#include <string>  // std::wstring
#include <vector>  // the arguments

#include "sys/Process.h"

namespace t318::sys {
namespace {

// Backslashes are literal except before a double quote, where 2n of them
// stand for n; a quote inside is written as \".
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      line.append(2 * backslashes + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    backslashes = 0;
    line += c;
  }
  // Before the closing quote every backslash is doubled.
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

}  // namespace

std::wstring WindowsCommandLine(const std::wstring& program,
                                const std::vector<std::wstring>& arguments) {
  // The program's name is split by other rules (no backslash escapes): it
  // is quoted whole and can hold no quote.
  std::wstring line = L"\"" + program + L"\"";
  for (const std::wstring& arg : arguments) {
    line += L' ';
    AppendQuoted(line, arg);
  }
  return line;
}

}  // namespace t318::sys
