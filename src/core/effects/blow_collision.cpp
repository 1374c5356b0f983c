/*
 * Runs the melee hit volume and the flung blood drop. A volume taken from a pool is reset by
 * OnSpawn, then given its limb, owner and power by SetUp; it follows the limb until its time runs
 * out and passes contacts to the player or to the shared Receivers.
 */
#include "core/effects/blow_collision.h"

#include "characters/corpses/doll_obj.h"
#include "core/effects/auto_removal.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "player/tps_player.h"

// Shared by all volumes, so replacing an entry changes every hit that follows.
BlowReceivers BlowCollision::Receivers{
    .RelaseWepon = [](TPSPlayer& player, engine::Vec3 velocity) { player.RelaseWepon(velocity); },
    .AttackHit = [](TPSPlayer& player, engine::Object& hit, engine::Vec3 position,
                    bool bBullet) { player.AttackHit(&hit, position, bBullet); },
    .Blowoff =
        [](engine::Object& hit, engine::Vec3 velocity) {
          if (auto* part = hit.GetComponent<Shitai>(); part && part->dollobj)
            part->dollobj->Blowoff(velocity);
        },
};

// Has to come after OnSpawn, which would wipe the limb and the owner's name again.
void BlowCollision::SetUp(engine::Transform& t, const std::string& name, float p) {
  trans = &t.object();
  m_name = name;
  pow = p;
}

void BlowCollision::OnSpawn() {
  m_count = 0;
  trans.reset();
  m_name = "none";
}

bool BlowCollision::OnMessage(std::string_view name, std::string_view) {
  if (name != "OnSpawn") return false;
  OnSpawn();
  return true;
}

void BlowCollision::OnFrame(float dt) {
  // Only the place follows the limb; the volume keeps the turn it was spawned with.
  if (trans) transform().SetPosition(trans->transform().position());
  m_count += dt;
  if (m_count > kLifeSeconds) Despawn(object());
}

void BlowCollision::OnTriggerEnter(engine::Collider& other) {
  engine::Object& hit = other.object();
  if (hit.name() == m_name) return;
  // The sum is not normalized again: a target level with the volume along x gives (1, 0, 0), then
  // (1, 1, 0), and a push throws the held item at (4, 4, 0).
  const engine::Vec3 d = engine::Normalized(hit.transform().position() - transform().position());
  // Away from the volume and upward.
  const engine::Vec3 knock{d.x, d.y + 1, d.z};
  TPSPlayer* player = VariableMgr::PlayerScript.get();

  if (hit.CompareTag("Player")) {
    if (player && pow > 0) {
      player->OnDead();
    } else if (player && Receivers.RelaseWepon) {
      Receivers.RelaseWepon(*player, knock * kKnockSpeed);
    }
  } else if ((hit.CompareTag("Enemy") || hit.CompareTag("Senpai")) && pow > 0) {
    // Passes the volume's own position as the place of the hit, not the victim's.
    if (player && Receivers.AttackHit) Receivers.AttackHit(*player, hit, transform().position(), true);
  }
  // Power scales this one: the same direction at power 2 gives (8, 8, 0).
  if (hit.CompareTag("LookShitai") && Receivers.Blowoff) Receivers.Blowoff(hit, knock * (pow * kKnockSpeed));
}

void BloodCollision::OnStart() {
  trans = &object();
  auto* body = object().GetComponent<engine::RigidBody>();
  if (!body) return;
  engine::Vec3 toward{0};
  // With no player registered the drop only flies up, along its own up axis.
  if (auto* player = VariableMgr::PlayerObj.get())
    toward = engine::Normalized(player->transform().position() - transform().position());
  body->SetVelocity(toward * kTowardPlayerSpeed + transform().up() * kUpSpeed);
}

void BloodCollision::OnFrame(float dt) {
  count += dt;
  if (count > kLifeSeconds) game().Destroy(object());
}
