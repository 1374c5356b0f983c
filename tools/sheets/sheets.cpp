// build/sheets [--out DIR] [--list NAME]... [--clip NAME]...
// Draws picture sheets without a window: every wardrobe list as a grid of
// figures (numbers run left to right, top to bottom), and clips as strips of
// frames. With no list or clip named it draws them all.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "characters/anim/npc_animator.h"
#include "characters/body/npc_model.h"
#include "content/wardrobe/costume.h"
#include "content/wardrobe/hair.h"
#include "content/wardrobe/wardrobe.h"
#include "core/save/save_data.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"
#include "engine/render/camera.h"
#include "engine/render/detail_levels.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "player/body/player_model.h"

namespace {

using engine::Object;
using engine::Vec3;

constexpr engine::Vec4 kPaper{0.973f, 0.961f, 0.941f, 1};  // the sheet's cream
constexpr int kCellWidth = 180, kCellHeight = 380;         // pixels per whole figure
constexpr int kHeadCell = 200;                             // pixels per close-up
constexpr float kSpacing = 0.8f, kRowHeight = 1.9f;        // metres between figures

// How a sheet frames its figures: whole bodies, or heads only.
enum class Framing { Body, Head };

using Step = std::function<void(Object& holder, int n)>;

struct Sheet {
  int count;
  int columns;
  Framing framing;
  // Builds figure `n` on `holder`, standing at the origin of it.
  std::function<void(engine::Game&, Object& holder, int n)> build;
  // Runs once every figure has started: what their start steps would undo.
  Step after = nullptr;
};

// Faces are chosen again when a body starts, from the current selection.
Step FaceByNumber(int faces) {
  return [faces](Object& o, int n) {
    if (auto* model = o.GetComponent<PlayerModel>()) model->SetFace(n % faces);
  };
}

void PlayerFigure(Object& holder, int gender, int costume) {
  holder.AddComponent<PlayerModel>().Create(holder, gender, costume);
}

// Someone else's body, given a style of its own from its number.
void OtherFigure(Object& holder, const std::vector<engine::Template>& list, int n, bool male) {
  auto& model = holder.AddComponent<NpcModel>();
  model.ModelList = list;
  Object& body = model.Create(holder, n);
  if (auto* parts = body.GetComponentInChildren<NpcPartsScript>()) {
    const int hairs = static_cast<int>(wardrobe::HairStyles(male).size());
    parts->SetStyle(0, 8, 21, (n * 5) % hairs, (n * 4) % 15);
    parts->Create(n, male ? 1 : 0);
  }
  if (auto* face = body.GetComponentInChildren<NpcFaceTexChange>()) face->SetFace((n * 3) % 14);
}

void Dress(int gender, int hair, int colour, int glasses, int hat, int back, int face) {
  auto& g = gender ? SaveData::HairNo_Male : SaveData::HairNo_Female;
  g = hair;
  (gender ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female) = colour;
  (gender ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female) = glasses;
  (gender ? SaveData::HatNo_Male : SaveData::HatNo_Female) = hat;
  (gender ? SaveData::BodyNo_Male : SaveData::BodyNo_Female) = back;
  (gender ? SaveData::FaceNo_Male : SaveData::FaceNo_Female) = face;
}

std::map<std::string, Sheet> Sheets() {
  std::map<std::string, Sheet> sheets;
  for (int gender : {0, 1}) {
    const bool male = gender == 1;
    const std::string g = male ? "male" : "female";
    const int costumes = static_cast<int>(wardrobe::PlayerCostumes(male).size());
    sheets["player_" + g] = {costumes, 10, Framing::Body,
                             [gender](engine::Game&, Object& o, int n) {
                               Dress(gender, n % (gender ? 7 : 32), n % 15, 0, 8, 21, n % 14);
                               PlayerFigure(o, gender, n);
                             },
                             FaceByNumber(14)};
    const auto students = wardrobe::StudentBodies(male);
    sheets["students_" + g] = {
        static_cast<int>(students.size()), 9, Framing::Body,
        [students, male](engine::Game&, Object& o, int n) { OtherFigure(o, students, n, male); }};
    const int hairs = static_cast<int>(wardrobe::HairStyles(male).size());
    sheets["hair_" + g] = {hairs, 8, Framing::Head, [gender](engine::Game&, Object& o, int n) {
                             Dress(gender, n, n % 15, 0, 8, 21, 0);
                             PlayerFigure(o, gender, 0);
                           }};
    sheets["faces_" + g] = {14, 7, Framing::Head,
                            [gender](engine::Game&, Object& o, int n) {
                              Dress(gender, 1, 0, 0, 8, 21, n);
                              PlayerFigure(o, gender, 0);
                            },
                            FaceByNumber(14)};
  }
  sheets["hair_colours"] = {15, 8, Framing::Head, [](engine::Game&, Object& o, int n) {
                              Dress(0, 0, n, 0, 8, 21, 0);
                              PlayerFigure(o, 0, 0);
                            }};
  sheets["accessories"] = {wardrobe::kAccessoryCount, 8, Framing::Body, [](engine::Game&, Object& o, int n) {
                             const bool glasses = n < 8, hat = n >= 8 && n < 21;
                             Dress(0, 2, 0, glasses ? n : 0, hat ? n : 8, glasses || hat ? 21 : n, 0);
                             PlayerFigure(o, 0, 0);
                             // Backpacks and wings face the sheet.
                             if (n > 21) o.transform().SetEuler({0, 150, 0});
                           }};
  const std::pair<const char*, std::vector<engine::Template>> grown[] = {
      {"teachers", wardrobe::TeacherBodies()},
      {"leaders", wardrobe::LeaderBodies()},
      {"residents", wardrobe::ResidentBodies()},
      {"officers", wardrobe::OfficerBodies()}};
  sheets["cat"] = {1, 3, Framing::Head, [](engine::Game& game, Object& o, int) {
                     game.Instantiate(wardrobe::CatBody()).transform().SetParent(&o.transform(), false);
                     o.transform().SetPosition(o.transform().position() + Vec3{0, 1.16f, 0});
                     o.transform().SetEuler({0, 210, 0});
                   }};
  for (const auto& [name, list] : grown)
    sheets[name] = {static_cast<int>(list.size()), 6, Framing::Body,
                    [list = list](engine::Game&, Object& o, int n) { OtherFigure(o, list, n, false); }};
  return sheets;
}

// A shared clip by its name, or the clip of a student's or a teacher's state by the state's
// name ("chat2", "club9", "lecture").
std::shared_ptr<const engine::Clip> FindClip(const std::string& name) {
  if (auto clip = engine::HumanClip(name)) return clip;
  for (const auto& controller : {npc_animator::StudentController(), npc_animator::TeacherController()})
    for (const auto& state : controller->layers()[0].states())
      if (state.name == name) return state.clip;
  return nullptr;
}

// One controller per clip, so a strip can stop each figure at its own moment.
std::shared_ptr<const engine::AnimatorController> ClipController(const std::string& clip) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddLayer("Base Layer").AddState(clip, FindClip(clip));
  return c;
}

struct Frame {
  int width, height;
};

// Lays the figures out and takes one picture of them, each at `level` of detail.
bool Draw(const std::string& path, int count, int columns, Framing framing,
          const std::function<void(engine::Game&, Object&, int)>& build, const Step& pose = nullptr,
          const Step& after = nullptr, const std::function<int(int)>& level = nullptr) {
  const int rows = (count + columns - 1) / columns;
  const bool heads = framing == Framing::Head;
  const float row_height = heads ? 0.5f : kRowHeight, spacing = heads ? 0.5f : kSpacing;
  const Frame frame{
      columns * (heads ? kHeadCell : kCellWidth),
      rows * static_cast<int>((heads ? kHeadCell : kCellHeight) * (heads ? row_height / spacing : 1))};
  static engine::render::Window* window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return new engine::render::Window({.width = 320, .height = 180, .hidden = true});
  }();
  engine::Game game;
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  auto& render = game.AddSystem(std::make_unique<engine::render::RenderSystem>(window));
  render.SetResolution(frame.width, frame.height);
  render.shadows().enabled = false;
  // Lit from in front and above, so a face's shade falls only at its sides.
  render.sun().direction = engine::Normalized(Vec3{0.35f, -0.55f, 0.75f});
  const float focus = heads ? 1.36f : 0.82f;  // the height each cell centres on
  for (int n = 0; n < count; ++n) {
    Object& holder = game.Create("Figure" + std::to_string(n));
    const float x = (n % columns - (columns - 1) / 2.0f) * spacing;
    const float y = ((rows - 1) / 2.0f - n / columns) * row_height - focus;
    holder.transform().SetPosition({x, y, 0});
    holder.transform().SetEuler({0, 180, 0});  // facing the camera
    build(game, holder, n);
    if (pose) pose(holder, n);
  }
  // A long lens from far off: the sheet reads almost flat.
  Object& eye = game.Create("Eye");
  eye.SetTag(engine::render::kMainCameraTag);
  auto& camera = eye.AddComponent<engine::render::Camera>();
  camera.clear_colour = kPaper;
  camera.field_of_view = 8;
  const float half_height = rows * row_height / 2;
  const float distance = half_height / std::tan(glm::radians(camera.field_of_view / 2));
  camera.far_clip = distance * 3;
  eye.transform().SetPosition({0, 0, -distance});
  // The line thickens with distance; keep it as thin as a near camera would draw it.
  const float grow = std::clamp(distance / 10, 0.25f, 4.0f);
  render.outline_material().SetFloat("width", (heads ? 0.006f : 0.01f) / grow);
  game.Frame(1 / 30.0f);
  // The camera is far off; show what a near camera would see.
  for (int n = 0; n < count; ++n) {
    Object* holder = game.Find("Figure" + std::to_string(n));
    if (after) after(*holder, n);
    // Close-ups show the head alone: the bodies would cover the row below.
    if (heads)
      if (auto* model = holder->GetComponent<PlayerModel>(); model && model->body())
        model->body()->GetComponent<engine::render::MeshRenderer>()->SetEnabled(false);
    const int wanted = level ? level(n) : engine::render::DetailLevels::kNear;
    for (auto* lod : holder->GetComponentsInChildren<engine::render::DetailLevels>(true))
      lod->distances = {wanted > 0 ? 0.0f : 1e9f, wanted > 1 ? 0.0f : 1e9f};
  }
  for (int k = 0; k < 3; ++k) game.Frame(1 / 30.0f);
  render.Capture(path);
  game.Frame(1 / 30.0f);
  return std::filesystem::exists(path);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws the wardrobe's picture sheets and clip strips."};
  std::string out = "sheets";
  std::vector<std::string> lists, clips;
  int frames = 8;
  cli.add_option("--out", out, "Folder for the pictures");
  cli.add_option("--list", lists, "A wardrobe list to draw");
  cli.add_option("--clip", clips, "A clip to draw as a strip of frames");
  cli.add_option("--frames", frames, "Frames in a strip")->check(CLI::Range(2, 24));
  CLI11_PARSE(cli, argc, argv);
  if (!std::getenv("WENDALOO_ASSETS")) setenv("WENDALOO_ASSETS", "build/assets", 1);
  std::filesystem::create_directories(out);
  wardrobe::Install();

  const auto sheets = Sheets();
  if (lists.empty() && clips.empty()) {
    for (const auto& [name, sheet] : sheets) lists.push_back(name);
    lists.emplace_back("detail_levels");
    clips = {"idle", "walk", "run", "jump", "crouch", "sit"};
  }
  int failed = 0;
  if (lists.empty() || std::find(lists.begin(), lists.end(), "detail_levels") != lists.end()) {
    // The same two figures near, middle and far, side by side.
    const std::string path = out + "/detail_levels.png";
    auto build = [](engine::Game&, Object& o, int n) {
      Dress(n / 3, 0, 0, 0, 8, 21, 0);
      PlayerFigure(o, n / 3, 0);
    };
    if (!Draw(path, 6, 6, Framing::Body, build, nullptr, nullptr, [](int n) { return n % 3; })) ++failed;
    std::printf("%s\n", path.c_str());
  }
  for (const std::string& name : lists) {
    if (name == "detail_levels") continue;
    auto it = sheets.find(name);
    if (it == sheets.end()) {
      std::fprintf(stderr, "sheets: no list %s\n", name.c_str());
      ++failed;
      continue;
    }
    const std::string path = out + "/" + name + ".png";
    const Sheet& s = it->second;
    if (!Draw(path, s.count, s.columns, s.framing, s.build, nullptr, s.after)) ++failed;
    std::printf("%s\n", path.c_str());
  }
  for (const std::string& clip : clips) {
    if (!FindClip(clip)) {
      std::fprintf(stderr, "sheets: no clip %s\n", clip.c_str());
      ++failed;
      continue;
    }
    const std::string path = out + "/clip_" + clip + ".png";
    const auto controller = ClipController(clip);
    auto build = [](engine::Game&, Object& o, int) {
      Dress(0, 0, 0, 0, 8, 21, 0);
      PlayerFigure(o, 0, 0);
    };
    // Each figure stops at its own moment of the clip, seen from the side.
    auto pose = [&](Object& o, int n) {
      o.transform().SetEuler({0, 90, 0});
      Object* body = o.GetComponent<PlayerModel>()->body();
      o.game().Destroy(*body->GetComponent<engine::Animator>());
      auto& animator = body->AddComponent<engine::Animator>(controller);
      animator.speed = 0;
      animator.Play(clip, 0, static_cast<float>(n) / frames);
    };
    if (!Draw(path, frames, frames, Framing::Body, build, pose)) ++failed;
    std::printf("%s\n", path.c_str());
  }
  return failed ? 1 : 0;
}
