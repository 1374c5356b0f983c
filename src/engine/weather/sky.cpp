/*
 * Turns the clock's hour and forecast into one SkyLook a frame and paints the whole sky from it.
 * OnStart builds the dome, sun, moon, clouds and stars as children of this object, with
 * Precipitation beside them. OnFrame runs the lightning timer, and OnAfterFrame then computes
 * look_ and passes it to the parts, the falling weather and the render system. The object follows
 * the camera, so the parts keep their distance however far the player goes.
 */
#include "engine/weather/sky.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/weather/precipitation.h"
#include "engine/weather/weather_system.h"

namespace engine {

namespace {

// At 0.9 × 450 = 405 metres, a 24 metre sun spans about 3.4 degrees.
constexpr float kSunSize = 24, kMoonSize = 17;  // metres across at the dome's distance
constexpr Vec4 kSunColour{1, 0.96f, 0.82f, 1}, kMoonColour{0.9f, 0.93f, 1, 1};
// A full flash is gone in 1 / 3.5 ≈ 0.29 seconds.
constexpr float kFlashFade = 3.5f;  // a flash's brightness lost each second
constexpr Vec2 kFlashGap{4, 12};    // seconds between flashes
constexpr float kShadowsFromDaylight = 0.3f;
constexpr float kStarSize = 2.4f;             // metres across at the dome's distance
constexpr float kStarsBelowDaylight = 0.35f;  // they come out as the dusk fades

std::shared_ptr<render::Material> SkyMaterial(Vec4 colour) {
  auto m = std::make_shared<render::Material>("unlit");
  m->SetColor("colour", colour);
  m->SetInt("fog", 0);  // the sky is what the fog fades to, not something behind it
  return m;
}

// Every part goes on kLayer, whose cull distance OnAfterFrame clears. None casts a shadow, since
// the dome surrounds the scene and would shade it.
Object& Part(Game& game, const char* name, Object& parent, render::MeshHandle mesh,
             std::shared_ptr<render::Material> material) {
  Object& o = game.Create(name, &parent);
  o.SetLayer(Sky::kLayer);
  auto& r = o.AddComponent<render::MeshRenderer>(std::move(mesh), std::move(material));
  r.cast_shadows = false;
  return o;
}

Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

// Rounds to the nearest whole cloud: a cover of 0.5 shows 14 of 28, and 0.1 shows 3.
int Sky::clouds_shown() const { return static_cast<int>(std::lround(look_.weather.cloud_cover * kClouds)); }

void Sky::OnStart() {
  clock_ = game().FindObjectOfType<WeatherSystem>();
  BuildDome();
  auto disc = [](float size) { return render::MeshBuilder().Sphere(size / 2, 6, 12).Build(); };
  // Kept because the sun is recoloured each frame; the moon's material never changes, so no handle
  // is held.
  sun_material_ = SkyMaterial(kSunColour);
  sun_ = &Part(game(), "Sun", object(), disc(kSunSize), sun_material_);
  moon_ = &Part(game(), "Moon", object(), disc(kMoonSize), SkyMaterial(kMoonColour));
  BuildClouds();
  BuildStars();
  Object& falling = game().Create("Precipitation", &object());
  precipitation_ = &falling.AddComponent<Precipitation>();
}

void Sky::BuildDome() {
  // The radius is built into the mesh here, as it is into the clouds and stars. Changing it later
  // moves only the sun and moon.
  auto mesh = render::MeshBuilder().Sphere(radius, 16, 32).Build();
  // Seen from inside: turn every triangle round.
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
    std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
  for (Vec3& n : mesh->normals) n = -n;
  dome_directions_.clear();
  dome_blend_.clear();
  for (const Vec3& p : mesh->positions) {
    dome_directions_.push_back(Normalized(p));
    // The power keeps the horizon's colour in a low band: a height of 0.1 already takes 0.28 of
    // the zenith's, and 0.5 takes 0.68. The clamp matters, as a negative base with a fractional
    // power gives NaN.
    dome_blend_.push_back(std::pow(std::clamp(dome_directions_.back().y, 0.f, 1.f), 0.55f));
  }
  mesh->colours.assign(mesh->positions.size(), Vec4{1});
  dome_ = mesh;
  Part(game(), "SkyDome", object(), dome_, SkyMaterial(Vec4{1}));
}

void Sky::BuildClouds() {
  cloud_material_ = SkyMaterial(Vec4{1});
  render::MeshBuilder builder;
  for (int i = 0; i < kClouds; ++i) {
    // A few flattened puffs side by side, each cloud its own shape.
    const int puffs = 3 + static_cast<int>(random_.Range(0.f, 3.f));
    for (int p = 0; p < puffs; ++p) {
      const float r = random_.Range(9.f, 16.f);
      // Puffs overlap into one cloud: at r = 12 the step is 13.2 while each reaches 16.8 to either
      // side.
      const Vec3 at{(static_cast<float>(p) - puffs / 2.f) * r * 1.1f, random_.Range(-2.f, 3.f),
                    random_.Range(-5.f, 5.f)};
      // Coarse: a cloud is soft far off, and the sky must leave the town its triangles.
      builder.Sphere(1, 3, 7, render::At(at, Vec3{0}, Vec3{r * 1.4f, r * 0.55f, r}));
    }
    // Each cloud has its own slice of 360 / 28 ≈ 12.9 degrees and strays over at most 0.8 of it,
    // so no two share a direction.
    const float azimuth = (static_cast<float>(i) + random_.Range(0.f, 0.8f)) / kClouds * 360;
    const float elevation = random_.Range(7.f, 32.f);
    Object& cloud = Part(game(), "Cloud", object(), builder.Build(), cloud_material_);
    // A positive pitch tips +Z downwards, hence the minus to raise the cloud.
    const Quat facing = FromEuler(-elevation, azimuth, 0);
    // At 351 metres the clouds lie nearer than the sun and moon at 405 and the stars at 427.5, so
    // they pass in front.
    cloud.transform().SetLocalPosition(facing * Vec3{0, 0, radius * 0.78f});
    cloud.transform().SetLocalRotation(facing);
    clouds_.push_back(&cloud);
  }
}

void Sky::BuildStars() {
  // One mesh for all of them: a few hundred draws would cost more than the sky.
  render::MeshBuilder builder;
  for (int i = 0; i < kStars; ++i) {
    // Even over the upper sky: the sine of the elevation is uniform.
    const float elevation = glm::degrees(std::asin(random_.Range(0.08f, 1.f)));
    const float azimuth = random_.Range(0.f, 360.f);
    const float size = kStarSize * random_.Range(0.5f, 1.f);
    builder.Sphere(size / 2, 2, 4,
                   render::At(FromEuler(-elevation, azimuth, 0) * Vec3{0, 0, radius * 0.95f}));
  }
  star_material_ = SkyMaterial(Vec4{1});
  stars_ = &Part(game(), "Stars", object(), builder.Build(), star_material_);
}

// A flash fades out even after the storm ends, but the countdown runs only during thunder. The
// thunder flag comes from the look of the previous frame.
void Sky::OnFrame(float dt) {
  flash_ = std::max(0.f, flash_ - kFlashFade * dt);
  if (!look_.weather.thunder) return;
  if ((next_flash_ -= dt) <= 0) {
    flash_ = 1;
    next_flash_ = random_.Range(kFlashGap.x, kFlashGap.y);
  }
}

void Sky::OnAfterFrame(float) {
  const float hours = clock_ ? clock_->hours() : 12;
  const int forecast = clock_ ? clock_->forecast() : 3;
  // A flash flickers: bright, a dip, bright again, then it fades.
  const float flicker = flash_ > 0.6f && flash_ < 0.75f ? 0.3f : flash_;
  // All that follows reads look_, so it is set first. The dip starts about 0.07 seconds after the
  // strike and lasts 0.15 / 3.5 ≈ 0.04.
  look_ = LookAt(hours, forecast, flicker);

  render::Camera* camera = render::RenderSystem::MainCamera(game());
  if (camera) {
    transform().SetPosition(camera->transform().position());
    camera->clear_colour = Vec4(look_.horizon, 1);
    camera->layer_cull_distances[kLayer] = 0;
  }
  PaintDome();

  const float far = radius * 0.9f;
  // At -0.05 the sun's centre is some 20 metres below the horizon and its radius is 12, so it has
  // sunk from view before it is switched off.
  sun_->SetActive(look_.toward_sun.y > -0.05f);
  sun_->transform().SetLocalPosition(look_.toward_sun * far);
  sun_material_->SetColor("colour", Vec4(Mix(Vec3(kSunColour), Vec3{1, 0.6f, 0.35f}, look_.dusk),
                                         1 - 0.8f * look_.weather.overcast));
  moon_->SetActive(look_.toward_moon.y > -0.05f && look_.daylight < 0.8f);
  moon_->transform().SetLocalPosition(look_.toward_moon * far);

  // Stars fade in after dusk, drawn toward the night sky's own colour, and cloud hides them.
  const float dark = std::clamp((kStarsBelowDaylight - look_.daylight) / kStarsBelowDaylight, 0.f, 1.f);
  // With daylight 0.07 and cover 0.25 this is 0.8 × 0.65 = 0.52. Cover above about 0.71 hides
  // every star.
  star_brightness_ = dark * std::clamp(1 - 1.4f * look_.weather.cloud_cover, 0.f, 1.f);
  stars_->SetActive(star_brightness_ > 0.01f);
  // Fading goes through the colour, not the alpha, so faint stars melt into the zenith's colour.
  star_material_->SetColor("colour", Vec4(Mix(look_.zenith, Vec3{0.95f, 0.95f, 1}, star_brightness_), 1));

  const int shown = clouds_shown();
  for (int i = 0; i < kClouds; ++i) clouds_[static_cast<size_t>(i)]->SetActive(i < shown);
  cloud_material_->SetColor("colour", Vec4(look_.cloud_colour, 1));

  precipitation_->rain = look_.weather.rain;
  precipitation_->snow = look_.weather.snow;
  precipitation_->leaves = look_.weather.leaves;
  ApplyLight();
}

void Sky::PaintDome() {
  const Vec3 glow_colour = Mix(Vec3{1, 0.95f, 0.85f}, Vec3{1, 0.55f, 0.3f}, look_.dusk);
  // A clear noon without dusk gives 0.18; daylight 0.5 at full dusk gives 0.34. Full overcast
  // leaves 0.3 of either.
  const float glow = look_.daylight * (0.18f + 0.5f * look_.dusk) * (1 - 0.7f * look_.weather.overcast);
  for (size_t i = 0; i < dome_directions_.size(); ++i) {
    const Vec3 d = dome_directions_[i];
    Vec3 c = Mix(look_.horizon, look_.zenith, dome_blend_[i]);
    if (d.y < 0) c = look_.horizon * 0.92f;  // below the hills
    // The sixth power gathers the glow round the sun: 30 degrees off keeps 0.42 of it, 60 degrees
    // under 0.02. Without the max, the even power would light the opposite side as well.
    c += glow_colour * (glow * std::pow(std::max(glm::dot(d, look_.toward_sun), 0.f), 6.f));
    dome_->colours[i] = Vec4(glm::min(c, Vec3{1}), 1);
  }
  // The colours were changed in place, so the mesh has to be told.
  dome_->MarkChanged();
}

void Sky::ApplyLight() {
  auto* render = game().Get<render::RenderSystem>();
  if (!render) return;
  render->sun().direction = look_.light_direction;
  render->sun().colour = look_.light_colour;
  render->sun().ambient = look_.ambient;
  render::FogSettings& fog = render->fog();
  fog.enabled = true;
  fog.colour = look_.fog_colour;
  fog.start = look_.fog_start;
  fog.end = look_.fog_end;
  render::ShadowSettings& shadows = render->shadows();
  // Shadows need a clock, its setting and enough daylight; without a clock they are off and the
  // resolution stays as it was.
  shadows.enabled = clock_ && clock_->cast_shadows && look_.daylight > kShadowsFromDaylight;
  if (clock_) shadows.resolution = static_cast<int>(clock_->shadow_quality);
  shadows.strength = look_.shadow_strength;
}

}  // namespace engine
