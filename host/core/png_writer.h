// Minimal PNG encoder for screenshots: 8-bit RGB, stored (uncompressed)
// deflate blocks, so it needs no compression library.  Portable.
#pragma once

#include <cstdint>
#include <vector>

namespace zhost {

// rgb holds height rows of width * 3 bytes, top row first.
std::vector<uint8_t> encodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb);

}  // namespace zhost
