// The students' and teachers' controllers: what the rules' parameters make a
// body do, how their clip events reach the character, and that the seated
// pose rests on a chair's seat.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/anim/npc_animation_event.h"
#include "characters/anim/npc_animator.h"
#include "characters/anim/npc_clips.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/scene/game.h"

namespace {

using engine::Animator;

// Stands for the character's own component: records the events it is handed.
class Character final : public engine::Component {
 public:
  std::vector<std::string> heard;

 private:
  // Events are kept in order of arrival, as the name alone or joined to the argument:
  // AttackAnimation with start becomes AttackAnimation:start.
  bool OnMessage(std::string_view name, std::string_view argument) override {
    heard.push_back(std::string(name) + (argument.empty() ? "" : ":" + std::string(argument)));
    return true;
  }
};

// The animator sits on the child body and Character on the root, so a clip's event is heard here
// when the relay attached to the body passes it up.
struct Person {
  engine::Game game;
  engine::Object& root = game.Create("Person");
  Character& character = root.AddComponent<Character>();
  engine::Object& body = game.Create("Body", &root);
  Animator* anim = nullptr;

  explicit Person(bool teacher = false) {
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    anim = &body.AddComponent<Animator>(teacher ? npc_animator::TeacherController()
                                                : npc_animator::StudentController());
    NpcAnimationEvent::Attach(body, teacher ? std::span<const std::string_view>(npc_clips::kTeacherEvents)
                                            : std::span<const std::string_view>(npc_clips::kStudentEvents));
  }
  void Run(float seconds) {
    // Time advances in whole frames of 1/30 second, so half a second is about 15 frames and a part
    // of a frame is rounded up.
    for (float t = 0; t < seconds; t += 1 / 30.f) game.Frame(1 / 30.f);
  }
  std::string State() const { return anim->GetCurrentState().name; }
};

TEST(NpcAnimator, EveryKindSharesOneController) {
  // The pointers themselves are compared, so people of one kind must be handed the very same
  // controller, not equal copies.
  EXPECT_EQ(npc_animator::StudentController(), npc_animator::StudentController());
  EXPECT_EQ(npc_animator::TeacherController(), npc_animator::TeacherController());
  EXPECT_NE(npc_animator::StudentController(), npc_animator::TeacherController());
  for (const auto& controller : {npc_animator::StudentController(), npc_animator::TeacherController()})
    for (const auto& state : controller->layers()[0].states()) EXPECT_TRUE(state.clip) << state.name;
}

TEST(NpcAnimator, AStudentsParametersChooseWhatTheBodyDoes) {
  struct Setting {
    const char* name;
    float value;
  };
  const struct {
    std::vector<Setting> set;
    const char* state;
  } cases[] = {
      {{{"speed", 1}}, "walk"},
      {{{"speed", 4}}, "run"},
      {{{"sit", 1}, {"SitNo", 1}}, "sit1"},
      {{{"sit", 1}, {"bTalk", 1}}, "sit0"},  // a seated student chats from the seat
      {{{"sit", 1}, {"SitNo", 1}, {"bEat", 1}}, "eat"},
      {{{"bClub", 1}, {"ClubNo", 9}}, "club9"},
      {{{"bClub", 1}, {"ClubNo", 3}, {"sit", 1}}, "club3"},  // the computer club types, seated
      {{{"bClub", 1}, {"ClubNo", 1}, {"speed", 4}}, "run"},  // chasing the player's ball
      {{{"bTalk", 1}, {"TalkNo", 2}}, "chat2"},
      {{{"shock", 1}}, "shock"},
      {{{"shock", 1}, {"speed", 4}}, "run"},  // running home
  };
  for (const auto& c : cases) {
    // A new person for each row, so parameters that the row does not name are at their defaults
    // and nothing carries over from the row before.
    Person p;
    for (const Setting& s : c.set) {
      // The table holds each value as a float, and the parameter's declared type picks the setter:
      // bTalk 1 becomes true, ClubNo 9 the integer 9, and speed 4 stays a float. A name in the
      // table must exist in the controller, because the lookup's result is used without a check.
      const auto& def = p.anim->controller().parameters()[*p.anim->controller().FindParameter(s.name)];
      if (def.type == engine::ParameterType::Bool)
        p.anim->SetBool(s.name, s.value != 0);
      else if (def.type == engine::ParameterType::Int)
        p.anim->SetInteger(s.name, static_cast<int>(s.value));
      else
        p.anim->SetFloat(s.name, s.value);
    }
    p.Run(1.5f);
    EXPECT_EQ(p.State(), c.state) << c.state;
  }
}

TEST(NpcAnimator, TriggersPlayOnceOverAPoseAndReturn) {
  const struct {
    const char* trigger;
    const char* number;
    int value;
    const char* state;
  } cases[] = {
      {"AisatsuTrigger", "AisatsuNo", 1, "greet1"}, {"CameraTrigger", "CameraNo", 6, "camera6"},
      {"SlashTrigger", "ClubNo", 1, "tackle"},      {"SlashTrigger", "ClubNo", 4, "steal"},
      {"SlashTrigger", "ClubNo", 9, "punch"},       {"SlashTrigger", "ClubNo", 0, "strike"},
  };
  for (const auto& c : cases) {
    Person p;
    // Standing in the morning row's chat, which the movement must not be cut short by.
    p.anim->SetBool("bTalk", true);
    p.Run(1);
    ASSERT_EQ(p.State(), "chat0");
    // The number is set before the trigger, so the choice is ready when the trigger is taken:
    // SlashTrigger alone could mean tackle with ClubNo 1 or steal with ClubNo 4.
    p.anim->SetInteger(c.number, c.value);
    p.anim->SetTrigger(c.trigger);
    // Past its blend in, where the chat it interrupted would take over again if it could.
    p.Run(0.5f);
    EXPECT_EQ(p.State(), c.state) << c.state;
    // Long enough for the listed movements to end. bTalk is still true, so the body has to return
    // to the chat and not to idle.
    p.Run(12);
    EXPECT_EQ(p.State(), "chat0") << "after " << c.state;
  }
}

TEST(NpcAnimator, ClipEventsReachTheCharacterButFootstepsDoNot) {
  Person p;
  p.anim->SetFloat("speed", 1);
  // Two seconds at speed 1 cover about 2 units, more than three steps of the walk, so footsteps do
  // occur and an empty list means they were held back.
  p.Run(2);
  // The message is built just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(p.character.heard.empty()) << p.character.heard.front();
  p.anim->SetFloat("speed", 0);
  p.anim->SetInteger("ClubNo", 9);
  p.anim->SetTrigger("SlashTrigger");
  p.Run(1.5f);
  // The karate member's punch is sparring: a push that knocks a held thing away, never a blow.
  EXPECT_EQ(p.character.heard, (std::vector<std::string>{"TackleAnimation"}));
  // Emptied so that the next comparison covers the strike alone; it must give the start and the
  // end of a blow and no push.
  p.character.heard.clear();
  p.anim->SetInteger("ClubNo", 0);
  p.anim->SetTrigger("SlashTrigger");
  p.Run(1.5f);
  EXPECT_EQ(p.character.heard, (std::vector<std::string>{"AttackAnimation:start", "AttackAnimation:end"}));
}

TEST(NpcAnimator, ATeachersPhoneComesOutBeforeTheCall) {
  Person p(true);
  p.anim->SetTrigger("PhoneTrigger");
  p.Run(10);
  EXPECT_EQ(p.character.heard, (std::vector<std::string>{"PhoneAppearAnimation", "AnimationPhone"}));
  EXPECT_EQ(p.State(), "idle");
  p.anim->SetBool("bTeach", true);
  p.Run(1);
  EXPECT_EQ(p.State(), "lecture");
  // bTeach is still set, so this shows that moving takes precedence over the lecture.
  p.anim->SetFloat("speed", 4);
  p.Run(1);
  EXPECT_EQ(p.State(), "run");
}

TEST(NpcAnimator, WalkingKeepsPaceWithTheAgent) {
  for (const float speed : {1.f, 2.f}) {
    Person p;
    p.anim->SetFloat("speed", speed);
    p.Run(0.5f);  // into the walk
    // Read once the walk has begun, so the blend is left out of the count. Over 2.4 seconds speed
    // 1 gives 2 cycles and speed 2 gives 4, which needs normalized_time to keep counting past 1 as
    // the clip loops.
    const float before = p.anim->GetCurrentState().normalized_time;
    p.Run(2.4f);
    const float cycles = p.anim->GetCurrentState().normalized_time - before;
    // A cycle of the walk is two steps over 1.2 units of ground.
    EXPECT_NEAR(cycles, speed * 2.4f / 1.2f, 0.1f) << speed;
  }
}

TEST(NpcAnimator, ASeatedStudentRestsOnTheSeatWithFeetOnTheFloor) {
  constexpr float kSeatTop = 0.475f;
  for (const float height : {1.6f, 1.7f})
    for (int n = 0; n <= npc_clips::kSits; ++n) {
      // The loop runs one step past the last sit, and that extra step, n equal to kSits, stands
      // for the eating pose. Clips are sampled directly at time 0, without a game or an animator.
      engine::Pose pose;
      (n < npc_clips::kSits ? npc_clips::Sit(n) : npc_clips::Eat())->Sample(0, height, pose);
      const engine::Skeleton skeleton(height);
      const engine::ModelPose model = skeleton.Solve(pose);
      // This is the joint at the top of the left thigh; it must lie between 0.475 and 0.575 for
      // both body heights, as the chair does not change with the student.
      const float thigh = model.position[engine::Index(engine::Bone::UpperLegL)].y;
      EXPECT_GT(thigh, kSeatTop) << height << " sit " << n << ": sunk into the seat";
      EXPECT_LT(thigh, kSeatTop + 0.1f) << height << " sit " << n << ": floating over it";
      const float toes = model.position[engine::Index(engine::Bone::ToesL)].y;
      EXPECT_LT(toes, 0.08f) << height << " sit " << n << ": feet dangling";
    }
}

}  // namespace
