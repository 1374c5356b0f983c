#pragma once
// The shaders materials name, with the properties each declares and their
// values until a material sets its own. Surface shaders draw meshes; screen
// shaders draw a camera's whole picture (sampler `u_source`) for image effects.
//
// Every property `name` reaches GLSL as the uniform `u_name`; a texture also
// gets `u_name_st` (offset in xy, scale in zw). The render system supplies
// u_model, u_normal_matrix, u_view_projection, u_camera_position,
// u_sun_direction, u_sun_colour, u_ambient, u_fog_colour, u_fog_range (start,
// end; end <= start is no fog), u_opacity and the sun's shadows (u_shadow_map,
// a sampler2DShadow; u_shadow_matrix; u_shadow_strength, 0 for none) to surface
// shaders, and u_source, u_source_size and u_time to screen shaders. A shader
// whose text names SUN_SHADOWS is built with it defined for views where the sun
// casts shadows and without for the rest; one that names WHITE_TEXTURE likewise,
// defined for materials whose `texture` holds none, and UNSKINNED for draws of
// meshes without bones.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/math.h"

namespace engine::render {

class Texture;

struct TextureSlot {
  std::shared_ptr<Texture> texture;  // none draws as plain white
  Vec2 offset{0};
  Vec2 scale{1};
};

using PropertyValue = std::variant<float, int, Vec4, TextureSlot>;

struct ShaderProperty {
  std::string name;
  PropertyValue fallback;
};

enum class ShaderKind { Surface, Screen };

struct ShaderSource {
  std::string name;
  ShaderKind kind = ShaderKind::Surface;
  // GLSL ES 3.00 without the #version line. An empty vertex stage takes the
  // standard one of its kind.
  std::string vertex;
  std::string fragment;
  std::vector<ShaderProperty> properties;
  unsigned revision = 0;  // set by RegisterShader, so a replaced shader is compiled again

  const ShaderProperty* Find(std::string_view property) const;
};

// Built in: "toon" (two tones with a tinted shade, colour, texture, fog),
// "unlit", "outline" (the inflated back-face hull), "depth" (the sun's
// shadow picture), "screen/copy" and
// "screen/fade" (mixes the picture towards `colour` by `amount`).
const ShaderSource* FindShader(std::string_view name);
// Adds a shader, or replaces the one of the same name.
void RegisterShader(ShaderSource source);

// The standard vertex stages, for shaders that bring their own fragment stage.
std::string_view SurfaceVertexStage();
std::string_view ScreenVertexStage();

}  // namespace engine::render
