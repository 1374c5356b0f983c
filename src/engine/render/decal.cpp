/*
 * Lays, fades and recycles surface marks. DecalPool::Place picks a decal, either one to refresh or
 * one from Take, then poses it and puts it at the back of active_, so the front is the oldest. A
 * fading decal counts its own time in OnFrame and ends in Release, which parks it in resting_ for
 * the next Take. Pools list themselves while enabled, and the static functions find them there by
 * game and title.
 */
#include "engine/render/decal.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace engine::render {

namespace {

// Decals are blended, and the renderer blends what is a little see-through.
constexpr float kBlendedSeeThrough = 0.001f;

// Every enabled pool, for finding one by title without walking the scene.
std::vector<DecalPool*>& Pools() {
  static std::vector<DecalPool*> pools;
  return pools;
}

// One unit square in the XY plane, facing -Z, shared by every decal.
MeshHandle Square() {
  static const MeshHandle square = [] {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    m->normals.assign(4, Vec3{0, 0, -1});
    m->colours.assign(4, Vec4{1});
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from -Z
    m->RecalculateBounds();
    return m;
  }();
  return square;
}

}  // namespace

float Decal::HitTest(Vec3 world_point) const {
  const Vec3 local = transform().InverseTransformPoint(world_point);
  const Vec3 scale = transform().lossy_scale();
  if (std::abs(local.z * scale.z) > kReach) return -1;
  // The square spans -0.5 to 0.5 locally, so x = 0.25, y = 0 gives 0.5, a side gives 0 and x =
  // 0.75 gives -0.5.
  return 1 - 2 * std::max(std::abs(local.x), std::abs(local.y));
}

void Decal::FadeInDelayFadeOut(float fade_in, float delay, float fade_out) {
  age_ = 0;
  fade_in_ = std::max(fade_in, 0.f);
  delay_ = std::max(delay, 0.f);
  // A fade of no length still ends on the next frame.
  fade_out_ = std::max(fade_out, 1e-4f);
  SetOpacity(fade_in_ > 0 ? 0 : 1);
}

void Decal::OnFrame(float dt) {
  if (!fading()) return;
  age_ += dt;
  // t is peeled down phase by phase. With fades of 1 and 4 seconds around a delay of 2, age 5
  // leaves t = 2 in the fade-out and an opacity of 0.5; at age 7 the decal is released.
  float t = age_;
  if (t < fade_in_) return SetOpacity(t / fade_in_);
  t -= fade_in_;
  if (t < delay_) return SetOpacity(1);
  t -= delay_;
  if (t < fade_out_) return SetOpacity(1 - t / fade_out_);
  if (pool_) pool_->Release(*this);
}

void Decal::OnDestroy() {
  // Gone with the object it rode on: the pool makes another in its place.
  if (!pool_) return;
  std::erase(pool_->active_, this);
  // Lowering the count lets Take create a replacement under the capacity.
  --pool_->made_;
}

void Decal::SetOpacity(float opacity) {
  opacity_ = std::clamp(opacity, 0.f, 1.f);
  if (renderer_) renderer_->see_through = std::max(1 - opacity_, kBlendedSeeThrough);
}

Decal& DecalPool::Place(Vec3 point, Quat rotation, float size, Vec4 colour, Object* stick_to,
                        const std::shared_ptr<Texture>& picture) {
  Transform& holder = stick_to ? stick_to->transform() : transform();
  const Vec3 forward = rotation * kForward;
  Decal* decal = nullptr;
  // Adding the lift back compares surface points, not raised squares. A share of 0.25 and a size
  // of 0.4 merge marks less than 0.1 metres apart; fading decals are passed over.
  for (Decal* d : active_)
    if (merge_share > 0 && d->transform().parent() == &holder && !d->fading() &&
        Distance(d->transform().position() + forward * lift, point) < merge_share * size) {
      decal = d;
      break;
    }
  if (decal) {
    // Taken out here because it is pushed again below, which makes a refreshed mark the newest and
    // keeps it from being listed twice.
    std::erase(active_, decal);
  } else {
    decal = &Take();
  }
  Object& o = decal->object();
  o.transform().SetParent(&holder, true);
  o.transform().SetPose(point - forward * lift, rotation);
  const Vec3 parent_scale = holder.lossy_scale();
  // Cancels the holder's scale so `size` stays in metres: size 0.4 under a scale of 2 gives 0.2.
  // The floor prevents division by zero.
  o.transform().SetLocalScale(Vec3{size} / glm::max(glm::abs(parent_scale), Vec3{1e-4f}));
  decal->size_ = size;
  decal->colour_ = colour;
  decal->material_->SetColor("colour", colour);
  if (picture || texture) decal->material_->SetTexture("texture", picture ? picture : texture);
  // A reused decal may still be in the middle of a fade; clearing this stops OnFrame from
  // releasing the new mark.
  decal->fade_out_ = 0;
  decal->SetOpacity(1);
  decal->laid_ = ++laid_;
  o.SetActive(true);
  active_.push_back(decal);
  return *decal;
}

// Tries a resting decal, then the oldest active one once capacity is reached, then a new object.
// The result is in neither list, so the caller must add it to active_.
Decal& DecalPool::Take() {
  while (!resting_.empty()) {
    Ref<Decal> d = resting_.back();
    resting_.pop_back();
    // A decal destroyed while resting leaves an empty reference, which is dropped.
    if (d) return *d;
  }
  if (made_ >= capacity && !active_.empty()) {
    Decal* oldest = active_.front();
    active_.erase(active_.begin());
    return *oldest;
  }
  ++made_;
  Object& o = game().Create(title + " decal", &object());
  auto material = std::make_shared<Material>("toon");
  auto& renderer = o.AddComponent<MeshRenderer>(Square(), material);
  renderer.cast_shadows = false;
  auto& decal = o.AddComponent<Decal>();
  decal.pool_ = this;
  decal.renderer_ = &renderer;
  decal.material_ = material;
  return decal;
}

void DecalPool::Release(Decal& decal) {
  std::erase(active_, &decal);
  decal.fade_out_ = 0;
  decal.object().SetActive(false);
  // Back under the pool, so a resting decal does not go down with the object it was stuck to.
  decal.transform().SetParent(&transform(), true);
  resting_.emplace_back(&decal);
}

DecalPool* DecalPool::Find(const Game& game, std::string_view title) {
  for (DecalPool* p : Pools())
    if (&p->game() == &game && p->title == title) return p;
  return nullptr;
}

Decal* DecalPool::Paint(Object& target, Vec3 point, Quat rotation, const std::shared_ptr<Texture>& picture,
                        Vec4 colour, float size) {
  DecalPool* pool = Find(target.game(), kPaintTitle);
  return pool ? &pool->Place(point, rotation, size, colour, &target, picture) : nullptr;
}

void DecalPool::Unpaint(Object& target) {
  DecalPool* pool = Find(target.game(), kPaintTitle);
  if (!pool) return;
  auto on_target = [&target](const Decal* decal) {
    for (const Object* o = decal->object().parent(); o; o = o->parent())
      if (o == &target) return true;
    return false;
  };
  // Collected first because Release erases from active_, which would upset a loop running over it.
  std::vector<Decal*> marks;
  for (Decal* decal : pool->active_)
    if (on_target(decal)) marks.push_back(decal);
  for (Decal* decal : marks) pool->Release(*decal);
}

void DecalPool::OnEnable() { Pools().push_back(this); }
void DecalPool::OnDisable() { std::erase(Pools(), this); }

DecalPool::~DecalPool() { std::erase(Pools(), this); }

void DecalPool::OnDestroy() {
  // With pool_ null, a later OnFrame or OnDestroy of the decal leaves the dead pool alone.
  std::erase(Pools(), this);
  // Marks riding on other objects outlive the pool; they no longer come back.
  for (Decal* d : active_) d->pool_ = nullptr;
  active_.clear();
}

}  // namespace engine::render
