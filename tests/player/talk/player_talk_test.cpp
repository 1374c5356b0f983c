#include <functional>

#include "characters/people.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "talk_world.h"

TEST_F(TalkWorld, TouchingSomeonePromptsWithTheirNameAndTalkKind) {
  VariableMgr::StudentDataList[7].Name = "Mika Aoyama";
  VariableMgr::StudentDataList[103].Name = "Mr. Tanabe";
  const struct {
    std::function<engine::Component&()> add;
    TalkKind kind;
    const char* prompt;
  } cases[] = {
      {[&]() -> engine::Component& {
         auto& s = Person<GirlAI>("Enemy");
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
      {[&]() -> engine::Component& { return Person<SenpaiAI>("Senpai"); }, TalkKind::Senior, "(Y) Talk"},
      {[&]() -> engine::Component& { return Person<CatAI>("Neko"); }, TalkKind::Student, "(Y) Cat"},
  };
  for (const auto& c : cases) {
    engine::Component& partner = c.add();
    Run(0.1f);
    EXPECT_EQ(talk->GetTalkingObj(), &partner.object()) << c.prompt;
    EXPECT_EQ(talk->GetUIIndex(), static_cast<int>(c.kind)) << c.prompt;
    EXPECT_TRUE(talk->TalkCollisionF);
    EXPECT_EQ(Prompt(), c.prompt);
    SendAway(partner);
    EXPECT_FALSE(talk->IsTalk()) << "released beyond 2.5: " << c.prompt;
    EXPECT_FALSE(talk->IsArrowDisp());
    game.Destroy(partner.object());
  }
}
