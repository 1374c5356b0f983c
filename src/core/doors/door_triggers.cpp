/*
 * Turns visitors entering and leaving trigger volumes into open and close calls on the door
 * leaves, with a sound when the visitor is the player. The trigger handlers first pass the
 * collider through doors::Visitor with one of the tag lists and drop anyone not listed. Sliding
 * leaves report whether they accepted the opening. Swinging ones need a side, chosen by
 * doors::ChooseReverse on entry and kept in breverse so that leaving closes the same side. The
 * clip-driven door keeps its own opened flag instead.
 */
#include "core/doors/door_triggers.h"

#include <algorithm>
#include <array>

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

constexpr std::array<std::string_view, 4> kSingleVisitors = {"Player", "Enemy", "Neko", "Senpai"};
constexpr std::array<std::string_view, 3> kDoubleSlideVisitors = {"Player", "Enemy", "Neko"};
constexpr std::array<std::string_view, 4> kHomeVisitors = {"Player", "Girl", "Enemy", "Neko"};

enum class Sound { Slide, Swing, Shut };

void PlayForPlayer(const engine::Object& visitor, Sound sound, engine::Vec3 at) {
  if (!doors::IsPlayer(visitor) || !VariableMgr::soundMgr) return;
  SoundMgr& s = *VariableMgr::soundMgr;
  switch (sound) {
    case Sound::Slide:
      s.akeru(at);
      break;
    case Sound::Swing:
      s.door(at);
      break;
    case Sound::Shut:
      s.doorclose(at);
      break;
  }
}

// A true `reverse` selects OpenDoor and a false one OpenDoorReverse. Close uses the same pairing,
// so change both together, or a leaf would be told to close from a side it did not open to.
void Open(DoorRot* leaf, bool reverse) {
  if (!leaf) return;
  reverse ? leaf->OpenDoor() : leaf->OpenDoorReverse();
}

void Close(DoorRot* leaf, bool reverse) {
  if (!leaf) return;
  reverse ? leaf->CloseDoor() : leaf->CloseDoorReverse();
}

}  // namespace

namespace doors {

engine::Object* Visitor(engine::Collider& other, std::span<const std::string_view> tags) {
  engine::Object& o = other.object();
  const bool listed =
      std::any_of(tags.begin(), tags.end(), [&o](std::string_view t) { return o.CompareTag(t); });
  return listed ? &o : nullptr;
}

bool IsPlayer(const engine::Object& visitor) { return visitor.CompareTag("Player"); }

// The z axis wins when both are chosen, and equal coordinates give false. With z and high set, a
// trigger at z 0 and a visitor at z 2 give 0 < 2, so true; a visitor at z -2 gives false.
bool ChooseReverse(bool x, bool z, bool high, engine::Vec3 trigger, engine::Vec3 visitor, bool previous) {
  if (z) return high ? trigger.z < visitor.z : trigger.z > visitor.z;
  if (x) return high ? trigger.x < visitor.x : trigger.x > visitor.x;
  return previous;
}

}  // namespace doors

void DoorScript::OnTriggerEnter(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kSingleVisitors);
  if (!v || !doormove) return;
  // The sound hangs on the leaf's answer, so a refused opening stays silent.
  if (doormove->OpenDoor()) PlayForPlayer(*v, Sound::Slide, transform().position());
}

void DoorScript::OnTriggerLeave(engine::Collider& other) {
  if (doors::Visitor(other, kSingleVisitors) && doormove) doormove->CloseDoor();
}

void DoorScriptDouble::OnTriggerEnter(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kDoubleSlideVisitors);
  if (!v) return;
  // The right leaf alone decides the sound, so a pair is heard once; the left is still told to
  // open whatever the right answered.
  const bool accepted = doormoveR && doormoveR->OpenDoor();
  if (doormoveL) doormoveL->OpenDoor();
  if (accepted) PlayForPlayer(*v, Sound::Slide, transform().position());
}

void DoorScriptDouble::OnTriggerLeave(engine::Collider& other) {
  if (!doors::Visitor(other, kDoubleSlideVisitors)) return;
  if (doormoveR) doormoveR->CloseDoor();
  if (doormoveL) doormoveL->CloseDoor();
}

void DoorScriptRotation::OnTriggerEnter(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kSingleVisitors);
  // An open leaf must be left alone here: a second visitor from the far side would overwrite
  // breverse, and the later close would go to the wrong side.
  if (!v || !doorrot || doorrot->IsOpen()) return;
  breverse = doors::ChooseReverse(bX, bZ, bHigh, transform().position(), v->transform().position(), breverse);
  Open(doorrot.get(), breverse);
  PlayForPlayer(*v, Sound::Swing, transform().position());
}

void DoorScriptRotation::OnTriggerLeave(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kSingleVisitors);
  if (!v) return;
  PlayForPlayer(*v, Sound::Shut, transform().position());
  Close(doorrot.get(), breverse);
}

void HWDoor::OnTriggerEnter(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kSingleVisitors);
  if (!v) return;
  // One open leaf holds back both, since they share a single breverse.
  if ((doorrotR && doorrotR->IsOpen()) || (doorrotL && doorrotL->IsOpen())) return;
  breverse = doors::ChooseReverse(bX, bZ, bHigh, transform().position(), v->transform().position(), breverse);
  Open(doorrotR.get(), breverse);
  Open(doorrotL.get(), breverse);
  PlayForPlayer(*v, Sound::Swing, transform().position());
}

void HWDoor::OnTriggerLeave(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kSingleVisitors);
  if (!v) return;
  PlayForPlayer(*v, Sound::Shut, transform().position());
  Close(doorrotR.get(), breverse);
  Close(doorrotL.get(), breverse);
}

void HomeDoor::OnStart() {
  if (!anim) anim = object().GetComponentInChildren<DoorClips>();
  opened = false;
}

void HomeDoor::OnTriggerEnter(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kHomeVisitors);
  if (!v || opened) return;
  PlayForPlayer(*v, Sound::Swing, transform().position());
  // Blends out of a closing clip that is still running; otherwise the opening clip starts
  // directly.
  if (anim) anim->IsPlaying("DoorClose") ? anim->CrossFade("DoorOpen") : anim->Play("DoorOpen");
  opened = true;
}

void HomeDoor::OnTriggerLeave(engine::Collider& other) {
  engine::Object* v = doors::Visitor(other, kHomeVisitors);
  // After the first visitor has left, later ones find `opened` false and cause neither a second
  // sound nor a second clip.
  if (!v || !opened) return;
  PlayForPlayer(*v, Sound::Shut, transform().position());
  if (anim) anim->IsPlaying("DoorOpen") ? anim->CrossFade("DoorClose") : anim->Play("DoorClose");
  opened = false;
}
