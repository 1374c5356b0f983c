#pragma once
// A picture the interface draws from. The pixels are kept here and sent to
// the GPU on first use, so screens can be built before there is a GL context.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

enum class PixelFormat { Alpha8, Rgba8 };

class Texture {
 public:
  Texture(int width, int height, PixelFormat format);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* pixels);
  // A PNG (or other picture file) as RGBA; none, with a log line, when it cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  // The pixels changed; they are sent again before the next draw.
  void MarkChanged() { changed_ = true; }

  // Needs a current GL context: uploads if needed and returns the GL name.
  unsigned Bind();
  // Frees the GL copy while the context is current; the pixels stay for the next one.
  void ReleaseGpu();

 private:
  int width_;
  int height_;
  PixelFormat format_;
  std::vector<uint8_t> pixels_;
  unsigned gl_name_ = 0;
  bool changed_ = true;
};

// The painter says whether its GL context is current, so textures may free GPU memory.
void SetGpuAvailable(bool available);

}  // namespace engine::ui
