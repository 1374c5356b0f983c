// A student's reactions: staring at an armed player, and the shock at a body
// carried, the gun or a corpse, after which the student runs home and reports.
#include "characters/people.h"
#include "characters/student/girl_ai.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

void GirlAI::ShockBy(engine::Vec3 at, int no) {
  ai.ShitaiPos = at;
  ai.ShitaiNo = no;
  State_Shock();
  ShockFlag = true;
  LockPlayerFlag = false;
}

void GirlAI::Reactions() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Transform* head = GetTransHead();
  if (!player || !head) return;
  if (!LockPlayerFlag && player->IsGrabWepon() && ai.IsLockPlayer(*head, kPlayerEye)) State_LockPlayer();
  // The sight keeps the corpse's place and slot itself.
  if (ai.IsLockShitai(*head, kCorpseEye)) ShockBy(ai.ShitaiPos, ai.ShitaiNo);
  if ((player->IsGrabHuman() || player->IsGrabGun()) && ai.IsLockPlayer(*head, kPlayerEye))
    ShockBy(player->transform().position(), kWitnessSlot);
}

void GirlAI::OnTriggerEnter(engine::Collider& other) {
  if (ShockFlag || !other.object().CompareTag("LookShitai")) return;
  int no = ai.ShitaiNo;
  if (auto* corpse = other.object().GetComponentInParent<DollObj>()) no = corpse->GetNo();
  ShockBy(other.transform().position(), no);
}
