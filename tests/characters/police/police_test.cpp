/*
 * Sends officers out through the dispatcher and follows them from the report to the walk home, a
 * talk or a fight. A report takes a slot, creates an officer and sets the alert to 120 seconds,
 * and the officer's state then depends on that time and on the player. The tests write
 * DiscoveryTime directly, either to let the alert run out quickly or to make a restart show. The
 * slot and the alert are separate: a slot can stay taken after the alert has ended.
 */
#include "police_fixture.h"

namespace police_test {
namespace {

using State = KeisatsuAI::StateTypeKeisatsu;

TEST(Police, EachReportSendsAnOfficerFromTheNextTemplateAndRestartsTheAlert) {
  PoliceScene scene;
  EXPECT_TRUE(scene.police.OnPolice({4, 0, 8}, 3));
  scene.Run(10);
  EXPECT_NEAR(PoliceMgr::DiscoveryTime, 110, 0.1f);
  EXPECT_TRUE(scene.police.OnPolice({-2, 0, 5}, 5));
  EXPECT_FLOAT_EQ(PoliceMgr::DiscoveryTime, 120);
  scene.Run(1);
  // The second report set the alert to 120 and one second has passed. A refused report must
  // therefore leave 119, which shows that the slot is tested before the time is touched.
  EXPECT_FALSE(scene.police.OnPolice({9, 0, 9}, 3)) << "slot 3 has its officer out";
  EXPECT_NEAR(PoliceMgr::DiscoveryTime, 119, 0.1f) << "a refused report leaves the alert alone";
  EXPECT_TRUE(scene.police.IsAppear(3));
  EXPECT_EQ(PoliceMgr::PoliceCount, 2);

  const auto officers = scene.Officers();
  ASSERT_EQ(officers.size(), 2u);
  // With two templates the index steps from 0 to 1 for the first report and wraps to 0 for the
  // next, so Second comes before First.
  EXPECT_EQ(officers[0]->object().name(), "Second(Clone)") << "the index moves on before use";
  EXPECT_EQ(officers[1]->object().name(), "First(Clone)");
  EXPECT_EQ(officers[0]->GetShitaiNo(), 3);
  EXPECT_EQ(officers[0]->ShitaiPosObj->transform().position(), Vec3(4, 0, 8));
  EXPECT_EQ(officers[0]->GetState(), State::GotoSchool);
  EXPECT_EQ(officers[0]->aiEngine->targetObj, officers[0]->ShitaiPosObj);
}

TEST(Police, WithoutAnOfficerTheAlertEndsAtOnce) {
  PoliceScene scene;
  scene.police.PoliceObjList.clear();
  // The report is accepted and the alert starts even with no template to create from. It is the
  // next frame, finding no officer out, that ends it.
  EXPECT_TRUE(scene.police.OnPolice({0, 0, 0}, PoliceMgr::kPhoneSlot));
  EXPECT_TRUE(PoliceMgr::IsDiscovery());
  scene.Run(1 / 60.f);
  EXPECT_FALSE(PoliceMgr::IsDiscovery());
}

TEST(Police, WhenTheAlertRunsOutOfficersWalkHomeVanishAndTheDayResumes) {
  PoliceScene scene;
  // The fixture leaves the game outside any phase. A lesson is set here so that there is phase
  // music to come back once the battle music stops.
  GameMgr::state = GameMgr::State::Lesson1;
  scene.police.OnPolice({4, 0, 8}, 7);
  scene.Run(1);
  EXPECT_EQ(scene.music().heard_clip(), Define::BGM_NAME_BATTLE);
  KeisatsuAI& officer = scene.Only();
  officer.transform().SetPosition({4, 0, 8});  // arrived at the report
  PoliceMgr::DiscoveryTime = 0.05f;
  scene.Run(0.2f);
  EXPECT_EQ(officer.GetState(), State::GotoHome);
  EXPECT_NE(scene.music().heard_clip(), Define::BGM_NAME_BATTLE) << "the phase takes its music back";
  EXPECT_TRUE(scene.police.IsAppear(7)) << "the slot stays taken until the officer is home";

  // The officer is put 3.5 units from the post instead of walking there, which is near enough to
  // count as home.
  officer.transform().SetPosition(PoliceScene::kPost + Vec3(0, 0, 3.5f));
  scene.Run(0.1f);
  EXPECT_TRUE(scene.Officers().empty());
  EXPECT_EQ(PoliceMgr::PoliceCount, 0);
  EXPECT_FALSE(scene.police.IsAppear(7));
  // A new report for slot 7 is accepted, so going home really freed it.
  EXPECT_TRUE(scene.police.OnPolice({4, 0, 8}, 7));
}

TEST(Police, AnOfficerTalkedToStaysStandingAndKeepsItsSlot) {
  PoliceScene scene;
  scene.police.OnPolice({4, 0, 8}, 9);
  scene.Run(0.1f);
  KeisatsuAI& officer = scene.Only();
  EXPECT_TRUE(officer.State_Talk());
  // A second talk is refused while the first goes on.
  EXPECT_FALSE(officer.State_Talk());
  PoliceMgr::DiscoveryTime = 0.05f;
  scene.Run(1);
  EXPECT_EQ(officer.GetState(), State::Talk) << "no walk home after a talk";
  EXPECT_TRUE(officer.State_ByeBye());
  scene.Run(1);
  EXPECT_EQ(officer.GetState(), State::ByeBye);
  // The alert is long over, but this officer never went home, so slot 9 is still taken.
  EXPECT_FALSE(scene.police.OnPolice({4, 0, 8}, 9));
}

TEST(Police, AnArmedPlayerInSightIsLockedOnceAndTheAlertRestartsOnlyOnALock) {
  PoliceScene scene;
  // The officer stands at z -6 and looks along +z towards the player at the origin, so sight is
  // open and only the missing weapon prevents a lock.
  KeisatsuAI& officer = scene.OfficerFacingPlayer(11);
  scene.Run(0.5f);
  EXPECT_FALSE(officer.IsLook()) << "an unarmed player is no threat";
  scene.player().WeponNo = 3;
  // Starting from 50 makes a restart to 120 plain to see. Two seconds later 118 shows that it
  // happened once and not on each frame of the chase.
  PoliceMgr::DiscoveryTime = 50;
  scene.Run(1 / 60.f);
  EXPECT_TRUE(officer.IsLook());
  EXPECT_EQ(officer.aiEngine->GetNode(), AIEngine::Node::Chase);
  EXPECT_EQ(officer.aiEngine->AttackDistance, KeisatsuAI::kShotReach);
  EXPECT_NEAR(PoliceMgr::DiscoveryTime, 120, 0.1f);
  scene.Run(2);
  EXPECT_NEAR(PoliceMgr::DiscoveryTime, 118, 0.1f) << "a chase in sight does not keep restarting it";
  EXPECT_EQ(PoliceScene::Markers(*officer.TransHead), 1) << "one exclamation for the one lock";

  // The officer started at z -6, so a player at z 70 is beyond the reach of 64 even after two
  // seconds of chase.
  scene.PlacePlayer({0, 0, 70});
  scene.Run(2 / 60.f);
  EXPECT_FALSE(officer.IsLook()) << "lost beyond 64";
  EXPECT_EQ(officer.GetState(), State::GotoSchool) << "back to the report";
  scene.PlacePlayer({0, 0, 0});
  PoliceMgr::DiscoveryTime = 30;
  scene.Run(1 / 60.f);
  EXPECT_TRUE(officer.IsLook());
  EXPECT_NEAR(PoliceMgr::DiscoveryTime, 120, 0.1f) << "a second lock restarts it again";

  // The first hit costs the weapon, and the lock holds all the same: being armed is needed to
  // start a lock, not to keep it.
  scene.player().OnDead();
  scene.Run(1 / 60.f);
  EXPECT_TRUE(officer.IsLook()) << "the weapon took the first hit and the player lives";
  scene.player().OnDead();
  scene.Run(1 / 60.f);
  EXPECT_FALSE(officer.IsLook()) << "released once the player is dead";
}

TEST(Police, ALockedOfficerWithATreeInHisLineOfFireClosesInInsteadOfStandingToShoot) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(13, 9);
  scene.Run(0.1f);
  // Provoking him gives the lock at once, without arming the player. The blocked test needs a
  // locked target.
  ASSERT_TRUE(officer.State_FackYou());
  engine::Object& trunk = scene.game.Create("Trunk");
  trunk.SetLayer(engine::Layers::kOutdoorFixtures);
  trunk.AddComponent<engine::BoxCollider>().size = {0.6f, 2.4f, 0.6f};
  // The officer is at z -9, the player at 0 and the muzzle at height 1.6. A trunk centred at 1.2
  // reaches from 0 to 2.4 and crosses that line, while one centred at 3.8 begins at 2.6 and clears
  // it. At x 2 its near side is at 1.7, well off the line.
  const struct {
    Vec3 at;
    bool blocked;
  } cases[] = {
      {{0, 1.2f, -8}, true},    // just ahead of him, where his shot would leave
      {{0, 1.2f, -3}, true},    // halfway
      {{2, 1.2f, -3}, false},   // to one side
      {{0, 1.2f, -30}, false},  // behind him
      {{0, 3.8f, -5}, false},   // a lamp's head above the line
  };
  for (const auto& c : cases) {
    trunk.transform().SetPosition(c.at);
    scene.Run(2 / 60.f);
    EXPECT_EQ(officer.aiEngine->IsStrikeBlocked(), c.blocked) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
  scene.player().OnDead();
  scene.player().OnDead();
  // The trunk goes back between the two, so a false result can only come from the lost lock.
  trunk.transform().SetPosition({0, 1.2f, -5});
  scene.Run(2 / 60.f);
  EXPECT_FALSE(officer.IsLook());
  EXPECT_FALSE(officer.aiEngine->IsStrikeBlocked()) << "released, he has nobody to shoot at";
}

TEST(Police, TheProvokingOptionLocksWithoutASighting) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(12);
  // Turned away, he can't see the player, so the lock below comes from the call alone.
  officer.transform().SetRotation(engine::FromEuler(0, 180, 0));  // looking away
  scene.Run(0.1f);
  PoliceMgr::DiscoveryTime = 10;
  EXPECT_TRUE(officer.State_FackYou());
  EXPECT_FALSE(officer.State_FackYou());
  EXPECT_TRUE(officer.IsLook());
  EXPECT_EQ(officer.GetState(), State::Fight);
  EXPECT_EQ(officer.aiEngine->AttackTime, 2);
  EXPECT_FLOAT_EQ(PoliceMgr::DiscoveryTime, 120);
  // An officer can't be felled: the call reports false.
  EXPECT_FALSE(officer.OnDead({0, 5, 0}));
}

}  // namespace
}  // namespace police_test
