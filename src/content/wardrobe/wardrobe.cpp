/*
 * Turns costume rows, hair styles and accessory numbers into templates whose builders attach
 * meshes, materials and components when an object is made. People of both kinds, the player's and
 * the others', go through Figure, which adds the animator, the skin, the attachment points and the
 * face; PlayerBody and OtherBody then add what differs. Meshes pass through Cached, which keeps
 * them under a text key, and face pictures are kept in a similar store inside Faces.
 * FigureMaterial registers the shader that the materials name, so it has to run before a material
 * is made by that name alone.
 */
#include "content/wardrobe/wardrobe.h"

#include <functional>
#include <map>
#include <string>

#include "characters/anim/npc_animator.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/body/swap_tex.h"
#include "content/wardrobe/hair.h"
#include "core/registry/student_data.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/render/detail_levels.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"
#include "player/animation/player_animator.h"
#include "player/body/body_skin.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_bone_head.h"
#include "player/body/player_model.h"

namespace wardrobe {
namespace {

using engine::Object;
using engine::Template;
using engine::render::DetailLevels;
using engine::render::Material;
using engine::render::MeshHandle;
using engine::render::MeshRenderer;
using engine::render::Texture;

// The name FigureMaterial registers; the face material in Figure refers to the shader by this name
// only.
constexpr const char* kFigureShader = "figure";
// Pictures run from 00 to 13 for each sex and each state of the eyes, so a full set is 14 * 2 * 3
// = 84 files.
constexpr int kFaceCount = 14;
constexpr float kFaceShadeStart = -0.35f;

// Most triangles one part may have at each level. A near person with its line
// drawn twice stays under 9,000; a far one under 400.
enum Part { kBody, kHead, kHairPart, kAccessory, kParts };
// Rows are detail levels and columns follow the order of Part. The nearest row adds up to 2800 +
// 450 + 900 + 350 = 4500 triangles, or 9000 with the line drawn, and the farthest to 270 + 36 + 94
// = 400. A zero tells Cached to make no mesh at that level.
constexpr size_t kBudgets[DetailLevels::kLevels][kParts] = {
    {2800, 450, 900, 350}, {1100, 200, 320, 150}, {270, 36, 94, 0}};

using Levels = std::array<MeshHandle, DetailLevels::kLevels>;

// Each mesh is made once, the first time a copy needs it.
Levels Cached(const std::string& key, Part part,
              const std::function<std::shared_ptr<Mesh>(const Detail&)>& make) {
  // The key alone decides what comes back: on a later call `make` is not run, so the key must name
  // everything that the mesh depends on.
  static std::map<std::string, Levels> cache;
  auto [it, fresh] = cache.try_emplace(key);
  if (fresh)
    for (int level = 0; level < DetailLevels::kLevels; ++level) {
      const size_t budget = kBudgets[level][part];
      // The handle keeps its default value here, as for accessories at the farthest level.
      if (budget == 0) continue;
      const auto mesh = make(kDetails[level]);
      it->second[level] = engine::render::Simplified(*mesh, budget);
    }
  return it->second;
}

// The renderer starts on the nearest mesh, and DetailLevels gets the whole set to choose from.
void Show(Object& o, const Levels& levels, std::shared_ptr<Material> material) {
  auto& renderer = o.AddComponent<MeshRenderer>(levels[0], std::move(material));
  renderer.outline = true;
  auto& lod = o.AddComponent<DetailLevels>();
  lod.meshes = levels;
}

// A row can make a body male even when its list is female, but a male list is never overruled by
// its row. A height of zero or less means the default for the sex, 1.7 or 1.6.
Build BuildOf(const Costume& c, bool male) {
  Build b;
  b.male = male || c.male;
  b.height = c.height > 0 ? c.height : (b.male ? 1.7f : 1.6f);
  return b;
}

// The height goes in as whole centimetres, cut off rather than rounded: a female build of 1.6 with
// number 3 under "player" gives "playerf160_3". Heights within the same centimetre therefore share
// a mesh.
std::string Key(const char* kind, const Build& b, int number) {
  return std::string(kind) + (b.male ? "m" : "f") + std::to_string(static_cast<int>(b.height * 100)) + "_" +
         std::to_string(number);
}

// Where the hands go for the targets' given local numbers: a parent in front
// of the chest, turned so its Y runs forward, and squeezed along it.
constexpr engine::Vec3 kHandTargetsAt{0, 0.66f, 0.02f};  // fractions of the height
// A quarter turn about X carries the parent's Y axis onto Z, so a target's local Y becomes its
// distance ahead of the chest.
constexpr engine::Vec3 kHandTargetsTurn{90, 0, 0};
constexpr engine::Vec3 kHandTargetsScale{0.55f, 0.075f, 0.5f};

// The skeleton's bone objects and the fixed attachment points of every body.
void Bones(Object& body, float height, engine::Game& game) {
  // OtherBody finds several of these by name, so a renamed one must be changed there too.
  for (const char* name :
       {"Head", "Chest", "ShoulderL", "RightHand", "LeftHand", "rightFoot_trigger", "leftFoot_trigger"})
    game.Create(name, &body);
  Object& targets = game.Create("HandTargets", &body);
  // Only the position grows with the body; the turn and the scale are the same for all heights. At
  // 1.6 the parent sits 0.66 * 1.6 = 1.056 up.
  targets.transform().SetLocalPosition(kHandTargetsAt * height);
  targets.transform().SetLocalEuler(kHandTargetsTurn);
  targets.transform().SetLocalScale(kHandTargetsScale);
  game.Create("RightHand_IK", &targets);
  game.Create("LeftHand_IK", &targets);
}

// The body, the head with its face, and the skeleton, for one costume row.
Object& Figure(Object& body, const Costume& c, const Build& b, const std::string& key, bool male_face,
               std::shared_ptr<const engine::AnimatorController> controller = PlayerAnimatorController()) {
  engine::Game& game = body.game();
  body.AddComponent<engine::Animator>(std::move(controller), b.height);
  body.AddComponent<BodySkin>();
  // FigureMaterial also registers the shader if needed, which has to happen before the face
  // material below is made by name.
  Show(body, Cached(key, kBody, [&](const Detail& d) { return BodyMesh(c, b, d); }), FigureMaterial());
  Bones(body, b.height, game);
  Object& face = game.Create("Face", &body);
  auto face_material = std::make_shared<Material>(kFigureShader);
  // A face is a picture on a ball: its shade starts late, at the cheek's edge.
  face_material->SetFloat("threshold", kFaceShadeStart);
  // HeadMesh depends on the build alone, so the number is fixed at 0 and bodies of one sex and
  // height share a head whatever they wear.
  Show(face, Cached(Key("head", b, 0), kHead, [&](const Detail& d) { return HeadMesh(b, d); }),
       face_material);
  // The blink swaps between the open and shut pictures of face 0, and the material starts on the
  // open one. Faces fills its list even when files are missing, so front() has something to
  // return.
  auto& blink = face.AddComponent<Swap_Tex>();
  blink.Face1 = Faces(male_face, Eyes::Open).front();
  blink.Face2 = Faces(male_face, Eyes::Shut).front();
  face_material->SetTexture("texture", blink.Face1);
  return face;
}

// Both hair lists run over the same styles in the same order, so one hair number picks the
// swinging or the stiff form of the same style.
void DressHead(PlayerBoneHead& head, bool male, float height) {
  head.HairList = Hair(male, true, height);
  head.NoBoneHairList = Hair(male, false, height);
  head.HairColor = HairColourMaterials();
  head.MeganeList = Accessories(height);
}

Template PlayerBody(bool male, int number) {
  const Costume& c = PlayerCostumes(male)[number];
  // The builder runs later and holds the costume row by reference, so the table behind it must
  // outlive the template.
  return {std::string(male ? "Male_" : "Female_") + std::to_string(number), engine::Vec3{0},
          engine::kIdentity, [&c, male, number](Object& body) {
            const Build b = BuildOf(c, male);
            Object& face = Figure(body, c, b, Key("player", b, number), male);
            auto& change = face.AddComponent<FaceTextureChange>();
            change.TexList = Faces(male, Eyes::Open);
            change.BlinkList = Faces(male, Eyes::Shut);
            change.DeadList = Faces(male, Eyes::Crossed);
            change.gender = male ? 1 : 0;
            DressHead(body.AddComponent<PlayerBoneHead>(), male, b.height);
          }};
}

// The body of someone else: parts, face and an item holder of the right kind.
enum class Holder { None, Student, Teacher };

// `kind` is kept as a bare pointer and the row as a reference until the body is built, so both
// must live that long; the callers pass string literals for the first.
Template OtherBody(const char* kind, const Costume& c, bool male, int number, Holder holder) {
  return {std::string(kind) + "_" + std::to_string(number), engine::Vec3{0}, engine::kIdentity,
          [&c, male, number, kind, holder](Object& body) {
            const Build b = BuildOf(c, male);
            // Students and teachers move by their own controllers; the others borrow the player's.
            Object& face = Figure(body, c, b, Key(kind, b, number), b.male,
                                  holder == Holder::Student   ? npc_animator::StudentController()
                                  : holder == Holder::Teacher ? npc_animator::TeacherController()
                                                              : PlayerAnimatorController());
            // The face follows the build's sex, not the list's: teachers, leaders, residents and
            // officers are all listed as female, and a row's own flag makes the men.
            auto& change = face.AddComponent<NpcFaceTexChange>();
            change.TexList = Faces(b.male, Eyes::Open);
            change.BlinkList = Faces(b.male, Eyes::Shut);
            change.DeadList = Faces(b.male, Eyes::Crossed);
            // Figure has already made the attachment points through Bones, so these searches must
            // come after it.
            Object* head = body.FindDeep("Head", true);
            auto& parts = head->AddComponent<NpcPartsScript>();
            // This hands over a template, not a built object; its lists are filled when it is
            // built.
            parts.ScriptObj = HeadParts(b.male, b.height);
            parts.TransHead = head;
            parts.TransBody = body.FindDeep("Chest", true);
            if (holder == Holder::Student) {
              auto& items = body.AddComponent<StudentWeapon>();
              items.HeadTrans = head;
              items.LeftShoulderTrans = body.FindDeep("ShoulderL", true);
              items.RightHandTrans = body.FindDeep("RightHand", true);
              items.RightFootTrans = body.FindDeep("rightFoot_trigger", true);
            } else if (holder == Holder::Teacher) {
              auto& items = body.AddComponent<SenseiWeapon>();
              items.EyeTrans = head;
              items.RightHandTrans = body.FindDeep("RightHand", true);
              // Entry 0 is an empty template, which puts the phone at number 1.
              items.WeponList = {
                  Template{},
                  Template{"Phone", engine::Vec3{0, -0.05f, 0.02f}, engine::kIdentity, [](Object& phone) {
                             engine::render::MeshBuilder m;
                             m.Colour(Hex(0x34467a)).RoundedBox({0.045f, 0.09f, 0.01f}, 0.006f);
                             phone.AddComponent<MeshRenderer>(m.Build(), FigureMaterial());
                           }}};
            }
          }};
}

// The position in `rows` becomes the body's number, in its name as well as in its mesh key, so
// reordering a table renumbers the people.
std::vector<Template> Others(const char* kind, std::span<const Costume> rows, bool male, Holder holder) {
  std::vector<Template> out;
  for (size_t i = 0; i < rows.size(); ++i)
    out.push_back(OtherBody(kind, rows[i], male, static_cast<int>(i), holder));
  return out;
}

// A file that can't be read is logged and replaced by a single pixel, so one bad picture doesn't
// stop the rest from loading.
std::shared_ptr<Texture> LoadFace(const std::string& name) {
  const std::string path = resources::AssetRoot() + "/faces/" + name + ".png";
  try {
    auto texture = Texture::FromPng(path);
    texture->SetWrap(engine::render::TextureWrap::Clamp);
    return texture;
  } catch (const std::exception&) {
    engine::Log("no face picture at {}", path);
    // Plain skin, so a missing picture shows a blank face rather than none.
    return Texture::FromPixels(1, 1, {255, 230, 214, 255});
  }
}

}  // namespace

std::shared_ptr<Material> FigureMaterial() {
  if (!engine::render::FindShader(kFigureShader)) {
    // The figure shader is a copy of "toon" with one more property, so "toon" must be registered
    // before the first call.
    engine::render::ShaderSource figure = *engine::render::FindShader("toon");
    figure.name = kFigureShader;
    figure.properties.push_back({"_Outline", kFigureOutline});
    engine::render::RegisterShader(std::move(figure));
  }
  // Callers get a material of their own, which lets HairColourMaterials tint one without touching
  // the others.
  return std::make_shared<Material>(kFigureShader);
}

void SetInkLine(engine::render::RenderSystem& render) {
  // The line's world width, before the renderer widens it with distance.
  constexpr float kInkWidth = 0.03f;
  render.outline_material().SetFloat("width", kInkWidth);
}

void Install() {
  // Called for its registration; the material itself is dropped.
  FigureMaterial();
  PlayerModel::SetStock(PlayerBodies(false), PlayerBodies(true));
}

std::vector<Template> PlayerBodies(bool male) {
  std::vector<Template> out;
  for (size_t i = 0; i < PlayerCostumes(male).size(); ++i)
    out.push_back(PlayerBody(male, static_cast<int>(i)));
  return out;
}

std::vector<Template> StudentBodies(bool male) {
  return Others(male ? "StudentMale" : "StudentFemale", StudentCostumes(male), male, Holder::Student);
}
std::vector<Template> TeacherBodies() { return Others("Teacher", TeacherCostumes(), false, Holder::Teacher); }
std::vector<Template> LeaderBodies() { return Others("Leader", LeaderCostumes(), false, Holder::None); }
std::vector<Template> ResidentBodies() { return Others("Resident", ResidentCostumes(), false, Holder::None); }
std::vector<Template> OfficerBodies() { return Others("Officer", OfficerCostumes(), false, Holder::None); }

// The cat has no animator, skin or face of its own. Its mesh depends only on the detail level, so
// a fixed key is enough, and it is held to the body's triangle budgets.
Template CatBody() {
  return {"Cat", engine::Vec3{0}, engine::kIdentity, [](Object& cat) {
            Show(cat, Cached("cat", kBody, [](const Detail& d) { return CatMesh(d); }), FigureMaterial());
            cat.game().Create("Head", &cat).transform().SetLocalPosition({0, 0.27f, 0.14f});
          }};
}

Template HeadParts(bool male, float height) {
  return {male ? "HeadPartsMale" : "HeadPartsFemale", engine::Vec3{0}, engine::kIdentity,
          [male, height](Object& parts) { DressHead(parts.AddComponent<PlayerBoneHead>(), male, height); }};
}

std::vector<Template> Hair(bool male, bool swinging, float height) {
  std::vector<Template> out;
  const auto styles = HairStyles(male);
  for (size_t i = 0; i < styles.size(); ++i) {
    const HairStyle& style = styles[i];
    // The builder keeps a reference into the style table, so that storage must outlive the
    // template.
    out.push_back(
        {std::string("Hair_") + style.name, engine::Vec3{0}, engine::kIdentity,
         [&style, male, swinging, i, height](Object& hair) {
           Build b;
           b.male = male;
           b.height = height;
           // Swinging and stiff hair are skinned differently, so they need separate keys; with one
           // key, whichever was built first would serve both.
           const std::string key = Key(swinging ? "hair" : "stiffhair", b, static_cast<int>(i));
           Show(hair,
                Cached(key, kHairPart, [&](const Detail& d) { return HairMesh(style, b, d, swinging); }),
                FigureMaterial());
         }});
  }
  return out;
}

std::vector<std::shared_ptr<Material>> HairColourMaterials() {
  std::vector<std::shared_ptr<Material>> out;
  for (const Vec4& colour : HairColours()) {
    // A new material for every colour, in table order, so the index is the colour number.
    out.push_back(FigureMaterial());
    out.back()->SetColor("colour", colour);
  }
  return out;
}

std::vector<Template> Accessories(float height) {
  std::vector<Template> out;
  out.reserve(kAccessoryCount);
  for (int n = 0; n < kAccessoryCount; ++n)
    out.push_back({AccessoryName(n), engine::Vec3{0}, engine::kIdentity, [n, height](Object& item) {
                     // Only the height is set; the sex stays at its default, so men and women of
                     // one height share accessory meshes.
                     Build b;
                     b.height = height;
                     Show(item,
                          Cached(Key("accessory", b, n), kAccessory,
                                 [&](const Detail& d) { return AccessoryMesh(n, b, d); }),
                          FigureMaterial());
                   }});
  return out;
}

// Pictures are loaded on the first request for a sex and eye state. Callers get a copy of the
// list, but the textures in it are shared.
std::vector<std::shared_ptr<Texture>> Faces(bool male, Eyes eyes) {
  static std::map<std::pair<bool, Eyes>, std::vector<std::shared_ptr<Texture>>> loaded;
  auto& faces = loaded[{male, eyes}];
  const char* suffix = eyes == Eyes::Shut ? "_blink" : eyes == Eyes::Crossed ? "_dead" : "";
  if (faces.empty())
    for (int n = 0; n < kFaceCount; ++n) {
      char name[32];
      // Face 5 of the women with shut eyes becomes "female_05_blink"; open eyes add no suffix. The
      // longest name has 15 characters and fits the buffer.
      std::snprintf(name, sizeof name, "%s_%02d%s", male ? "male" : "female", n, suffix);
      faces.push_back(LoadFace(name));
    }
  return faces;
}

}  // namespace wardrobe
