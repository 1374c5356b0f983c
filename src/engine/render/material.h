#pragma once
// How a mesh is drawn: a shader by name and the values of its properties.
// Rules set properties by name ("colour", "amount", ...); a property the shader
// does not declare is kept but has no effect.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader_library.h"

namespace engine::render {

class Material {
 public:
  // Throws std::invalid_argument for a shader that is not in the library.
  explicit Material(std::string shader);

  const std::string& shader() const { return shader_; }
  const ShaderSource& source() const { return *source_; }
  // Changes the shader; values already set stay.
  void SetShader(std::string shader);

  // Whether the shader declares the property.
  bool HasProperty(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetColor(std::string_view name, Vec4 rgba);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetTextureOffset(std::string_view name, Vec2 offset);
  void SetTextureScale(std::string_view name, Vec2 scale);

  // The value set, else the shader's own, else zero (none for a texture).
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  Vec4 GetColor(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  TextureSlot GetTextureSlot(std::string_view name) const;

  // The value the shader will see for one of its properties.
  const PropertyValue& Value(const ShaderProperty& property) const;

 private:
  template <class T>
  T Get(std::string_view name) const;
  TextureSlot& Slot(std::string_view name);

  std::string shader_;
  const ShaderSource* source_;
  std::map<std::string, PropertyValue, std::less<>> values_;
};

}  // namespace engine::render
