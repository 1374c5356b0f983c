/*
 * Keeps property values by name in a map of variants and resolves reads against the current
 * shader. Setters store whatever name and type they are given without asking the shader, so a
 * value may wait for a later SetShader to make it useful. Typed getters and Value, which serves
 * the drawing side, both skip a stored value of the wrong type and fall back to the shader's
 * default.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine::render {
namespace {

const ShaderSource& Lookup(const std::string& shader) {
  const ShaderSource* source = FindShader(shader);
  if (!source) throw std::invalid_argument(fmt::format("There is no shader named \"{}\".", shader));
  return *source;
}

}  // namespace

// Members are initialised in declaration order, so Lookup reads shader_ after the name has been
// moved into it; source_ must stay declared after shader_.
Material::Material(std::string shader) : shader_(std::move(shader)), source_(&Lookup(shader_)) {}

void Material::SetShader(std::string shader) {
  // Looked up before anything is assigned: an unknown name throws here and leaves the old shader
  // name and source in step.
  source_ = &Lookup(shader);
  shader_ = std::move(shader);
}

bool Material::HasProperty(std::string_view name) const {
  // Looked up afresh: the shader may have been registered again since.
  return Lookup(shader_).Find(name) != nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
  values_.insert_or_assign(std::string(name), value);
}
void Material::SetInt(std::string_view name, int value) {
  values_.insert_or_assign(std::string(name), value);
}
void Material::SetColor(std::string_view name, Vec4 rgba) {
  values_.insert_or_assign(std::string(name), rgba);
}

TextureSlot& Material::Slot(std::string_view name) {
  auto it = values_.find(name);
  // A first touch, or a value of another type under this name, starts from the shader's default
  // slot, so setting only the offset keeps the default texture and scale.
  if (it == values_.end() || !std::holds_alternative<TextureSlot>(it->second))
    it = values_.insert_or_assign(std::string(name), GetTextureSlot(name)).first;
  return std::get<TextureSlot>(it->second);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(name).texture = std::move(texture);
}
void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Slot(name).offset = offset; }
void Material::SetTextureScale(std::string_view name, Vec2 scale) { Slot(name).scale = scale; }

template <class T>
T Material::Get(std::string_view name) const {
  // Types must match exactly, with no conversion: after SetInt("amount", 1), GetFloat("amount")
  // gives the shader's float default or 0, not 1.
  if (auto it = values_.find(name); it != values_.end())
    if (const T* v = std::get_if<T>(&it->second)) return *v;
  if (const ShaderProperty* p = Lookup(shader_).Find(name))
    if (const T* v = std::get_if<T>(&p->fallback)) return *v;
  return T{};
}

float Material::GetFloat(std::string_view name) const { return Get<float>(name); }
int Material::GetInt(std::string_view name) const { return Get<int>(name); }
Vec4 Material::GetColor(std::string_view name) const { return Get<Vec4>(name); }
TextureSlot Material::GetTextureSlot(std::string_view name) const { return Get<TextureSlot>(name); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Get<TextureSlot>(name).texture;
}

// The reference points into this material or into `property`, so both must outlive its use.
const PropertyValue& Material::Value(const ShaderProperty& property) const {
  auto it = values_.find(property.name);
  if (it != values_.end() && it->second.index() == property.fallback.index()) return it->second;
  return property.fallback;
}

}  // namespace engine::render
