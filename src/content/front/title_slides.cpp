#include "content/front/title_slides.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "screens/front/title_pieces.h"

namespace content {

namespace {

using engine::Vec3;
using engine::Vec4;

constexpr int kSlidesLayer = 31;       // seen by the slides' camera alone
constexpr float kSlideWidth = 26.67f;  // the slideshow's step: one slide, edge to edge
constexpr float kSlideHeight = 15;     // 16:9
// Near enough that even a 21:9 screen sees no further than one slide's edges,
// so the slide waiting beside it stays out of sight.
constexpr float kViewDistance = 9.9f;
constexpr float kOverDepth = 0.05f;  // how far a slide drawn over the other stands forward

// A sky as bands from the top down, with clouds and a sun or moon.
struct Sky {
  Vec4 bands[5];
  Vec4 clouds;
  Vec4 disc;
  Vec3 disc_at;  // on the slide, from its centre
};

constexpr Sky kSkies[] = {
    {{{0.42f, 0.66f, 0.94f, 1},
      {0.5f, 0.73f, 0.96f, 1},
      {0.6f, 0.8f, 0.97f, 1},
      {0.72f, 0.86f, 0.97f, 1},
      {0.84f, 0.91f, 0.95f, 1}},
     {1, 1, 1, 1},
     {1, 0.95f, 0.7f, 1},
     {-8, 4.5f, 0}},
    {{{0.45f, 0.5f, 0.8f, 1},
      {0.72f, 0.58f, 0.8f, 1},
      {0.95f, 0.65f, 0.66f, 1},
      {0.99f, 0.75f, 0.55f, 1},
      {1, 0.86f, 0.6f, 1}},
     {1, 0.88f, 0.86f, 1},
     {1, 0.78f, 0.45f, 1},
     {7, 1.5f, 0}},
    {{{0.12f, 0.16f, 0.36f, 1},
      {0.17f, 0.22f, 0.45f, 1},
      {0.23f, 0.3f, 0.55f, 1},
      {0.3f, 0.4f, 0.65f, 1},
      {0.42f, 0.52f, 0.72f, 1}},
     {0.55f, 0.6f, 0.78f, 1},
     {0.97f, 0.96f, 0.86f, 1},
     {6, 5, 0}},
};

engine::render::MeshHandle SkyMesh(const Sky& sky) {
  engine::render::MeshBuilder b;
  const float width = kSlideWidth;
  const float band = kSlideHeight / 5;
  for (int i = 0; i < 5; ++i)
    b.Colour(sky.bands[i])
        .Plane({width, band}, 1, 1,
               engine::render::At({0, kSlideHeight / 2 - band * (i + 0.5f), 0}, {-90, 0, 0}));
  b.Colour(sky.disc).Cylinder(1.3f, 1.3f, 0.05f, 24,
                              engine::render::At(sky.disc_at + Vec3{0, 0, -0.02f}, {-90, 0, 0}));
  const Vec3 clouds[] = {{-4, 3, 0}, {3, 5.2f, 0}, {9, 2.2f, 0}, {-10, 0.8f, 0}};
  for (const Vec3& at : clouds)
    for (float dx : {-0.9f, 0.0f, 0.9f})
      b.Colour(sky.clouds)
          .Sphere(dx == 0 ? 0.9f : 0.65f, 5, 10,
                  engine::render::At(at + Vec3{dx, dx == 0 ? 0.2f : 0, -0.04f}, {0, 0, 0}, {1.4f, 1, 0.1f}));
  return b.Build();
}

}  // namespace

void BuildTitleSlides(engine::Game& game, engine::render::Camera& main) {
  // The title's camera leaves its sky clear for the slides and never sees them.
  main.clear_colour.a = 0;
  main.culling_mask &= ~(1u << kSlidesLayer);

  engine::Object& eye = game.Create("Slides Camera");
  eye.transform().SetPosition({0, 0, -kViewDistance});
  auto& camera = eye.AddComponent<engine::render::Camera>();
  camera.depth = main.depth - 1;
  camera.culling_mask = 1u << kSlidesLayer;
  camera.clear_colour = main.clear_colour;
  camera.clear_colour.a = 1;

  auto& show = game.Create("Slideshow").AddComponent<Slideshow>();
  for (const Sky& sky : kSkies) {
    engine::Object& slide = game.Create("Slide");
    engine::Object& picture = game.Create("Picture");
    picture.SetParent(&slide, false);
    slide.SetLayer(kSlidesLayer);
    picture.SetLayer(kSlidesLayer);
    auto& renderer = picture.AddComponent<engine::render::MeshRenderer>(
        SkyMesh(sky), std::make_shared<engine::render::Material>("unlit"));
    renderer.cast_shadows = false;
    show.sBGs.emplace_back(&slide);
  }
  // Sorting order 1 is drawn over 0: the picture stands a little nearer the camera.
  show.set_sorting_order = [](engine::Object& slide, int order) {
    if (engine::Object* picture = slide.FindChild("Picture"))
      picture->transform().SetLocalPosition({0, 0, -kOverDepth * static_cast<float>(order)});
  };
  show.set_sorting_order(*show.sBGs[1], 1);
}

}  // namespace content
