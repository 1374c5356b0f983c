#pragma once
// Tiny bodies for the body components: templates that carry the same parts as
// the wardrobe's (head and chest bones, the head-parts holder with its lists,
// a face with a skinless mesh) but no geometry worth the name.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/save/save_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_bone_head.h"

namespace body_test {

using engine::Object;
using engine::Template;

// A material with the outline width the people's shader declares.
inline std::shared_ptr<engine::render::Material> LinedMaterial() {
  if (!engine::render::FindShader("test/lined")) {
    engine::render::ShaderSource lined = *engine::render::FindShader("toon");
    lined.name = "test/lined";
    lined.properties.push_back({"_Outline", 0.3f});
    engine::render::RegisterShader(std::move(lined));
  }
  return std::make_shared<engine::render::Material>("test/lined");
}

inline Template Item(std::string name, engine::Vec3 pose = engine::Vec3{0}) {
  return {std::move(name), pose, engine::kIdentity,
          [](Object& o) { o.AddComponent<engine::render::MeshRenderer>(nullptr, LinedMaterial()); }};
}

inline std::vector<Template> Items(const std::string& kind, int count) {
  std::vector<Template> list;
  for (int i = 0; i < count; ++i) list.push_back(Item(kind + std::to_string(i), {0, 0.01f * i, 0}));
  return list;
}

inline std::vector<std::shared_ptr<engine::render::Texture>> Pictures(int count) {
  std::vector<std::shared_ptr<engine::render::Texture>> list;
  for (int i = 0; i < count; ++i)
    list.push_back(engine::render::Texture::FromPixels(1, 1, {static_cast<uint8_t>(i), 0, 0, 255}));
  return list;
}

inline const auto kFaces = Pictures(14);
inline const auto kShut = Pictures(14);

inline void DressHead(PlayerBoneHead& head) {
  head.HairList = Items("Hair", 4);
  head.NoBoneHairList = Items("StiffHair", 4);
  for (int c = 0; c < 3; ++c) {
    head.HairColor.push_back(LinedMaterial());
    head.HairColor.back()->SetColor("colour", {0.1f * c, 0.2f, 0.3f, 1});
  }
  head.MeganeList = Items("Acc", 24);
}

// Body `number` of one gender: named "Body<number>" so a test can see which was built.
inline Template Body(int number) {
  return {"Body" + std::to_string(number), engine::Vec3{0}, engine::kIdentity, [](Object& body) {
            engine::Game& game = body.game();
            body.AddComponent<engine::render::MeshRenderer>(nullptr, LinedMaterial());
            game.Create("Head", &body);
            game.Create("Chest", &body);
            DressHead(body.AddComponent<PlayerBoneHead>());
            Object& face = game.Create("Face", &body);
            face.AddComponent<engine::render::MeshRenderer>(nullptr, LinedMaterial());
            auto& change = face.AddComponent<FaceTextureChange>();
            change.TexList = kFaces;
            change.BlinkList = kShut;
          }};
}

inline std::vector<Template> Bodies(int count) {
  std::vector<Template> list;
  for (int i = 0; i < count; ++i) list.push_back(Body(i));
  return list;
}

// Saves and puts back the look selections a test changes.
struct LookGuard {
  int hair = SaveData::HairNo_Female, colour = SaveData::HairColorNo_Female, face = SaveData::FaceNo_Female,
      glasses = SaveData::MeganeNo_Female, hat = SaveData::HatNo_Female, back = SaveData::BodyNo_Female,
      costume = SaveData::CostumeNo_Female;
  ~LookGuard() {
    SaveData::HairNo_Female = hair;
    SaveData::HairColorNo_Female = colour;
    SaveData::FaceNo_Female = face;
    SaveData::MeganeNo_Female = glasses;
    SaveData::HatNo_Female = hat;
    SaveData::BodyNo_Female = back;
    SaveData::CostumeNo_Female = costume;
  }
};

// The item's template name, from the copy's "(Clone)" name.
inline std::string Shown(const engine::Ref<Object>& item) {
  if (!item) return "none";
  std::string name = item->name();
  const auto clone = name.find("(Clone)");
  return clone == std::string::npos ? name : name.substr(0, clone);
}

}  // namespace body_test
