/*
 * Builds a scene in which the real spawner can create students and teachers one at a time. The
 * constructor hands it templates, fills the spot lists it works with and parks its index at the
 * end of the records. Bring then points the index at one slot, runs a single frame and parks it
 * again, so no other slot follows. Tests must go through Bring or move the index themselves to get
 * a character.
 */
#pragma once
// A gameplay scene with a few spots and bodiless people templates, so the
// spawner, students and teachers run their rules without the town.

#include <gtest/gtest.h>

#include "../core/gameplay_scene.h"
#include "characters/ai/ai_engine.h"
#include "characters/spots/student_chair.h"
#include "engine/scene/transform.h"

namespace people_test {

using engine::Vec3;

// The AIEngine is added before the rules component. One student template serves as both girl and
// boy, so either comes out with a GirlAI.
inline engine::Template Person(bool teacher) {
  return {teacher ? "Sensei" : "Student", Vec3{0}, engine::kIdentity, [teacher](engine::Object& o) {
            o.SetTag("Enemy");
            o.AddComponent<AIEngine>();
            if (teacher)
              o.AddComponent<SenseiAI>();
            else
              o.AddComponent<GirlAI>();
          }};
}

struct PeopleScene : testing_scene::GameplayScene {
  // These references can be bound here because the base scene is constructed before the members.
  PositionMgr& spots = *VariableMgr::posmgr;
  StudentMgr& spawner = *VariableMgr::studentMgr;

  explicit PeopleScene(Options options = {}) : GameplayScene(options) {
    SaveData::GameMode = 0;
    // The flags are static, so without this a slot created in an earlier test would still be
    // marked.
    VariableMgr::StudentCreateFlag.fill(false);
    spawner.GirlPrefub = spawner.BoyPrefub = Person(false);
    spawner.SenseiPrefub = Person(true);
    spawner.index = resources::kStudentRecords;  // the pass waits until a test starts it
    // Seats and homes are stored by slot number. Slot 5, for example, sits at (5, 0, 10) and
    // appears at (5, 0, -40).
    for (int i = 0; i < resources::kStudentRecords; ++i) {
      auto& seat = Spot("Seat", {static_cast<float>(i), 0, 10}, 90);
      auto& bag = game.Create("Bag", &seat);
      bag.SetActive(false);
      seat.AddComponent<StudentChair>().BagObj = &bag;
      spots.SeatObjList.push_back(&seat);
      spots.AppearObjList.push_back(&Spot("Home", {static_cast<float>(i), 0, -40}, 0));
    }
    for (auto* list :
         {&spots.EatObjList, &spots.SenseiPositionObjList, &spots.SenseiEatObjList, &spots.SenseiChairList,
          spots.MorningList(0), spots.MorningList(1), spots.MorningList(2), spots.MorningList(3),
          spots.MorningList(4), spots.MorningList(5)})
      list->push_back(&Spot("Spot", {0, 0, 30}, 0));
    for (int club = 0; club < PositionMgr::kClubs; ++club)
      spots.ClubList(club)->push_back(&Spot("Club", {5, 0, 5}, 0));
  }
  ~PeopleScene() { SaveData::GameMode = 0; }

  engine::Object& Spot(const char* name, Vec3 at, float yaw) {
    engine::Object& o = game.Create(name);
    o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
    return o;
  }

  // Creates the character of `slot` as the spawner does, and returns its object.
  engine::Object* Bring(int slot) {
    // Returns null if the frame made no character for the slot. Students and teachers share the
    // tag, so both rule types are searched for the index.
    spawner.index = slot;
    spawner.framecount = 1;
    game.Frame(1 / 60.f);
    spawner.index = resources::kStudentRecords;
    for (engine::Object* o : game.FindAllWithTag("Enemy")) {
      if (auto* s = o->GetComponent<GirlAI>(); s && s->m_Index == slot) return o;
      if (auto* t = o->GetComponent<SenseiAI>(); t && t->m_Index == slot) return o;
    }
    return nullptr;
  }
};

}  // namespace people_test
