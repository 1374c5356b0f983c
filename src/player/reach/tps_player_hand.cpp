// The hand as far as the reach needs it: a number taken at the pick-up's end
// and let go of for an action. The weapon models, their drop objects and hand
// poses belong to the weapons, which replace these two with the whole of it.

#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "player/tps_player.h"

void TPSPlayer::SetWepon(int no) {
  WeponNo = no;
  if (anim) anim->SetInteger("WeponNo", no);
  SaveData::WeponNo = no;
}

void TPSPlayer::RelaseWepon(engine::Vec3 velocity) {
  (void)velocity;  // the dropped object it would set off comes with the weapons
  if (WeponNo == 0) return;
  if (anim) anim->SetBool("bPickUp", false);
  SetWepon(0);
}
