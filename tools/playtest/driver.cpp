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

#include "characters/ai/ai_engine.h"
#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/police/police_bullet.h"
#include "characters/police_mgr.h"
#include "characters/student/girl_ai_club.h"
#include "characters/student/record_access.h"
#include "characters/student_mgr.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "content/world/corpses.h"
#include "content/world/hud.h"
#include "content/world/props_places.h"
#include "core/day/game_mgr.h"
#include "core/doors/door_movers.h"
#include "core/doors/door_triggers.h"
#include "core/effects/effect_mgr.h"
#include "core/language/language_manager.h"
#include "core/props/drinks.h"
#include "core/props/incinerator.h"
#include "core/props/spot_props.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/bgm_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/detail_levels.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "engine/weather/weather_system.h"
#include "player/camera/orbit_cam.h"
#include "player/reach/pick_point.h"
#include "player/talk/player_talk.h"
#include "player/tps_player.h"
#include "player/vehicles/police_car.h"
#include "player/weapons/item_wepon.h"
#include "screens/award/countdown_control.h"
#include "screens/edit_canvas.h"
#include "screens/talk/talk_ui.h"

namespace playtest {

namespace {

constexpr int kFinger = 90;  // a pointer id no mouse or real finger uses
constexpr int kMouse = 91;   // the hovering mouse the wheel turns under

nlohmann::json ToJson(engine::Vec3 v) { return {v.x, v.y, v.z}; }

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
    // corpse X,Y,Z [YAW]: a student's corpse dropped there, for pictures of one at rest.
    const auto at = ParsePoint(Need(c, 1).args[0]);
    if (!at) throw std::runtime_error("corpse X,Y,Z [YAW]");
    const float yaw = c.args.size() > 1 ? Number(c.args[1]) : 0;
    engine::Object& corpse = session_.game().Instantiate(
        content::Corpse(false, 0), *at, engine::FromEuler(0, yaw, 0) * engine::FromEuler(-90, 0, 0));
    if (auto* doll = corpse.GetComponent<DollObj>()) doll->SetDollNo(110, 0, 8, 21, 3, 1, 2);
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

nlohmann::json Driver::Find(const std::string& tag) {
  nlohmann::json list = nlohmann::json::array();
  for (auto* o : session_.game().FindAllWithTag(tag))
    list.push_back({{"name", o->name()}, {"position", ToJson(o->transform().position())}});
  return list;
}

nlohmann::json Driver::State() {
  engine::Game& game = session_.game();
  nlohmann::json s;
  s["scene"] = game.active_scene();
  if (!measured_.is_null()) s["measured"] = measured_;
  s["time_scale"] = game.time().scale;
  s["mode"] = SaveData::GameMode;
  s["language"] = LanguageManager::mLanguage == Language::English ? "English" : "Chinese";
  auto controls = session_.ui().VisibleControls();
  for (std::string& model : session_.ui().VisibleModels()) controls.push_back(std::move(model));
  s["controls"] = std::move(controls);
  s["texts"] = session_.ui().VisibleTexts();
  s["host"] = session_.host().recent_requests();
  auto* audio = game.Get<engine::audio::AudioSystem>();
  s["sounds"] = audio ? audio->recent_one_shots() : std::vector<std::string>{};
  engine::Object* music = game.Find("BgmManager");
  auto* player = music ? music->GetComponent<BgmManager>() : nullptr;
  s["music"] = player ? player->heard_clip() : "";
  // The player figures' look numbers, as the wardrobes and the slot screen leave them.
  const auto looks = [](int costume, int hair, int colour, int face, int hat, int body, int megane) {
    return nlohmann::json{{"costume", costume}, {"hair", hair}, {"hair_color", colour}, {"face", face},
                          {"hat", hat},         {"body", body}, {"megane", megane}};
  };
  s["looks"] = {{"female", looks(SaveData::CostumeNo_Female, SaveData::HairNo_Female,
                                 SaveData::HairColorNo_Female, SaveData::FaceNo_Female,
                                 SaveData::HatNo_Female, SaveData::BodyNo_Female, SaveData::MeganeNo_Female)},
                {"male", looks(SaveData::CostumeNo_Male, SaveData::HairNo_Male, SaveData::HairColorNo_Male,
                               SaveData::FaceNo_Male, SaveData::HatNo_Male, SaveData::BodyNo_Male,
                               SaveData::MeganeNo_Male)}};
  s["weapon"] = SaveData::WeponNo;  // the weapon the story keeps
  if (VariableMgr::PlayerObj && VariableMgr::weatherScript) s.update(GameplayState());
  return s;
}

int Driver::AwardItemsOut() {
  int n = 0;
  if (const AwardMgr* items = AwardMgr::Instance.get())
    for (const engine::Template& t : items->ObjectList) n += session_.game().Find(t.name + "(Clone)") ? 1 : 0;
  return n;
}

// The officers' shots now flying, where they are.
nlohmann::json Driver::ShotsInFlight() {
  nlohmann::json shots = nlohmann::json::array();
  for (const PoliceBullet* shot : session_.game().FindObjectsOfType<PoliceBullet>())
    shots.push_back(ToJson(shot->transform().position()));
  return shots;
}

nlohmann::json Driver::GameplayState() {
  nlohmann::json s;
  const auto& weather = *VariableMgr::weatherScript;
  s["hour"] = weather.hour();
  s["minute"] = weather.minute();
  s["phase"] = std::string(GameMgr::StateName(GameMgr::state));
  s["task"] = GameMgr::TaskIndex;
  s["weather"] = std::string(weather.weather_name());
  s["alert"] = PoliceMgr::DiscoveryTime;
  if (const Countdowncontrol* award = Countdowncontrol::Instance.get())
    s["award"] = {{"seconds", award->gametime},
                  {"incar", award->incar},
                  {"offer", award->ZJimage && award->ZJimage->active_self()},
                  {"panel", award->AwardUI1 && award->AwardUI1->active_self()},
                  {"items", AwardItemsOut()},
                  {"parked", session_.game().FindObjectsOfType<ItemCar>().size()}};
  if (engine::Object* camera = session_.game().FindWithTag("MainCamera")) {
    s["camera"] = {{"position", ToJson(camera->transform().position())}};
    // What the graphics level and the far view hand the renderer.
    if (const auto* view = camera->GetComponent<engine::render::Camera>())
      s["camera"]["cull"] = view->layer_cull_distances;
  }
  // The in-game settings, each by the effect it has where one can be read.
  // The parts of the player drawn with an ink line.
  std::vector<std::string> outlined;
  for (const auto* r : VariableMgr::PlayerObj->GetComponentsInChildren<engine::render::MeshRenderer>())
    if (r->outline) outlined.push_back(r->object().name());
  const auto* audio = session_.game().Get<engine::audio::AudioSystem>();
  const auto* input = session_.game().Get<engine::input::Input>();
  const TPSPlayer* tps = VariableMgr::PlayerScript.get();
  s["settings"] = {{"blood", EditCanvas::Blood},
                   {"volume", audio ? audio->master_volume() : 1.0f},
                   {"player_outlined", outlined},
                   {"hair_swing", EditCanvas::bHairPhysics},
                   {"gyro", input && input->gyro_enabled()},
                   {"super_jump", tps && tps->bSuperJump},
                   {"air_jump", tps && tps->bInfiniteJump},
                   {"day_length", weather.day_length}};
  if (auto* render = session_.game().Get<engine::render::RenderSystem>())
    s["render"] = {{"bones_per_vertex", render->skin_bones_per_vertex()},
                   {"detail_bias", engine::render::DetailLevels::distance_bias},
                   {"shadows", weather.cast_shadows},
                   {"shadow_quality", static_cast<int>(weather.shadow_quality)}};
  const engine::Transform& body = VariableMgr::PlayerObj->transform();
  s["player"] = {{"position", ToJson(body.position())}, {"yaw", body.euler().y}};
  if (const TPSPlayer* p = VariableMgr::PlayerScript.get()) {
    s["player"].update({{"grounded", p->bGround},
                        {"state", p->GetAnimState().full_name},
                        {"weapon", p->WeponNo},
                        {"vehicle", p->IsCar() && p->car ? nlohmann::json(p->car->No) : nlohmann::json()},
                        {"dead", p->IsDead()},
                        {"talking", p->IsTalk()},
                        {"holding", p->IsGrabHuman()},
                        {"speed", p->g_speed},
                        {"photo", p->bCameraFlag},
                        {"photo_saved", std::filesystem::exists(TPSPlayer::ScreenshotPath())},
                        {"bloody", p->bBloodF},
                        {"drink", p->DrinkNo}});
    // The vehicle sat in: its speed, and degrees between its up and the sky (90 on its side).
    if (p->IsCar() && p->car)
      s["player"].update(
          {{"vehicle_speed", p->car->m_rid ? engine::Length(p->car->m_rid->velocity()) : 0.f},
           {"vehicle_tilt", glm::degrees(std::acos(std::clamp(p->car->transform().up().y, -1.f, 1.f)))}});
    // The spots the reach has found, and what it has in reach.
    nlohmann::json spots = nlohmann::json::array();
    const std::pair<const char*, bool> flags[] = {{"sit", p->bSitF},           {"bed", p->bBedF},
                                                  {"pool", p->bPoolF},         {"dress", p->DressChangeF},
                                                  {"hair", p->HairChangeF},    {"vehicle", p->bVehicleF},
                                                  {"award", p->AwardCollsionF}};
    for (const auto& [name, set] : flags)
      if (set) spots.push_back(name);
    s["player"]["spots"] = spots;
    s["player"]["item_in_reach"] = p->pickpont && p->pickpont->IsItemHit();
    s["player"]["body_in_reach"] = p->pickpont && p->pickpont->IsHit();
  }
  PropsState(s);
  PeopleState(s);
  return s;
}

namespace {

constexpr const char* kStudentStates[] = {
    "Normal",      "GotoClass",   "Club",        "Talk",      "Hello",      "FollowMe", "Stop",
    "ByeBye",      "Eat",         "GoHome",      "Shock",     "LockPlayer", "HomeRoom", "CameraPose",
    "Club_Soccer", "Club_Basket", "Club_Karate", "Club_Swim", "Morning"};
constexpr const char* kTeacherStates[] = {"Normal", "GotoStaffRoom", "GotoClassRoom", "GoHome",
                                          "Eat",    "Talk",          "Hello",         "ByeBye",
                                          "Fight",  "Phone",         "ShitaiMove"};
constexpr const char* kOfficerStates[] = {"Normal", "GotoSchool", "GotoHome", "Talk", "ByeBye", "Fight"};
constexpr const char* kNodes[] = {"Normal", "GotoMove", "Reaction", "Follow", "Chase", "Stop", "Goal"};

int StudentCostume(int slot) {
  if (slot < 0 || slot >= VariableMgr::kCharacterSlots) return -1;
  return people_record::Costume(slot, VariableMgr::StudentDataList[static_cast<size_t>(slot)].GenderNo != 0);
}

template <size_t N>
std::string NameOf(const char* const (&names)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[value] : std::to_string(value);
}

}  // namespace

// Everyone the spawner brought in, and how many of each kind; "goal" counts those standing at their spot.
// The props' state: the incinerator's task, the dig spot's look, the cans
// lying about with their kinds shown, all the items that can be picked up,
// the door leaves that stand open or ajar (a house door counts as one) and
// the blood marks on the floors.
void Driver::PropsState(nlohmann::json& s) {
  const engine::Game& game = session_.game();
  nlohmann::json props = nlohmann::json::object();
  if (const auto* burner = game.FindObjectOfType<Incinerator>()) props["incinerator"] = burner->TaskIndex;
  if (const auto* dig = game.FindObjectOfType<EmbedObj>()) props["dig"] = dig->index;
  int cans = 0;
  for (const DrinkModel* holder : game.FindObjectsOfType<DrinkModel>())
    if (holder->model) ++cans;
  props["cans"] = cans;
  props["items"] = game.FindAllWithTag("PickUp").size();
  int ajar = 0;
  for (const DoorMove* leaf : game.FindObjectsOfType<DoorMove>()) ajar += leaf->count > 0 ? 1 : 0;
  for (const DoorRot* leaf : game.FindObjectsOfType<DoorRot>()) ajar += leaf->count > 0 ? 1 : 0;
  for (const HomeDoor* door : game.FindObjectsOfType<HomeDoor>()) ajar += door->opened ? 1 : 0;
  props["doors_open"] = ajar;
  const auto* blood = engine::render::DecalPool::Find(game, "Blood");
  props["blood_marks"] = blood ? blood->active_decals().size() : 0;
  s["props"] = std::move(props);
}

void Driver::PeopleState(nlohmann::json& s) {
  nlohmann::json people = nlohmann::json::array();
  nlohmann::json anims = nlohmann::json::object();
  nlohmann::json states = nlohmann::json::object();  // "teacher:Phone": how many are in it
  int students = 0, teachers = 0, officers = 0, at_goal = 0;
  int at_play = 0;  // club members away from their spot for the club's own play: the football
  for (engine::Object* o : session_.game().FindAllWithTag("Enemy")) {
    const auto* engine_ai = o->GetComponent<AIEngine>();
    if (!engine_ai) continue;
    nlohmann::json person = {{"position", ToJson(o->transform().position())},
                             {"node", NameOf(kNodes, static_cast<int>(engine_ai->GetNode()))},
                             {"target", engine_ai->targetObj ? engine_ai->targetObj->name() : ""}};
    if (const auto* agent = o->GetComponent<engine::NavMeshAgent>())
      person["agent"] = {{"path", agent->HasPath()},   {"arrived", agent->arrived()},
                         {"speed", agent->speed},      {"left", agent->remaining_distance()},
                         {"crowd", agent->in_crowd()}, {"avoiding", agent->avoiding()}};
    const engine::Animator* anim = nullptr;
    if (const auto* student = o->GetComponent<GirlAI>()) {
      person.update({{"kind", "student"},
                     {"slot", student->m_Index},
                     {"club", student->ClubNo},
                     {"state", NameOf(kStudentStates, student->state)},
                     {"costume", StudentCostume(student->m_Index)}});
      // What shocked a student: a corpse's slot, or the witness slot of a body or gun seen.
      if (student->ShockFlag) person["shocked_by"] = student->ai.ShitaiNo;
      // Off the spot for the club's own play, after arriving there: the club's roster holds it.
      if (student->GetState() == GirlAI::StateType::Club && engine_ai->GetNode() != AIEngine::Node::Goal) {
        const auto members = club_play::Members(student->ClubNo);
        if (std::find(members.begin(), members.end(), student) != members.end()) ++at_play;
      }
      anim = student->anim.get();
      ++students;
    } else if (const auto* teacher = o->GetComponent<SenseiAI>()) {
      person.update({{"kind", "teacher"},
                     {"slot", teacher->m_Index},
                     {"state", NameOf(kTeacherStates, teacher->state)}});
      anim = teacher->anim.get();
      ++teachers;
    } else if (const auto* officer = o->GetComponent<KeisatsuAI>()) {
      person.update({{"kind", "officer"},
                     {"slot", officer->GetShitaiNo()},
                     {"state", NameOf(kOfficerStates, officer->state)},
                     {"locked", officer->LockPlayerFlag}});
      ++officers;
    } else {
      continue;
    }
    if (engine_ai->GetNode() == AIEngine::Node::Goal) ++at_goal;
    const std::string state_key =
        person["kind"].get<std::string>() + ":" + person["state"].get<std::string>();
    states[state_key] = states.value(state_key, 0) + 1;
    if (anim) {
      const std::string playing = anim->GetCurrentState().name;
      person["anim"] = playing;
      anims[playing] = anims.value(playing, 0) + 1;
    }
    people.push_back(std::move(person));
  }
  const auto count = [this](const char* tag, auto* kind) {
    int n = 0;
    for (engine::Object* o : session_.game().FindAllWithTag(tag))
      if (o->GetComponent<std::remove_pointer_t<decltype(kind)>>()) ++n;
    return n;
  };
  s["people"] = std::move(people);
  // How many people play each animation state: "chat0", "sit1", "club9", "swim"...
  s["anims"] = std::move(anims);
  s["states"] = std::move(states);
  CorpseState(s);
  if (const ClubBall* ball = ClubBall::InPlay())
    s["club_ball"] = {
        {"position", ToJson(ball->position())}, {"kicks", ball->kicks}, {"goals", ball->goals_scored}};
  if (const HoopBall* ball = HoopBall::InPlay())
    s["hoop_ball"] = {
        {"position", ToJson(ball->position())}, {"shots", ball->shots}, {"baskets", ball->baskets}};
  s["count"] = {
      {"student", students},
      {"teacher", teachers},
      {"officer", officers},
      {"corpse", static_cast<int>(session_.game().FindAllWithTag("doll").size())},
      {"senior", count("Senpai", static_cast<SenpaiAI*>(nullptr))},
      {"leader", count("Enemy", static_cast<ClubLeaderAI*>(nullptr))},
      {"resident", count("Enemy", static_cast<NpcAI*>(nullptr))},
      {"cat", count("Neko", static_cast<CatAI*>(nullptr))},
      {"thrown", static_cast<int>(session_.game().FindAllWithTag(content::props::kPlacedTag).size())}};
  TalkState(s);
  s["shots"] = ShotsInFlight();
  s["goal"] = at_goal;
  s["placed"] = at_goal + at_play;
  // The police chain at a glance: students staring or shocked, officers locked on.
  int staring = 0, shocked = 0, locked = 0;
  for (const GirlAI* student : session_.game().FindObjectsOfType<GirlAI>())
    staring += student->IsLook() ? 1 : 0, shocked += student->IsShock() ? 1 : 0;
  for (const KeisatsuAI* officer : session_.game().FindObjectsOfType<KeisatsuAI>())
    locked += officer->IsLook() ? 1 : 0;
  s["reactions"] = {{"staring", staring}, {"shocked", shocked}, {"locked", locked}};
}

// Every corpse by its slot: where its first body lies, how far its farthest
// body is from that one (a whole body spans under 2), and whether it is awake.
void Driver::CorpseState(nlohmann::json& s) {
  nlohmann::json corpses = nlohmann::json::object();
  for (const DollObj* doll : session_.game().FindObjectsOfType<DollObj>()) {
    const auto bodies = doll->object().GetComponentsInChildren<engine::RigidBody>();
    if (bodies.empty()) continue;
    const engine::Vec3 first = bodies.front()->transform().position();
    float span = 0;
    for (const engine::RigidBody* body : bodies)
      span = std::max(span, engine::Distance(first, body->transform().position()));
    const auto* part = doll->object().GetComponentInChildren<Shitai>();
    corpses[std::to_string(doll->GetNo())] = {
        {"position", ToJson(first)}, {"span", span}, {"awake", part && part->bCollision}};
  }
  s["corpses"] = std::move(corpses);
}

// The talk: the partner with its kind and state, the open panel's kind, and
// the senior and the cat, who are nowhere else in the state.
void Driver::TalkState(nlohmann::json& s) {
  const TPSPlayer* p = VariableMgr::PlayerScript.get();
  const PlayerTalk* talk = p ? p->playerTalk.get() : nullptr;
  nlohmann::json partner;
  if (const engine::Object* o = talk ? talk->GetTalkingObj() : nullptr)
    partner = {{"name", o->name()}, {"kind", talk->GetUIIndex()}, {"prompt", talk->IsArrowDisp()}};
  s["talk"] = {{"partner", partner},
               {"panel", p && p->talkui && p->talkui->IsActive() ? nlohmann::json(p->talkui->UIIndex)
                                                                 : nlohmann::json()}};
  if (const engine::Object* o = session_.game().FindWithTag("Senpai"))
    if (const auto* senior = o->GetComponent<SenpaiAI>())
      s["senior"] = {{"state", senior->state}, {"position", ToJson(o->transform().position())}};
  if (const engine::Object* o = session_.game().FindWithTag("Neko"))
    if (const auto* cat = o->GetComponent<CatAI>())
      s["cat"] = {{"state", static_cast<int>(cat->state)}, {"position", ToJson(o->transform().position())}};
}

}  // namespace playtest
