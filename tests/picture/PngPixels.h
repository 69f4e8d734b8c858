// The pixels of a PNG as rsvg-convert writes it (8 bits per channel, RGB or
// RGBA, not interlaced), for checking a rendered picture.
#pragma once

#include <zlib.h>

#include <cstdint>  // byte values
#include <cstdlib>  // std::abs
#include <string>   // the file's bytes
#include <vector>   // pixels

namespace picturetest {

// Rows follow each other from the top without padding. A default image, with size 0 and no pixels,
// means that decoding failed.
struct Image {
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> pixels;  // rows of width * channels bytes
  // Does not check its range: x and y must lie inside the image. In a 10 wide RGBA image (3, 2) is
  // at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
  }
};

// Each char goes through uint8_t first, because a signed char of 0x80 or more would otherwise set
// the higher bits too. The caller makes sure that four bytes are there.
inline std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return (std::uint32_t(std::uint8_t(s[at])) << 24) |
         (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) |
         std::uint8_t(s[at + 3]);
}

// An empty image when the PNG is not of that simple kind.
inline Image DecodePng(const std::string& png) {
  Image image;
  std::string idat;
  int depth = 0, type = 0, interlace = 0;
  // Chunks start after the 8 signature bytes. Each has a 4 byte length, a 4 byte type, its data
  // and a 4 byte checksum, hence the 12 + length.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string kind = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return {};
    if (kind == "IHDR") {
      image.width = static_cast<int>(BigEndian(png, at + 8));
      image.height = static_cast<int>(BigEndian(png, at + 12));
      depth = std::uint8_t(png[at + 16]);
      type = std::uint8_t(png[at + 17]);
      interlace = std::uint8_t(png[at + 20]);
    } else if (kind == "IDAT") {
      // The IDAT chunks together hold one zlib stream, so they are joined before inflating.
      idat += png.substr(at + 8, length);
    }
    at += 12 + length;
  }
  if (depth != 8 || (type != 2 && type != 6) || interlace != 0) return {};
  image.channels = type == 6 ? 4 : 3;
  const std::size_t stride =
      static_cast<std::size_t>(image.width) * image.channels;
  // One more byte per row for its filter type.
  std::vector<std::uint8_t> raw((stride + 1) * image.height);
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()),
                 static_cast<uLong>(idat.size())) != Z_OK ||
      size != raw.size())
    return {};
  image.pixels.resize(stride * image.height);
  const int bpp = image.channels;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* in = &raw[y * (stride + 1) + 1];
    // Filters predict from decoded bytes, so left and upper neighbours are read from the output,
    // not from raw.
    std::uint8_t* out = &image.pixels[y * stride];
    const std::uint8_t* up = y > 0 ? out - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= static_cast<std::size_t>(bpp) ? out[i - bpp] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= static_cast<std::size_t>(bpp) ? up[i - bpp] : 0;
      int predictor = 0;
      switch (filter) {
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          // The sum is an int: 200 and 100 give 150, with no wrap at 256.
          predictor = (a + b) / 2;
          break;
        case 4: {
          // Paeth: the neighbour nearest to a + b - c, ties going to a, then b. With a 50, b 80
          // and c 60, p is 70 and b wins.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b),
                    pc = std::abs(p - c);
          predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          break;
      }
      // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
      out[i] = static_cast<std::uint8_t>(in[i] + predictor);
    }
  }
  return image;
}

}  // namespace picturetest
