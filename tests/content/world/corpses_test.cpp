/*
 * Lets ragdolls fall and checks what a player would see of them: a skin that lies where the bones
 * lie, and eyes that stay crossed out. Physics moves the bones while the corpse's animator is
 * switched off, yet the skin is still found through that animator's object. The tests add the
 * physics and animation systems before creating anyone, then step frames of 0.02 seconds. One test
 * also compares random generators to show that a corpse uses up no numbers.
 */
#include "content/world/corpses.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "characters/body/npc_model.h"
#include "characters/body/swap_tex.h"
#include "characters/corpses/doll_obj.h"
#include "content/wardrobe/wardrobe.h"
#include "core/save/save_data.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinning.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"
#include "player/body/player_model.h"

namespace {

// A corpse wears a student's body, and the body's skin follows the ragdoll's bones.
TEST(CorpseTemplate, WearsAStudentBodyPosedByItsBones) {
  engine::Game game;
  game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  engine::Object& floor = game.Create("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  // One unit thick and centred at -0.5, so its top is at height 0 and the heights below can be
  // read as distances from the floor.
  floor.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
  engine::Object& corpse =
      game.Instantiate(content::Corpse(false, 0), {0, 0.3f, 0}, engine::FromEuler(-90, 0, 0));
  // Two seconds for the body to fall and settle.
  for (int i = 0; i < 100; ++i) game.Frame(0.02f);

  EXPECT_EQ(corpse.tag(), "doll");
  EXPECT_GE(corpse.GetComponentsInChildren<Shitai>().size(), 10u);
  auto* doll = corpse.GetComponent<engine::Ragdoll>();
  ASSERT_TRUE(doll && doll->animator);
  // A running animator would write its own pose over the one the ragdoll gives.
  EXPECT_FALSE(doll->animator->enabled());
  size_t skinned = 0;
  for (auto* renderer : corpse.GetComponentsInChildren<engine::render::MeshRenderer>()) {
    // Rigid parts and hidden renderers have no skin to follow. The count of skinned meshes is
    // checked after the loop, so skipping everything cannot pass.
    if (!renderer->enabled() || !renderer->mesh || !renderer->mesh->skinned()) continue;
    ++skinned;
    const auto binding = engine::render::FindSkin(*renderer);
    ASSERT_NE(binding.source, nullptr);
    EXPECT_EQ(binding.owner, &doll->animator->object());
    // Every skinned vertex lands on the lying body, not where it would stand.
    const auto skin = binding.source->SkinMatrices();
    // Skinning alone leaves a point in the model's space; this matrix brings it into the world,
    // where it can be compared with the floor.
    const engine::Mat4 draw = renderer->DrawMatrix(1);
    const engine::render::Mesh& mesh = *renderer->mesh;
    float highest = -1e9f, lowest = 1e9f;
    // Every seventh vertex is enough to find how high and how low the mesh reaches.
    for (size_t v = 0; v < mesh.vertex_count(); v += 7) {
      const engine::Vec3 rest = mesh.positions[v];
      const engine::Vec3 at =
          engine::Vec3(draw * engine::Vec4(engine::render::SkinnedPosition(skin, rest, mesh.bone_indices[v],
                                                                           mesh.bone_weights[v]),
                                           1));
      highest = std::max(highest, at.y);
      lowest = std::min(lowest, at.y);
    }
    EXPECT_GT(lowest, -0.1f) << renderer->object().name() << " is drawn under the floor";
    // A body still drawn standing would reach far above 0.6, even with its bones on the ground.
    EXPECT_LT(highest, 0.6f) << renderer->object().name();
  }
  EXPECT_GT(skinned, 0u);
  const engine::Vec3 head = doll->animator->BonePosition(engine::Bone::Head);
  // The animator and the ragdoll must agree on where the head is, to within a thousandth of a
  // unit.
  EXPECT_LT(engine::Distance(head, doll->bone(engine::Bone::Head)->transform().position()), 1e-3f);
  EXPECT_LT(head.y, 0.4f) << "it lies on the floor";
  const engine::Vec3 hips = doll->bone(engine::Bone::Hips)->transform().position();
  // A unit vector from chest to hips. The dot product below is how far a hand lies from its
  // shoulder in that direction; an arm stretched past the head would give a negative number.
  const engine::Vec3 down =
      engine::Normalized(hips - doll->bone(engine::Bone::Chest)->transform().position());
  for (auto [hand, shoulder] : {std::pair{engine::Bone::HandL, engine::Bone::UpperArmL},
                                std::pair{engine::Bone::HandR, engine::Bone::UpperArmR}})
    EXPECT_GT(
        glm::dot(doll->bone(hand)->transform().position() - doll->bone(shoulder)->transform().position(),
                 down),
        0.1f)
        << "the arms lie along the body";
}

// A dead face does not blink, and a corpse lying there draws nothing from the
// game's dice: the people's choices do not turn on how many corpses lie about.
TEST(CorpseTemplate, LyingThereDrawsNothingFromTheDice) {
  engine::Game game;
  game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  engine::Object& corpse =
      game.Instantiate(content::Corpse(true, 1), {0, 0.3f, 0}, engine::FromEuler(-90, 0, 0));
  // One frame passes first, so whatever is drawn while things start up does not count.
  game.Frame(0.02f);
  EXPECT_TRUE(corpse.GetComponentsInChildren<Swap_Tex>(true).empty());
  // A copy of the generator as it stands now. If anything draws from the game's own during the 100
  // frames, the two no longer give the same next number.
  engine::Random untouched = game.random();
  for (int i = 0; i < 100; ++i) game.Frame(0.02f);
  EXPECT_EQ(game.random().Next(), untouched.Next());
}

// The picture on the face of the body under `root`.
std::shared_ptr<engine::render::Texture> ShownFace(engine::Object& root) {
  // Gives null when there is no face, no renderer or no material. Callers compare the pointer, so
  // they ask for the very same picture and not merely one that looks alike.
  engine::Object* face = root.FindDeep("Face", true);
  auto* renderer = face ? face->GetComponent<engine::render::MeshRenderer>() : nullptr;
  if (!renderer || renderer->materials.empty()) return nullptr;
  return renderer->materials[0]->GetTexture("texture");
}

// A dead face has its own face's eyes crossed out for good, whenever its face
// number is given; a living face only ever shows its eyes open or blinking.
TEST(CorpseTemplate, ADeadFaceHasItsEyesCrossedOut) {
  using wardrobe::Eyes;
  using wardrobe::Faces;
  constexpr int kFace = 5;
  engine::Game game;
  game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  game.AddSystem(std::make_unique<engine::AnimationSystem>());

  // The three bodies stand 4 units apart so that they do not fall onto each other.
  engine::Object& living = game.Instantiate(wardrobe::StudentBodies(false)[1], {4, 0, 0}, engine::kIdentity);
  living.GetComponentInChildren<NpcFaceTexChange>()->SetFace(kFace);
  living.GetComponentInChildren<Swap_Tex>()->eStab = 50;  // blinks often, to be seen to
  engine::Object& corpse =
      game.Instantiate(content::Corpse(false, 1), {0, 0.3f, 0}, engine::FromEuler(-90, 0, 0));
  corpse.GetComponent<DollObj>()->SetDollNo(108, 0, 8, 21, 4, 2, kFace);
  // The stock and the saved gender and face must be in place before the player's ragdoll is made,
  // since it is dressed from them. Gender 1 is why the male faces are expected below.
  PlayerModel::SetStock(wardrobe::PlayerBodies(false), wardrobe::PlayerBodies(true));
  SaveData::GenderNo = 1;
  SaveData::FaceNo_Male = kFace;
  engine::Object& fallen = game.Instantiate(content::PlayerRagdoll(), {-4, 0.3f, 0}, engine::kIdentity);

  bool blinked = false;
  // Six seconds, checked on each frame, so a corpse that blinked even once would be caught.
  for (int i = 0; i < 300; ++i) {
    game.Frame(0.02f);
    const auto alive = ShownFace(living);
    ASSERT_TRUE(alive == Faces(false, Eyes::Open)[kFace] || alive == Faces(false, Eyes::Shut)[kFace]);
    // Remembers a single blink; without one the test would not show that blinking was at work
    // while the corpse's face stayed still.
    blinked |= alive == Faces(false, Eyes::Shut)[kFace];
    ASSERT_EQ(ShownFace(corpse), Faces(false, Eyes::Crossed)[kFace]) << "frame " << i;
    ASSERT_EQ(ShownFace(fallen), Faces(true, Eyes::Crossed)[kFace]) << "frame " << i;
  }
  EXPECT_TRUE(blinked) << "the living face still blinks";
  // Compares the pixels themselves, since two separate textures could still hold the same picture.
  EXPECT_NE(Faces(false, Eyes::Crossed)[kFace]->pixels(), Faces(false, Eyes::Open)[kFace]->pixels());
}

}  // namespace
