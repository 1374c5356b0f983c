#include "characters/police/police_mgr.h"

#include "characters/police/keisatsu_ai.h"
#include "core/day/game_mgr.h"
#include "core/define.h"
#include "core/global.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/bgm_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {
bool InRange(int no) { return no >= 0 && no < PoliceMgr::kReportSlots; }
}  // namespace

void PoliceMgr::OnStart() {
  DiscoveryTime = 0;
  PoliceCount = 0;
  bFlag.fill(false);
}

bool PoliceMgr::OnPolice(engine::Vec3 shitaiPos, int GirlNo) {
  if (!InRange(GirlNo) || bFlag[GirlNo]) return false;
  if (!PoliceObjList.empty()) {
    // The index moves on before use: with two templates the first report gets the second.
    index = (index + 1) % static_cast<int>(PoliceObjList.size());
    const engine::Transform& at = PositionObj ? PositionObj->transform() : transform();
    engine::Object& officer = game().Instantiate(PoliceObjList[index], at.position(), at.rotation());
    if (auto* police = officer.GetComponent<KeisatsuAI>()) police->SetShitaiPos(shitaiPos, GirlNo);
  }
  SetAppearFlag(GirlNo, true);
  OnDiscoveryPolice();
  return true;
}

void PoliceMgr::OnDiscoveryPolice() {
  DiscoveryTime = kAlertSeconds;
  if (BgmManager* music = VariableMgr::bgmMgr.get()) music->Play(Define::BGM_NAME_BATTLE);
}

bool PoliceMgr::IsAppear(int no) const {
  const bool out = InRange(no) && bFlag[no];
  engine::Log("{}getflag{}", no, out ? "True" : "False");
  return out;
}

void PoliceMgr::SetAppearFlag(int no, bool flag) {
  if (InRange(no)) bFlag[no] = flag;
}

void PoliceMgr::OnFrame(float dt) {
  if (!(DiscoveryTime > 0)) return;
  DiscoveryTime -= dt;
  // With nobody left to keep it up, the alert is over at once.
  if (PoliceCount == 0) DiscoveryTime = 0;
  if (DiscoveryTime <= 0) EndAlert();
}

void PoliceMgr::EndAlert() {
  DiscoveryTime = 0;
  // Without the music player there is no day to hand back to (a bare scene).
  if (!VariableMgr::bgmMgr) return;
  if (GameMgr* day = VariableMgr::gameMgr.get()) day->ChangeTime();
  Global::ResetStudentFlag(game());
}
