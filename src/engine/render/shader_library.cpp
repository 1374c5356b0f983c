/*
 * Holds the GLSL of the built-in shaders as string pieces, and a registry that maps a name to its
 * ShaderSource. The registry is built on first use by joining the pieces, with helpers such as
 * ApplyFog and SkinMatrix ahead of the code that calls them. FindShader looks a name up;
 * RegisterShader adds to or overwrites the same registry and stamps a new revision, so that a
 * change can be noticed. An empty vertex string stands for the stages that SurfaceVertexStage and
 * ScreenVertexStage return.
 */
#include "engine/render/shader_library.h"

#include <map>

namespace engine::render {
namespace {

// Skinned meshes blend up to four bone matrices per vertex, strongest first;
// the graphics level may keep only the first u_bone_count, scaled up to the
// whole. Others pass through.
// A mesh without bones is drawn without any of it: a software renderer would
// blend the matrices for every vertex behind the branch.
constexpr std::string_view kSkin = R"(
layout(location = 4) in uvec4 a_bone_indices;
layout(location = 5) in vec4 a_bone_weights;
uniform int u_skinned;
uniform int u_bone_count;
uniform mat4 u_bones[32];
#ifdef UNSKINNED
mat4 SkinMatrix() { return mat4(1.0); }
#else
mat4 SkinMatrix() {
  if (u_skinned == 0) return mat4(1.0);
  vec4 w = a_bone_weights;
  float whole = w.x + w.y + w.z + w.w;
  if (u_bone_count < 4) w.w = 0.0;
  if (u_bone_count < 3) w.z = 0.0;
  if (u_bone_count < 2) w.y = 0.0;
  float part = w.x + w.y + w.z + w.w;
  if (part > 0.0) w *= whole / part;
  return w.x * u_bones[a_bone_indices.x] + w.y * u_bones[a_bone_indices.y] +
         w.z * u_bones[a_bone_indices.z] + w.w * u_bones[a_bone_indices.w];
}
#endif
)";

// Needs SkinMatrix from kSkin in front of it. Skinning comes before u_model because the bone
// matrices work in model space; normals take only the 3x3 part, since translation must not move a
// direction. v_world feeds the fog and shadow lookups of the fragment stages.
constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_colour;
out vec2 v_uv;
void main() {
  mat4 skin = SkinMatrix();
  vec4 world = u_model * (skin * vec4(a_position, 1.0));
  v_world = world.xyz;
  v_normal = normalize(u_normal_matrix * (mat3(skin) * a_normal));
  v_colour = a_colour;
  v_uv = a_uv;
  gl_Position = u_view_projection * world;
}
)";

// One triangle that covers the screen, made from the vertex number alone.
constexpr std::string_view kScreenVertex = R"(
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shared by the surface shaders: linear fog by distance from the camera.
constexpr std::string_view kFog = R"(
uniform vec3 u_camera_position;
uniform vec3 u_fog_colour;
uniform vec2 u_fog_range;
vec3 ApplyFog(vec3 colour, vec3 world) {
  if (u_fog_range.y <= u_fog_range.x) return colour;
  float f = clamp((distance(world, u_camera_position) - u_fog_range.x) / (u_fog_range.y - u_fog_range.x), 0.0, 1.0);
  return mix(colour, u_fog_colour, f);
}
)";

// `facing` is 1 for a surface looking straight at the sun: u_sun_direction points the way the
// light travels, hence the minus. With the default threshold 0.05 and softness 0.04 the band runs
// from 0.01 to 0.09, so a facing of 0.05 gives lit 0.5. Softness must stay above 0, as smoothstep
// is undefined when its edges meet. Sunlit maps -1..1 to 0..1, counts places outside the picture
// as sunlit and pulls the depth 0.0005 nearer against self-shadowing; min then keeps the darker
// answer.
constexpr std::string_view kToonFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_colour;
in vec2 v_uv;
uniform vec4 u_colour;
uniform vec4 u_shade;
uniform sampler2D u_texture;
uniform vec4 u_texture_st;
uniform float u_threshold;
uniform float u_softness;
uniform int u_fog;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_colour;
uniform vec3 u_ambient;
uniform float u_opacity;
out vec4 o_colour;
// Without shadows the lookup is left out whole: a software renderer pays for a
// branch's both sides.
#ifdef SUN_SHADOWS
uniform highp sampler2DShadow u_shadow_map;
uniform mat4 u_shadow_matrix;
uniform float u_shadow_strength;
// 1 where the sun reaches, 0 in the shadow of something else.
float Sunlit(vec3 world) {
  vec4 s = u_shadow_matrix * vec4(world, 1.0);
  vec3 p = s.xyz / s.w * 0.5 + 0.5;
  if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
  p.z -= 0.0005;
  return mix(1.0, texture(u_shadow_map, p), u_shadow_strength);
}
#endif
void main() {
#ifdef WHITE_TEXTURE
  vec4 base = u_colour * v_colour;  // the white picture multiplies by one
#else
  vec4 base = u_colour * v_colour * texture(u_texture, v_uv * u_texture_st.zw + u_texture_st.xy);
#endif
  float facing = dot(normalize(v_normal), -u_sun_direction);
  // Two tones: lit and shaded meet in a narrow band, never a gradient.
  float lit = smoothstep(u_threshold - u_softness, u_threshold + u_softness, facing);
#ifdef SUN_SHADOWS
  // A face turned from the sun is shaded already: it needs no look at the shadow picture.
  if (lit > 0.0) lit = min(lit, Sunlit(v_world));
#endif
  vec3 colour = base.rgb * mix(u_shade.rgb * u_ambient, u_sun_colour, lit);
  if (u_fog != 0) colour = ApplyFog(colour, v_world);
  o_colour = vec4(colour, base.a * u_opacity);
}
)";

constexpr std::string_view kUnlitFragment = R"(
in vec3 v_world;
in vec4 v_colour;
in vec2 v_uv;
uniform vec4 u_colour;
uniform sampler2D u_texture;
uniform vec4 u_texture_st;
uniform int u_fog;
uniform float u_opacity;
out vec4 o_colour;
void main() {
#ifdef WHITE_TEXTURE
  vec4 base = u_colour * v_colour;  // the white picture multiplies by one
#else
  vec4 base = u_colour * v_colour * texture(u_texture, v_uv * u_texture_st.zw + u_texture_st.xy);
#endif
  vec3 colour = u_fog != 0 ? ApplyFog(base.rgb, v_world) : base.rgb;
  o_colour = vec4(colour, base.a * u_opacity);
}
)";

// The hull is pushed out along normals averaged over vertices that share a
// place, so hard-edged boxes get a closed line too. It thickens with distance
// between near and far limits, so the line stays about as wide on screen.
constexpr std::string_view kOutlineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 6) in vec3 a_outline_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec3 u_camera_position;
uniform float u_width;
out vec3 v_world;
void main() {
  mat4 skin = SkinMatrix();
  vec4 world = u_model * (skin * vec4(a_position, 1.0));
  float grow = clamp(distance(world.xyz, u_camera_position) / 10.0, 0.25, 4.0);
  world.xyz += normalize(u_normal_matrix * (mat3(skin) * a_outline_normal)) * u_width * grow;
  v_world = world.xyz;
  gl_Position = u_view_projection * world;
}
)";

constexpr std::string_view kOutlineFragment = R"(
in vec3 v_world;
uniform vec4 u_colour;
out vec4 o_colour;
void main() { o_colour = vec4(ApplyFog(u_colour.rgb, v_world), u_colour.a); }
)";

// Empty because GL writes the depth itself, and the shadow framebuffer has no colour to fill.
constexpr std::string_view kDepthFragment = R"(
void main() {}
)";

constexpr std::string_view kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_colour;
void main() { o_colour = texture(u_source, v_uv); }
)";

// The clamp keeps mix from overshooting: a red of 0.8 faded towards black by 0.25 becomes 0.6.
// Alpha stays the picture's own.
constexpr std::string_view kFadeFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec4 u_colour;
uniform float u_amount;
out vec4 o_colour;
void main() {
  vec4 picture = texture(u_source, v_uv);
  o_colour = vec4(mix(picture.rgb, u_colour.rgb, clamp(u_amount, 0.0, 1.0)), picture.a);
}
)";

constexpr Vec4 kWhite{1};
// Dividing by a float matters: 0x4a / 255 in integers would be 0 instead of about 0.29.
constexpr Vec4 kInk{0x4a / 255.0f, 0x34 / 255.0f, 0x44 / 255.0f, 1};  // the outline's plum-brown
// The shade is a cooler tint of the colour, never grey.
constexpr Vec4 kCoolShade{0.84f, 0.86f, 0.96f, 1};

// A function-local static, so the built-ins are in place before the first lookup or registration.
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, ShaderSource, std::less<>>& Library() {
  static std::map<std::string, ShaderSource, std::less<>> library = [] {
    std::map<std::string, ShaderSource, std::less<>> built_in;
    auto add = [&](ShaderSource s) { built_in[s.name] = std::move(s); };
    const std::string fog(kFog);
    // Each literal's type picks the variant's alternative and has to match the uniform: 1 is an
    // int for `uniform int u_fog`, 0.05f a float for u_threshold.
    add({"toon",
         ShaderKind::Surface,
         "",
         fog + std::string(kToonFragment),
         {{"colour", kWhite},
          {"shade", kCoolShade},
          {"texture", TextureSlot{}},
          {"threshold", 0.05f},
          {"softness", 0.04f},
          {"fog", 1}}});
    add({"unlit",
         ShaderKind::Surface,
         "",
         fog + std::string(kUnlitFragment),
         {{"colour", kWhite}, {"texture", TextureSlot{}}, {"fog", 1}}});
    // Brings its own vertex stage, as the standard one neither reads the outline normal nor pushes
    // the hull out.
    add({"outline",
         ShaderKind::Surface,
         std::string(kSkin) + std::string(kOutlineVertex),
         fog + std::string(kOutlineFragment),
         {{"colour", kInk}, {"width", 0.05f}}});
    add({"depth", ShaderKind::Surface, "", std::string(kDepthFragment), {}});
    add({"screen/copy", ShaderKind::Screen, "", std::string(kCopyFragment), {}});
    add({"screen/fade",
         ShaderKind::Screen,
         "",
         std::string(kFadeFragment),
         {{"colour", Vec4{0, 0, 0, 1}}, {"amount", 0.0f}}});
    return built_in;
  }();
  return library;
}

}  // namespace

// Returns the first property of that name, or null. The pointer reaches into `properties`, so it
// must not be kept once this source is replaced.
const ShaderProperty* ShaderSource::Find(std::string_view property) const {
  for (const ShaderProperty& p : properties)
    if (p.name == property) return &p;
  return nullptr;
}

// Null for an unknown name. Map entries do not move, so the pointer survives later registrations;
// replacing the same name overwrites the entry in place, and the pointer then shows the new
// source.
const ShaderSource* FindShader(std::string_view name) {
  auto& library = Library();
  auto it = library.find(name);
  return it == library.end() ? nullptr : &it->second;
}

void RegisterShader(ShaderSource source) {
  static unsigned revisions = 0;
  // One counter serves all names and starts at 1, while built-ins keep 0: if the first two
  // registrations both replace "toon", they get revisions 1 and 2. A revision set by the caller is
  // overwritten.
  source.revision = ++revisions;
  std::string name = source.name;
  Library()[name] = std::move(source);
}

std::string_view SurfaceVertexStage() {
  // Static because the returned view points into this string, which has to outlive the call.
  static const std::string stage = std::string(kSkin) + std::string(kSurfaceVertex);
  return stage;
}
std::string_view ScreenVertexStage() { return kScreenVertex; }

}  // namespace engine::render
