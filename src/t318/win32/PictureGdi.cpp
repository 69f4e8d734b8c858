// The GDI backend of a picture: draws its primitives into a device context.
#include "PictureGdi.h"

#include <algorithm>  // std::clamp, std::min, std::max
#include <cmath>      // std::lround, std::hypot, std::fmod
#include <cstddef>    // std::size_t
#include <span>       // the dash pattern, the points of a primitive
#include <vector>     // the points of a dash

#include "LayoutScale.h"

namespace t318::win32 {
namespace {

using jwwpicture::Point;
using jwwpicture::Primitive;
using jwwpicture::Shape;

// Output coordinates go to GDI as integers; what lies this far off the
// bitmap is clipped anyway, and the clamp keeps the conversion defined.
constexpr double kCoordLimit = 1.0e6;
// A dash pattern repeated more often than this along one segment is drawn
// as a solid line: it would look solid anyway.
constexpr double kMostDashes = 10000.0;

int Pixel(double v) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; 5e9 is first cut to 1000000.
  return static_cast<int>(
      std::lround(std::clamp(v, -kCoordLimit, kCoordLimit)));
}

POINT ToPoint(const Point& p) { return {Pixel(p.x), Pixel(p.y)}; }

// The mask clears the top byte, which GDI reads as a flag for palette colours.
COLORREF Colour(int packed) { return static_cast<COLORREF>(packed) & 0xFFFFFF; }

// A GDI object selected into a device context for one scope.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object)
      : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
  ~Selected() {
    // The old object goes back first, because GDI does not delete a pen or brush that is still
    // selected.
    SelectObject(dc_, old_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ old_;
};

HPEN MakePen(COLORREF colour, float width) {
  // A width that rounds to 0 still gives one pixel; wider lines need a geometric pen for round
  // caps and joins.
  const int w = std::clamp(static_cast<int>(std::lround(width)), 1, 64);
  if (w == 1) return CreatePen(PS_SOLID, 1, colour);
  const LOGBRUSH brush = {BS_SOLID, colour, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                      static_cast<DWORD>(w), &brush, 0, nullptr);
}

void Stroke(HDC dc, const std::vector<POINT>& points) {
  if (points.size() >= 2)
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

// The polyline cut into its dashes, each drawn as a polyline of its own so
// that a dash keeps its joins where it turns a corner.
void StrokeDashed(HDC dc, std::span<const Point> points,
                  std::span<const double> pattern) {
  double period = 0.0;
  for (const double d : pattern) period += std::max(d, 0.0);
  std::vector<POINT> dash;
  // Written as a negation so that a NaN period, like an empty or all-zero pattern, ends in a solid
  // line.
  if (!(period > 0.0)) {
    for (const Point& point : points) dash.push_back(ToPoint(point));
    return Stroke(dc, dash);
  }
  // element, left and on carry over from segment to segment, so the pattern runs on round corners.
  // With pattern {4, 2} and a first segment of length 9, dashes cover 0 to 4 and 6 to 9, and left
  // stays at 1 for the next segment.
  std::size_t element = 0;
  double left = pattern.empty() ? 0.0 : std::max(pattern[0], 0.0);
  bool on = true;
  dash.push_back(ToPoint(points[0]));
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1];
    const Point b = points[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length / period > kMostDashes) {
      // Too fine a pattern for this segment: solid.
      if (on) {
        // The open dash is drawn up to this corner and a fresh one starts at b; the pattern does
        // not advance over a solid segment.
        Stroke(dc, dash);
        dash.assign(1, ToPoint(b));
      }
      Stroke(dc, {ToPoint(a), ToPoint(b)});
      continue;
    }
    double at = 0.0;
    // A zero-length segment never enters the loop, so t does not divide by zero. Zero elements
    // cannot stall it, because a positive period means some element moves at forward.
    while (length - at > left) {
      at += left;
      const double t = at / length;
      const POINT cut = ToPoint({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      if (on) {
        dash.push_back(cut);
        Stroke(dc, dash);
        dash.clear();
      } else {
        dash.push_back(cut);
      }
      on = !on;
      element = (element + 1) % pattern.size();
      left = std::max(pattern[element], 0.0);
    }
    left -= length - at;
    if (on) dash.push_back(ToPoint(b));
  }
  if (on) Stroke(dc, dash);
}

void DrawLine(HDC dc, const Primitive& p, std::span<const Point> points) {
  if (points.empty()) return;
  if (points.size() == 1) {
    SetPixelV(dc, Pixel(points[0].x), Pixel(points[0].y), Colour(p.colour));
    return;
  }
  Selected pen(dc, MakePen(Colour(p.colour), p.width));
  const std::span<const double> pattern = jwwpicture::DashPattern(p.lineType);
  if (!pattern.empty()) {
    StrokeDashed(dc, points, pattern);
    return;
  }
  std::vector<POINT> line;
  line.reserve(points.size());
  for (const Point& point : points) line.push_back(ToPoint(point));
  Stroke(dc, line);
}

void DrawPolygon(HDC dc, const Primitive& p, std::span<const Point> points) {
  // Fewer than three corners enclose nothing, so they become a line, a pixel or nothing.
  if (points.size() < 3) return DrawLine(dc, p, points);
  std::vector<POINT> corners;
  corners.reserve(points.size());
  for (const Point& point : points) corners.push_back(ToPoint(point));
  // Outlined in its own colour: a polygon one pixel thin still shows.
  Selected pen(dc, CreatePen(PS_SOLID, 1, Colour(p.colour)));
  Selected brush(dc, CreateSolidBrush(Colour(p.colour)));
  SetPolyFillMode(dc, WINDING);
  Polygon(dc, corners.data(), static_cast<int>(corners.size()));
}

LOGFONTW FontOf(const jwwpicture::TextRun& run, const wchar_t* defaultFont) {
  LOGFONTW font = {};
  // A negative height asks GDI for the character height rather than the taller cell height.
  font.lfHeight =
      -std::clamp(static_cast<int>(std::lround(run.height)), 1, 4096);
  // GDI counts tenths of a degree: -45 gives -450 and then 3150, and 725 gives 50. An angle of
  // 359.99 rounds to 3600 and is held at 3599.
  double tenths = std::fmod(run.angle * 10.0, 3600.0);
  if (tenths < 0.0) tenths += 3600.0;
  font.lfEscapement = font.lfOrientation =
      std::clamp(static_cast<int>(std::lround(tenths)), 0, 3599);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = ANTIALIASED_QUALITY;
  // At most 31 characters are copied; the structure was zeroed above, so the name keeps its
  // terminator.
  std::size_t n = 0;
  if (!run.font.empty()) {
    for (; n < run.font.size() && n + 1 < LF_FACESIZE; ++n)
      font.lfFaceName[n] = static_cast<wchar_t>(run.font[n]);
  } else {
    for (; defaultFont[n] && n + 1 < LF_FACESIZE; ++n)
      font.lfFaceName[n] = defaultFont[n];
  }
  return font;
}

void DrawText(HDC dc, const jwwpicture::TextRun& run,
              const wchar_t* defaultFont) {
  if (run.text.empty() || !(run.height >= 1.0)) return;
  const std::wstring text(run.text.begin(), run.text.end());
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 4096));
  LOGFONTW logical = FontOf(run, defaultFont);
  // The run's width, where known, narrows or widens the glyphs to it.
  if (run.width > 0.0) {
    // Measures the text at the font's natural width, lfWidth still being 0, then scales the
    // average character width: 6, with a run width of 90 and a measured extent of 60, gives 9. If
    // measuring fails the natural width stays.
    Selected probe(dc, CreateFontIndirectW(&logical));
    SIZE extent = {};
    TEXTMETRICW metrics = {};
    if (GetTextExtentPoint32W(dc, text.c_str(), length, &extent) &&
        GetTextMetricsW(dc, &metrics) && extent.cx > 0)
      logical.lfWidth =
          std::clamp(static_cast<int>(std::lround(metrics.tmAveCharWidth *
                                                  run.width / extent.cx)),
                     1, 4096);
  }
  Selected font(dc, CreateFontIndirectW(&logical));
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(run.colour));
  TextOutW(dc, Pixel(run.anchor.x), Pixel(run.anchor.y), text.c_str(), length);
}

}  // namespace

void DrawPicture(HDC dc, const jwwpicture::Picture& picture,
                 const wchar_t* defaultFont) {
  for (const Primitive& p : picture.primitives) {
    const std::span<const Point> points = jwwpicture::PointsOf(picture, p);
    switch (p.shape) {
      case Shape::Polyline:
        DrawLine(dc, p, points);
        break;
      case Shape::Polygon:
        DrawPolygon(dc, p, points);
        break;
      case Shape::Segments:
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
          DrawLine(dc, p, points.subspan(i, 2));
        break;
      case Shape::Dot:
        for (const Point& point : points)
          SetPixelV(dc, Pixel(point.x), Pixel(point.y), Colour(p.colour));
        break;
      case Shape::Text:
        if (p.first < picture.texts.size())
          DrawText(dc, picture.texts[p.first], defaultFont);
        break;
      case Shape::Ellipse:  // true curves: only in pictures for SVG
      case Shape::Arc:
      case Shape::Region:
        break;
    }
  }
}

namespace {

// The picture with every position and size multiplied by `scale`: drawn at
// the pixels of a finer screen rather than enlarged from the coarser one.
jwwpicture::Picture ScaledPicture(const jwwpicture::Picture& picture,
                                  double scale) {
  jwwpicture::Picture scaled = picture;
  for (Point& point : scaled.points) point = {point.x * scale, point.y * scale};
  for (Primitive& p : scaled.primitives)
    p.width = static_cast<float>(p.width * scale);
  for (jwwpicture::TextRun& run : scaled.texts) {
    run.anchor = {run.anchor.x * scale, run.anchor.y * scale};
    run.height *= scale;
    run.width *= scale;
  }
  return scaled;
}

}  // namespace

HBITMAP RenderThumbnail(const NodeThumbnail& thumbnail,
                        const wchar_t* defaultFont, int dpi) {
  const int width = static_cast<int>(Scaled(kThumbnailWidth, dpi));
  const int height = static_cast<int>(Scaled(kThumbnailHeight, dpi));
  const double scale = static_cast<double>(width) / kThumbnailWidth;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(bitmap);
    return nullptr;
  }
  const HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, width, height, WHITENESS);
  if (width == kThumbnailWidth) {
    DrawPicture(dc, thumbnail.backdrop, defaultFont);
    DrawPicture(dc, thumbnail.overlay, defaultFont);
  } else {
    DrawPicture(dc, ScaledPicture(thumbnail.backdrop, scale), defaultFont);
    DrawPicture(dc, ScaledPicture(thumbnail.overlay, scale), defaultFont);
  }
  GdiFlush();
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace t318::win32
