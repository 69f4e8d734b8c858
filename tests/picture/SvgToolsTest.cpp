// The SVG as other programs read it: xmllint parses it and finds each
// layer's elements by class; rsvg-convert renders a known line in its colour
// at its place. Skipped where the program is missing.
#include <gtest/gtest.h>

#include <array>    // classes by kind
#include <cstdio>   // popen
#include <cstdlib>  // std::system
#include <map>      // expected counts
#include <sstream>  // numbers out of text
#include <string>   // commands

#include "BadDrawings.h"
#include "JwwSvg.h"
#include "PictureTestSupport.h"
#include "PngPixels.h"

namespace {

namespace fs = std::filesystem;

// Standard output of a shell command.
std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  const int rc = ::pclose(pipe);
  if (status != nullptr) *status = rc;
  return out;
}

bool Have(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) ==
         0;
}

bool Write(const TJGdata& data, const fs::path& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  const bool ok = jwwpicture::WriteSvg(data, jwwpicture::AllLayers(), out);
  return std::fclose(out) == 0 && ok;
}

bool Valid(const fs::path& file) {
  return std::system(("xmllint --noout '" + file.string() + "'").c_str()) == 0;
}

constexpr std::array<const char*, 16> kClass = {
    "",      "line",  "circle", "arc",   "text",  "point", "mark",  "dim",
    "block", "solid", "solid",  "solid", "solid", "solid", "solid", "solid"};

// (layer, class) -> entities, from the records themselves.
std::map<std::pair<int, std::string>, int> ExpectedElements(const TJGdata& d) {
  std::map<std::pair<int, std::string>, int> counts;
  auto add = [&](const auto& list, int n, int kind) {
    for (int i = 0; i < n; ++i) {
      const auto& att = list[static_cast<std::size_t>(i)].att;
      ++counts[{att.LGrp * 16 + att.Lay,
                kClass[static_cast<std::size_t>(kind)]}];
    }
  };
  add(d.EntLine, d.EntLineN, 1);
  add(d.EntCirc, d.EntCircN, 2);
  add(d.EntArc, d.EntArcN, 3);
  add(d.EntText, d.EntTextN, 4);
  add(d.EntPnt, d.EntPntN, 5);
  add(d.EntMark, d.EntMarkN, 6);
  add(d.EntDim, d.EntDimN, 7);
  add(d.EntBlk, d.EntBlkN, 8);
  add(d.EntSld2, d.EntSld2N, 9);
  add(d.EntSld3, d.EntSld3N, 10);
  add(d.EntSld4, d.EntSld4N, 11);
  add(d.EntSldC, d.EntSldCN, 12);
  add(d.EntSldE, d.EntSldEN, 13);
  add(d.EntSldO, d.EntSldON, 14);
  add(d.EntSldG, d.EntSldGN, 15);
  return counts;
}

class SvgTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.OpenTempFile(picturetest::SamplePath()));
    svg_ = dir_.path() / "sample.svg";
    ASSERT_TRUE(Write(data_, svg_));
  }
  testsupport::ScratchDir dir_;
  TJGdata data_;
  fs::path svg_;
};

TEST_F(SvgTools, SampleParsesWithEachLayersElementsByClass) {
  if (!Have("xmllint")) GTEST_SKIP() << "no xmllint (libxml2-utils)";
  ASSERT_TRUE(Valid(svg_));
  const auto expected = ExpectedElements(data_);
  ASSERT_GT(expected.size(), 20u);
  // One xmllint run per group: every (layer, class) pair of the group, and
  // the elements of the layer with any class at all.
  for (int g = 0; g < 16; ++g) {
    std::string xpath = "concat(''";
    std::vector<std::pair<std::string, int>> wanted;
    for (const auto& [key, n] : expected) {
      if (key.first / 16 != g) continue;
      const char digits[] = "0123456789ABCDEF";
      const std::string layer =
          std::string("layer-") + digits[g] + "-" + digits[key.first % 16];
      // The kind is one of the element's classes (a text's font is another).
      xpath += ", ' ', count(//*[@id='" + layer +
               "']/*[contains(concat(' ', @class, ' '), ' " + key.second +
               " ')])";
      wanted.emplace_back(layer + " " + key.second, n);
    }
    if (wanted.empty()) continue;
    xpath += ")";
    int status = 0;
    std::istringstream got(Output(
        "xmllint --xpath \"" + xpath + "\" '" + svg_.string() + "'", &status));
    ASSERT_EQ(status, 0) << xpath;
    for (const auto& [what, n] : wanted) {
      int count = -1;
      got >> count;
      EXPECT_EQ(count, n) << what;
    }
  }
  int status = 0;
  const std::string all =
      Output("xmllint --xpath \"count(//*[starts-with(@id, 'layer-')]/*)\" '" +
                 svg_.string() + "'",
             &status);
  EXPECT_EQ(std::stoi(all), data_.EntN);
}

// The floor plan's walls (black, thick), a room inside (white) and a window
// in the right wall (blue) at the places the viewBox puts them.
TEST_F(SvgTools, RenderedSampleShowsKnownLinesInTheirColours) {
  if (!Have("rsvg-convert")) GTEST_SKIP() << "no rsvg-convert (librsvg2-bin)";
  const fs::path png = dir_.path() / "sample.png";
  ASSERT_EQ(std::system(("rsvg-convert -w 4800 -o '" + png.string() + "' '" +
                         svg_.string() + "'")
                            .c_str()),
            0);
  const auto image = picturetest::DecodePng(testsupport::ReadFile(png));
  ASSERT_EQ(image.width, 4800);
  const std::string text = testsupport::ReadFile(svg_);
  const auto at = text.find("viewBox=\"");
  std::istringstream numbers(text.substr(at + 9));
  double vx = 0, vy = 0, vw = 0, vh = 0;
  ASSERT_TRUE(numbers >> vx >> vy >> vw >> vh);
  const double perUnit = image.width / vw;
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>((x - vx) * perUnit);
    const int py = static_cast<int>((-y - vy) * perUnit);
    return image.At(px, py);
  };
  // Thin lines are smoothed at their edges: a colour is told by which
  // channels stand out.
  auto black = [](const std::uint8_t* p) {
    return p[0] < 90 && p[1] < 90 && p[2] < 90;
  };
  auto white = [](const std::uint8_t* p) {
    return p[0] > 230 && p[1] > 230 && p[2] > 230;
  };
  auto blue = [](const std::uint8_t* p) {
    return p[2] > 200 && p[0] + 50 < p[2] && p[1] + 50 < p[2];
  };
  const struct {
    const char* what;
    double x, y;
    bool (*is)(const std::uint8_t*);
  } cases[] = {{"bottom wall", 20000, -4000, black},
               {"top wall", 14000, 4000, black},
               {"inside the living room", 20000, -3000, white},
               {"window in the right wall", 20900, -500, blue}};
  for (const auto& c : cases) {
    const auto* p = pixel(c.x, c.y);
    EXPECT_TRUE(c.is(p)) << c.what << ": " << int(p[0]) << " " << int(p[1])
                         << " " << int(p[2]);
  }
}

TEST(SvgToolsBad, BadDrawingsGiveValidSvg) {
  if (!Have("xmllint")) GTEST_SKIP() << "no xmllint (libxml2-utils)";
  testsupport::ScratchDir dir;
  for (const auto& bad : picturetest::kBadDrawings) {
    SCOPED_TRACE(bad.name);
    const auto data = picturetest::Spoilt(bad);
    const fs::path file = dir.path() / "bad.svg";
    ASSERT_TRUE(Write(*data, file));
    EXPECT_TRUE(Valid(file));
  }
}

}  // namespace
