// The SVG's own text: escaping, layers as Inkscape layers, a valid viewBox
// for any extents. (Its parsing, counts and rendering: SvgToolsTest.cpp.)
#include <gtest/gtest.h>

#include <cmath>    // std::isfinite
#include <cstdio>   // std::tmpfile
#include <sstream>  // the viewBox's numbers
#include <string>   // the SVG text

#include "BadDrawings.h"
#include "JwwSvg.h"
#include "PictureTestSupport.h"

namespace {

std::string Svg(const TJGdata& data,
                const jwwpicture::LayerSet& layers = jwwpicture::AllLayers()) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  EXPECT_TRUE(jwwpicture::WriteSvg(data, layers, file));
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, n);
  std::fclose(file);
  return text;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST(Svg, TextsAndNamesAreEscapedAndForbiddenCharactersReplaced) {
  const auto& markup = picturetest::kBadDrawings[6];
  ASSERT_STREQ(markup.name, "markup and forbidden characters");
  const auto data = picturetest::Spoilt(markup);
  const std::string svg = Svg(*data);
  EXPECT_NE(
      svg.find(">&lt;b&gt;&amp;amp; &quot;quoted&quot; 'x' ]]&gt;</text>"),
      std::string::npos);
  // Control characters, U+FFFE, U+FFFF and lone surrogates become U+FFFD;
  // tab, line feed and a proper pair stay.
  EXPECT_NE(
      svg.find(">\xEF\xBF\xBDtab\tnl\n\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
               "\xEF\xBF\xBD lone \xEF\xBF\xBD pair \xF0\x9F\x98\x80</text>"),
      std::string::npos);
  // The name's words as the reader joins them; its quote ends the splitting.
  EXPECT_NE(svg.find("inkscape:label=\"[0] &lt;group&gt; &amp; name&quot;\""),
            std::string::npos);
  EXPECT_NE(svg.find("inkscape:label=\"(0) &lt;layer&gt;\""),
            std::string::npos);
  // A font name with a quote is left out rather than break the attribute.
  EXPECT_EQ(svg.find("a'b"), std::string::npos);
  for (unsigned char c : svg) {
    EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\t') << int(c);
  }
}

TEST(Svg, LayersAreInkscapeLayersWithTheViewersNodeTexts) {
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(picturetest::SamplePath()));
  const std::string svg = Svg(data);
  EXPECT_NE(
      svg.find("<g id=\"group-0\" inkscape:groupmode=\"layer\" "
               "inkscape:label=\"[0] 配置図\">\n<g id=\"layer-0-0\" "
               "inkscape:groupmode=\"layer\" inkscape:label=\"(0) 下書き\""),
      std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-0-E\" inkscape:groupmode=\"layer\" "
                     "inkscape:label=\"(E) 寸法\""),
            std::string::npos);
  EXPECT_NE(svg.find(">LDK 18帖</text>"), std::string::npos);
  // An unnamed layer's label has no trailing space (its node text has).
  EXPECT_NE(svg.find("inkscape:label=\"(6)\""), std::string::npos);
  EXPECT_EQ(svg.find(" \" stroke="), std::string::npos);
  // The paper is a locked layer of its own, below all others.
  const auto paper = svg.find(
      "<g id=\"background\" inkscape:groupmode=\"layer\" "
      "inkscape:label=\"background\" sodipodi:insensitive=\"true\"><rect ");
  EXPECT_LT(paper, svg.find("<g id=\"group-0\""));
  // A mincho font falls back to Japanese serif faces, others to sans ones;
  // texts name their font's class.
  EXPECT_NE(svg.find("{font-family:'ＭＳ 明朝','Noto Serif CJK JP',"),
            std::string::npos);
  EXPECT_NE(svg.find("{font-family:'Arial','Noto Sans CJK JP',"),
            std::string::npos);
  EXPECT_EQ(svg.find("font-family=\""), std::string::npos);

  // Chosen layers only; groups without them are left out.
  jwwpicture::LayerSet two = jwwpicture::OneLayer(0, 4);
  two |= jwwpicture::OneLayer(0, 0xE);
  const std::string some = Svg(data, two);
  // The group, its two layers and the background.
  EXPECT_EQ(Count(some, "inkscape:groupmode"), 4u);
  EXPECT_EQ(Count(some, "<g class=\"dim\">"), 5u);
  EXPECT_EQ(Count(some, "id=\"group-1\""), 0u);
}

// Whatever the extents, a viewBox of four finite numbers with a positive
// width and height.
TEST(Svg, ViewBoxIsValidForAnyExtents) {
  for (const auto& bad : picturetest::kBadDrawings) {
    SCOPED_TRACE(bad.name);
    const auto data = picturetest::Spoilt(bad);
    const std::string svg = Svg(*data);
    const auto at = svg.find("viewBox=\"");
    ASSERT_NE(at, std::string::npos);
    std::istringstream numbers(
        svg.substr(at + 9, svg.find('"', at + 9) - at - 9));
    double x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(numbers >> x >> y >> w >> h);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    EXPECT_TRUE(std::isfinite(w) && w > 0);
    EXPECT_TRUE(std::isfinite(h) && h > 0);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
  const TJGdata empty;
  EXPECT_NE(Svg(empty).find("viewBox=\"0 0 1 1\""), std::string::npos);
}

}  // namespace
