/*
 * Puts a Bullet raycast vehicle under an existing rigid body and carries values between it and the
 * game. Bind builds the ray filter, the vehicle and its wheels, then adds the vehicle to the world
 * as an action, so the simulation step runs it. The setters store forces, brakes and steering per
 * wheel for the coming steps, and ForwardSpeed, WheelsOnGround and PoseModels read the results
 * back. While unbound, the setters do nothing and the readers give zero. Wheels are matched by
 * index throughout, so the caller's list must keep the order it had at Bind.
 */
#include "engine/vehicles/wheels.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// With four wheels and gravity of 9.81, the springs settle about 9.81 / (4 × 40) ≈ 0.06 shorter
// than their rest length, whatever the mass.
constexpr float kStiffness = 40;  // per unit of mass
constexpr float kCompressionDamping = 2.3f, kRelaxDamping = 4.4f;
// Bullet lets a wheel slide once its impulse passes about this many times its spring load.
constexpr float kGrip = 1.8f;
// A small roll influence keeps side grip from levering the body over in a
// turn; with the low centre of mass this is what keeps cars on their wheels.
constexpr float kRollInfluence = 0.05f;
// Bullet takes this one in centimetres: 60 lets a spring move 0.6 units either side of its rest
// length.
constexpr float kMaxTravelCm = 60;
// Wheels roll over the ground, not over people or their look shapes.
constexpr LayerMask kNotGround =
    LayerMask::Of(Layers::kPeople) | LayerMask::Of(Layers::kPlayerLook) | LayerMask::Of(Layers::kCorpseLook);

// Wheel rays see only solid colliders that the vehicle's own layer meets,
// and never the vehicle or what rides in it.
class WheelRays final : public btVehicleRaycaster {
 public:
  WheelRays(const PhysicsWorld::Impl& sim, const Object& vehicle) : sim_(sim), vehicle_(vehicle) {}

  // Bullet counts a non-null result as ground contact and null as a wheel in the air.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Callback final : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& a, const btVector3& b, const WheelRays& rays)
          : ClosestRayResultCallback(a, b), rays(rays) {}
      // This replaces the base class's group and mask test, so the layer rules here decide alone.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ColliderSlot* slot = SlotOf(o);
        if (!slot || !slot->collider || slot->trigger()) return false;
        // The ray starts at the wheel's mount, so the vehicle's own colliders could otherwise be
        // the closest hit.
        if (Related(slot->collider->object(), rays.vehicle_)) return false;
        if (kNotGround.Contains(slot->layer)) return false;
        return rays.sim_.Meet(rays.vehicle_.layer(), slot->layer);
      }
      const WheelRays& rays;
    } callback(from, to, *this);
    sim_.world.rayTest(from, to, callback);
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    // Bullet gets the spring length from this: rest length 0.5 and radius 0.4 make a 0.9 ray, and
    // a fraction of 0.8 gives 0.72 - 0.4 = 0.32.
    result.m_distFraction = callback.m_closestHitFraction;
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
  }

 private:
  const PhysicsWorld::Impl& sim_;
  const Object& vehicle_;
};

}  // namespace

// The vehicle holds a plain pointer to the rays, so it is declared after them and destroyed first.
// The sim and chassis are borrowed, not owned.
struct WheelSet::Impl {
  PhysicsWorld::Impl* sim = nullptr;
  btRigidBody* chassis = nullptr;
  std::unique_ptr<WheelRays> rays;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<bool> steers, driven;
};

WheelSet::WheelSet() : impl_(std::make_unique<Impl>()) {}
WheelSet::~WheelSet() { Unbind(); }

bool WheelSet::bound() const { return impl_->vehicle != nullptr; }

bool WheelSet::Bind(RigidBody& body, const std::vector<Wheel>& wheels, float suspension_length) {
  auto* world = body.game().Get<PhysicsWorld>();
  if (!world) return false;
  PhysicsWorld::Impl& sim = SimulationOf(*world);
  BodySlot* slot = sim.BodyOf(body.object());
  if (!slot || !slot->rb || slot->body_kinematic) {
    Unbind();
    return false;
  }
  Impl& w = *impl_;
  // An unchanged body returns early, so new wheels or another suspension_length take effect only
  // after Unbind.
  if (w.vehicle && w.chassis == slot->rb.get()) return true;
  Unbind();
  w.sim = &sim;
  w.chassis = slot->rb.get();
  w.rays = std::make_unique<WheelRays>(sim, body.object());
  btRaycastVehicle::btVehicleTuning tuning;
  w.vehicle = std::make_unique<btRaycastVehicle>(tuning, w.chassis, w.rays.get());
  w.vehicle->setCoordinateSystem(0, 1, 2);  // X right, Y up, Z forward
  const float mass = body.mass;
  for (const Wheel& wheel : wheels) {
    btWheelInfo& info = w.vehicle->addWheel(ToBt(wheel.mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            suspension_length, wheel.radius, tuning, wheel.steers);
    // The simulation scales springs by the mass, so one tuning serves a scooter and a van.
    info.m_suspensionStiffness = kStiffness;
    // Scaling by the root keeps the damping in proportion when kStiffness changes. Here √40 ≈ 6.32
    // gives 14.5 in compression and 27.8 on the rebound.
    info.m_wheelsDampingCompression = kCompressionDamping * std::sqrt(kStiffness);
    info.m_wheelsDampingRelaxation = kRelaxDamping * std::sqrt(kStiffness);
    info.m_frictionSlip = kGrip;
    info.m_rollInfluence = kRollInfluence;
    info.m_maxSuspensionTravelCm = kMaxTravelCm;
    // The cap is far above the spring's own push: per unit of mass, 40 × 0.6 = 24 at full travel
    // against 588.6.
    info.m_maxSuspensionForce = 60 * mass * 9.81f;
    w.steers.push_back(wheel.steers);
    w.driven.push_back(wheel.driven);
  }
  // Setting wheel forces does not wake a body, so a sleeping chassis would ignore the throttle.
  w.chassis->setActivationState(DISABLE_DEACTIVATION);
  sim.world.addAction(w.vehicle.get());
  return true;
}

// The action leaves the world before the vehicle is freed, or the next step would call a dead
// object. The sim must still exist here. Calling this while unbound is harmless.
void WheelSet::Unbind() {
  Impl& w = *impl_;
  if (w.vehicle && w.sim) {
    w.sim->world.removeAction(w.vehicle.get());
    // The body may already be gone with its slot; only a live one is touched.
    for (const auto& b : w.sim->bodies)
      if (b->rb.get() == w.chassis) w.chassis->forceActivationState(ACTIVE_TAG);
  }
  w.vehicle.reset();
  w.rays.reset();
  w.steers.clear();
  w.driven.clear();
  w.chassis = nullptr;
  w.sim = nullptr;
}

void WheelSet::SetEngineForce(float per_driven_wheel) {
  if (!impl_->vehicle) return;
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i)
    impl_->vehicle->applyEngineForce(impl_->driven[i] ? per_driven_wheel : 0, i);
}

// Bullet reads the brake only on wheels whose engine force is zero, and takes it as the largest
// impulse per step.
void WheelSet::SetBrake(float per_wheel) {
  if (!impl_->vehicle) return;
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i) impl_->vehicle->setBrake(per_wheel, i);
}

void WheelSet::SetSteering(float degrees) {
  if (!impl_->vehicle) return;
  // Positive degrees turn the wheels' fronts towards +X, to the right.
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i)
    if (impl_->steers[i]) impl_->vehicle->setSteeringValue(degrees * kDeg2Rad, i);
}

// Negative in reverse, and sideways sliding does not count: facing +Z with velocity (3, 0, 4)
// gives 4.
float WheelSet::ForwardSpeed() const {
  if (!impl_->chassis) return 0;
  const btVector3 forward = impl_->chassis->getWorldTransform().getBasis().getColumn(2);
  return impl_->chassis->getLinearVelocity().dot(forward);
}

int WheelSet::WheelsOnGround() const {
  if (!impl_->vehicle) return 0;
  int count = 0;
  for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i)
    count += impl_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
  return count;
}

void WheelSet::PoseModels(std::vector<Wheel>& wheels) const {
  if (!impl_->vehicle) return;
  // The list may have changed length since Bind, so only wheels present in both are posed.
  const int n = std::min<int>(impl_->vehicle->getNumWheels(), static_cast<int>(wheels.size()));
  for (int i = 0; i < n; ++i) {
    Object* model = wheels[i].model.get();
    if (!model) continue;
    const btWheelInfo& info = impl_->vehicle->getWheelInfo(i);
    const float drop = info.m_raycastInfo.m_suspensionLength;
    model->transform().SetLocalPosition(wheels[i].mount - Vec3(0, drop, 0));
    const float steer = info.m_steering * kRad2Deg;
    // The rotation keeps adding up, so whole turns are dropped: 765 degrees becomes 45.
    const float spin = std::fmod(info.m_rotation * kRad2Deg, 360.f);
    // The spin applies first and the steering turns the result; the other way round the axle would
    // wobble.
    model->transform().SetLocalRotation(FromEuler(0, steer, 0) * FromEuler(spin, 0, 0));
  }
}

}  // namespace engine
