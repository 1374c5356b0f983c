#include "content/world/police.h"

#include <memory>

#include "characters/police/police_bullet.h"
#include "characters/police/police_mgr.h"
#include "characters/position_mgr.h"
#include "content/wardrobe/figure_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"

namespace content {

namespace {

constexpr int kShots = 16;
constexpr float kShotRadius = 0.09f;
constexpr int kOfficerLooks = 2;

// A hot, glowing slug: bright enough to see coming and to step aside from.
engine::Template ShotTemplate() {
  return {PoliceBullet::kPool, engine::Vec3{0}, engine::kIdentity, [](engine::Object& shot) {
            static const auto mesh = [] {
              engine::render::MeshBuilder m;
              m.Colour(wardrobe::Hex(0xfff2a8)).Sphere(kShotRadius * 0.7f, 6, 10);
              m.Colour(wardrobe::Hex(0xff8a2a))
                  .Capsule(kShotRadius, kShotRadius * 5, 3, 10,
                           glm::rotate(engine::Mat4{1}, glm::radians(90.f), engine::Vec3{1, 0, 0}) *
                               glm::translate(engine::Mat4{1}, {0, 0.1f, 0}));
              return engine::render::MeshHandle(m.Build());
            }();
            shot.AddComponent<engine::render::MeshRenderer>(
                mesh, std::make_shared<engine::render::Material>("unlit"));
            auto& volume = shot.AddComponent<engine::SphereCollider>();
            volume.is_trigger = true;
            volume.radius = kShotRadius;
            shot.AddComponent<PoliceBullet>();
          }};
}

}  // namespace

void BuildPolice(engine::Game& game, PoliceMgr& police, const PositionMgr& spots) {
  (void)game;
  police.PositionObj = spots.GetPoliceObj();
  for (int look = 0; look < kOfficerLooks; ++look) police.PoliceObjList.push_back(OfficerTemplate(look));
  police.object().AddComponent<engine::ObjectPool>().AddPool(ShotTemplate(), kShots);
}

}  // namespace content
