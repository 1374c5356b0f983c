#include "content/world/player_rig.h"

#include <memory>

#include "content/front/screen_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/theme.h"
#include "player/camera/camera_mode.h"
#include "player/camera/orbit_cam.h"
#include "player/camera/player_vision.h"
#include "player/fadein_shader.h"
#include "player/input/pad.h"
#include "player/tps_player.h"

namespace content {

namespace {

constexpr float kCapsuleRadius = 0.3f;
constexpr float kStartTilt = 12;
// Short enough for the short mode (1) and the photo mode close to the face.
constexpr float kMinDistance = 0.3f;
// The obstacle sphere is thinner than the player's capsule: pressed to a wall,
// the point looked at is still outside it, and a cast that starts inside a
// wall would miss it and put the camera behind.
constexpr float kCameraRadius = 0.2f;
// Near enough that the picture's corners stay clear of a wall the camera backs onto.
constexpr float kNearClip = 0.1f;

// A stretch of open screen where a finger or the mouse drags the camera round.
class DragArea final : public engine::ui::Control {
 public:
  engine::Vec2 TakeDrag() {
    const engine::Vec2 d = dragged_;
    dragged_ = engine::Vec2(0);
    return d;
  }

 protected:
  void PointerDrag(engine::ui::UiSystem&, const engine::ui::PointerEvent& e) override {
    dragged_ += e.delta / e.pixel_scale;
  }
  void PointerUp(engine::ui::UiSystem& ui, const engine::ui::PointerEvent& e, bool inside) override {
    Control::PointerUp(ui, e, inside);
    dragged_ = engine::Vec2(0);
  }
  bool YieldsDragToScroll() const override { return false; }
  bool SinksWhenPressed() const override { return false; }

 private:
  engine::Vec2 dragged_{0};
};

// Hands the on-screen sticks to the pad state after the game pad was read, so
// that a held stick wins and the keys and the mouse work at once.
class ControlsRelay final : public engine::Component {
 public:
  engine::Ref<engine::ui::Joystick> move;
  engine::Ref<DragArea> look;
  engine::Ref<engine::ui::Button> vision;
  engine::Ref<TPSPlayer> player;

  int Order() const override { return 10; }

 private:
  // A drag across the screen's height (720 units) turns the camera a half turn,
  // whatever the frame rate: the stick value is a speed, so the drag is divided by the frame.
  static constexpr float kDegreesPerUnit = 0.25f;
  static constexpr float kStickDegreesPerSecond = 100;  // the camera's turn at full stick

  void OnFrame(float dt) override {
    const float drag_to_stick = dt > 0 ? kDegreesPerUnit / kStickDegreesPerSecond / dt : 0;
    const auto turn = [this, drag_to_stick] {
      const engine::Vec2 d = look->TakeDrag() * drag_to_stick;
      Pad::Rotate({d.x, -d.y});  // dragging up looks up
    };
    const auto walk = [this] { Pad::Move(move->value()); };
    if (move) Relay(move->pressed(), moving_, walk, Pad::MoveEnd);
    if (look) Relay(look->pressed(), turning_, turn, Pad::RotateEnd);
    if (vision && player && vision->pressed() != seeing_) {
      seeing_ = vision->pressed();
      seeing_ ? player->OnVision() : player->OffVision();
    }
  }
  template <class Held, class Ended>
  static void Relay(bool pressed, bool& was, Held held, Ended ended) {
    if (pressed)
      held();
    else if (was)
      ended();
    was = pressed;
  }

  bool moving_ = false, turning_ = false, seeing_ = false;
};

struct ActionRow {
  const char* control;
  const char* english;
  const char* chinese;
  engine::Vec2 position;  // from the bottom right corner
  engine::Vec4 colour;    // a pad's face colours, so the cross reads at a glance
  void (TPSPlayer::*action)();
};
// The labels name the keys too: this is the desktop's screen. Each button
// carries its letter, which the talk panel's options name, and the sign the
// hints beside it use.
constexpr ActionRow kActions[] = {
    {"OnJump_A",
     "A Jump\nSpace",
     "A 跳跃\nSpace",
     {-110, 60},
     {0.36f, 0.56f, 0.84f, 1},
     &TPSPlayer::OnJump_A},
    {"OnAttack_B", "○ Grab\nF", "○ 抓取\nF", {-30, 150}, engine::ui::palette::kRed, &TPSPlayer::OnAttack_B},
    {"OnCrouch_X", "□ Crouch\nC", "□ 蹲下\nC", {-200, 150}, {0.82f, 0.44f, 0.66f, 1}, &TPSPlayer::OnCrouch_X},
    {"OnAisatsu_Y", "△ Use\nE", "△ 使用\nE", {-110, 240}, {0.36f, 0.70f, 0.50f, 1}, &TPSPlayer::OnAisatsu_Y},
};
constexpr float kActionSide = 84;

void BuildPlayerControls(engine::Game& game, TPSPlayer& player) {
  using namespace engine::ui;
  engine::Object& canvas = MakeCanvas(game, "Canvas_Controls", 1);
  auto& relay = canvas.AddComponent<ControlsRelay>();
  relay.player = &player;

  engine::Object& drag = MakeNode(canvas, "DragArea", {{1, 0.5f}, {0, 0}, {700, 720}});
  drag.AddComponent<Image>().color = engine::Vec4(0);
  auto& area = drag.AddComponent<DragArea>();
  area.control_name = "RotateCamera";
  relay.look = &area;

  relay.move = &MakeJoystick(canvas, "MoveStick", {{0, 0}, {60, 60}, {220, 220}});
  player.MoveJoystick = relay.move;
  for (const ActionRow& row : kActions) {
    Button& button = Action(
        canvas, row.control, row.english, row.chinese, {{1, 0}, row.position, {kActionSide, kActionSide}},
        [p = engine::Ref<TPSPlayer>(&player), action = row.action] {
          if (p) (p.get()->*action)();
        },
        row.colour);
    if (auto* face = button.object().GetComponent<Image>()) face->radius = kActionSide / 2;  // round
  }
  // Held rather than tapped: the relay reads it every frame.
  Button& see =
      Action(canvas, "OnVision", "Vision\nR", "视野\nR", {{1, 0}, {-30, 330}, {84, 84}}, {}, palette::kBrick);
  relay.vision = &see;
  Action(canvas, "OnShootingMode", "Photo", "拍照", {{1, 1}, {-30, -30}, {110, 64}},
         [p = engine::Ref<TPSPlayer>(&player)] {
           if (p) p->bCameraFlag ? p->OffShootingMode() : p->OnShootingMode();
         });
  Button& share = Action(
      canvas, "OnClickShare", "Share", "分享", {{1, 1}, {-160, -30}, {110, 64}},
      [p = engine::Ref<TPSPlayer>(&player)] {
        if (p) p->OnClickShare();
      },
      palette::kRed);
  share.object().SetActive(false);
  player.ShareButton = &share.object();
}

}  // namespace

void BuildPlayerRig(engine::Game& game, engine::Object& player, engine::Object& camera) {
  using engine::Layers;
  auto& capsule = player.AddComponent<engine::CapsuleCollider>();
  capsule.radius = kCapsuleRadius;
  capsule.height = 1.4f;
  capsule.center = {0, 1.0f, 0};
  auto& body = player.AddComponent<engine::RigidBody>();
  body.SetKinematic(true);
  body.use_gravity = false;
  player.AddComponent<Pad>();

  engine::Object& look = game.Create("LookCollider", &player);
  look.SetLayer(Layers::kPlayerLook);
  look.SetTag("LookPlayer");  // what people's sight rays look for
  auto& look_capsule = look.AddComponent<engine::CapsuleCollider>();
  look_capsule.is_trigger = true;

  engine::Object& target = game.Create("CameraTarget", &player);
  target.transform().SetLocalPosition({0, 1.3f, 0});

  auto& orbit = camera.AddComponent<OrbitCam>();
  orbit.Target = &target;
  orbit.Smoothing = false;  // smoothing would block the stick
  orbit.MinDistance = kMinDistance;
  orbit.Distance = 2.7f;
  orbit.Tilt = kStartTilt;
  orbit.IgnoreTriggers = true;
  orbit.CameraRadius = kCameraRadius;
  if (auto* lens = camera.GetComponent<engine::render::Camera>()) lens->near_clip = kNearClip;
  orbit.CollisionIgnoreLayerMask = engine::LayerMask::Of(Layers::kPeople) |
                                   engine::LayerMask::Of(Layers::kPlayerLook) |
                                   engine::LayerMask::Of(Layers::kCorpseLook);
  camera.AddComponent<OrbitCamKeys>().Target = &target;
  auto& modes = camera.AddComponent<CameraMode>();
  modes.TargetObj = &target;
  modes.orbitCamera = &orbit;
  auto& vision = camera.AddComponent<PlayerVision>();
  camera.AddComponent<engine::render::ImageEffect>(std::make_shared<engine::render::Material>("screen/fade"));
  if (!camera.GetComponent<FadeinShader>()) camera.AddComponent<FadeinShader>();

  auto& controller = *player.GetComponent<TPSPlayer>();
  controller.LookCollider = &look_capsule;
  controller.m_OrbitCom = &orbit;
  controller.m_CameraMode = &modes;
  controller.vision = &vision;
  BuildPlayerControls(game, controller);
}

}  // namespace content
