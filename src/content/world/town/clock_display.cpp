// The clock in the screen's corner: a rounded pill with the weather icon and
// the time, as in the first view. The icons are drawn here, pixel by pixel.

#include "content/world/town/clock_display.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/clock/clock.h"
#include "core/clock/weather_clock_disp.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/theme.h"

namespace content::town {

namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

constexpr int kIconPixels = 64;

// A picture built from shapes, each a test of a point in 0..1 and a colour.
class Icon {
 public:
  // Every byte starts at zero, so whatever no shape covers stays fully transparent.
  Icon() : pixels_(kIconPixels * kIconPixels * 4, 0) {}

  Icon& Circle(Vec2 centre, float radius, Vec4 c) {
    return Fill([=](Vec2 p) { return glm::length(p - centre) <= radius; }, c);
  }
  // A streak 0.2 long that leans left as it falls: its foot is 0.06 left of `top`. Here y grows
  // downwards.
  Icon& Drop(Vec2 top, Vec4 c) {
    return Fill(
        [=](Vec2 p) {
          return std::abs(p.x - top.x + (p.y - top.y) * 0.3f) < 0.03f && p.y > top.y && p.y < top.y + 0.2f;
        },
        c);
  }
  // Fixed in place, running from x = 0.55 at y = 0.55 to x = 0.35 at y = 0.95, so the cloud above
  // it has to end near 0.55.
  Icon& Bolt(Vec4 c) {
    return Fill(
        [](Vec2 p) {
          return p.y > 0.55f && p.y < 0.95f && std::abs(p.x - (0.55f - (p.y - 0.55f) * 0.5f)) < 0.05f;
        },
        c);
  }
  // Bars are 0.06 thick and 0.12 apart, centre to centre: from 0.35, four of them lie at 0.35,
  // 0.47, 0.59 and 0.71.
  Icon& Bars(float from, int count, Vec4 c) {
    return Fill(
        [=](Vec2 p) {
          for (int i = 0; i < count; ++i)
            if (std::abs(p.y - (from + 0.12f * static_cast<float>(i))) < 0.03f && p.x > 0.15f && p.x < 0.85f)
              return true;
          return false;
        },
        c);
  }
  // Three circles make the humps and a box fills in the flat base. At scale 1 the outer circles
  // reach down to at.y + 0.18, exactly where the box ends, so the underside is level.
  Icon& Cloud(Vec2 at, float scale, Vec4 c) {
    Circle(at + Vec2{-0.16f, 0.04f} * scale, 0.14f * scale, c);
    Circle(at + Vec2{0.02f, -0.06f} * scale, 0.19f * scale, c);
    Circle(at + Vec2{0.2f, 0.04f} * scale, 0.14f * scale, c);
    return Fill(
        [=](Vec2 p) {
          return std::abs(p.x - at.x - 0.02f * scale) < 0.3f * scale && p.y > at.y &&
                 p.y < at.y + 0.18f * scale;
        },
        c);
  }
  Icon& Leaf(Vec2 at, Vec4 c) {
    // Doubling y before measuring flattens the circle into an oval, 0.28 wide and 0.14 high.
    return Fill([=](Vec2 p) { return glm::length((p - at) * Vec2{1, 2.0f}) < 0.14f; }, c);
  }

  // Ends a chain, turning what has been painted so far into a texture.
  ui::Sprite Sprite() const {
    return {ui::Texture::FromRgba(kIconPixels, kIconPixels, pixels_.data()), {Vec2{0}, Vec2{1}}, Vec4{0}};
  }

 private:
  // Tests every pixel against the shape and paints those inside. Returning the icon itself is what
  // lets the shapes be chained.
  Icon& Fill(const std::function<bool(Vec2)>& inside, Vec4 c) {
    for (int y = 0; y < kIconPixels; ++y)
      for (int x = 0; x < kIconPixels; ++x) {
        // Samples the pixel's centre, so the first column is at about 0.008 and the last at 0.992.
        const Vec2 p{(static_cast<float>(x) + 0.5f) / kIconPixels,
                     (static_cast<float>(y) + 0.5f) / kIconPixels};
        if (!inside(p)) continue;
        uint8_t* px = &pixels_[static_cast<size_t>(y * kIconPixels + x) * 4];
        // Overwrites all four channels, alpha included, with no blending, so a later shape hides
        // an earlier one. The clamp keeps the value in a byte's range; the fraction is dropped, so
        // 0.78 becomes 198.
        for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255);
      }
    return *this;
  }

  std::vector<uint8_t> pixels_;
};

constexpr Vec4 kSun = ui::palette::kYellow;
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kGrey{0.78f, 0.8f, 0.86f, 1};
constexpr Vec4 kDark{0.55f, 0.58f, 0.68f, 1};
constexpr Vec4 kRain{0.45f, 0.65f, 0.95f, 1};

// Shapes are listed back to front: the sun comes before the cloud that partly covers it, and rain
// or snow comes after the cloud.
void DrawIcons(WeatherClock_Disp& d) {
  d.ClearWeatherIcon = Icon().Circle({0.5f, 0.5f}, 0.32f, kSun).Sprite();
  d.MostlyClearWeatherIcon =
      Icon().Circle({0.45f, 0.45f}, 0.3f, kSun).Cloud({0.62f, 0.66f}, 0.6f, kWhite).Sprite();
  d.PartlyCloudyWeatherIcon =
      Icon().Circle({0.38f, 0.38f}, 0.26f, kSun).Cloud({0.55f, 0.6f}, 1.0f, kWhite).Sprite();
  d.MostlyCloudyWeatherIcon =
      Icon().Circle({0.3f, 0.3f}, 0.18f, kSun).Cloud({0.5f, 0.55f}, 1.2f, kGrey).Sprite();
  d.LightRainWeatherIcon =
      Icon().Cloud({0.5f, 0.4f}, 1.1f, kGrey).Drop({0.4f, 0.68f}, kRain).Drop({0.6f, 0.7f}, kRain).Sprite();
  d.HeavyRainWeatherIcon = Icon()
                               .Cloud({0.5f, 0.38f}, 1.1f, kDark)
                               .Drop({0.3f, 0.66f}, kRain)
                               .Drop({0.5f, 0.7f}, kRain)
                               .Drop({0.7f, 0.66f}, kRain)
                               .Sprite();
  d.ThunderStormsWeatherIcon =
      Icon().Cloud({0.5f, 0.36f}, 1.1f, kDark).Bolt(kSun).Drop({0.3f, 0.66f}, kRain).Sprite();
  d.LightSnowWeatherIcon = Icon()
                               .Cloud({0.5f, 0.4f}, 1.1f, kGrey)
                               .Circle({0.4f, 0.75f}, 0.05f, kWhite)
                               .Circle({0.62f, 0.78f}, 0.05f, kWhite)
                               .Sprite();
  d.HeavySnowWeatherIcon = Icon()
                               .Cloud({0.5f, 0.38f}, 1.1f, kGrey)
                               .Circle({0.3f, 0.72f}, 0.06f, kWhite)
                               .Circle({0.5f, 0.82f}, 0.06f, kWhite)
                               .Circle({0.7f, 0.72f}, 0.06f, kWhite)
                               .Sprite();
  d.FoggyWeatherIcon = Icon().Bars(0.35f, 4, kGrey).Sprite();
  d.WindyWeatherIcon = Icon()
                           .Bars(0.4f, 2, kGrey)
                           .Leaf({0.7f, 0.7f}, ui::palette::kBrick)
                           .Leaf({0.35f, 0.72f}, ui::palette::kYellow)
                           .Sprite();
}

}  // namespace

void BuildClockDisplay(engine::Game& game) {
  engine::Object& canvas = ui::MakeCanvas(game, "ClockCanvas", 5);
  ui::Image& pill =
      ui::MakePanel(canvas, "ClockPill", {{0, 1}, {24, -24}, {230, 64}}, {0.29f, 0.2f, 0.27f, 0.55f});
  // Half of the height of 64, which makes the ends full half circles.
  pill.radius = 32;
  ui::Image& icon = ui::MakePanel(pill.object(), "WeatherIcon", {{0, 0.5f}, {12, 0}, {44, 44}}, {1, 1, 1, 1});
  ui::Text& text = ui::MakeLabel(pill.object(), "ClockText", "Time:8:00", {{0, 0.5f}, {64, 0}, {160, 50}},
                                 ui::theme::kTextSize, ui::palette::kCream);
  auto& display = canvas.AddComponent<WeatherClock_Disp>();
  // Has to come before the icon takes its first sprite below, which would otherwise be an empty
  // one.
  DrawIcons(display);
  display.WeatherImage = &icon;
  icon.sprite = display.ClearWeatherIcon;
  display.ClockText = &text;
  // The clock is looked up by its object's name, so it must exist by now. If none is found,
  // clockObj is left as it was.
  if (engine::Object* tower = game.Find("Clock")) display.clockObj = tower->GetComponent<Clock>();
  // Called last, once the icons, image, text and clock have been handed over.
  display.OnUpdateICon();
}

}  // namespace content::town
