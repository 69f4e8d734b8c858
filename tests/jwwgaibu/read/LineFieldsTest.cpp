// The line splitter: fields as the rules see them.
#include "ReaderFixture.h"

namespace {

using namespace readertest;

// --- The line splitter -------------------------------------------------------

struct SplitCase {
  // Labels the failure output through SCOPED_TRACE.
  const char* name;
  std::string line;  // UTF-8
  // Every expected field in order. Empty fields count too: "a\t" must give "a" and "".
  std::vector<std::string> fields;
};

// Blanks and tabs separate fields until a quote or an equals sign turns splitting off. The quote
// itself is removed, while the equals sign stays in its field.
TEST(LineFields, SplitsAsTheRulesSeeIt) {
  const SplitCase cases[] = {
      {"keyword, digit, value", "lg1 2", {"lg1", "2"}},
      {"blank runs and leading blanks", "  a \t\t b", {"a", "b"}},
      {"trailing separator adds an empty field",
       "ci 1 2 3 ",
       {"ci", "1", "2", "3", ""}},
      {"trailing tab too", "a\t", {"a", ""}},
      {"quote keeps the rest as one field",
       "ch 0 0 1 0 \"a  b \"c=d",
       {"ch", "0", "0", "1", "0", "a  b \"c=d"}},
      {"quote with nothing after",
       "ch 0 0 1 0 \"",
       {"ch", "0", "0", "1", "0", ""}},
      {"quote inside a word", "cn\"$MS Gothic", {"cn$MS Gothic"}},
      {"equals sign is kept and ends splitting",
       "file=C:\\a b\\\"x\".drw",
       {"file=C:\\a b\\\"x\".drw"}},
      {"equals sign later in the line", "a b=c d", {"a", "b=c d"}},
      {"equals after a quote is plain", "a \"=b c", {"a", "=b c"}},
      {"control characters dropped",
       std::string("a\x01"
                   "b c\0d\x1f",
                   8),
       {"ab", "cd"}},
      {"tab dropped once splitting is off", "x \"a\tb", {"x", "ab"}},
      {"Japanese and surrogate pairs kept",
       "lyn配置 \xF0\x9F\x98\x80ﾌﾟ",
       {"lyn配置", "\xF0\x9F\x98\x80ﾌﾟ"}},
  };
  // One splitter serves all cases, so each Split must fully replace the fields of the line before.
  jwwgaibu::detail::LineFields f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Split(c.line);
    // Stops the case on a wrong count, because the loop below indexes c.fields up to f.Count().
    ASSERT_EQ(f.Count(), static_cast<int>(c.fields.size()));
    for (int k = 0; k < f.Count(); ++k) EXPECT_EQ(f[k], c.fields[k]) << k;
    // Reading one past the last field must give an empty string, so a caller can ask for a field
    // the line does not have.
    EXPECT_TRUE(f[f.Count()].empty());
    EXPECT_FALSE(f.Blank());
  }
}

// Blank looks at the content, not at the number of fields: separators alone, a lone quote and
// dropped control characters all leave nothing to read.
TEST(LineFields, BlankLines) {
  jwwgaibu::detail::LineFields f;
  for (const char* line : {"", " ", "\t \t", "\"", "\x01\x02"}) {
    SCOPED_TRACE(testing::PrintToString(line));
    f.Split(line);
    EXPECT_TRUE(f.Blank());
  }
}

// Fields past the 400th are dropped, and the 400th keeps its own text instead of taking in the
// rest of the line.
TEST(LineFields, KeepsAtMost400Fields) {
  const auto numbers = [](int count, const char* tail) {
    std::string line;
    for (int k = 1; k <= count; ++k) line += std::to_string(k) + " ";
    // Takes off the last blank, so that only `tail` decides whether the line ends in a separator.
    // With 399 numbers and the tail " ", the 400th field is the empty one.
    line.pop_back();
    return line + tail;
  };
  struct {
    const char* name;
    std::string line;
    int count;
    const char* last;
  } const cases[] = {
      {"exactly 400", numbers(400, ""), 400, "400"},
      {"399 and a trailing blank", numbers(399, " "), 400, ""},
      {"400 and a trailing blank", numbers(400, " "), 400, "400"},
      {"500", numbers(500, ""), 400, "400"},
      {"excess after a quote is dropped too", numbers(450, " \"x y"), 400,
       "400"},
  };
  jwwgaibu::detail::LineFields f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Split(c.line);
    EXPECT_EQ(f.Count(), c.count);
    EXPECT_EQ(f[c.count - 1], c.last);
  }
}

// Reuses the splitter after a very long line: a short line must not show leftover characters or an
// old length.
TEST(LineFields, FieldsOfTheLatestLineAfterALongOne) {
  jwwgaibu::detail::LineFields f;
  f.Split(std::string(200000, 'x') + " y");
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f[0].size(), 200000u);
  f.Split("a bc");
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f[0], "a");
  EXPECT_EQ(f[1], "bc");
}

}  // namespace
