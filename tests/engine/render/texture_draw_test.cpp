#include "render_fixture.h"

namespace engine::render {
namespace {

// A card facing the camera, filling the middle of the view, showing a picture
// of one red and one green pixel side by side.
TEST_F(RenderTest, PicturesAreDrawnWithTheirOffsetScaleAndWrap) {
  auto picture = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
  picture->SetFilter(TextureFilter::Nearest);
  auto material = std::make_shared<Material>("unlit");
  material->SetTexture("texture", picture);
  Object& card = game.Create("Card");
  card.transform().SetPosition({0, 0, 2});
  card.AddComponent<MeshRenderer>(MeshBuilder().Plane({2, 2}, 1, 1, At({0, 0, 0}, {-90, 0, 0})).Build(),
                                  material);
  game.Frame(0.016f);

  // Four sample points across the card, from left to right.
  std::vector<glm::ivec2> across;
  for (float x : {-0.75f, -0.25f, 0.25f, 0.75f}) {
    const Vec3 p = camera->WorldToScreenPoint({x, 0, 2});
    across.emplace_back(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
  }
  const Vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const struct {
    const char* what;
    TextureWrap wrap;
    Vec2 offset, scale;
    Vec4 expected[4];
  } cases[] = {
      {"as it is", TextureWrap::Repeat, {0, 0}, {1, 1}, {red, red, green, green}},
      {"twice, repeating", TextureWrap::Repeat, {0, 0}, {2, 1}, {red, green, red, green}},
      {"twice, clamped", TextureWrap::Clamp, {0, 0}, {2, 1}, {red, green, green, green}},
      {"shifted by half", TextureWrap::Repeat, {0.5f, 0}, {1, 1}, {green, green, red, red}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    picture->SetWrap(c.wrap);
    material->SetTextureOffset("texture", c.offset);
    material->SetTextureScale("texture", c.scale);
    const auto shot = Shot();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(shot->Pixel(across[i].x, across[i].y), c.expected[i])) << i;
  }
}

}  // namespace
}  // namespace engine::render
