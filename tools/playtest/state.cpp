// The game's state as the playtest scripts read it: the player, the camera,
// the props, the people, the corpses and the talk.

#include "driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "characters/ai/ai_engine.h"
#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/police/police_bullet.h"
#include "characters/police_mgr.h"
#include "characters/student/girl_ai_club.h"
#include "characters/student/record_access.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "content/world/props_places.h"
#include "core/day/game_mgr.h"
#include "core/doors/door_movers.h"
#include "core/doors/door_triggers.h"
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
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/detail_levels.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"
#include "engine/weather/weather_system.h"
#include "player/reach/pick_point.h"
#include "player/talk/player_talk.h"
#include "player/tps_player.h"
#include "player/vehicles/police_car.h"
#include "screens/award/countdown_control.h"
#include "screens/edit_canvas.h"
#include "screens/talk/talk_ui.h"

namespace playtest {

nlohmann::json Driver::Find(const std::string& tag) {
  // Starting from array() makes a tag that nothing bears give an empty list and not null.
  nlohmann::json list = nlohmann::json::array();
  for (auto* o : session_.game().FindAllWithTag(tag))
    list.push_back({{"name", o->name()}, {"position", ToJson(o->transform().position())}});
  return list;
}

// Builds the whole state anew on each call. Parts that a scene may lack are either given a neutral
// value, as the sounds and the music are, or left out altogether. The difference matters to Holds,
// for which a missing path fails under every operator, `!=` and `lacks` included.
nlohmann::json Driver::State() {
  engine::Game& game = session_.game();
  nlohmann::json s;
  s["scene"] = game.active_scene();
  // Left out until something has been timed, so a check under /measured fails before the first
  // timing.
  if (!measured_.is_null()) s["measured"] = measured_;
  s["time_scale"] = game.time().scale;
  s["mode"] = SaveData::GameMode;
  s["language"] = LanguageManager::mLanguage == Language::English ? "English" : "Chinese";
  // Controls and models share one list, so a script looks for either kind under /controls.
  auto controls = session_.ui().VisibleControls();
  for (std::string& model : session_.ui().VisibleModels()) controls.push_back(std::move(model));
  s["controls"] = std::move(controls);
  s["texts"] = session_.ui().VisibleTexts();
  s["host"] = session_.host().recent_requests();
  auto* audio = game.Get<engine::audio::AudioSystem>();
  s["sounds"] = audio ? audio->recent_one_shots() : std::vector<std::string>{};
  // Two things can be absent, the object and the component on it; either way the music reads as an
  // empty string and the key stays.
  engine::Object* music = game.Find("BgmManager");
  auto* player = music ? music->GetComponent<BgmManager>() : nullptr;
  s["music"] = player ? player->heard_clip() : "";
  // The player figures' look numbers, as the wardrobes and the slot screen leave them.
  const auto looks = [](int costume, int hair, int colour, int face, int hat, int body, int megane) {
    return nlohmann::json{{"costume", costume}, {"hair", hair}, {"hair_color", colour}, {"face", face},
                          {"hat", hat},         {"body", body}, {"megane", megane}};
  };
  // Both figures are reported, whichever is being played, since the numbers come from the static
  // save data and not from a figure in the scene.
  s["looks"] = {{"female", looks(SaveData::CostumeNo_Female, SaveData::HairNo_Female,
                                 SaveData::HairColorNo_Female, SaveData::FaceNo_Female,
                                 SaveData::HatNo_Female, SaveData::BodyNo_Female, SaveData::MeganeNo_Female)},
                {"male", looks(SaveData::CostumeNo_Male, SaveData::HairNo_Male, SaveData::HairColorNo_Male,
                               SaveData::FaceNo_Male, SaveData::HatNo_Male, SaveData::BodyNo_Male,
                               SaveData::MeganeNo_Male)}};
  s["weapon"] = SaveData::WeponNo;  // the weapon the story keeps
  // GameplayState dereferences both pointers without testing them, so this guard has to stay. In a
  // scene without a player or weather, such keys as /hour and /player are missing. update() merges
  // at the top level: a gameplay key named like one set above would replace it.
  if (VariableMgr::PlayerObj && VariableMgr::weatherScript) s.update(GameplayState());
  return s;
}

// Looks for a copy of each listed template by the template's name with "(Clone)" after it. An
// entry adds at most 1 however many copies are out: with three copies of one template and one of
// another, the answer is 2. Without an AwardMgr it is 0.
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

// Needs a live VariableMgr::PlayerObj and weatherScript, which State() checks before calling. It
// fills one object that is then passed by reference to PropsState and PeopleState, and PeopleState
// passes it on to CorpseState and TalkState; each adds top-level keys of its own, so a new key
// must not reuse a name from another of them.
nlohmann::json Driver::GameplayState() {
  nlohmann::json s;
  const auto& weather = *VariableMgr::weatherScript;
  s["hour"] = weather.hour();
  s["minute"] = weather.minute();
  s["phase"] = std::string(GameMgr::StateName(GameMgr::state));
  s["task"] = GameMgr::TaskIndex;
  s["weather"] = std::string(weather.weather_name());
  s["alert"] = PoliceMgr::DiscoveryTime;
  // The award key exists only while there is a countdown instance. Its two pictures may be unset,
  // and then `offer` and `panel` read false.
  if (const Countdowncontrol* award = Countdowncontrol::Instance.get())
    s["award"] = {{"seconds", award->gametime},
                  {"incar", award->incar},
                  {"offer", award->ZJimage && award->ZJimage->active_self()},
                  {"panel", award->AwardUI1 && award->AwardUI1->active_self()},
                  {"items", AwardItemsOut()},
                  {"parked", session_.game().FindObjectsOfType<ItemCar>().size()}};
  // The position needs just the tagged object; `cull` is added only if that object also carries a
  // Camera component.
  if (engine::Object* camera = session_.game().FindWithTag("MainCamera")) {
    s["camera"] = {{"position", ToJson(camera->transform().position())}};
    // What the graphics level and the far view hand the renderer.
    if (const auto* view = camera->GetComponent<engine::render::Camera>())
      s["camera"]["cull"] = view->layer_cull_distances;
  }
  // The in-game settings, each by the effect it has where one can be read.
  // The parts of the player drawn with an ink line.
  std::vector<std::string> outlined;
  // The list holds the names of the objects that carry the renderers, so an object with two
  // outlined renderers appears twice.
  for (const auto* r : VariableMgr::PlayerObj->GetComponentsInChildren<engine::render::MeshRenderer>())
    if (r->outline) outlined.push_back(r->object().name());
  const auto* audio = session_.game().Get<engine::audio::AudioSystem>();
  const auto* input = session_.game().Get<engine::input::Input>();
  const TPSPlayer* tps = VariableMgr::PlayerScript.get();
  // The audio, the input and the player script may each be absent. The fallbacks keep all the keys
  // in place: the volume then reads 1, and the gyro and both jumps read false.
  s["settings"] = {{"blood", EditCanvas::Blood},
                   {"volume", audio ? audio->master_volume() : 1.0f},
                   {"player_outlined", outlined},
                   {"hair_swing", EditCanvas::bHairPhysics},
                   {"gyro", input && input->gyro_enabled()},
                   {"super_jump", tps && tps->bSuperJump},
                   {"air_jump", tps && tps->bInfiniteJump},
                   {"day_length", weather.day_length}};
  // The shadow values come from the weather but are grouped with the renderer's, so without a
  // render system they are left out too.
  if (auto* render = session_.game().Get<engine::render::RenderSystem>())
    s["render"] = {{"bones_per_vertex", render->skin_bones_per_vertex()},
                   {"detail_bias", engine::render::DetailLevels::distance_bias},
                   {"shadows", weather.cast_shadows},
                   {"shadow_quality", static_cast<int>(weather.shadow_quality)}};
  const engine::Transform& body = VariableMgr::PlayerObj->transform();
  // Position and yaw come from the player object itself, so they are there even when the player
  // script is not; the keys added below need the script.
  s["player"] = {{"position", ToJson(body.position())}, {"yaw", body.euler().y}};
  if (const TPSPlayer* p = VariableMgr::PlayerScript.get()) {
    // update() adds to the position and yaw set above, where an assignment would drop them. On
    // foot `vehicle` is a JSON null and not a missing key, so `/player/vehicle == null` holds
    // then.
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
    // The left names are what scripts write, the right flags what the player keeps. The flags are
    // independent, so several spots can be listed at once.
    const std::pair<const char*, bool> flags[] = {{"sit", p->bSitF},           {"bed", p->bBedF},
                                                  {"pool", p->bPoolF},         {"dress", p->DressChangeF},
                                                  {"hair", p->HairChangeF},    {"vehicle", p->bVehicleF},
                                                  {"award", p->AwardCollsionF}};
    for (const auto& [name, set] : flags)
      if (set) spots.push_back(name);
    // Stored even when empty, so that `/player/spots lacks sit` can hold; on a missing path it
    // would fail.
    s["player"]["spots"] = spots;
    s["player"]["item_in_reach"] = p->pickpont && p->pickpont->IsItemHit();
    s["player"]["body_in_reach"] = p->pickpont && p->pickpont->IsHit();
  }
  // The props and the people are added whether or not there is a player script.
  PropsState(s);
  PeopleState(s);
  return s;
}

namespace {

// The position in the list is the number of the state, so the order must follow the students'
// state numbers: 5 reads "FollowMe" and 10 reads "Shock". A name put in the middle would shift all
// those after it.
constexpr const char* kStudentStates[] = {
    "Normal",      "GotoClass",   "Club",        "Talk",      "Hello",      "FollowMe", "Stop",
    "ByeBye",      "Eat",         "GoHome",      "Shock",     "LockPlayer", "HomeRoom", "CameraPose",
    "Club_Soccer", "Club_Basket", "Club_Karate", "Club_Swim", "Morning"};
// The teachers number their states differently from the students: 3 is "GoHome" here but "Talk"
// there, so each kind needs its own list.
constexpr const char* kTeacherStates[] = {"Normal", "GotoStaffRoom", "GotoClassRoom", "GoHome",
                                          "Eat",    "Talk",          "Hello",         "ByeBye",
                                          "Fight",  "Phone",         "ShitaiMove"};
constexpr const char* kOfficerStates[] = {"Normal", "GotoSchool", "GotoHome", "Talk", "ByeBye", "Fight"};
// Indexed by AIEngine::Node cast to int, so the order must follow that enumeration.
constexpr const char* kNodes[] = {"Normal", "GotoMove", "Reaction", "Follow", "Chase", "Stop", "Goal"};

int StudentCostume(int slot) {
  // The range is tested before the slot is used as an index, and a slot outside the list gives -1.
  // The test for negatives also has to precede the cast to size_t, which would turn -1 into a huge
  // number.
  if (slot < 0 || slot >= VariableMgr::kCharacterSlots) return -1;
  return people_record::Costume(slot, VariableMgr::StudentDataList[static_cast<size_t>(slot)].GenderNo != 0);
}

template <size_t N>
std::string NameOf(const char* const (&names)[N], int value) {
  // N is deduced from the array, so a longer list needs no change here. A number without a name is
  // given as digits: student state 19, one past "Morning" at 18, reads "19".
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
  // These two keys appear only where the scene has such an object; the counts that follow are
  // reported everywhere, as 0 if there is nothing to count.
  if (const auto* burner = game.FindObjectOfType<Incinerator>()) props["incinerator"] = burner->TaskIndex;
  if (const auto* dig = game.FindObjectOfType<EmbedObj>()) props["dig"] = dig->index;
  int cans = 0;
  // A holder without a model is passed over, so this is the number of cans shown and not of
  // holders.
  for (const DrinkModel* holder : game.FindObjectsOfType<DrinkModel>())
    if (holder->model) ++cans;
  props["cans"] = cans;
  props["items"] = game.FindAllWithTag("PickUp").size();
  int ajar = 0;
  // Leaves are counted one by one, so a doorway with two moved leaves adds 2. Sliding and turning
  // leaves tell it by a count above zero, a house door by its own flag.
  for (const DoorMove* leaf : game.FindObjectsOfType<DoorMove>()) ajar += leaf->count > 0 ? 1 : 0;
  for (const DoorRot* leaf : game.FindObjectsOfType<DoorRot>()) ajar += leaf->count > 0 ? 1 : 0;
  for (const HomeDoor* door : game.FindObjectsOfType<HomeDoor>()) ajar += door->opened ? 1 : 0;
  props["doors_open"] = ajar;
  // The pool may not exist, in which case there are no marks to count and the value is 0.
  const auto* blood = engine::render::DecalPool::Find(game, "Blood");
  props["blood_marks"] = blood ? blood->active_decals().size() : 0;
  s["props"] = std::move(props);
}

// Walks the objects tagged "Enemy" once, building an entry for each student, teacher and officer
// and keeping the tallies on the way. Leaders, residents, seniors and cats are counted separately
// further down. It then calls CorpseState and TalkState, so GameplayState needs no calls of its
// own for them.
void Driver::PeopleState(nlohmann::json& s) {
  nlohmann::json people = nlohmann::json::array();
  nlohmann::json anims = nlohmann::json::object();
  nlohmann::json states = nlohmann::json::object();  // "teacher:Phone": how many are in it
  int students = 0, teachers = 0, officers = 0, at_goal = 0;
  int at_play = 0;  // club members away from their spot for the club's own play: the football
  for (engine::Object* o : session_.game().FindAllWithTag("Enemy")) {
    const auto* engine_ai = o->GetComponent<AIEngine>();
    // The tag alone is not enough: what follows reads the node and the target from the AIEngine.
    if (!engine_ai) continue;
    nlohmann::json person = {{"position", ToJson(o->transform().position())},
                             {"node", NameOf(kNodes, static_cast<int>(engine_ai->GetNode()))},
                             {"target", engine_ai->targetObj ? engine_ai->targetObj->name() : ""}};
    // The agent entry is present only for someone with a NavMeshAgent, so a check under it fails
    // for the others.
    if (const auto* agent = o->GetComponent<engine::NavMeshAgent>())
      person["agent"] = {{"path", agent->HasPath()},   {"arrived", agent->arrived()},
                         {"speed", agent->speed},      {"left", agent->remaining_distance()},
                         {"crowd", agent->in_crowd()}, {"avoiding", agent->avoiding()}};
    // Stays null for officers, who therefore get no `anim` key and are not part of the `anims`
    // tally.
    const engine::Animator* anim = nullptr;
    // The kind is settled by the first of the three components found. An object with none of them
    // reaches the `continue` below, and the entry begun for it is dropped before it counts
    // anywhere.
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
        // Being off the goal is not enough, since a student still on the way there is off it too;
        // the roster tells the two apart. The search compares pointers, so it finds this very
        // student.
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
    // Reads back the kind and state set in the branches above, so a new branch has to set both as
    // strings.
    const std::string state_key =
        person["kind"].get<std::string>() + ":" + person["state"].get<std::string>();
    // value() gives 0 for a key not yet there, so the first teacher on the phone stores 1 and the
    // second 2. A state nobody is in has no key at all, and `/states/teacher:Phone == 0` does not
    // hold then.
    states[state_key] = states.value(state_key, 0) + 1;
    if (anim) {
      const std::string playing = anim->GetCurrentState().name;
      person["anim"] = playing;
      anims[playing] = anims.value(playing, 0) + 1;
    }
    // The entry is moved into the list, so anything added to it has to come before this line.
    people.push_back(std::move(person));
  }
  // The pointer passed as `kind` is null and is not dereferenced; its type alone says which
  // component to look for. An object must have both the tag and the component to count.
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
  // The ball's key is there only while one is in play; the same goes for the hoop ball below.
  if (const ClubBall* ball = ClubBall::InPlay())
    s["club_ball"] = {
        {"position", ToJson(ball->position())}, {"kicks", ball->kicks}, {"goals", ball->goals_scored}};
  if (const HoopBall* ball = HoopBall::InPlay())
    s["hoop_ball"] = {
        {"position", ToJson(ball->position())}, {"shots", ball->shots}, {"baskets", ball->baskets}};
  // `corpse` goes by the "doll" tag, while CorpseState goes by the DollObj component and passes
  // over dolls without rigid bodies, so this number and the size of `corpses` can differ.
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
  // Nobody is counted twice, because at_play takes only students whose node is not Goal. With 20
  // at their spots and 3 at football, `goal` is 20 and `placed` is 23.
  s["placed"] = at_goal + at_play;
  // The police chain at a glance: students staring or shocked, officers locked on.
  int staring = 0, shocked = 0, locked = 0;
  // These go by component and not by tag, unlike the walk above. The comma keeps both sums in the
  // one loop statement, and a student who is both staring and shocked adds to both.
  for (const GirlAI* student : session_.game().FindObjectsOfType<GirlAI>())
    staring += student->IsLook() ? 1 : 0, shocked += student->IsShock() ? 1 : 0;
  for (const KeisatsuAI* officer : session_.game().FindObjectsOfType<KeisatsuAI>())
    locked += officer->IsLook() ? 1 : 0;
  s["reactions"] = {{"staring", staring}, {"shocked", shocked}, {"locked", locked}};
}

// Every corpse by its slot: where its first body lies, how far its farthest
// body is from that one (a whole body spans under 2), and whether it is awake.
void Driver::CorpseState(nlohmann::json& s) {
  // An object keyed by the slot as text, so a script reads `/corpses/3/span`. If two dolls had the
  // same number, the later one would replace the earlier.
  nlohmann::json corpses = nlohmann::json::object();
  for (const DollObj* doll : session_.game().FindObjectsOfType<DollObj>()) {
    const auto bodies = doll->object().GetComponentsInChildren<engine::RigidBody>();
    // front() on an empty list is undefined, so a doll without rigid bodies has to be passed over
    // here.
    if (bodies.empty()) continue;
    const engine::Vec3 first = bodies.front()->transform().position();
    // Measured from the first body only, not between the farthest pair: bodies at 0, 1.5 and -1
    // along a line give 1.5, not 2.5. A single body gives 0.
    float span = 0;
    for (const engine::RigidBody* body : bodies)
      span = std::max(span, engine::Distance(first, body->transform().position()));
    // One Shitai part speaks for the whole corpse; without one it reads as not awake.
    const auto* part = doll->object().GetComponentInChildren<Shitai>();
    corpses[std::to_string(doll->GetNo())] = {
        {"position", ToJson(first)}, {"span", span}, {"awake", part && part->bCollision}};
  }
  s["corpses"] = std::move(corpses);
}

// The talk: the partner with its kind and state, the open panel's kind, and
// the senior and the cat, who are nowhere else in the state.
void Driver::TalkState(nlohmann::json& s) {
  // The player script, its talk and the object talked to can each be absent, and each test guards
  // the next step.
  const TPSPlayer* p = VariableMgr::PlayerScript.get();
  const PlayerTalk* talk = p ? p->playerTalk.get() : nullptr;
  // Stays a JSON null when nobody is being talked to, so `/talk/partner == null` holds then while
  // checks on its name or kind fail.
  nlohmann::json partner;
  if (const engine::Object* o = talk ? talk->GetTalkingObj() : nullptr)
    partner = {{"name", o->name()}, {"kind", talk->GetUIIndex()}, {"prompt", talk->IsArrowDisp()}};
  // Written even without a player script. `panel` is null unless the talk panel is active, so a
  // kind left over from a closed panel does not show.
  s["talk"] = {{"partner", partner},
               {"panel", p && p->talkui && p->talkui->IsActive() ? nlohmann::json(p->talkui->UIIndex)
                                                                 : nlohmann::json()}};
  // A single tagged object is looked at, so with several seniors one is reported here while
  // `/count/senior` has the number. Without one the key is missing; the cat below is handled the
  // same way.
  if (const engine::Object* o = session_.game().FindWithTag("Senpai"))
    if (const auto* senior = o->GetComponent<SenpaiAI>())
      s["senior"] = {{"state", senior->state}, {"position", ToJson(o->transform().position())}};
  if (const engine::Object* o = session_.game().FindWithTag("Neko"))
    if (const auto* cat = o->GetComponent<CatAI>())
      s["cat"] = {{"state", static_cast<int>(cat->state)}, {"position", ToJson(o->transform().position())}};
}

}  // namespace playtest
