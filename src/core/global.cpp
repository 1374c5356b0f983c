/*
 * Wraps angles and puts the characters tagged "Enemy" back to a known state through the managers
 * held in VariableMgr. Each manager is tested before use, so a missing one only drops its own
 * step. The club version also moves the clock, restarts the fade and warps the students, while the
 * plain reset leaves those alone and takes in teachers and the senpai as well.
 */
#include "core/global.h"

#include "characters/people.h"
#include "characters/student_mgr.h"
#include "core/day/game_mgr.h"
#include "core/registry/variable_mgr.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"
#include "player/fadein_shader.h"

// Steps by whole turns until the value fits: 540 becomes 180 and stops there, -190 becomes 170.
float Global::WrapAngle(float angle) {
  while (angle < -180) angle += 360;
  while (angle > 180) angle -= 360;
  return angle;
}

void Global::SetClubTime(engine::Game& game) {
  auto people = game.FindAllWithTag("Enemy");
  if (VariableMgr::weatherScript) VariableMgr::weatherScript->SetStartTime(kClubStartTime);
  if (VariableMgr::studentMgr) VariableMgr::studentMgr->InitFlag();
  if (VariableMgr::gameMgr && VariableMgr::gameMgr->Fadein) {
    FadeinShader& fade = *VariableMgr::gameMgr->Fadein;
    fade.SetEnabled(true);
    fade.ReStart();
  }
  for (engine::Object* o : people) {
    if (auto* student = o->GetComponent<GirlAI>()) {
      student->InitFlag();
      student->InitAnimation();
      student->WarpClubPos();
    }
  }
}

void Global::ResetStudentFlag(engine::Game& game) {
  auto people = game.FindAllWithTag("Enemy");
  if (VariableMgr::studentMgr) VariableMgr::studentMgr->InitFlag();
  for (engine::Object* o : people) {
    if (auto* student = o->GetComponent<GirlAI>()) {
      student->InitFlag();
      student->InitAnimation();
    }
    if (auto* teacher = o->GetComponent<SenseiAI>()) {
      teacher->InitFlag();
      teacher->InitAnimation();
    }
  }
  if (engine::Object* senior = game.FindWithTag("Senpai"))
    if (auto* senpai = senior->GetComponent<SenpaiAI>()) senpai->InitFlag();
}
