#pragma once
// Marks laid on surfaces: blood on a floor, paint on a body. A decal is a
// textured square a hair in front of the surface, in its object's XY plane,
// facing back along the object's forward axis: the way it was projected.
// Decals come from a DecalPool, which holds a fixed number and reuses the
// oldest when all are in use, so laying marks allocates nothing once warm.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine::render {

class Material;
class MeshRenderer;
class Texture;

class Decal final : public Component {
 public:
  // How far in front of and behind its square a point still touches it, metres.
  static constexpr float kReach = 0.5f;

  // 1 at the centre of the decal's box falling to 0 at its sides; 0 or less
  // outside the box. The box is the square, `kReach` deep on both faces.
  float HitTest(Vec3 world_point) const;
  // Fades in over `fade_in`, holds for `delay`, fades out over `fade_out`
  // seconds, then goes back to its pool.
  void FadeInDelayFadeOut(float fade_in, float delay, float fade_out);
  bool fading() const { return fade_out_ > 0; }
  float opacity() const { return opacity_; }
  float size() const { return size_; }

 private:
  friend class DecalPool;
  void OnFrame(float dt) override;
  void OnDestroy() override;
  void SetOpacity(float opacity);

  class DecalPool* pool_ = nullptr;
  MeshRenderer* renderer_ = nullptr;
  std::shared_ptr<Material> material_;
  Vec4 colour_{1};
  float size_ = 1;
  float opacity_ = 1;
  float age_ = 0;  // seconds since the fade began
  float fade_in_ = 0, delay_ = 0, fade_out_ = 0;
  unsigned long long laid_ = 0;  // when it was laid, in pool order
};

class DecalPool final : public Component {
 public:
  // The pool that paint on bodies comes from.
  static constexpr std::string_view kPaintTitle = "Paint";
  // A game torn down whole ends no component, so the pool leaves the list here too.
  ~DecalPool() override;

  std::string title;  // how others find the pool
  int capacity = 32;  // decals at most; the oldest is reused beyond
  std::shared_ptr<Texture> texture;
  // A mark laid within this share of a decal's size of one already on the same
  // object only refreshes that one, so paint held on a spot does not pile up.
  // 0: every mark is a mark of its own.
  float merge_share = 0;
  // How far in front of its surface a mark sits, metres, so it never fights
  // the surface for depth; floors with thin paving laid on them need more.
  float lift = 0.01f;

  // Lays a decal of `size` metres at `point`, square to `rotation`'s forward,
  // tinted `colour`, showing `picture` or else the pool's texture. With
  // `stick_to` it rides on that object. Returns it.
  Decal& Place(Vec3 point, Quat rotation, float size, Vec4 colour, Object* stick_to = nullptr,
               const std::shared_ptr<Texture>& picture = nullptr);
  // The decals on show, oldest first.
  const std::vector<Decal*>& active_decals() const { return active_; }

  // The enabled pool of that title in `game`, if any.
  static DecalPool* Find(const Game& game, std::string_view title);
  // Paints `picture` on `target` at `point`, square to `rotation`'s forward,
  // from the paint pool; none without that pool.
  static Decal* Paint(Object& target, Vec3 point, Quat rotation, const std::shared_ptr<Texture>& picture,
                      Vec4 colour, float size);
  // Takes back every paint mark riding on `target` or any of its parts.
  static void Unpaint(Object& target);

 private:
  friend class Decal;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Decal& Take();
  void Release(Decal& decal);

  std::vector<Decal*> active_;
  std::vector<Ref<Decal>> resting_;
  unsigned long long laid_ = 0;
  int made_ = 0;
};

}  // namespace engine::render
