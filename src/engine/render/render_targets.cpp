// The framebuffers drawn into: camera pictures and the sun's depth picture.
#include <epoxy/gl.h>

#include "engine/platform/log.h"
#include "engine/render/render_gpu.h"

namespace engine::render {

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : framebuffer(other.framebuffer), colour(other.colour), depth(other.depth), size(other.size) {
  // Zeroed names make the moved-from target's Release a no-op; otherwise both destructors would
  // delete the same GL objects.
  other.framebuffer = other.colour = other.depth = 0;
  other.size = {0, 0};
}

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (colour) glDeleteTextures(1, &colour);
  if (depth) glDeleteRenderbuffers(1, &depth);
  framebuffer = colour = depth = 0;
  size = {0, 0};
}

void RenderTarget::Ensure(glm::ivec2 wanted, bool with_depth) {
  // A matching request returns without binding anything, while a rebuild leaves the new
  // framebuffer bound, so a caller binds what it needs afterwards.
  if (framebuffer && size == wanted && (depth != 0) == with_depth) return;
  Release();
  // Set after Release, which resets the size to 0 x 0.
  size = wanted;
  glGenTextures(1, &colour);
  glBindTexture(GL_TEXTURE_2D, colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level: GL's default minifying filter expects mipmaps and would leave
  // it incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Image effects that shift the picture wrap round to its other side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  // A renderbuffer serves depth tests but cannot be sampled; ShadowMap keeps its depth in a
  // texture because the toon shader reads it.
  if (with_depth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log("framebuffer of {}x{} is incomplete", size.x, size.y);
}

void ShadowMap::Release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (depth) glDeleteTextures(1, &depth);
  framebuffer = depth = 0;
  size = 0;
}

void ShadowMap::Ensure(int wanted) {
  if (framebuffer && size == wanted) return;
  Release();
  size = wanted;
  glGenTextures(1, &depth);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Linear comparisons give four-tap soft edges for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps filtering at the border from blending in depths of the opposite side, as
  // GL_REPEAT would.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The toon shader reads this through a sampler2DShadow, whose result is undefined unless
  // comparison is on. With GL_LEQUAL a reference depth of 0.40 against a stored 0.55 gives 1, lit;
  // against 0.30 it gives 0, shadowed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  // There is no colour attachment, so colour drawing and reading are switched off. Both settings
  // belong to this framebuffer and last as long as it does.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log("shadow map of {} is incomplete", size);
}

}  // namespace engine::render
