/*
 * Runs the small floating pieces of a scene. The health bar and the damage number are moved every
 * frame and turned to the camera through FaceMainCamera. The canvas fade works as a routine, where
 * a counter lets a newer fade end an older one. The pad check decides once at its start whether
 * its object stays.
 */
#include "screens/hud/hud_pieces.h"

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// Without a main camera the object keeps the rotation it had.
void FaceMainCamera(engine::Object& object) {
  const engine::render::Camera* camera = engine::render::RenderSystem::MainCamera(object.game());
  if (!camera) return;
  engine::Transform& t = object.transform();
  // Its forward along the camera's, so the face is read square-on wherever it stands.
  t.SetRotation(camera->transform().rotation());
}

// ---- health bar

void HpDisp::OnStart() {
  if (!HpObj) return;
  engine::Object& bar = game().Instantiate(HpObj, transform().position(), engine::kIdentity);
  obj = &bar;
  for (engine::Object* child : bar.children())
    if (child->name() == "HpNow") now = child;
  if (now) now->transform().SetLocalScale({1, 1, 1});
  // Puts the bar at its raised height and turns it at once, instead of leaving it at the object's
  // own position until the next frame.
  OnFrame(0);
}

// The fill is the share of health left, so 30 of 120 scales the bar to 0.25. Zero or negative
// values of either number give an empty bar, which also keeps the division away from a zero
// maximum.
void HpDisp::Set(float nowHp, float maxHp) {
  if (!now) return;
  const float fill = nowHp <= 0 || maxHp <= 0 ? 0 : nowHp / maxHp;
  now->transform().SetLocalScale({fill, 1, 1});
}

void HpDisp::OnFrame(float) {
  engine::Object* bar = obj.get();
  if (!bar) return;
  bar->transform().SetPosition(transform().position() + engine::Vec3{0, DispPosY, 0});
  FaceMainCamera(*bar);
}

// The bar is instantiated without naming this object as parent, so it is destroyed here by hand.
void HpDisp::OnDestroy() {
  if (engine::Object* bar = obj.get()) game().Destroy(*bar);
}

// ---- damage number

void DamageDisp::OnStart() {
  tetxMesh = object().GetComponentInChildren<engine::ui::Text>(true);
  FaceMainCamera(object());
}

// Only stores the number; OnFrame writes it into the text.
void DamageDisp::OnDisp(engine::Vec3 position, int a) {
  FaceMainCamera(object());
  transform().SetPosition(position);
  num = a;
}

void DamageDisp::OnFrame(float dt) {
  TaskCount += dt;
  if (TaskCount > kLifeSeconds) game().Destroy(object());
  FaceMainCamera(object());
  transform().SetPosition(transform().position() + engine::Vec3{0, kRisePerSecond * dt, 0});
  if (auto* text = tetxMesh.get()) text->text = std::to_string(num);
}

// ---- fade

void CanvasGroupFade::FadeAlpha(float fromAlpha, float toAlpha, float duration) {
  if (!group) group = object().GetComponent<engine::ui::CanvasGroup>();
  engine::ui::CanvasGroup* g = group.get();
  if (!g) return;
  ++generation_;  // any fade under way stops at its next frame
  if (duration > 0) {
    object().SetActive(true);
    StartRoutine(Fade(fromAlpha, toAlpha, duration));
    return;
  }
  g->alpha = toAlpha;
  object().SetActive(toAlpha > 0);
}

// Remembers the generation it started with and ends as soon as that changes or the group is gone.
// Fading 0 to 1 over 0.5 seconds with frames of 0.1 gives 0.2 on the first step. The ratio is
// capped at 1, so a long last frame cannot overshoot.
engine::Routine CanvasGroupFade::Fade(float from, float to, float duration) {
  const int mine = generation_;
  float t = 0;
  while (t < duration) {
    t += game().time().delta;
    if (mine != generation_ || !group) co_return;
    group->alpha = from + (to - from) * std::min(t / duration, 1.0f);
    co_await engine::NextFrame();
  }
  if (mine != generation_ || !group) co_return;
  group->alpha = to;
  if (to == 0) object().SetActive(false);
}

// ---- pad check

void IsPadActive::OnStart() {
  // Without an input system the list is not filled, and an empty list removes the object.
  if (auto* input = game().Get<engine::input::Input>()) mPadName = input->connected_pads();
  if (mPadName.empty()) game().Destroy(object());
}
