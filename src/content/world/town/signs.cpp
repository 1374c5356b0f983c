// Signboards: a board in the owner's colour hung flat on a wall, with a drawn
// picture of what is inside in cream on it, which reads in either language and
// from across the street.

#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "engine/physics/layers.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;

namespace {

constexpr float kBoardDepth = 0.12f;
constexpr float kRim = 0.12f;
// Each part of a picture stands a little prouder of the face than the one
// under it, so that no two of them share a plane.
constexpr float kLayerDepth = 0.012f;

// Flat parts on the face's plane (x across, y up, the front along +Z), each
// on its own layer above the face.
class Picture {
 public:
  explicit Picture(MeshBuilder& m) : m_(m) {}

  // A bar of `size` centred at (x, y), turned by `roll` degrees in the face's plane.
  Picture& Bar(float x, float y, engine::Vec2 size, Vec4 colour, int layer, float roll = 0) {
    const float d = kLayerDepth * static_cast<float>(layer + 1);
    m_.Colour(colour).Box({size.x, size.y, d}, At({x, y, d * 0.5f}, {0, 0, roll}));
    return *this;
  }
  // A flat polygon of `sides` (many for a disc) around (x, y), spun by `spin` degrees.
  Picture& Disc(float x, float y, float radius, int sides, Vec4 colour, int layer, float spin = 0) {
    const float d = kLayerDepth * static_cast<float>(layer + 1);
    m_.Colour(colour).Cylinder(radius, radius, d, sides,
                               At({x, y, d * 0.5f}, {90, 0, 0}) * At(Vec3{0}, {0, spin, 0}));
    return *this;
  }

 private:
  MeshBuilder& m_;
};

// The pictures, drawn in `ink` in a square of side `s` round the face's
// centre; `board` fills the holes.
void Draw(SignPicture picture, Picture& p, float s, Vec4 ink, Vec4 board) {
  switch (picture) {
    case SignPicture::None:
      break;
    case SignPicture::Basket:  // a shopping basket with its handle up
      p.Bar(0, -0.18f * s, {0.7f * s, 0.4f * s}, ink, 0)
          .Bar(0, 0.05f * s, {0.82f * s, 0.08f * s}, ink, 0)
          .Bar(-0.25f * s, 0.22f * s, {0.07f * s, 0.3f * s}, ink, 0, -12)
          .Bar(0.25f * s, 0.22f * s, {0.07f * s, 0.3f * s}, ink, 0, 12)
          .Bar(0, 0.36f * s, {0.44f * s, 0.07f * s}, ink, 0);
      for (int i = -1; i <= 1; ++i)
        p.Bar(0.18f * s * static_cast<float>(i), -0.18f * s, {0.05f * s, 0.26f * s}, board, 1);
      break;
    case SignPicture::Cross:  // the chemist's cross
      p.Bar(0, 0, {0.3f * s, 0.86f * s}, ink, 0).Bar(0, 0, {0.86f * s, 0.3f * s}, ink, 0);
      break;
    case SignPicture::Cup:  // a steaming cup on its saucer
      p.Bar(-0.06f * s, -0.1f * s, {0.48f * s, 0.46f * s}, ink, 0)
          .Disc(0.2f * s, -0.08f * s, 0.15f * s, 12, ink, 0)
          .Disc(0.2f * s, -0.08f * s, 0.07f * s, 12, board, 1)
          .Bar(-0.02f * s, -0.36f * s, {0.8f * s, 0.07f * s}, ink, 0);
      for (float x : {-0.18f, 0.04f})
        p.Bar(x * s, 0.3f * s, {0.06f * s, 0.26f * s}, ink, 0, x < 0 ? 12.0f : -12.0f);
      break;
    case SignPicture::Scissors:  // open scissors, handles down
      p.Bar(-0.09f * s, 0.12f * s, {0.08f * s, 0.72f * s}, ink, 0, 16)
          .Bar(0.09f * s, 0.12f * s, {0.08f * s, 0.72f * s}, ink, 0, -16);
      for (float x : {-0.2f, 0.2f})
        p.Disc(x * s, -0.3f * s, 0.14f * s, 12, ink, 1).Disc(x * s, -0.3f * s, 0.07f * s, 12, board, 2);
      p.Disc(0, 0, 0.04f * s, 8, board, 1);
      break;
    case SignPicture::Badge:  // a six-pointed star on a round badge
      p.Disc(0, 0, 0.44f * s, 20, ink, 0)
          .Disc(0, 0, 0.34f * s, 3, board, 1, 0)
          .Disc(0, 0, 0.34f * s, 3, board, 1, 60)
          .Disc(0, 0, 0.09f * s, 10, colour::kYellow, 2);
      break;
  }
}

}  // namespace

void Sign(Site& site, Vec3 at, float yaw, Vec4 band, float width, SignPicture picture) {
  const float height = width >= 3 ? 1.2f : 0.55f;
  MeshBuilder b;
  b.Colour(band).Box({width, height, kBoardDepth}, At({0, 0, kBoardDepth * 0.5f}));
  // A cream line inside the rim, the picture in the middle and the line running
  // out either side of it, all in cream on the owner's colour.
  MeshBuilder face;
  Picture p(face);
  const Vec4 cream = colour::kStripe;
  const float w = width - 2 * kRim, h = height - 2 * kRim, line = 0.05f;
  p.Bar(0, h * 0.5f, {w, line}, cream, 0).Bar(0, -h * 0.5f, {w, line}, cream, 0);
  p.Bar(-w * 0.5f, 0, {line, h + line}, cream, 0).Bar(w * 0.5f, 0, {line, h + line}, cream, 0);
  const float s = h - 0.12f;
  Draw(picture, p, s, cream, band);
  const float gap = picture == SignPicture::None ? w * 0.15f : s * 0.5f + 0.12f;
  const float stripe = w * 0.5f - gap - 0.15f;
  for (float side : {-1.0f, 1.0f}) p.Bar(side * (gap + stripe * 0.5f), 0, {stripe, 0.09f}, cream, 0);
  b.Merge(*face.Build(), At({0, 0, kBoardDepth}));
  site.Mesh(Layers::kOutdoorFixtures).Merge(*b.Build(), At(at, {0, yaw, 0}));
}

}  // namespace content::town
