/*
 * Leads a talk from touch to answer: a person placed in reach becomes the partner and gets a
 * prompt, Y opens the panel for that person's kind, and an option button closes it and usually
 * starts a gesture. The gesture's clip later makes the partner change state, so those tests run
 * for seconds before they look. The sensor needs frames to notice a person who comes, goes or
 * changes, hence the short runs after each move. The registry and the language are static and
 * shared, so a test that changes the language sets it back.
 */
#include <functional>

#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "talk_world.h"

TEST_F(TalkWorld, TouchingSomeonePromptsWithTheirNameAndTalkKind) {
  VariableMgr::StudentDataList[7].Name = "Mika Aoyama";
  VariableMgr::StudentDataList[103].Name = "Mr. Tanabe";
  const struct {
    // Each row builds a partner of another type, and only when its turn comes, so there is one
    // person in reach at a time.
    std::function<engine::Component&()> add;
    TalkKind kind;
    const char* prompt;
  } cases[] = {
      {[&]() -> engine::Component& {
         auto& s = Person<GirlAI>("Enemy");
         // The index does two jobs: it finds the name in StudentDataList and is printed as the
         // number, so entry 7 gives "Mika Aoyama  No.7".
         s.m_Index = 7;
         return s;
       },
       TalkKind::Student, "(Y) Mika Aoyama  No.7"},
      {[&]() -> engine::Component& {
         auto& t = Person<SenseiAI>("Enemy");
         t.m_Index = 103;
         return t;
       },
       TalkKind::Teacher, "(Y) Mr. Tanabe No.103"},
      {[&]() -> engine::Component& {
         auto& l = Person<ClubLeaderAI>("Enemy");
         l.ClubNo = 3;
         return l;
       },
       TalkKind::ClubLeader, "(Y) Computer Club Leader"},
      {[&]() -> engine::Component& {
         auto& r = Person<NpcAI>("Enemy");
         r.NpcNo = 1;
         return r;
       },
       TalkKind::Resident, "(Y) Nurse"},
      {[&]() -> engine::Component& {
         auto& o = Person<KeisatsuAI>("Enemy");
         // An officer is numbered by this field of its ai member, not by an index into the student
         // list.
         o.ai.ShitaiNo = 126;
         return o;
       },
       TalkKind::Police, "(Y) Police No.126"},
      {[&]() -> engine::Component& { return Person<SenpaiAI>("Senpai"); }, TalkKind::Senior, "(Y) Talk"},
      {[&]() -> engine::Component& { return Person<CatAI>("Neko"); }, TalkKind::Student, "(Y) Cat"},
  };
  for (const auto& c : cases) {
    // The numbers are set inside add, before a frame runs, so the prompt is made from the finished
    // partner.
    engine::Component& partner = c.add();
    Run(0.1f);
    EXPECT_EQ(talk->GetTalkingObj(), &partner.object()) << c.prompt;
    // The kind doubles as the panel's index. A cat has no kind of its own and shares the
    // students'.
    EXPECT_EQ(talk->GetUIIndex(), static_cast<int>(c.kind)) << c.prompt;
    EXPECT_TRUE(talk->TalkCollisionF);
    EXPECT_EQ(Prompt(), c.prompt);
    // The partner goes 20 away, far past the 2.5 at which it is released.
    SendAway(partner);
    EXPECT_FALSE(talk->IsTalk()) << "released beyond 2.5: " << c.prompt;
    EXPECT_FALSE(talk->IsArrowDisp());
    game.Destroy(partner.object());
  }
}

// The label is made from the object alone, so a bare game without player, sensor or panel is
// enough.
TEST(TalkLabel, TakesTheLanguageOfTheMomentItIsMade) {
  engine::Game game;
  const struct {
    std::function<void(engine::Object&)> add;
    const char* english;
    const char* chinese;
  } cases[] = {
      {[](engine::Object& o) { o.AddComponent<ClubLeaderAI>().ClubNo = 9; }, "(Y) Karate Club Leader",
       "(Y) 空手道俱乐部指挥者"},
      {[](engine::Object& o) { o.AddComponent<NpcAI>().NpcNo = 9; }, "(Y) Yakuza", "(Y) 歹徒"},
      {[](engine::Object& o) { o.AddComponent<CatAI>(); }, "(Y) Cat", "(Y) 猫"},
      {[](engine::Object& o) { o.AddComponent<KeisatsuAI>().ai.ShitaiNo = 4; }, "(Y) Police No.4",
       "(Y) 警 员.4"},
      {[](engine::Object& o) { o.AddComponent<SenpaiAI>(); }, "(Y) Talk", "(Y) 谈话"},
      // Past the club table: an empty name, the rest of the label stays.
      {[](engine::Object& o) { o.AddComponent<ClubLeaderAI>().ClubNo = 12; }, "(Y)  Club Leader",
       "(Y) 俱乐部指挥者"},
  };
  for (const auto& c : cases) {
    engine::Object& o = game.Create("Partner");
    c.add(o);
    LanguageManager::mLanguage = Language::English;
    EXPECT_EQ(PlayerTalk::Label(o), c.english);
    // The same object is labelled again after the switch, which shows that no text is kept from
    // the first call.
    LanguageManager::mLanguage = Language::Chinese;
    EXPECT_EQ(PlayerTalk::Label(o), c.chinese);
  }
  // The language is static; left on Chinese it would change the prompts other tests compare.
  LanguageManager::mLanguage = Language::English;
}

TEST_F(TalkWorld, AStudentStaringOrShockedIsNotPickedAndLosesThePrompt) {
  auto& student = Person<GirlAI>("Enemy");
  // Set before the first frame, so the sensor has no chance to pick the student while she is free.
  student.LockPlayerFlag = true;
  Run(0.1f);
  EXPECT_FALSE(talk->IsTalk()) << "staring at the player";
  student.LockPlayerFlag = false;
  // The student is taken out of reach and brought back, so the pick that follows comes from a new
  // touch.
  SendAway(student);
  student.transform().SetPosition(position() + engine::Vec3(0, 0, 0.9f));
  Run(0.1f);
  ASSERT_EQ(talk->GetTalkingObj(), &student.object());
  // This time the flag rises on a partner already picked, who stands still at 0.9; the shock alone
  // must end the pairing.
  student.ShockFlag = true;
  Run(0.05f);
  EXPECT_FALSE(talk->IsTalk());
  EXPECT_FALSE(talk->IsArrowDisp());
}

TEST_F(TalkWorld, YOpensTheTalkAndOnlyTheKindsOwnOptionsCloseIt) {
  auto& leader = Person<ClubLeaderAI>("Enemy");
  // The club's number only matters for the label; the options depend on the kind.
  leader.ClubNo = 2;
  Run(0.1f);
  Press("Y");
  ASSERT_TRUE(player->IsTalk());
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(panel->UIIndex, static_cast<int>(TalkKind::ClubLeader));
  // Opening the talk also puts the partner into its own talk node, so both sides are in the talk.
  EXPECT_EQ(leader.m_nodename, "Talk");
  EXPECT_FALSE(talk->IsArrowDisp()) << "the prompt goes while the talk is open";
  EXPECT_EQ(talk->GetTalkingObj(), &leader.object()) << "the partner stays";

  // A club leader has no stop and no goodbye on X and Y.
  EXPECT_FALSE(player->OnTalk(2));
  // With the talk open Y no longer means "talk" but the fourth option, which a club leader lacks,
  // so the press must neither close nor reopen anything.
  Press("Y");
  EXPECT_TRUE(player->IsTalk());
  EXPECT_TRUE(panel->IsActive());

  // Someone else touched meanwhile does not take over.
  auto& other = Person<NpcAI>("Enemy", -0.9f);
  // The newcomer stands 0.9 behind the player, as near as the leader in front, so distance does
  // not decide who stays partner.
  Run(0.1f);
  EXPECT_EQ(talk->GetTalkingObj(), &leader.object());
  (void)other;

  // B is option 1, the second in the kind's table, and for a club leader that is the goodbye.
  Press("B");  // goodbye
  EXPECT_FALSE(player->IsTalk());
  EXPECT_EQ(player->anim->GetInteger("ActionNo"), static_cast<int>(TalkAction::Goodbye));
  // The talk is over at once but the panel stays active while it slides, so it is checked a little
  // later.
  Run(0.3f);
  EXPECT_FALSE(panel->IsActive()) << "slid out";
}

TEST_F(TalkWorld, APartnerGoneEndsTheTalk) {
  auto& cat = Person<CatAI>("Neko");
  Run(0.1f);
  Press("Y");
  ASSERT_TRUE(player->IsTalk());
  // The partner vanishes with the panel open and no button pressed; the talk has to notice that by
  // itself.
  game.Destroy(cat.object());
  Run(0.4f);
  EXPECT_FALSE(player->IsTalk());
  EXPECT_FALSE(panel->IsActive());
}

// The chosen option becomes the player's gesture, and the gesture's own clip
// event reaches the partner at its key frame.
TEST_F(TalkWorld, EachGestureBringsThePartnersAnswer) {
  using State = GirlAI::StateType;
  // The letters stand for options 0 to 3 in the order A, B, X, Y, so for a student Y is the
  // goodbye although it also opened the talk.
  const struct {
    const char* button;
    State answer;
  } cases[] = {{"A", State::Hello}, {"X", State::Stop}, {"Y", State::ByeBye}, {"B", State::FollowMe}};
  for (const auto& c : cases) {
    auto& student = Person<GirlAI>("Enemy");
    Run(0.1f);
    Press("Y");
    ASSERT_TRUE(player->IsTalk()) << c.button;
    EXPECT_EQ(student.GetState(), State::Talk);
    Press(c.button);
    EXPECT_FALSE(player->IsTalk());
    // The answer comes from an event inside the gesture's clip, not from the button, so the clip
    // must have time to reach it.
    Run(2.5f);
    EXPECT_EQ(student.GetState(), c.answer) << c.button;
    // The old partner is removed and noticed as gone before the next row puts a new one on the
    // same spot.
    game.Destroy(student.object());
    Run(0.1f);
  }
}

TEST_F(TalkWorld, TheSeniorsPeckBringsThePlayerCloseWithItsColliderOff) {
  auto& senior = Person<SenpaiAI>("Senpai", 1.5f);
  // The helper adds the capsule but does not hand it to the senior, who needs it here to switch it
  // off and on.
  senior.col = senior.object().GetComponent<engine::CapsuleCollider>();
  senior.transform().SetRotation(engine::FromEuler(0, 180, 0));  // facing the player
  senior.transform().SetPosition(position() + engine::Vec3(0, 0, 0.9f));
  Run(0.1f);
  Press("Y");
  ASSERT_EQ(senior.GetState(), SenpaiAI::StateTypeSenpai::Talk);
  Press("A");
  Run(1.0f);
  EXPECT_EQ(senior.GetState(), SenpaiAI::StateTypeSenpai::Kiss);
  // The clip's events are called by hand, so the place and the collider can be checked exactly
  // between start and end.
  senior.AnimKiss("start");
  EXPECT_NEAR(engine::Distance(position(), senior.transform().position()), SenpaiAI::kKissReach, 0.05f);
  EXPECT_FALSE(senior.col->enabled());
  senior.AnimKiss("end");
  EXPECT_TRUE(senior.col->enabled());
  // The state lasts beyond the end event and is back to normal a little over five seconds later.
  Run(5.1f);
  EXPECT_EQ(senior.GetState(), SenpaiAI::StateTypeSenpai::Normal);
}

// An officer locked on the player will not talk; one talked to can be teased
// into locking on at once, or sent off with a goodbye it answers.
TEST_F(TalkWorld, AnOfficerTalksUnlessLockedAndATeaseLocksItOn) {
  auto& officer = Person<KeisatsuAI>("Enemy");
  officer.LockPlayerFlag = true;
  Run(0.1f);
  EXPECT_FALSE(talk->IsTalk()) << "a locked officer is not picked";
  // Going back to normal lifts the lock; only then can the officer be picked at the next touch.
  officer.SetAINormal();
  SendAway(officer);
  officer.transform().SetPosition(position() + engine::Vec3(0, 0, 0.9f));
  Run(0.1f);
  ASSERT_EQ(talk->GetTalkingObj(), &officer.object());

  Press("Y");
  ASSERT_TRUE(player->IsTalk());
  EXPECT_EQ(panel->UIIndex, static_cast<int>(TalkKind::Police));
  EXPECT_EQ(officer.GetState(), KeisatsuAI::StateTypeKeisatsu::Talk);
  EXPECT_FALSE(player->OnTalk(2)) << "an officer has no stop";
  Press("B");
  // The goodbye's answer also waits for the gesture's clip, unlike the tease below, which works
  // without one.
  Run(2.5f);
  EXPECT_EQ(officer.GetState(), KeisatsuAI::StateTypeKeisatsu::ByeBye) << "the goodbye gesture's answer";

  SendAway(officer);
  officer.transform().SetPosition(position() + engine::Vec3(0, 0, 0.9f));
  Run(0.1f);
  Press("Y");
  ASSERT_TRUE(player->IsTalk());
  // The goodbye has left its number in ActionNo, so it is kept here to show that the tease starts
  // no gesture of its own.
  const int gesture = player->anim->GetInteger("ActionNo");
  Press("A");
  EXPECT_FALSE(player->IsTalk());
  EXPECT_EQ(officer.GetState(), KeisatsuAI::StateTypeKeisatsu::Fight);
  EXPECT_TRUE(officer.IsLook()) << "locked without a sighting";
  EXPECT_EQ(player->anim->GetInteger("ActionNo"), gesture) << "no gesture";
  // The lock ends the pairing as well, though the officer has not moved out of reach.
  Run(0.1f);
  EXPECT_FALSE(talk->IsTalk()) << "a locked officer is let go as partner";
}
