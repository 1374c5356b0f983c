#include "content/front/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "content/wardrobe/costume.h"
#include "engine/ui/texture.h"

namespace content::icons {

namespace {

using engine::Vec2;
using engine::Vec4;
using Distance = std::function<float(Vec2)>;  // negative inside, in picture units

constexpr int kSize = 128;  // pixels each way; shapes are drawn on a 0..1 square

const Vec4 kSkin{0.99f, 0.87f, 0.77f, 1};
const Vec4 kInk{0.29f, 0.20f, 0.27f, 1};
const Vec4 kWhite{1, 1, 1, 1};

// An RGBA picture painted with anti-aliased shapes, y down.
class Picture {
 public:
  Picture() : pixels_(kSize * kSize * 4, 0) {}

  void Fill(const Distance& d, Vec4 c) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Vec2 p{(x + 0.5f) / kSize, (y + 0.5f) / kSize};
        const float cover = std::clamp(0.5f - d(p) * kSize, 0.0f, 1.0f) * c.a;
        if (cover <= 0) continue;
        uint8_t* px = &pixels_[static_cast<size_t>(y * kSize + x) * 4];
        const float a0 = px[3] / 255.f, a = cover + a0 * (1 - cover);
        for (int k = 0; k < 3; ++k) {
          const float mixed = (c[k] * cover + px[k] / 255.f * a0 * (1 - cover)) / std::max(a, 1e-4f);
          px[k] = static_cast<uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255);
        }
        px[3] = static_cast<uint8_t>(a * 255);
      }
  }
  // The same shape with an ink outline around it.
  void Outlined(const Distance& d, Vec4 c, float line = 0.022f) {
    Fill([&](Vec2 p) { return d(p) - line; }, kInk);
    Fill(d, c);
  }
  engine::ui::Sprite Sprite() const {
    engine::ui::Sprite s;
    s.texture = engine::ui::Texture::FromRgba(kSize, kSize, pixels_.data());
    return s;
  }

 private:
  std::vector<uint8_t> pixels_;
};

Distance Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return glm::length(p - c) - r; };
}
Distance Ellipse(Vec2 c, Vec2 r) {
  return [=](Vec2 p) { return (glm::length((p - c) / r) - 1) * std::min(r.x, r.y); };
}
Distance Box(Vec2 c, Vec2 half, float round = 0.02f) {
  return [=](Vec2 p) {
    const Vec2 q = glm::abs(p - c) - half + Vec2{round};
    return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - round;
  };
}
// A convex polygon, corners clockwise on screen (y down).
Distance Polygon(const std::vector<Vec2>& corners) {
  return [corners](Vec2 p) {
    float d = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      const Vec2 n = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
      d = std::max(d, glm::dot(p - a, n));
    }
    return d;
  };
}
Distance Ring(Vec2 c, float r, float width) {
  return [=](Vec2 p) { return std::abs(glm::length(p - c) - r) - width; };
}
Distance Union(const Distance& a, const Distance& b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Vec4 Hue(float h, float s = 0.55f, float v = 0.85f) {
  const Vec4 k{1, 2 / 3.f, 1 / 3.f, 3};
  const glm::vec3 p = glm::abs(glm::fract(glm::vec3{h} + glm::vec3{k}) * 6.0f - glm::vec3{k.w});
  const glm::vec3 rgb = v * glm::mix(glm::vec3{1}, glm::clamp(p - 1.0f, 0.0f, 1.0f), s);
  return {rgb, 1};
}
Vec4 Shade(Vec4 c, float by) { return {glm::vec3{c} * by, c.a}; }

void Head(Picture& pic, Vec2 at, float r) { pic.Outlined(Circle(at, r), kSkin); }
void Eyes(Picture& pic, Vec2 at, float r, int style) {
  for (float side : {-1.f, 1.f}) {
    const Vec2 e = at + Vec2{side * r * 0.38f, 0};
    if (style % 3 == 1)
      pic.Fill(Box(e, {r * 0.13f, r * 0.035f}, 0.005f), kInk);  // a smile of the eyes
    else
      pic.Fill(Ellipse(e, {r * 0.09f, r * (style % 3 == 2 ? 0.09f : 0.15f)}), kInk);
  }
}

// Costume pictures: a top over a skirt or trousers, the colours by number.
// The costume's own colours and cut: its top with the collar in the trim
// colour, its skirt, trousers or shorts, and a tie, scarf or belt in front.
engine::ui::Sprite Costume(int gender, int no, bool student) {
  const bool male = gender == 1;
  const auto list = student ? wardrobe::StudentCostumes(male) : wardrobe::PlayerCostumes(male);
  const wardrobe::Costume& costume =
      list[static_cast<size_t>(std::clamp(no, 0, static_cast<int>(list.size()) - 1))];
  const wardrobe::Palette& colour = costume.colours;
  Picture pic;
  switch (costume.bottom) {
    case wardrobe::Bottom::Skirt:
      pic.Outlined(Polygon({{0.30f, 0.60f}, {0.70f, 0.60f}, {0.82f, 0.92f}, {0.18f, 0.92f}}), colour.bottom);
      break;
    case wardrobe::Bottom::Trousers:
      pic.Outlined(Union(Box({0.40f, 0.77f}, {0.09f, 0.17f}), Box({0.60f, 0.77f}, {0.09f, 0.17f})),
                   colour.bottom);
      break;
    case wardrobe::Bottom::Shorts:
      pic.Outlined(Union(Box({0.40f, 0.70f}, {0.09f, 0.10f}), Box({0.60f, 0.70f}, {0.09f, 0.10f})),
                   colour.bottom);
      break;
  }
  // Long sleeves reach down the sides; short ones stop at the elbow; none, none.
  const float reach = costume.sleeve == wardrobe::Sleeve::Long    ? 1.0f
                      : costume.sleeve == wardrobe::Sleeve::Short ? 0.45f
                                                                  : 0;
  Distance body = Box({0.5f, 0.42f}, {0.21f, 0.22f}, 0.05f);
  if (reach > 0) {
    const float dy = 0.33f * reach, dx = 0.12f * reach;
    body = Union(
        body,
        Union(Polygon({{0.30f, 0.22f}, {0.30f - dx, 0.22f + dy}, {0.22f - dx, 0.20f + dy}, {0.22f, 0.20f}}),
              Polygon({{0.78f, 0.20f}, {0.78f + dx, 0.20f + dy}, {0.70f + dx, 0.22f + dy}, {0.70f, 0.22f}})));
  }
  pic.Outlined(body, colour.top);
  pic.Fill(Polygon({{0.40f, 0.20f}, {0.60f, 0.20f}, {0.5f, 0.34f}}), colour.trim);
  switch (costume.front) {
    case wardrobe::Front::Tie:
      pic.Fill(Polygon({{0.47f, 0.30f}, {0.53f, 0.30f}, {0.55f, 0.50f}, {0.5f, 0.55f}, {0.45f, 0.50f}}),
               colour.accent);
      break;
    case wardrobe::Front::Scarf:
      pic.Fill(Union(Circle({0.44f, 0.30f}, 0.05f), Circle({0.56f, 0.30f}, 0.05f)), colour.accent);  // a bow
      break;
    case wardrobe::Front::Belt:
    case wardrobe::Front::Apron:
      pic.Fill(Box({0.5f, 0.58f}, {0.21f, 0.025f}, 0.01f), colour.accent);  // a sash
      break;
    case wardrobe::Front::Buttons:
    case wardrobe::Front::Zip:
      pic.Fill(Box({0.5f, 0.45f}, {0.012f, 0.18f}), colour.trim);
      break;
    default:
      break;
  }
  return pic.Sprite();
}

engine::ui::Sprite HairStyle(int gender, int no) {
  Picture pic;
  const Vec4 hair = HairColour(no % 5 == 4 ? 3 : 0);
  const Vec2 c{0.5f, 0.52f};
  const int length = gender == 0 ? no % 4 : (no % 2) * 0;
  if (length == 1) pic.Outlined(Box({0.5f, 0.66f}, {0.30f, 0.26f}, 0.1f), hair);  // long
  if (length == 2)                                                                // tails
    pic.Outlined(Union(Ellipse({0.16f, 0.62f}, {0.1f, 0.2f}), Ellipse({0.84f, 0.62f}, {0.1f, 0.2f})), hair);
  if (length == 3) pic.Outlined(Circle({0.5f, 0.16f}, 0.12f), hair);  // a bun
  Head(pic, c, 0.28f);
  const float fringe = 0.40f + (no % 3) * 0.04f;
  pic.Fill([&](Vec2 p) { return std::max(Circle(c + Vec2{0, -0.02f}, 0.31f)(p), p.y - fringe); }, hair);
  if (no % 2) pic.Fill(Polygon({{0.36f, 0.32f}, {0.50f, 0.32f}, {0.40f, 0.50f}}), hair);  // a parting
  Eyes(pic, c + Vec2{0, 0.06f}, 0.28f, 0);
  return pic.Sprite();
}

engine::ui::Sprite ColorSwatch(int no) {
  Picture pic;
  pic.Outlined(Ellipse({0.5f, 0.5f}, {0.3f, 0.38f}), HairColour(no));
  pic.Fill(Ellipse({0.42f, 0.36f}, {0.07f, 0.12f}), Vec4{1, 1, 1, 0.45f});
  return pic.Sprite();
}

engine::ui::Sprite Face(int no) {
  Picture pic;
  const Vec2 c{0.5f, 0.5f};
  Head(pic, c, 0.36f);
  Eyes(pic, c + Vec2{0, -0.02f}, 0.36f, no);
  const int mouth = (no / 3) % 3;
  if (mouth == 0) pic.Fill(Ellipse(c + Vec2{0, 0.17f}, {0.06f, 0.035f}), Vec4{0.85f, 0.35f, 0.4f, 1});
  if (mouth == 1) pic.Fill(Box(c + Vec2{0, 0.17f}, {0.07f, 0.012f}, 0.01f), kInk);
  if (mouth == 2) pic.Fill(Circle(c + Vec2{0, 0.17f}, 0.04f), Vec4{0.85f, 0.35f, 0.4f, 1});
  if (no % 2)
    pic.Fill(Union(Circle(c + Vec2{-0.22f, 0.09f}, 0.05f), Circle(c + Vec2{0.22f, 0.09f}, 0.05f)),
             Vec4{1, 0.6f, 0.65f, 0.6f});
  return pic.Sprite();
}

engine::ui::Sprite Glasses(int no) {
  Picture pic;
  const Vec2 c{0.5f, 0.55f};
  Head(pic, c, 0.34f);
  Eyes(pic, c, 0.34f, 0);
  if (no == 0) return pic.Sprite();
  const Vec4 frame = Hue(no * 0.21f, 0.6f, 0.55f);
  for (float side : {-1.f, 1.f}) {
    const Vec2 e = c + Vec2{side * 0.13f, 0};
    if (no == 1 || no == 2)  // goggles
      pic.Fill(Box(c, {0.33f, 0.09f}, 0.08f), Vec4{Shade(frame, 0.8f).x, frame.y, frame.z, 0.85f});
    else if (no % 2)
      pic.Fill(Ring(e, 0.085f, 0.012f), frame);
    else
      pic.Fill([&](Vec2 p) { return std::abs(Box(e, {0.09f, 0.065f}, 0.02f)(p)) - 0.012f; }, frame);
  }
  if (no == 3) pic.Fill(Box(c + Vec2{0, -0.17f}, {0.34f, 0.04f}, 0.01f), Vec4{0.9f, 0.2f, 0.25f, 1});
  return pic.Sprite();
}

engine::ui::Sprite Hat(int no) {
  Picture pic;
  const Vec2 c{0.5f, 0.62f};
  Head(pic, c, 0.28f);
  Eyes(pic, c + Vec2{0, 0.04f}, 0.28f, 0);
  const Vec4 colour = Hue(no * 0.29f, 0.55f, 0.8f);
  switch (no % 5) {
    case 0:
      break;  // none
    case 1:   // ears
      pic.Outlined(Union(Ellipse({0.40f, 0.22f}, {0.05f, 0.17f}), Ellipse({0.60f, 0.22f}, {0.05f, 0.17f})),
                   kWhite);
      break;
    case 2:  // a brimmed hat
      pic.Outlined(Union(Ellipse({0.5f, 0.40f}, {0.40f, 0.07f}), Box({0.5f, 0.30f}, {0.2f, 0.1f}, 0.06f)),
                   colour);
      break;
    case 3:  // a halo
      pic.Fill(Ring({0.5f, 0.22f}, 0.18f, 0.03f), Vec4{1, 0.85f, 0.3f, 1});
      break;
    default:  // a beret
      pic.Outlined(Ellipse({0.52f, 0.36f}, {0.30f, 0.12f}), colour);
      break;
  }
  return pic.Sprite();
}

engine::ui::Sprite BackPiece(int no) {
  Picture pic;
  if (no == 22) {
    for (float side : {-1.f, 1.f})
      pic.Outlined(Ellipse({0.5f + side * 0.24f, 0.45f}, {0.2f, 0.3f}), Vec4{0.95f, 0.97f, 1, 1});
  } else if (no == 23) {
    pic.Outlined(Union(Box({0.38f, 0.45f}, {0.1f, 0.25f}, 0.08f), Box({0.62f, 0.45f}, {0.1f, 0.25f}, 0.08f)),
                 Vec4{0.7f, 0.72f, 0.78f, 1});
    pic.Fill(Union(Polygon({{0.30f, 0.72f}, {0.46f, 0.72f}, {0.38f, 0.92f}}),
                   Polygon({{0.54f, 0.72f}, {0.70f, 0.72f}, {0.62f, 0.92f}})),
             Vec4{1, 0.6f, 0.2f, 1});
  }
  pic.Outlined(Box({0.5f, 0.55f}, {0.16f, 0.22f}, 0.07f), Hue(0.6f, 0.4f, 0.8f));
  Head(pic, {0.5f, 0.25f}, 0.13f);
  return pic.Sprite();
}

// Pictures are made once and shared by every screen that shows them.
engine::ui::Sprite Cached(int kind, int a, int b, const std::function<engine::ui::Sprite()>& make) {
  static std::map<std::tuple<int, int, int>, engine::ui::Sprite> cache;
  auto [it, fresh] = cache.try_emplace({kind, a, b});
  if (fresh) it->second = make();
  return it->second;
}

}  // namespace

Vec4 HairColour(int no) {
  static const Vec4 kColours[] = {
      {0.33f, 0.22f, 0.16f, 1}, {0.98f, 0.55f, 0.70f, 1}, {0.12f, 0.11f, 0.14f, 1}, {0.93f, 0.78f, 0.42f, 1},
      {0.78f, 0.36f, 0.18f, 1}, {0.55f, 0.37f, 0.22f, 1}, {0.85f, 0.86f, 0.90f, 1}, {0.35f, 0.52f, 0.90f, 1},
      {0.45f, 0.75f, 0.45f, 1}, {0.65f, 0.45f, 0.85f, 1}, {0.90f, 0.25f, 0.30f, 1}, {0.30f, 0.75f, 0.80f, 1},
      {0.98f, 0.85f, 0.20f, 1}, {0.60f, 0.30f, 0.40f, 1}, {0.25f, 0.30f, 0.50f, 1}};
  return kColours[static_cast<size_t>(std::clamp(no, 0, 14))];
}

engine::ui::Sprite WardrobeItem(Wardrobe list, int gender, int no) {
  const int kind = static_cast<int>(list);
  return Cached(kind, gender, no, [=] {
    switch (list) {
      case Wardrobe::Costume:
        return Costume(gender, no, false);
      case Wardrobe::Hair:
        return HairStyle(gender, no);
      case Wardrobe::Color:
        return ColorSwatch(no);
      case Wardrobe::Face:
        return Face(no);
      case Wardrobe::Megane:
        return Glasses(no);
      case Wardrobe::Hat:
        return Hat(no);
      case Wardrobe::Body:
        return BackPiece(no);
    }
    return Costume(gender, no, false);
  });
}

engine::ui::Sprite StudentUniform(int gender, int no) {
  return Cached(10, gender, no, [=] { return Costume(gender, no, true); });
}

engine::ui::Sprite Gender(int gender) {
  return Cached(11, gender, 0, [=] {
    Picture pic;
    if (gender == 0) pic.Outlined(Box({0.5f, 0.62f}, {0.3f, 0.3f}, 0.12f), HairColour(0));
    Head(pic, {0.5f, 0.5f}, 0.3f);
    pic.Fill([&](Vec2 p) { return std::max(Circle({0.5f, 0.48f}, 0.33f)(p), p.y - 0.40f); }, HairColour(0));
    Eyes(pic, {0.5f, 0.55f}, 0.3f, 0);
    if (gender == 0)
      pic.Fill(Union(Circle({0.7f, 0.22f}, 0.07f), Circle({0.82f, 0.26f}, 0.07f)), Vec4{0.9f, 0.3f, 0.4f, 1});
    return pic.Sprite();
  });
}

namespace {
engine::ui::Sprite Speaker(bool on, bool note) {
  Picture pic;
  const Vec4 body{0.2f, 0.27f, 0.48f, 1};
  if (note) {
    pic.Fill(Union(Ellipse({0.36f, 0.72f}, {0.12f, 0.09f}), Box({0.46f, 0.45f}, {0.03f, 0.27f}, 0.01f)),
             body);
    pic.Fill(Polygon({{0.43f, 0.18f}, {0.72f, 0.28f}, {0.72f, 0.40f}, {0.43f, 0.30f}}), body);
  } else {
    pic.Fill(Union(Box({0.28f, 0.5f}, {0.08f, 0.12f}, 0.02f),
                   Polygon({{0.30f, 0.38f}, {0.52f, 0.20f}, {0.52f, 0.80f}, {0.30f, 0.62f}})),
             body);
    if (on) pic.Fill([](Vec2 p) { return std::max(Ring({0.5f, 0.5f}, 0.2f, 0.025f)(p), 0.58f - p.x); }, body);
  }
  if (!on)
    pic.Fill(Union(Polygon({{0.62f, 0.36f}, {0.66f, 0.32f}, {0.88f, 0.64f}, {0.84f, 0.68f}}),
                   Polygon({{0.84f, 0.32f}, {0.88f, 0.36f}, {0.66f, 0.68f}, {0.62f, 0.64f}})),
             Vec4{0.9f, 0.3f, 0.35f, 1});
  return pic.Sprite();
}
}  // namespace

engine::ui::Sprite Music(bool on) {
  return Cached(12, on, 0, [=] { return Speaker(on, true); });
}
engine::ui::Sprite Sound(bool on) {
  return Cached(13, on, 0, [=] { return Speaker(on, false); });
}

engine::ui::Sprite Padlock() {
  return Cached(14, 0, 0, [] {
    Picture pic;
    pic.Fill(Ring({0.5f, 0.40f}, 0.16f, 0.04f), Vec4{0.55f, 0.55f, 0.6f, 1});
    pic.Outlined(Box({0.5f, 0.62f}, {0.25f, 0.2f}, 0.05f), Vec4{1, 0.82f, 0.34f, 1});
    pic.Fill(Union(Circle({0.5f, 0.58f}, 0.05f), Box({0.5f, 0.67f}, {0.02f, 0.07f}, 0.01f)), kInk);
    return pic.Sprite();
  });
}

engine::ui::Sprite GamePad() {
  return Cached(15, 0, 0, [] {
    Picture pic;
    const Vec4 shell{0.93f, 0.92f, 0.96f, 1};
    pic.Outlined(Union(Box({0.5f, 0.5f}, {0.36f, 0.16f}, 0.14f),
                       Union(Circle({0.22f, 0.62f}, 0.16f), Circle({0.78f, 0.62f}, 0.16f))),
                 shell);
    pic.Fill(Union(Box({0.24f, 0.52f}, {0.09f, 0.03f}, 0.01f), Box({0.24f, 0.52f}, {0.03f, 0.09f}, 0.01f)),
             kInk);
    const Vec4 faces[] = {
        {0.35f, 0.55f, 0.9f, 1}, {1, 0.8f, 0.3f, 1}, {0.9f, 0.3f, 0.35f, 1}, {0.45f, 0.75f, 0.45f, 1}};
    const Vec2 at[] = {{0.70f, 0.52f}, {0.76f, 0.44f}, {0.82f, 0.52f}, {0.76f, 0.60f}};  // X Y B A
    for (int i = 0; i < 4; ++i) pic.Outlined(Circle(at[i], 0.035f), faces[i], 0.01f);
    pic.Outlined(Box({0.24f, 0.33f}, {0.1f, 0.03f}, 0.02f), Vec4{0.7f, 0.7f, 0.78f, 1}, 0.01f);
    pic.Outlined(Box({0.76f, 0.33f}, {0.1f, 0.03f}, 0.02f), Vec4{0.7f, 0.7f, 0.78f, 1}, 0.01f);
    return pic.Sprite();
  });
}

engine::ui::Sprite HudButton(Hud button) {
  return Cached(16, static_cast<int>(button), 0, [button] {
    Picture pic;
    const Vec4 ink{0.2f, 0.27f, 0.48f, 1};
    const Vec4 paper{0.96f, 0.94f, 0.88f, 1};
    switch (button) {
      case Hud::Pause:
        pic.Fill(
            Union(Box({0.37f, 0.5f}, {0.075f, 0.25f}, 0.035f), Box({0.63f, 0.5f}, {0.075f, 0.25f}, 0.035f)),
            ink);
        break;
      case Hud::Settings:
        for (float y : {0.28f, 0.5f, 0.72f}) pic.Fill(Box({0.5f, y}, {0.28f, 0.055f}, 0.05f), ink);
        break;
      case Hud::Phone:
        pic.Fill(Box({0.5f, 0.5f}, {0.2f, 0.34f}, 0.07f), ink);
        pic.Fill(Box({0.5f, 0.46f}, {0.14f, 0.23f}, 0.02f), paper);
        pic.Fill(Circle({0.5f, 0.76f}, 0.035f), paper);
        break;
      case Hud::Camera:
        pic.Fill(Union(Box({0.5f, 0.56f}, {0.34f, 0.22f}, 0.07f), Box({0.44f, 0.32f}, {0.13f, 0.07f}, 0.03f)),
                 ink);
        pic.Fill(Circle({0.5f, 0.57f}, 0.14f), paper);
        pic.Fill(Circle({0.5f, 0.57f}, 0.08f), ink);
        pic.Fill(Circle({0.73f, 0.44f}, 0.03f), paper);
        break;
    }
    return pic.Sprite();
  });
}

}  // namespace content::icons
