/*
 * Turns the draw list into triangles and draws them with one shader program. Each vertex carries
 * the complete description of its quad, so quads with different colours, corners and borders can
 * share a draw call. Draw walks the list in order and starts a new batch where the texture or the
 * clip rectangle changes. The program and buffers live from constructor to destructor, and both
 * need the GL context.
 */
#include "engine/ui/painter.h"

#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "engine/platform/log.h"

namespace engine::ui {

namespace {

// The values are the ones the fragment shader compares v_fill with, so both must change together.
enum class Fill : int { Solid = 0, Glyph = 1, Picture = 2 };

// Uploaded as it stands: 19 floats in a row, whose order the attribute offsets in the constructor
// repeat.
struct Vertex {
  float x, y, u, v;
  float r, g, b, a;
  float local_x, local_y;  // pixels from the rectangle's centre
  // Equal at all six vertices of a quad, so interpolation leaves these constant while the local
  // position varies across it.
  float half_w, half_h;
  // The shader measures a distance d to the edge, negative inside. With a border of 3, d = -1
  // gives a mix of 0, the border colour, and d = -5 gives 1, the fill.
  float radius, border;
  float br, bg, bb, ba;
  float fill;
};

// Maps pixels 0..screen to -1..1 with y up, so 400 of 800 lands at 0. The fill travels as a float
// and is rounded back to an integer.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position_uv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 local_half;
layout(location = 3) in vec2 radius_border;
layout(location = 4) in vec4 border_color;
layout(location = 5) in float fill;
uniform vec2 screen;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_local_half;
out vec2 v_radius_border;
out vec4 v_border_color;
flat out int v_fill;
void main() {
  v_uv = position_uv.zw;
  v_color = color;
  v_local_half = local_half;
  v_radius_border = radius_border;
  v_border_color = border_color;
  v_fill = int(fill + 0.5);
  gl_Position = vec4(position_uv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The rounded rectangle is a distance field, so edges stay smooth at any size.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_local_half;
in vec2 v_radius_border;
in vec4 v_border_color;
flat in int v_fill;
uniform sampler2D picture;
out vec4 out_color;
float RoundedBox(vec2 p, vec2 half_size, float r) {
  vec2 q = abs(p) - half_size + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec4 c = v_color;
  if (v_fill == 1) c.a *= texture(picture, v_uv).r;
  if (v_fill == 2) c *= texture(picture, v_uv);
  float d = RoundedBox(v_local_half.xy, v_local_half.zw, v_radius_border.x);
  if (v_radius_border.y > 0.0) {
    float inner = clamp(0.5 - (d + v_radius_border.y), 0.0, 1.0);
    c = mix(v_border_color, c, inner);
  }
  c.a *= clamp(0.5 - d, 0.0, 1.0);
  out_color = c;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log("ui: shader does not compile: {}", log);
  }
  return shader;
}

void PushQuad(std::vector<Vertex>& out, const Quad& q, Fill fill) {
  const Vec2 c = q.rect.center();
  const Vec2 half = q.rect.size() * 0.5f;
  const float xs[2] = {q.rect.min.x, q.rect.max.x};
  const float ys[2] = {q.rect.min.y, q.rect.max.y};
  // uv v runs down the picture while y runs up the screen.
  const float us[2] = {q.uv.min.x, q.uv.max.x};
  const float vs[2] = {q.uv.max.y, q.uv.min.y};
  // Each pair picks x and y, 0 for min and 1 for max. The two triangles share the diagonal from
  // lower left to upper right.
  const int corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const auto& k : corners) {
    const float x = xs[k[0]], y = ys[k[1]];
    out.push_back({x, y, us[k[0]], vs[k[1]], q.color.r, q.color.g, q.color.b, q.color.a, x - c.x, y - c.y,
                   half.x, half.y, q.radius, q.border, q.border_color.r, q.border_color.g, q.border_color.b,
                   q.border_color.a, float(int(fill))});
  }
}

}  // namespace

struct Painter::Gl {
  GLuint program = 0, vao = 0, vbo = 0, white = 0;
  GLint screen = -1, picture = -1;
  // Cleared for each batch but kept between frames, so its memory is reused.
  std::vector<Vertex> vertices;
};

Painter::Painter() : gl_(std::make_unique<Gl>()) {
  Gl& g = *gl_;
  g.program = glCreateProgram();
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(g.program, vs);
  glAttachShader(g.program, fs);
  glLinkProgram(g.program);
  // Only marks the shaders: GL keeps them while they are attached and frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  g.screen = glGetUniformLocation(g.program, "screen");
  g.picture = glGetUniformLocation(g.program, "picture");
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  auto attribute = [](GLuint index, int count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(
        index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
        reinterpret_cast<const void*>(offset * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
  };
  // Index, float count and offset must follow both the shader's locations and Vertex: 4 + 4 + 4 +
  // 2 + 4 + 1 makes 19.
  attribute(0, 4, 0);
  attribute(1, 4, 4);
  attribute(2, 4, 8);
  attribute(3, 2, 12);
  attribute(4, 4, 14);
  attribute(5, 1, 18);
  glBindVertexArray(0);
  SetGpuAvailable(true);
}

Painter::~Painter() {
  Gl& g = *gl_;
  glDeleteProgram(g.program);
  glDeleteBuffers(1, &g.vbo);
  glDeleteVertexArrays(1, &g.vao);
  SetGpuAvailable(false);
}

void Painter::Draw(const DrawList& list, int width, int height) {
  Gl& g = *gl_;
  glViewport(0, 0, width, height);
  // List order alone decides what lies on top, so depth must not reject later quads.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that an opaque target stays opaque: half-transparent over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(g.program);
  glUniform2f(g.screen, float(width), float(height));
  glUniform1i(g.picture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);

  const auto& quads = list.quads();
  size_t i = 0;
  while (i < quads.size()) {
    // A batch shares one texture and one clip rectangle.
    Texture* texture = quads[i].texture;
    const Rect clip = quads[i].clip;
    g.vertices.clear();
    // Only neighbours merge, which keeps the painting order: textures A, A, B, A under one clip
    // take three draws.
    for (; i < quads.size() && quads[i].texture == texture && quads[i].clip.min == clip.min &&
           quads[i].clip.max == clip.max;
         ++i) {
      Fill fill = Fill::Solid;
      // A one-channel texture is read as coverage and scales only alpha; other formats multiply
      // the whole colour.
      if (texture) fill = texture->format() == PixelFormat::Alpha8 ? Fill::Glyph : Fill::Picture;
      PushQuad(g.vertices, quads[i], fill);
    }
    if (texture) texture->Bind();
    // Scissor boxes count from the lower left, as the clip rectangles do, so y needs no flip.
    glScissor(GLint(std::floor(clip.min.x)), GLint(std::floor(clip.min.y)), GLsizei(std::ceil(clip.size().x)),
              GLsizei(std::ceil(clip.size().y)));
    // New storage for each batch lets the driver keep the previous data until its draw is done.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(Vertex)), g.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(g.vertices.size()));
  }
  // Left on, the last clip would also limit later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine::ui
