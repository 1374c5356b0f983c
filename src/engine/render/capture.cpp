/*
 * Writes a picture stored bottom row first as a PNG, which starts at the top.
 */
#include <cstring>

#include "engine/render/render_gpu.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::render {

// `bottom_up` must hold width * height * 4 bytes; with three rows, output row 0 comes from input
// row 2.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& bottom_up) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> top_down(bottom_up.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(top_down.data() + row * y, bottom_up.data() + row * (height - 1 - y), row);
  return stbi_write_png(path.c_str(), width, height, 4, top_down.data(), static_cast<int>(row)) != 0;
}

}  // namespace engine::render
