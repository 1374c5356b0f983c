// The award countdown's pieces: a small clock and two sliding panels at the
// top left, clear of the sticks, the buttons and the middle of the screen;
// six award items to throw; award spots by the car park; the seven award cars.

#include <memory>
#include <string>

#include "content/front/screen_kit.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "content/world/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/award/countdown_control.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace ui = engine::ui;
namespace colour = town::colour;

// Each item has a name no other object of the town bears: the countdown
// clears them by name.
struct AwardItem {
  const char* name;
  Vec4 colour;
  void (*shape)(MeshBuilder&, Vec4);
};

void Ball(MeshBuilder& m, Vec4 c) {
  m.Colour(c).Sphere(0.3f, 6, 12);
  m.Colour(colour::kStripe).Box({0.62f, 0.08f, 0.08f});
}
void Gift(MeshBuilder& m, Vec4 c) {
  m.Colour(c).Box({0.5f, 0.5f, 0.5f});
  m.Colour(colour::kYellow).Box({0.52f, 0.52f, 0.1f}).Box({0.1f, 0.52f, 0.52f});
}
void Star(MeshBuilder& m, Vec4 c) {
  for (float a : {0.f, 72.f, 144.f, 216.f, 288.f})
    m.Colour(c).Cylinder(0.1f, 0, 0.6f, 6, At({0, 0, 0}, {0, 0, a}));
}
void Cake(MeshBuilder& m, Vec4 c) {
  m.Colour(colour::kStripe).Cylinder(0.3f, 0.3f, 0.25f, 14);
  m.Colour(c).Cylinder(0.31f, 0.31f, 0.06f, 14, At({0, 0.12f, 0}));
  m.Colour(colour::kRed).Sphere(0.06f, 4, 6, At({0, 0.2f, 0}));
}
void Duck(MeshBuilder& m, Vec4 c) {
  m.Colour(c).Sphere(0.28f, 6, 10);
  m.Colour(c).Sphere(0.16f, 5, 8, At({0, 0.25f, 0.12f}));
  m.Colour(colour::kRed).Cylinder(0.06f, 0, 0.14f, 6, At({0, 0.25f, 0.3f}, {90, 0, 0}));
}
void Crown(MeshBuilder& m, Vec4 c) {
  m.Colour(c).Cylinder(0.28f, 0.3f, 0.22f, 10);
  for (float a = 0; a < 360; a += 72)
    m.Colour(c).Cylinder(0.06f, 0, 0.18f, 5, At(engine::FromEuler(0, a, 0) * Vec3(0, 0.18f, 0.25f)));
}

constexpr AwardItem kItems[] = {
    {"AwardBall", colour::kRed, Ball},    {"AwardGift", colour::kBlossom, Gift},
    {"AwardStar", colour::kYellow, Star}, {"AwardCake", colour::kBlossom, Cake},
    {"AwardDuck", colour::kYellow, Duck}, {"AwardCrown", colour::kYellow, Crown},
};

engine::Template ItemTemplate(const AwardItem& item) {
  return {item.name, Vec3(0), engine::kIdentity, [&item](engine::Object& o) {
            MeshBuilder m;
            item.shape(m, item.colour);
            auto& r = o.AddComponent<engine::render::MeshRenderer>(
                m.Build(), std::make_shared<engine::render::Material>("toon"));
            r.outline = true;
            o.AddComponent<engine::SphereCollider>().radius = 0.3f;
            o.AddComponent<engine::RigidBody>().mass = 2;
          }};
}

// A panel's question across its top and its two buttons side by side below;
// each piece is placed by the corner or edge it is anchored to.
constexpr Vec2 kPanelSize{300, 120};
constexpr ui::Place kQuestion{{0.5f, 1}, {0, -8}, {280, 40}};
constexpr ui::Place kWatch{{0, 0}, {15, 8}, {130, ui::theme::kMinTouch}};
constexpr ui::Place kClose{{1, 0}, {-15, 8}, {120, ui::theme::kMinTouch}};
// Stacked under the countdown clock, the lower one still clear of the move stick.
constexpr float kOfferTop = 170, kAwardTop = 300;

// A panel hidden off the left edge; it slides in to its place at the top left.
ui::Image& SlidingPanel(engine::Object& canvas, const char* name, float top) {
  ui::Image& panel = ui::MakePanel(canvas, name, {{0, 1}, {PanelSlide::startPos.x, -top}, kPanelSize});
  auto* rt = panel.object().GetComponent<ui::RectTransform>();
  rt->pivot = {0, 1};
  panel.object().SetActive(false);
  return panel;
}

// The spot's gift floats over the head of whoever stands in it.
constexpr float kGiftHeight = 2.4f;

void AwardSpot(engine::Game& game, Vec3 at, int n) {
  engine::Object& spot = game.Create("AwardSpot" + std::to_string(n));
  spot.SetTag("AwardCollsion");
  spot.transform().SetPosition(at);
  auto& box = spot.AddComponent<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = {2, 2, 2};
  box.center = {0, 1, 0};
  spot.AddComponent<::AwardSpot>();
  // A dashed gold ring round a sparkle on the ground: a place to step into,
  // not a puddle.
  MeshBuilder m;
  m.Colour(colour::kYellow);
  constexpr int kDashes = 10;
  constexpr float kRing = 0.9f;
  for (int i = 0; i < kDashes; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kDashes;
    m.Box({0.3f, 0.04f, 0.1f}, At(engine::FromEuler(0, a, 0) * Vec3(0, 0.03f, kRing), {0, a, 0}));
  }
  for (float a : {45.0f, 135.0f}) m.Box({0.1f, 0.04f, 0.6f}, At({0, 0.03f, 0}, {0, a, 0}));
  m.Colour(colour::kRed).Box({0.5f, 0.5f, 0.5f}, At({0, kGiftHeight, 0}, {0, 45, 0}));
  m.Colour(colour::kYellow).Box({0.52f, 0.1f, 0.52f}, At({0, kGiftHeight, 0}, {0, 45, 0}));
  spot.AddComponent<engine::render::MeshRenderer>(m.Build(),
                                                  std::make_shared<engine::render::Material>("toon"));
}

// A wrapped gift before the countdown, so it reads as the time to the next one.
void GiftIcon(engine::Object& parent) {
  ui::Image& box = ui::MakePanel(parent, "CountdownGift", {{0, 0.5f}, {16, -2}, {30, 26}}, ui::palette::kRed);
  box.radius = 4;
  box.border = 0;
  for (const ui::Place& band :
       {ui::Place{{0.5f, 0.5f}, {0, 0}, {6, 26}}, ui::Place{{0.5f, 0.5f}, {0, 0}, {30, 6}}}) {
    ui::Image& ribbon = ui::MakePanel(box.object(), "Ribbon", band, ui::palette::kYellow);
    ribbon.radius = 0;
    ribbon.border = 0;
  }
  ui::Image& bow = ui::MakePanel(box.object(), "Bow", {{0.5f, 1}, {0, 8}, {16, 8}}, ui::palette::kYellow);
  bow.radius = 4;
  bow.border = 0;
}

}  // namespace

void BuildAwards(engine::Game& game) {
  auto& items = game.Create("AwardMgr").AddComponent<AwardMgr>();
  for (const AwardItem& item : kItems) items.ObjectList.push_back(ItemTemplate(item));

  engine::Object& canvas = ui::MakeCanvas(game, "Canvas_Award", 5);
  auto& countdown = canvas.AddComponent<Countdowncontrol>();
  // Under the day's clock at the top left, away from the sticks, the
  // buttons and the middle of the screen; the panels slide in below it.
  ui::Image& clock =
      ui::MakePanel(canvas, "CountdownClock", {{0, 1}, {24, -100}, {170, 56}}, ui::palette::kNavy);
  clock.object().GetComponent<ui::RectTransform>()->pivot = {0, 1};
  GiftIcon(clock.object());
  countdown.Countdowntext =
      &ui::MakeLabel(clock.object(), "Countdowntext", "01:00", {{1, 0.5f}, {-14, 0}, {100, 50}},
                     ui::theme::kTextSize, ui::palette::kCream);

  ui::Image& offer = SlidingPanel(canvas, "ZJimage", kOfferTop);
  ui::MakeLabel(offer.object(), "OfferText", Say("A surprise gift?", "来一份惊喜礼物？"), kQuestion,
                ui::theme::kSmallTextSize);
  ui::MakeButton(offer.object(), "yesfunc", Say("Watch", "观看"), kWatch, ui::palette::kRed).on_click =
      [&countdown] { countdown.yesfunc(); };
  ui::MakeButton(offer.object(), "clospanel", Say("Close", "关闭"), kClose).on_click = [&countdown] {
    countdown.clospanel();
  };
  countdown.ZJimage = &offer.object();

  ui::Image& award = SlidingPanel(canvas, "AwardUI1", kAwardTop);
  ui::MakeLabel(award.object(), "AwardText", Say("Win a car?", "赢一辆车？"), kQuestion,
                ui::theme::kSmallTextSize);
  ui::MakeButton(award.object(), "confirmbutton", Say("Watch", "观看"), kWatch, ui::palette::kRed).on_click =
      [&countdown] { countdown.confirmbutton(); };
  ui::MakeButton(award.object(), "CloseAwardUI", Say("Close", "关闭"), kClose).on_click = [&countdown] {
    countdown.CloseAwardUI();
  };
  countdown.AwardUI1 = &award.object();

  // The award cars are parked forms of the seven vehicles, so a won one waits to be boarded.
  for (int no : VehicleNumbers()) countdown.carrierlist.push_back(ParkedVehicle(no));
  engine::Object& carpos = game.Create("AwardCarPos");
  carpos.transform().SetPosition({5, town::kGround + 0.6f, 63});
  countdown.carpos = &carpos;
  AwardSpot(game, {-8, town::kGround, 60}, 0);
  AwardSpot(game, {-60, town::kGround, -26}, 1);
}

}  // namespace content
