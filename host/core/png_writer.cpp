// PNG = signature + IHDR + IDAT (zlib stream of filter-0 rows) + IEND.
#include "png_writer.h"

#include <algorithm>
#include <array>

namespace zhost {

namespace {

// Wraps RGB rows in a PNG file without compressing them. encodePng puts a filter byte before each
// row, cuts the result into stored deflate blocks inside a zlib stream, and hands that stream to
// putChunk, which adds the length and the CRC from the table built here on first use. The caller
// must supply width * height * 3 bytes, since rows are copied by position.
const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// PNG integers and the zlib checksum go high byte first, unlike the block lengths inside the
// deflate data.
void putBE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  putBE32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so its start is noted after the
  // length is written.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = typeAt; i < out.size(); ++i) crc = crcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
  putBE32(out, crc ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<uint8_t> encodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> raw;
  raw.reserve((static_cast<size_t>(width) * 3 + 1) * height);
  for (uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // filter type: none
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3;
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(width) * 3);
  }

  // zlib header for deflate; read as one big-endian number, the pair must be a multiple of 31, and
  // 0x7801 is 31 * 991.
  std::vector<uint8_t> zlib = {0x78, 0x01};
  // A stored block's length is 16 bits, hence 65535 at most: 100000 bytes become blocks of 65535
  // and 34465. The test for 0 gives empty input one final block too.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t len = std::min<size_t>(65535, raw.size() - at);
    zlib.push_back(at + len >= raw.size() ? 1 : 0);  // final block flag, type "stored"
    zlib.push_back(static_cast<uint8_t>(len));
    zlib.push_back(static_cast<uint8_t>(len >> 8));
    // The length is repeated with its bits inverted, as the deflate format demands.
    zlib.push_back(static_cast<uint8_t>(~len));
    zlib.push_back(static_cast<uint8_t>(~len >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + len));
    if (raw.empty()) break;
  }
  // Adler-32 over the uncompressed bytes, filter bytes included but block headers not.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBE32(zlib, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  putBE32(header, width);
  putBE32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit, truecolour, deflate, filter 0, no interlace
  // IHDR has to be the first chunk and IEND the last.
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", zlib);
  putChunk(png, "IEND", {});
  return png;
}

}  // namespace zhost
