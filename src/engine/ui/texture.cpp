/*
 * Keeps a picture's pixels in memory and mirrors them lazily into a GL texture. A zero gl_name_
 * means there is no GPU copy, and changed_ means the copy is out of date; Bind settles both.
 * ReleaseGpu resets both, so the next Bind rebuilds the texture, even in a new context.
 */
#include "engine/ui/texture.h"

#include <cstring>

#include <epoxy/gl.h>

// Kept private to this file, so another user of the same decoder cannot clash with it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/platform/log.h"

namespace engine::ui {

Texture::Texture(int width, int height, PixelFormat format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(size_t(width) * size_t(height) * (format == PixelFormat::Rgba8 ? 4 : 1), 0) {}

namespace {
// Textures may outlive the painter's context; deleting needs a current one.
bool gpu_available = false;
}  // namespace

void SetGpuAvailable(bool available) { gpu_available = available; }

Texture::~Texture() { ReleaseGpu(); }

void Texture::ReleaseGpu() {
  // Without a usable context the name is dropped without a GL call.
  if (gl_name_ && gpu_available) glDeleteTextures(1, &gl_name_);
  gl_name_ = 0;
  changed_ = true;
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* pixels) {
  auto texture = std::make_shared<Texture>(width, height, PixelFormat::Rgba8);
  // Reads width * height * 4 bytes from the caller, who keeps ownership of the buffer; Load frees
  // its own right after.
  std::memcpy(texture->pixels_.data(), pixels, texture->pixels_.size());
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log("ui: cannot read picture {}: {}", path, stbi_failure_reason());
    return nullptr;
  }
  auto texture = FromRgba(width, height, pixels);
  stbi_image_free(pixels);
  return texture;
}

unsigned Texture::Bind() {
  if (!gl_name_) {
    glGenTextures(1, &gl_name_);
    glBindTexture(GL_TEXTURE_2D, gl_name_);
    // The default minifying filter expects mipmaps; only level 0 is uploaded, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, gl_name_);
  }
  if (changed_) {
    const bool alpha = format_ == PixelFormat::Alpha8;
    // Rows are packed without padding. Under GL's default alignment of 4, an Alpha8 picture 5
    // pixels wide would be read 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width_, height_, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels_.data());
    changed_ = false;
  }
  return gl_name_;
}

}  // namespace engine::ui
