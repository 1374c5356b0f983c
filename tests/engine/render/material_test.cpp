/*
 * Checks the table of named values behind a material, and the size checks of textures, with no
 * window opened. A material stores what it is given under a name, while its current shader decides
 * which names exist and what an unset one reads as. The tests play these two against each other by
 * setting values of the wrong kind and by changing the shader.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine::render {
namespace {

TEST(Material, PropertiesAreReadAndWrittenByName) {
  Material toon("toon");
  EXPECT_TRUE(toon.HasProperty("colour"));
  EXPECT_TRUE(toon.HasProperty("texture"));
  EXPECT_FALSE(toon.HasProperty("amount"));

  // Until set, a property reads as the shader's own value.
  EXPECT_EQ(toon.GetColor("colour"), Vec4(1));
  EXPECT_EQ(toon.GetInt("fog"), 1);
  toon.SetColor("colour", {1, 0.5f, 0, 1});
  toon.SetInt("fog", 0);
  toon.SetFloat("threshold", 0.3f);
  EXPECT_EQ(toon.GetColor("colour"), Vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(toon.GetInt("fog"), 0);
  EXPECT_FLOAT_EQ(toon.GetFloat("threshold"), 0.3f);
  // The wrong kind of value is not what the shader sees.
  toon.SetFloat("colour", 2);
  EXPECT_EQ(toon.GetColor("colour"), Vec4(1));

  auto picture = Texture::FromPixels(1, 1, {10, 20, 30, 255});
  toon.SetTexture("texture", picture);
  toon.SetTextureOffset("texture", {0.25f, 0});
  toon.SetTextureScale("texture", {0.5f, 1});
  const TextureSlot slot = toon.GetTextureSlot("texture");
  EXPECT_EQ(slot.texture, picture);
  EXPECT_EQ(slot.offset, Vec2(0.25f, 0));
  EXPECT_EQ(slot.scale, Vec2(0.5f, 1));
}

TEST(Material, ChangingShaderKeepsValuesAndAnswersForTheNewOne) {
  Material m("unlit");
  // The unlit shader has no such property, but the value is kept and counts once a shader that
  // declares it is set.
  m.SetFloat("amount", 0.5f);
  EXPECT_FALSE(m.HasProperty("amount"));
  m.SetShader("screen/fade");
  EXPECT_TRUE(m.HasProperty("amount"));
  EXPECT_FLOAT_EQ(m.GetFloat("amount"), 0.5f);
  EXPECT_THROW(m.SetShader("no such shader"), std::invalid_argument);
  // The failed change left the earlier shader in place.
  EXPECT_EQ(m.shader(), "screen/fade");
  EXPECT_THROW(Material("missing"), std::invalid_argument);
}

TEST(Material, RegisteredShadersDeclareTheirOwnProperties) {
  // Registering has to come first, because a material made with an unknown shader name throws.
  RegisterShader({"test/wave",
                  ShaderKind::Screen,
                  "",
                  "in vec2 v_uv; out vec4 o; void main() { o = vec4(0); }",
                  {{"value", 0.0f}}});
  Material m("test/wave");
  EXPECT_TRUE(m.HasProperty("value"));
  EXPECT_FALSE(m.HasProperty("colour"));
}

TEST(Texture, RefusesPixelsOfTheWrongSizeAndMissingFiles) {
  // Four pixels of four bytes need 16, and 12 are given.
  EXPECT_THROW(Texture::FromPixels(2, 2, std::vector<uint8_t>(12)), std::invalid_argument);
  EXPECT_THROW(Texture::FromPixels(0, 1, {}), std::invalid_argument);
  EXPECT_THROW(Texture::FromPng("does-not-exist.png"), std::runtime_error);
  auto t = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
  // The second pixel is bytes 4 to 7, which are 0, 0, 255, 255: opaque blue.
  EXPECT_EQ(t->Pixel(1, 0), Vec4(0, 0, 1, 1));
  EXPECT_THROW(t->SetPixels(std::vector<uint8_t>(4)), std::invalid_argument);
}

}  // namespace
}  // namespace engine::render
