#pragma once
// A corpse: the root of a ragdoll, tagged "doll", standing for a character
// slot, with look parts tagged "LookShitai" on the corpse layer that people's
// sight finds. It counts itself among the corpses while it exists; a resting
// corpse turns its bodies kinematic until the player's reach touches it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

class DollObj final : public engine::Component {
 public:
  static constexpr int kSlots = 128;
  static constexpr float kDragHold = 0.1f;  // seconds a let-go drag still counts

  int GenderNo = 0;  // set on the template, handed to the parts builder
  int No = 0;        // the character slot it stands for
  float count = 0;
  bool flag = false;
  float DragCount = 0;  // seconds since the grab joint last held it

  int GetNo() const { return No; }
  // Every corpse from its start until it goes: what sight's rays are tested against.
  static const std::vector<engine::Ref<DollObj>>& Lying() { return lying_; }
  // Where a corpse of `slot` that the scene places at `at`, `turn` lies: in
  // story play not at all once the record erased it, and where the record
  // saved it, if it did (a new record's start spots are no saved pose).
  static bool Placement(int slot, engine::Vec3& at, engine::Quat& turn);
  // The slot (0 when out of range) and the look: hair, colours, accessories and face.
  void SetDollNo(int n, int meganeno, int hatno, int bodyno, int hairno, int haircolor, int faceno);
  // Fireplace and toilet: erased from the record, uncounted, destroyed. Once:
  // two disposals in one step count it down only once.
  void KillObj();
  bool killed() const { return killed_; }
  // An instant velocity change on every body of the corpse, resting or not.
  void Blowoff(engine::Vec3 velocity);
  bool OffCollision();
  bool OnCollision();
  void OnPick() { count = DragCount = 0; }
  bool IsDrag() const { return DragCount < kDragHold; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame(float dt) override { DragCount += dt; }
  void OnPhysicsStep(float dt) override;
  void SetBodiesKinematic(bool kinematic);
  // Keeps the root on the body, so that the save finds the corpse where it lies.
  void FollowBody();

  static inline std::vector<engine::Ref<DollObj>> lying_;

  bool killed_ = false;
  bool counted_ = false;
  // The first body's pose under the root as built: the root sits where that
  // body would put it.
  engine::Vec3 body_offset_{0};
  engine::Quat body_turn_ = engine::kIdentity;
  engine::Ref<engine::Object> body_;
};

// A look part of a corpse: what sight sees, what the reach sensor wakes and
// what the fireplace and the toilet dispose of.
class Shitai final : public engine::Component {
 public:
  static constexpr float kRestSeconds = 6;
  static constexpr float kPlayerNear = 2;  // units: a corpse by the player stays awake

  engine::Ref<DollObj> dollobj;
  float count = 0;  // seconds lain undragged while awake
  bool bCollision = true;

  int GetNo() const { return dollobj ? dollobj->GetNo() : 0; }
  void OnDollCollsion();
  void OnKillObj() {
    if (dollobj) dollobj->KillObj();
  }

 private:
  void OnFrame(float dt) override;
};
