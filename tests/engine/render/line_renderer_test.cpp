/*
 * Draws a line as a flat strip and checks it both in the picture and in the mesh behind it. Each
 * view is captured first and the strip read afterwards, so the mesh belongs to the camera that has
 * just drawn it.
 */
#include "engine/render/line_renderer.h"

#include "render_fixture.h"

namespace engine::render {
namespace {

constexpr Vec4 kRed{1, 0, 0, 1};

class LineTest : public RenderTest {
 protected:
  LineTest() {
    Object& holder = game.Create("Aim");
    line = &holder.AddComponent<LineRenderer>();
    line->SetPositions({-2, 0, 5}, {2, 0, 5});
    line->width = 0.4f;
    line->colour = kRed;
  }

  bool CentreIsRed() {
    // The line passes through the point the camera faces, so the middle pixel tells whether it was
    // drawn.
    const Vec4 centre = Shot()->Pixel(kWidth / 2, kHeight / 2);
    return centre.r > 0.8f && centre.b < 0.3f;
  }

  LineRenderer* line = nullptr;
};

TEST_F(LineTest, TheStripTurnsItsFaceToTheCameraWhereverItLooksFrom) {
  // Seen from the front, then from straight above: a strip that kept its first
  // facing would be edge on from above and vanish.
  const struct {
    Vec3 eye;
    Vec3 euler;
  } views[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 6, 5}, {90, 0, 0}}};
  for (const auto& view : views) {
    camera->transform().SetPosition(view.eye);
    camera->transform().SetEuler(view.euler);
    EXPECT_TRUE(CentreIsRed()) << "seen from " << view.eye.y;
    const Mesh& strip = line->strip();
    // Vertices 0 and 1 lie across the width at one end, and vertex 2 begins the other end.
    const Vec3 across = strip.positions[1] - strip.positions[0];
    EXPECT_NEAR(Length(across), 0.4f, 1e-4f);
    // A dot product of zero means the width stands square to the line of sight, so the strip shows
    // its full 0.4.
    EXPECT_NEAR(glm::dot(across, view.eye - Vec3(0, 0, 5)), 0, 1e-3f);
    EXPECT_NEAR(Distance(strip.positions[2], strip.positions[0]), 4, 1e-4f);
  }
  EXPECT_TRUE(Near(Shot()->Pixel(kWidth / 2, kHeight / 4), kSky, 0.1f)) << "the line stays thin";
}

TEST_F(LineTest, FollowsItsPointsUnderAMovedParentAndHidesWhenSwitchedOff) {
  line->object().transform().SetPosition({10, 3, -4});
  line->object().transform().SetEuler({0, 90, 0});
  line->SetPositions({0, -2, 5}, {0, 2, 5});
  EXPECT_TRUE(CentreIsRed());
  // The points are given in world space while the vertices are local to the strip, so they need
  // its matrix before the height of 2 can be compared.
  const Mat4 to_world = line->strip_renderer()->transform().world_matrix();
  EXPECT_NEAR(Vec3(to_world * Vec4(line->strip().positions[2], 1)).y, 2, 1e-3f);

  line->SetEnabled(false);
  EXPECT_TRUE(Near(Shot()->Pixel(kWidth / 2, kHeight / 2), kSky, 0.1f));
}

}  // namespace
}  // namespace engine::render
