#include "driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "characters/people.h"
#include "characters/student_mgr.h"
#include "content/world/corpses.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/detail_levels.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/random.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "engine/weather/weather_system.h"
#include "player/camera/orbit_cam.h"
#include "player/tps_player.h"
#include "player/weapons/item_wepon.h"
#include "screens/edit_canvas.h"

namespace playtest {

namespace {

constexpr int kFinger = 90;            // a pointer id no mouse or real finger uses
constexpr int kMouse = 91;             // the hovering mouse the wheel turns under
constexpr int kDroppedCorpseNo = 111;  // the town's corpses are 107 to 110

float Number(const std::string& text) {
  size_t used = 0;
  const float v = std::stof(text, &used);
  if (used != text.size() || !std::isfinite(v)) throw std::invalid_argument("not a number: " + text);
  return v;
}

const Command& Need(const Command& c, size_t count) {
  if (c.args.size() < count) throw std::runtime_error(fmt::format("{} needs {} arguments", c.verb, count));
  return c;
}

// "1,2,3" as a point, or none.
std::optional<engine::Vec3> ParsePoint(const std::string& text) {
  engine::Vec3 p;
  if (std::sscanf(text.c_str(), "%f,%f,%f", &p.x, &p.y, &p.z) == 3) return p;
  return std::nullopt;
}

long ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096 / (1024 * 1024);
}

}  // namespace

Driver::Driver(app::Session& session, int fps, std::ostream& out, double startup_ms)
    : session_(session), frame_(1.0f / static_cast<float>(fps)), out_(out), startup_ms_(startup_ms) {
  // Pixels are drawn only when something asks for them.
  session_.render().SetDrawing(false);
}

bool Driver::game_quit() const { return session_.quit_requested(); }

void Driver::Step() {
  session_.Frame(frame_);
  ++frames_run_;
}

void Driver::Frames(float seconds) {
  const int count = static_cast<int>(std::lround(seconds / frame_));
  for (int i = 0; i < count && !game_quit(); ++i) Step();
}

void Driver::Run(const Command& c) {
  const std::string& v = c.verb;
  if (v == "wait") {
    Frames(Number(Need(c, 1).args[0]));
  } else if (v == "expect") {
    Need(c, 3);
    const auto state = State();
    if (!Holds(state, c.args[0], c.args[1], c.args[2])) {
      const nlohmann::json::json_pointer p(c.args[0]);
      throw std::runtime_error(
          fmt::format("{} is {}", c.args[0], state.contains(p) ? state.at(p).dump() : "missing"));
    }
  } else if (v == "until") {
    Need(c, 5);
    if (c.args[3] != "within") throw std::runtime_error("until PATH OP VALUE within S");
    const float limit = Number(c.args[4]);
    for (float t = 0;; t += frame_) {
      if (Holds(State(), c.args[0], c.args[1], c.args[2])) break;
      if (t > limit || game_quit()) throw std::runtime_error(fmt::format("not within {} s", limit));
      Step();
    }
  } else if (v == "tap") {
    Tap(Need(c, 1).args[0]);
  } else if (v == "locate") {
    const auto at = session_.ui().FindControl(Need(c, 1).args[0]);
    if (!at) throw std::runtime_error("no control " + c.args[0]);
    out_ << nlohmann::json{{"x", at->x}, {"y", at->y}}.dump() << std::endl;
  } else if (v == "drag") {
    Need(c, 4);
    Drag(c.args[0], Number(c.args[1]), Number(c.args[2]), Number(c.args[3]));
  } else if (v == "wheel") {
    // wheel NAME NOTCHES: the mouse over that control, the wheel turned (positive away from the user).
    Need(c, 2);
    auto& ui = session_.ui();
    const auto at = ui.FindControl(c.args[0]);
    if (!at) throw std::runtime_error(fmt::format("no control {} on screen", c.args[0]));
    ui.PointerMove(kMouse, at->x, at->y);
    ui.Scroll(Number(c.args[1]));
    Step();
  } else if (v == "data-dir") {
    // data-dir read-only|writable: takes the write bits off the data folder and its files, or gives
    // the owner's back, as a full or locked-down storage would. Root writes regardless.
    const std::string& how = Need(c, 1).args[0];
    if (how != "read-only" && how != "writable") throw std::runtime_error("data-dir read-only|writable");
    SetDataFolderWritable(how == "writable");
  } else if (v == "type") {
    auto* field = session_.ui().focused_field();
    if (!field) throw std::runtime_error("no text field has the focus");
    field->SetText(c.args.empty() ? "" : c.args[0]);
    Step();
  } else if (v == "press") {
    Button(Need(c, 1).args[0], true);
    Step();
    Button(c.args[0], false);
    Step();
  } else if (v == "hold" || v == "release") {
    Button(Need(c, 1).args[0], v == "hold");
    Step();
  } else if (v == "axis") {
    Need(c, 2);
    auto& input = session_.input();
    input.SetAxis(input.prefix() + c.args[0], Number(c.args[1]));
  } else if (v == "place") {
    Place(Need(c, 1));
  } else if (v == "walk") {
    Need(c, 3);
    if (c.args[1] != "within") throw std::runtime_error("walk TARGET within S");
    Walk(c.args[0], Number(c.args[2]));
  } else if (v == "clock") {
    int h = 0, m = 0;
    if (std::sscanf(Need(c, 1).args[0].c_str(), "%d:%d", &h, &m) != 2 || h < 0 || h > 23 || m < 0 || m > 59)
      throw std::runtime_error("clock HH:MM");
    if (!VariableMgr::weatherScript) throw std::runtime_error("no weather clock in this scene");
    VariableMgr::weatherScript->SetClock(h, m);
  } else if (v == "population") {
    // "population off": the town alone, for measuring the place without its people.
    if (Need(c, 1).args[0] != "off") throw std::runtime_error("population off");
    auto& game = session_.game();
    if (engine::Object* spawner = game.Find("StudentMgr"))
      if (auto* mgr = spawner->GetComponent<StudentMgr>()) mgr->SetEnabled(false);
    for (const char* tag : {"Enemy", "Senpai", "Neko"})
      for (engine::Object* person : game.FindAllWithTag(tag)) game.Destroy(*person);
    Step();
  } else if (v == "pose") {
    // "pose SLOT STATE [PARAMETER=VALUE ...] [at=X,Y,Z]": the student of that slot stands still
    // (where it is, or at a point facing the player) and plays an animation state, with the
    // parameters that hold it, for pictures of the people's clips.
    Need(c, 2);
    const int slot = static_cast<int>(Number(c.args[0]));
    bool found = false;
    for (engine::Object* o : session_.game().FindAllWithTag("Enemy"))
      if (auto* student = o->GetComponent<GirlAI>(); student && student->m_Index == slot && student->anim) {
        student->State_Stop();
        for (size_t i = 2; i < c.args.size(); ++i) {
          const std::string& setting = c.args[i];
          if (setting.starts_with("at=")) {
            const auto at = ParsePoint(setting.substr(3));
            engine::Object* player = VariableMgr::PlayerObj.get();
            if (!at || !player) throw std::runtime_error("at=X,Y,Z with a player to face");
            engine::Vec3 toward = player->transform().position() - *at;
            toward.y = 0;
            student->transform().SetPose(*at, engine::LookRotation(toward));
            continue;
          }
          const size_t eq = setting.find('=');
          const auto index = student->anim->controller().FindParameter(setting.substr(0, eq));
          if (eq == std::string::npos || !index) throw std::runtime_error("no parameter " + setting);
          const float value = Number(setting.substr(eq + 1));
          switch (student->anim->controller().parameters()[*index].type) {
            case engine::ParameterType::Bool:
              student->anim->SetBool(setting.substr(0, eq), value != 0);
              break;
            case engine::ParameterType::Int:
              student->anim->SetInteger(setting.substr(0, eq), static_cast<int>(value));
              break;
            default:
              student->anim->SetFloat(setting.substr(0, eq), value);
              break;
          }
        }
        student->anim->Play(c.args[1]);
        found = true;
      }
    if (!found) throw std::runtime_error(fmt::format("no student in slot {}", slot));
  } else if (v == "weapon") {
    // Puts a weapon in the player's hand, as picking one up does.
    const int no = static_cast<int>(Number(Need(c, 1).args[0]));
    SaveData::WeponNo = no;
    if (TPSPlayer* player = VariableMgr::PlayerScript.get()) {
      player->RelaseWepon(-player->transform().forward());
      player->SetWepon(no);
    }
    Step();
  } else if (v == "item") {
    // "item N TARGET": a weapon of number N lying there to be picked up.
    Need(c, 2);
    engine::Object& item = session_.game().Create("Item");
    item.SetTag("PickUp");
    item.transform().SetPosition(Resolve(c.args[1]));
    auto& volume = item.AddComponent<engine::BoxCollider>();
    volume.is_trigger = true;
    volume.size = engine::Vec3(0.4f);
    item.AddComponent<ItemWepon>().No = static_cast<int>(Number(c.args[0]));
    Step();
  } else if (v == "effect") {
    // effect NAME [X,Y,Z [YAW]]: at the point, else two units ahead of the player; turned as the
    // player, or to the yaw.
    Need(c, 1);
    Effect(c.args[0], c.args.size() > 1 ? ParsePoint(c.args[1]) : std::nullopt,
           c.args.size() > 2 ? std::optional<float>(Number(c.args[2])) : std::nullopt);
  } else if (v == "die") {
    // A lethal hit, as a blow or a bullet lands one.
    if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnDead();
  } else if (v == "corpse") {
    // corpse X,Y,Z [YAW]: a student's corpse dropped there, for pictures of one at rest. It takes
    // the slot after the town's own corpses, so that the state keeps both apart.
    const auto at = ParsePoint(Need(c, 1).args[0]);
    if (!at) throw std::runtime_error("corpse X,Y,Z [YAW]");
    const float yaw = c.args.size() > 1 ? Number(c.args[1]) : 0;
    engine::Object& corpse = session_.game().Instantiate(
        content::Corpse(false, 0), *at, engine::FromEuler(0, yaw, 0) * engine::FromEuler(-90, 0, 0));
    if (auto* doll = corpse.GetComponent<DollObj>()) doll->SetDollNo(kDroppedCorpseNo, 0, 8, 21, 3, 1, 2);
  } else if (v == "bloody") {
    // Marks the player bloody, as a blow near blood does, for the shower.
    if (TPSPlayer* p = VariableMgr::PlayerScript.get()) p->bBloodF = true;
  } else if (v == "weather") {
    if (!VariableMgr::weatherScript) throw std::runtime_error("no weather clock in this scene");
    if (!VariableMgr::weatherScript->SetForecast(static_cast<int>(Number(Need(c, 1).args[0]))))
      throw std::runtime_error("forecast codes are 1 to 12");
  } else if (v == "view") {
    // Turns the main camera (pitch, yaw in degrees) where it stands, for pictures of the sky.
    Need(c, 2);
    auto* camera = session_.game().FindWithTag("MainCamera");
    if (!camera) throw std::runtime_error("no main camera");
    camera->transform().SetRotation(engine::FromEuler(Number(c.args[0]), Number(c.args[1]), 0));
  } else if (v == "shadows") {
    // shadows on|off [low|medium|high]: the sun's shadows by day and their resolution.
    if (!VariableMgr::weatherScript) throw std::runtime_error("no weather clock in this scene");
    VariableMgr::weatherScript->cast_shadows = Need(c, 1).args[0] == "on";
    if (c.args.size() > 1) {
      const std::string& q = c.args[1];
      if (q != "low" && q != "medium" && q != "high")
        throw std::runtime_error("shadows on|off [low|medium|high]");
      VariableMgr::weatherScript->shadow_quality = q == "low"    ? engine::ShadowQuality::Low
                                                   : q == "high" ? engine::ShadowQuality::High
                                                                 : engine::ShadowQuality::Medium;
    }
  } else if (v == "distances") {
    // distances low|medium|high: the near view's cull distance of every layer, and the bias of the
    // detail levels, as the graphics setting at that level gives them.
    static const std::map<std::string, int> kLevels = {{"low", 0}, {"medium", 1}, {"high", 2}};
    const auto level = kLevels.find(Need(c, 1).args[0]);
    if (level == kLevels.end()) throw std::runtime_error("distances low|medium|high");
    auto* camera = session_.game().FindWithTag("MainCamera");
    auto* view = camera ? camera->GetComponent<engine::render::Camera>() : nullptr;
    if (!view) throw std::runtime_error("no main camera");
    const RenderQuality quality = EditCanvas::QualityFor(false, level->second);
    view->layer_cull_distances = quality.cull_distances;
    engine::render::DetailLevels::distance_bias = quality.lod_bias;
  } else if (v == "scene") {
    if (!session_.game().HasScene(Need(c, 1).args[0])) throw std::runtime_error("no scene " + c.args[0]);
    session_.game().LoadScene(c.args[0]);
    const auto start = std::chrono::steady_clock::now();
    Step();
    measured_["load_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  } else if (v == "monkey") {
    Monkey(Number(Need(c, 1).args[0]));
  } else if (v == "screenshot") {
    Screenshot(Need(c, 1).args[0]);
  } else if (v == "state") {
    out_ << State().dump() << std::endl;
  } else if (v == "find") {
    out_ << Find(Need(c, 1).args[0]).dump() << std::endl;
  } else if (v == "measure" && !c.args.empty() && c.args[0] == "until") {
    // measure until PATH OP VALUE within S [draw]: the frames up to a moment of the game, a bell say.
    if (Need(c, 6).args[4] != "within")
      throw std::runtime_error("measure until PATH OP VALUE within S [draw]");
    Measure(Number(c.args[5]), c.args.size() > 6 && c.args[6] == "draw", &c);
  } else if (v == "measure") {
    Measure(Number(Need(c, 1).args[0]), c.args.size() > 1 && c.args[1] == "draw");
  } else {
    throw std::runtime_error("unknown command " + v);
  }
}

void Driver::Button(const std::string& name, bool held) {
  static const char* const kNames[] = {"A", "B", "X", "Y", "L", "R", "Back"};
  if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames))
    throw std::runtime_error("no button " + name);
  auto& input = session_.input();
  input.SetButton(input.prefix() + name, held);
}

void Driver::Tap(const std::string& name) {
  auto& ui = session_.ui();
  const auto controls = ui.VisibleControls();
  std::optional<engine::Vec2> at;
  if (std::find(controls.begin(), controls.end(), name) != controls.end()) {
    at = ui.FindControl(name);
    if (!at) throw std::runtime_error(fmt::format("control {} is off screen", name));
  } else {
    // A model that answers taps is tapped where it shows.
    at = ui.FindModel(name);
    if (!at) throw std::runtime_error(fmt::format("no usable control {}", name));
  }
  ui.PointerDown(kFinger, at->x, at->y);
  Step();
  ui.PointerUp(kFinger, at->x, at->y);
  Step();
}

engine::Vec3 Driver::Resolve(const std::string& target) {
  engine::Object* player = VariableMgr::PlayerObj.get();
  if (!player) throw std::runtime_error("no player in this scene");
  if (auto p = ParsePoint(target)) return *p;
  engine::Object* found = nullptr;
  if (target.rfind("tag:", 0) == 0) {
    float best = INFINITY;
    for (auto* o : session_.game().FindAllWithTag(target.substr(4))) {
      const float d = engine::Distance(o->transform().position(), player->transform().position());
      if (o != player && d < best) best = d, found = o;
    }
  } else if (target.rfind("slot:", 0) == 0) {
    // The student or the teacher of that character slot.
    const int slot = static_cast<int>(Number(target.substr(5)));
    for (auto* o : session_.game().FindAllWithTag("Enemy")) {
      const auto* student = o->GetComponent<GirlAI>();
      const auto* teacher = o->GetComponent<SenseiAI>();
      if ((student && student->m_Index == slot) || (teacher && teacher->m_Index == slot)) found = o;
    }
  } else {
    found = session_.game().Find(target);
  }
  if (!found) throw std::runtime_error("nothing there: " + target);
  return found->transform().position();
}

// A finger down on the control, moved by (dx, dy) pixels evenly over S seconds, then lifted.
void Driver::SetDataFolderWritable(bool writable) {
  namespace fs = std::filesystem;
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto set = [&](const fs::path& path) {
    std::error_code error;
    if (writable) {
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    } else {
      fs::permissions(path, kWrite, fs::perm_options::remove, error);
    }
    if (error) throw std::runtime_error(fmt::format("cannot change {}: {}", path.string(), error.message()));
  };
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(engine::DataFolder(), error)) set(entry.path());
  set(engine::DataFolder());
}

void Driver::Drag(const std::string& name, float dx, float dy, float seconds) {
  auto& ui = session_.ui();
  const auto at = ui.FindControl(name);
  if (!at) throw std::runtime_error(fmt::format("no control {} on screen", name));
  ui.PointerDown(kFinger, at->x, at->y);
  Step();
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / frame_)));
  for (int i = 1; i <= frames; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    ui.PointerMove(kFinger, at->x + dx * f, at->y + dy * f);
    Step();
  }
  ui.PointerUp(kFinger, at->x + dx, at->y + dy);
  Step();
}

void Driver::Effect(const std::string& name, std::optional<engine::Vec3> at, std::optional<float> yaw) {
  using Spawn = void (EffectMgr::*)(engine::Vec3, engine::Quat);
  static const std::map<std::string, Spawn, std::less<>> kSpawns = {
      {"BloodDead", &EffectMgr::OnBloodDead},   {"BloodPool", &EffectMgr::OnBloodPool},
      {"BloodSlash", &EffectMgr::OnBloodSlash}, {"BloodFire", &EffectMgr::OnBloodFire},
      {"MagmaShot", &EffectMgr::OnMagmaShot},   {"IceStrike", &EffectMgr::OnIceStrike}};
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player || !VariableMgr::effectMgr || !VariableMgr::makerMgr)
    throw std::runtime_error("no effects here");
  const engine::Transform& t = player->transform();
  if (name == "Exclamation") {
    engine::Transform& head = player->PositionHead ? player->PositionHead->transform() : player->transform();
    VariableMgr::makerMgr->Add(MakerMgr::kExclamation, head, player->PositionHead ? 0.5f : 2.1f);
  } else if (auto it = kSpawns.find(name); it != kSpawns.end()) {
    ((*VariableMgr::effectMgr).*(it->second))(at.value_or(t.position() + t.forward() * 2.f + engine::kUp),
                                              yaw ? engine::FromEuler(0, *yaw, 0) : t.rotation());
  } else {
    throw std::runtime_error("effect " + name + ": no such effect");
  }
  Step();
}

void Driver::Place(const Command& c) {
  const engine::Vec3 point = Resolve(c.args[0]);
  engine::Object* player = VariableMgr::PlayerObj.get();
  const float yaw = c.args.size() > 1 ? Number(c.args[1]) : player->transform().euler().y;
  if (TPSPlayer* controller = VariableMgr::PlayerScript.get())
    controller->SetPosition(point, engine::FromEuler(0, yaw, 0));
  else
    player->transform().SetPose(point, engine::FromEuler(0, yaw, 0));
  if (engine::Object* camera = session_.game().FindWithTag("MainCamera"))
    if (auto* orbit = camera->GetComponent<OrbitCam>()) orbit->ForceFollowBehind();
  Step();
}

// Straight for the target, the stick turned into the camera's frame each frame.
void Driver::Walk(const std::string& target, float limit) {
  constexpr float kCornerReach = 0.4f;  // metres from a path's corner that count as passing it
  const engine::Vec3 goal = Resolve(target);
  auto& input = session_.input();
  const auto stop = [&] {
    input.SetAxis(input.prefix() + "LeftX", 0);
    input.SetAxis(input.prefix() + "LeftY", 0);
  };
  // Along the walkable surface where there is one; the last stretch off it
  // (into the pool, over a jump) is walked straight.
  std::vector<engine::Vec3> corners;
  auto* navigation = session_.game().Get<engine::NavigationSystem>();
  if (navigation && navigation->mesh()) {
    const engine::NavPath path =
        navigation->mesh()->FindPath(VariableMgr::PlayerObj->transform().position(), goal);
    if (path.found) corners = path.corners;
  }
  corners.push_back(goal);
  size_t next = 0;
  for (float t = 0;; t += frame_) {
    const engine::Vec3 at = VariableMgr::PlayerObj->transform().position();
    engine::Vec3 to = goal - at;
    to.y = 0;
    if (engine::Length(to) <= 1) break;
    for (;;) {
      engine::Vec3 leg = corners[next] - at;
      leg.y = 0;
      if (next + 1 == corners.size() || engine::Length(leg) > kCornerReach) {
        to = leg;
        break;
      }
      ++next;
    }
    if (t > limit || game_quit()) {
      stop();
      throw std::runtime_error(fmt::format("not there within {} s", limit));
    }
    engine::Object* camera = session_.game().FindWithTag("MainCamera");
    const float yaw = camera ? camera->transform().euler().y : 0;
    const engine::Quat basis = engine::FromEuler(0, yaw, 0);
    const engine::Vec3 d = engine::Normalized(to);
    input.SetAxis(input.prefix() + "LeftX", glm::dot(d, basis * engine::kRight));
    input.SetAxis(input.prefix() + "LeftY", glm::dot(d, basis * engine::kForward));
    Step();
  }
  stop();
  Step();
}

void Driver::Monkey(float seconds) {
  // Its own chance, seeded from the game's, so that a seed gives the same run.
  engine::Random chance(session_.game().random().Next());
  static const char* const kButtons[] = {"A", "B", "X", "Y", "L", "R"};
  static const char* const kAxes[] = {"LeftX", "LeftY", "RightX", "RightY"};
  auto& input = session_.input();
  for (float t = 0; t < seconds && !game_quit(); t += frame_) {
    const int roll = chance.Range(0, 20);
    if (roll == 0) {
      // The figures that answer taps are as much in reach as the buttons.
      auto controls = session_.ui().VisibleControls();
      const auto models = session_.ui().VisibleModels();
      controls.insert(controls.end(), models.begin(), models.end());
      std::erase_if(controls, [](const std::string& n) {
        return n.find("Exit") != std::string::npos || n.find("Quit") != std::string::npos;
      });
      if (!controls.empty()) {
        Tap(controls[static_cast<size_t>(chance.Range(0, static_cast<int>(controls.size())))]);
        continue;
      }
    } else if (roll == 1) {
      const std::string name = input.prefix() + kButtons[chance.Range(0, 6)];
      input.SetButton(name, !input.GetButton(name));
    } else if (roll == 2) {
      input.SetAxis(input.prefix() + kAxes[chance.Range(0, 4)], chance.Range(-1.0f, 1.0f));
    }
    Step();
  }
  for (const char* b : kButtons) input.SetButton(input.prefix() + b, false);
  for (const char* a : kAxes) input.SetAxis(input.prefix() + a, 0);
}

void Driver::Screenshot(const std::string& path) {
  auto& render = session_.render();
  render.SetDrawing(true);
  render.Capture(path);
  Step();
  render.SetDrawing(false);
  if (!std::filesystem::exists(path)) throw std::runtime_error("the picture was not written: " + path);
}

void Driver::Measure(float seconds, bool draw, const Command* until) {
  using Clock = std::chrono::steady_clock;
  auto& render = session_.render();
  render.SetDrawing(draw);
  const bool from_start = frames_run_ == 0;
  std::vector<double> times;
  std::vector<std::string> scenes;  // the scene each frame began in
  int worst_calls = 0;
  long long worst_triangles = 0;
  for (float t = 0; until || t < seconds; t += frame_) {
    if (game_quit()) break;
    // The condition is checked outside the timed frame: reading the state is the driver's cost.
    if (until && Holds(State(), until->args[1], until->args[2], until->args[3])) break;
    if (until && t > seconds) {
      render.SetDrawing(false);
      throw std::runtime_error(fmt::format("not within {} s", seconds));
    }
    scenes.push_back(session_.game().active_scene());
    const auto start = Clock::now();
    Step();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    worst_calls = std::max(worst_calls, render.stats().draw_calls);
    worst_triangles = std::max(worst_triangles, render.stats().triangles);
  }
  render.SetDrawing(false);
  const double frame_ms = frame_ * 1000.0;
  constexpr double kLongestStepMs = engine::Time::kMaxDelta * 1000.0;
  nlohmann::json result = {{"frames", times.size()},
                           {"frame_ms", frame_ms},
                           {"draw_calls", worst_calls},
                           {"triangles", worst_triangles},
                           {"rss_mb", ResidentMegabytes()}};
  // Frame times in buckets of kBucketMs, the last for all longer, so that the
  // benchmark can add measures up and still find the p99 of them all.
  constexpr double kBucketMs = 0.25;
  constexpr int kBuckets = 80;
  std::vector<int> histogram(kBuckets + 1);
  for (double x : times) ++histogram[std::min(kBuckets, static_cast<int>(x / kBucketMs))];
  if (!times.empty()) {
    double sum = 0;
    for (double x : times) sum += x;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    result["mean_ms"] = sum / static_cast<double>(times.size());
    result["p99_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    result["max_ms"] = sorted.back();
    // How long the player waits beyond fades and holds, which last their time whatever a
    // frame costs: the stalls. A frame is a stall by what it takes beyond both its time and
    // its scene's typical frame; a steady slow frame is not, since the game's clock then takes
    // bigger steps, up to their cap. From the start, getting the session going counts too.
    std::map<std::string, std::vector<double>> by_scene;
    for (size_t i = 0; i < times.size(); ++i) by_scene[scenes[i]].push_back(times[i]);
    std::map<std::string, double> steady;
    for (auto& [scene, frames] : by_scene) {
      std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
      steady[scene] = std::clamp(frames[frames.size() / 2], frame_ms, kLongestStepMs);
    }
    double beyond = from_start ? startup_ms_ : 0;
    for (size_t i = 0; i < times.size(); ++i) beyond += std::max(0.0, times[i] - steady[scenes[i]]);
    result["beyond_ms"] = beyond;
  }
  for (const auto& [key, value] : result.items()) measured_[key] = value;
  result["histogram"] = histogram;
  result["histogram_ms"] = kBucketMs;
  out_ << result.dump() << std::endl;
}

}  // namespace playtest
