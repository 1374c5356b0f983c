#include "content/world/corpses.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/body/npc_model.h"
#include "characters/corpses/doll_obj.h"
#include "content/wardrobe/wardrobe.h"
#include "content/world/town/town.h"
#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_model.h"
#include "player/death/ragdoll.h"
#include "player/reach/reach_tags.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kFemaleHeight = 1.6f, kMaleHeight = 1.7f;
// Laid on the back: the body's forward turned to the sky.
constexpr Vec3 kOnTheBack{-90, 0, 0};
// Just above what it lies on, so it settles rather than starting inside it.
constexpr float kLift = 0.25f;
// Light enough for the grab's joint, which lets go beyond 45 newtons: dragged
// up a flight at a full walk, a corpse this light pulls at under 30.
constexpr float kCorpseMass = 0.2f;  // kilograms
// Round the whole body, in the hips' frame: across, along the body, and up once it lies down.
constexpr Vec3 kTouchSize{1.0f, 1.9f, 0.9f};

// A corpse of the town: the slot it stands for (past the character table, so
// no one alive shares its record entries) and its body. The town's hidden
// spots give, in turn, where each lies and which way.
struct Placed {
  int slot;
  bool male;
  int costume;
  int megane, hat, body, hair, colour, face;
};

const Placed kPlaced[] = {
    {107, true, 1, 0, 8, 21, 1, 0, 2},
    {108, false, 2, 3, 8, 21, 4, 2, 5},
    {109, false, 3, 7, 8, 21, 9, 5, 8},
    {110, true, 4, 0, 13, 21, 3, 1, 6},
};

const std::vector<engine::Template>& StudentBodies(bool male) {
  static const auto bodies =
      std::make_shared<const std::vector<engine::Template>>(wardrobe::StudentBodies(false));
  static const auto male_bodies =
      std::make_shared<const std::vector<engine::Template>>(wardrobe::StudentBodies(true));
  return male ? *male_bodies : *bodies;
}

// The body's clips stop: from now on its pose is the bones'. Its face has the
// eyes crossed out and no blink: a blink would also draw on the town's dice ten
// times a second for as long as the body lay there, turning every choice the
// people make.
void Drive(engine::Ragdoll& doll, engine::Object& body) {
  if (auto* animator = body.GetComponentInChildren<engine::Animator>(true)) {
    animator->SetEnabled(false);
    doll.animator = animator;
  }
  for (auto* face : body.GetComponentsInChildren<NpcFaceTexChange>(true)) face->Die();
  for (auto* face : body.GetComponentsInChildren<FaceTextureChange>(true)) face->Die();
}

}  // namespace

engine::Template PlayerRagdoll() {
  return {"PlayerRagdoll", Vec3{0}, engine::kIdentity, [](engine::Object& copy) {
            const bool male = SaveData::GenderNo == 1;
            engine::RagdollSettings settings;
            settings.height = male ? kMaleHeight : kFemaleHeight;
            auto& doll = engine::Ragdoll::Build(copy, settings);
            copy.AddComponent<playerdoll>();
            // Dressed as the player is now: the same body, hair and things worn.
            auto& model = copy.AddComponent<PlayerModel>();
            const int costume = male ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female;
            Drive(doll, model.Create(copy, SaveData::GenderNo, costume));
          }};
}

engine::Template Corpse(bool male, int costume) {
  return {male ? "CorpseMale" : "CorpseFemale", Vec3{0}, engine::kIdentity,
          [male, costume](engine::Object& o) {
            o.SetTag("doll");
            auto& corpse = o.AddComponent<DollObj>();
            corpse.GenderNo = male ? 1 : 0;
            engine::RagdollSettings settings;
            settings.height = male ? kMaleHeight : kFemaleHeight;
            settings.mass = kCorpseMass;
            settings.layer = engine::Layers::kCorpseLook;
            settings.part_tag = "LookShitai";
            auto& doll = engine::Ragdoll::Build(o, settings);
            for (const auto& part : doll.parts()) part->object().AddComponent<Shitai>().dollobj = &corpse;
            // What a person walking up to the corpse touches: the look parts lie too
            // low and thin for a standing body's volume to reach them.
            if (engine::Object* hips = doll.bone(engine::Bone::Hips)) {
              engine::Object& touch = o.game().Create("Touch", hips);
              touch.SetTag("LookShitai");
              touch.SetLayer(engine::Layers::kCorpseLook);
              auto& volume = touch.AddComponent<engine::BoxCollider>();
              volume.is_trigger = true;
              volume.size = kTouchSize;
              touch.AddComponent<Shitai>().dollobj = &corpse;
            }
            // The chest is what the player's grab takes hold of, dragging the rest.
            if (engine::Object* chest = doll.bone(engine::Bone::Chest))
              chest->SetTag(std::string(reach::kPushable));
            const auto& bodies = StudentBodies(male);
            if (bodies.empty()) return;
            const auto& body = bodies[static_cast<size_t>(costume) < bodies.size() ? costume : 0];
            Drive(doll, o.game().Instantiate(body, o.transform().position(), o.transform().rotation(), &o));
          }};
}

void PlaceCorpses(engine::Game& game) {
  for (int i = 0; i < static_cast<int>(std::size(kPlaced)); ++i) {
    const Placed& p = kPlaced[i];
    const engine::Object* spot = game.Find(fmt::format("{}{}", town::kCorpseSpot, i));
    if (!spot) continue;
    Vec3 at = spot->transform().position() + Vec3(0, kLift, 0);
    engine::Quat turn = spot->transform().rotation() * engine::FromEuler(kOnTheBack);
    if (!DollObj::Placement(p.slot, at, turn)) continue;
    engine::Object& o = game.Instantiate(Corpse(p.male, p.costume), at, turn);
    if (auto* corpse = o.GetComponent<DollObj>())
      corpse->SetDollNo(p.slot, p.megane, p.hat, p.body, p.hair, p.colour, p.face);
  }
}

}  // namespace content
