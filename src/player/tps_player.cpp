/*
 * Sets up the player, binds it to the body it currently wears and runs its frame. OnCreate has the
 * model build the body, OnStart fetches the components, and RefreshComponent then finds the
 * animator, the hands, the feet and the reach sensor in that body and resets the player's state;
 * OnFrame repeats this while there is no animator. Placement goes through SetPosition and Warp,
 * which move the vehicle instead when the player is seated. The drawn pose is kept apart from the
 * physics pose: RememberPose stores where a step began and BlendedWorldMatrix draws between the
 * two.
 */
#include "player/tps_player.h"

#include <cmath>

#include "characters/corpses/doll_obj.h"
#include "characters/position_mgr.h"
#include "core/day/game_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/footsteps.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "player/animation/aoi_animation_event.h"
#include "player/body/player_model.h"
#include "player/camera/orbit_cam.h"
#include "player/input/pad.h"
#include "player/looks.h"
#include "player/player_foot.h"
#include "player/reach/pick_point.h"
#include "player/weapons/player_weapon.h"
#include "screens/edit_canvas.h"

namespace {

constexpr float kSlideSpeed = 4;  // panel scale per second
// The panel's full way is 1.75 * 600 = 1050 from its start, covered in about 0.44 seconds.
constexpr float kSlideEnd = 1.75f;
constexpr float kSlideDistance = 600;

struct CapsulePose {
  engine::Vec3 center;
  float height;
};
// Indexed by the pose number that CollisionChange is given, so the order must match Pose: number 1
// sets the center to 0.7 and the height to 0.5.
constexpr CapsulePose kPoses[] = {{{0, 1.0f, 0}, 1.4f}, {{0, 0.7f, 0}, 0.5f}, {{0, 1.2f, 0}, 0.8f}};

engine::Object* HeadOf(const PlayerModel& model) {
  engine::Transform* head = model.GetHeadTransform();
  return head ? &head->object() : nullptr;
}

}  // namespace

void TPSPlayer::OnCreate() {
  if (!m_PlayerModel) m_PlayerModel = object().GetComponent<PlayerModel>();
  if (m_PlayerModel) {
    // Gender 1 takes the male costume; any other value takes the female one.
    const int costume = SaveData::GenderNo == 1 ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female;
    m_PlayerModel->Create(object(), SaveData::GenderNo, costume);
    PositionHead = HeadOf(*m_PlayerModel);
  }
  CollisionLayerMask = engine::LayerMask("InnerWalls", "Terrain", "Furniture", "OutdoorFixtures");
}

void TPSPlayer::OnStart() {
  m_col = object().GetComponent<engine::CapsuleCollider>();
  m_rigidbody = object().GetComponent<engine::RigidBody>();
  // Has to come after the collider is fetched, as CollisionChange resizes it, and before the saved
  // weapon below: this finds anim and pickpont, and its OnRelease lowers "bPickUp", which would
  // cancel the pick-up.
  RefreshComponent();
  bGround = true;
  cameraObject = game().FindWithTag("MainCamera");
  obj_pad = object().GetComponent<Pad>();
  // The saved weapon comes back by the pick-up animation, as an item would.
  if (SaveData::WeponNo != 0 && anim) {
    if (pickpont) pickpont->SetPickUpNo(SaveData::WeponNo);
    anim->SetBool("bPickUp", true);
  }
  // Both game modes start here, after the registry placed the player at the
  // record's pose; the rotation taken from the record stays.
  Warp(kStartPoint, transform().rotation());
  // Done after the warp, so that the camera lines up behind the place where the player now stands.
  if (cameraObject)
    if (auto* orbit = cameraObject->GetComponent<OrbitCam>()) orbit->ForceFollowBehind();
  SetOutLine(EditCanvas::bOutline);
}

// Can be run again on the same body: components are added where they are missing, and the
// references are looked up afresh. What the player was doing, such as dashing, aiming or holding a
// body, is ended.
void TPSPlayer::RefreshComponent() {
  // Must run while bCameraFlag is still set, because the flag is cleared just below.
  if (bCameraFlag) OffShootingMode();
  if (m_OrbitCom) {
    m_OrbitCom->FollowBehind = false;
    m_OrbitCom->FollowRotationOffset = 0;
    // A gun's pick-up cut short by a new body leaves the stick to the camera again.
    m_OrbitCom->Smoothing = false;
  }
  ShitaiLookF = IncineratorF = bDashF = bCameraFlag = bBloodF = false;
  DokidokiF = PickFlag = bVehicleF = bPoolF = bSitF = bBedF = false;
  g_speed = 0;
  VendingMachineObj = nullptr;
  VehicleObj = nullptr;
  // anim and pickpont still point at the former body here, so the held body is let go by the
  // sensor that holds it. Without an animator OnRelease returns at once, which is why PickFlag is
  // lowered above as well.
  OnRelease();

  if (m_PlayerModel) PositionHead = HeadOf(*m_PlayerModel);
  // Search the body just built: the one it replaces is still a child until
  // the frame ends.
  const engine::Animator* replaced = anim.get();
  // Read from the old animator before anim is replaced; bSitF and bBedF have already been cleared
  // and could not tell.
  const bool seated = replaced && replaced->GetBool("bSit"), lying = replaced && replaced->GetBool("bBed");
  engine::Object* built = Body();
  engine::Object& root = built ? *built : object();
  anim = root.GetComponentInChildren<engine::Animator>();
  if (anim && anim.get() != replaced && (seated || lying)) {
    // A body changed on a seat or a bed sits or lies on where the last one did.
    anim->SetBool(seated ? "bSit" : "bBed", true);
    anim->Play(seated ? "sit" : "bed");
  }
  if (anim) {
    animstate = anim->GetCurrentState(0);
    // The clips' events and the head look work on this body only.
    engine::Object& body = anim->object();
    if (!body.GetComponent<SmoothLookAnim>()) body.AddComponent<SmoothLookAnim>();
    if (!body.GetComponent<AoiAnimationEvent>()) body.AddComponent<AoiAnimationEvent>();
    if (!body.GetComponent<Footsteps>()) body.AddComponent<Footsteps>();
  }
  pickpont = root.GetComponentInChildren<PickPoint>();
  // A body that brings no sensor of its own gets one, so the grab and the pick-up work on it too.
  if (!pickpont && anim) pickpont = &AddReachSensor(anim->object());
  const auto find = [&root](const char* name) { return root.FindDeep(name, true); };
  rightHandObj = find("RightHand");
  leftHandObj = find("LeftHand");
  rightFootObj = find("rightFoot_trigger");
  leftFootObj = find("leftFoot_trigger");
  for (engine::Object* foot : {rightFootObj.get(), leftFootObj.get()})
    if (foot && !foot->GetComponent<PlayerFoot>()) foot->AddComponent<PlayerFoot>();

  BindWeapons(root);
  // Does nothing if the capsule is already the standing one.
  CollisionChange(static_cast<int>(Pose::Standing));
  SetIK();
  Pad::ClearAxes();
  FitRagdoll();
}

// Changes the capsule's shape when the pose differs from the last one. A number outside the table
// leaves the shape alone but is still remembered, so the next known pose is applied.
void TPSPlayer::CollisionChange(int pose) {
  if (pose == CollisionNo) return;
  if (pose >= 0 && pose < static_cast<int>(std::size(kPoses)) && m_col) {
    m_col->center = kPoses[pose].center;
    m_col->height = kPoses[pose].height;
  }
  // The look collider copies the body's capsule, so both must be updated together or it would keep
  // the shape of the former pose.
  if (LookCollider && m_col) {
    LookCollider->center = m_col->center;
    LookCollider->height = m_col->height;
    LookCollider->radius = m_col->radius;
  }
  CollisionNo = pose;
}

// Halves the shared stick values in place, so call it once per reading: a full 1.0 becomes 0.5,
// and a second call would make it 0.25.
void TPSPlayer::CalDash() {
  if (m_bDash) return;
  Pad::m_InputX *= 0.5f;
  Pad::m_InputY *= 0.5f;
}

// Having a parent is what counts as sitting in a vehicle. Parenting the player to anything else
// would make SetPosition move that object.
bool TPSPlayer::IsCar() const { return object().parent() != nullptr; }

engine::Vec3 TPSPlayer::GetHeadPosition() const {
  // Without a head the point 1.5 above the player's origin stands in for it.
  return PositionHead ? PositionHead->transform().position()
                      : transform().position() + engine::Vec3(0, 1.5f, 0);
}

engine::Object* TPSPlayer::Body() const { return m_PlayerModel ? m_PlayerModel->body() : nullptr; }

void TPSPlayer::OnFrame(float dt) {
  // With no animator there is nothing to drive, so the search is tried again each frame until a
  // body has one.
  if (!anim) {
    RefreshComponent();
    return;
  }
  animstate = anim->GetCurrentState(0);
  const float playback = looks::Megane() == looks::kSpeedGoggles ? 2.f : 1.f;
  if (anim->speed != playback) anim->speed = playback;
  // A dead player keeps its animation state up to date, but the stick is emptied each frame and
  // nothing below runs.
  if (bDeadFlag) {
    Pad::ClearAxes();
    return;
  }
  // A grab that holds nothing for more than half a second is given up. The count is kept while a
  // body is held and starts over once PickFlag is down, so two gaps of 0.3 within one grab add up
  // to 0.6 and end it.
  if (PickFlag && !IsPush()) {
    NoPickCount += dt;
    if (NoPickCount > 0.5f) OnRelease();
  } else if (!PickFlag) {
    NoPickCount = 0;
  }
  ThrowBall();
  // A corpse held by the grab is being dragged: it keeps awake.
  if (engine::Object* held = pickpont ? pickpont->GetPushObject() : nullptr) {
    while (held->parent()) held = held->parent();
    // The sensor may hold a single limb, while the DollObj is looked for on the topmost object.
    if (auto* corpse = held->GetComponent<DollObj>()) corpse->OnPick();
  }
  FollowThrow();
  if (auto* input = game().Get<engine::input::Input>()) PollGamePad(*input);
  SlidePanel(dt);
}

void TPSPlayer::FollowThrow() {
  // During a throw the held body hangs from the right hand. In all other frames null is passed,
  // which ends the hanging without a separate call.
  if (pickpont) pickpont->HangFrom(bNageruF && WeaponData ? WeaponData->RightHandObj.get() : nullptr);
}

// currentint is 1 while sliding out, 2 while sliding back and 0 at rest. The frame that reaches an
// end clamps the scale, sets 0 and still writes the position, so the panel stops exactly there.
// From rest, 0.1 seconds give a scale of 0.4 and a shift of 240.
void TPSPlayer::SlidePanel(float dt) {
  if (currentint == 1) {
    scale += kSlideSpeed * dt;
    if (scale > kSlideEnd) scale = kSlideEnd, currentint = 0;
  } else if (currentint == 2) {
    scale -= kSlideSpeed * dt;
    if (scale < 0) scale = 0, currentint = 0;
  } else {
    return;
  }
  moveDistance.x = scale * kSlideDistance;
  if (RT) RT->anchored_position = engine::Vec2(startPos.x + moveDistance.x, startPos.y + moveDistance.y);
}

void TPSPlayer::SetPosition(engine::Vec3 position) {
  if (engine::Object* vehicle = object().parent()) {
    vehicle->transform().SetPosition(position);
    // The rigid body is moved along with the transform, so that physics and scene agree on where
    // the vehicle is. Its turn and speed are kept.
    if (auto* body = vehicle->GetComponent<engine::RigidBody>()) body->Warp(position);
    return;
  }
  Warp(position, transform().rotation());
}

void TPSPlayer::SetPosition(engine::Vec3 position, engine::Quat rotation) {
  // Seated, the vehicle is what goes there, with the player in it.
  if (engine::Object* vehicle = object().parent()) {
    vehicle->transform().SetPose(position, rotation);
    if (auto* body = vehicle->GetComponent<engine::RigidBody>()) {
      body->Warp(position, rotation);
      // The vehicle arrives at rest, or it would drive on from the new place with its old speed.
      body->SetVelocity(engine::Vec3(0));
      body->SetAngularVelocity(engine::Vec3(0));
    }
    return;
  }
  Warp(position, rotation);
}

// Moves the player to a numbered spot and takes on the spot's rotation. A held body is let go
// first, even when the spot turns out not to exist and the player stays put.
void TPSPlayer::Warp(int no) {
  if (IsPush()) OnRelease();
  const PositionMgr* spots = VariableMgr::posmgr.get();
  const engine::Object* spot = spots ? spots->WarpObj(no) : nullptr;
  if (!spot) return;
  const engine::Transform& at = spot->transform();
  // A vehicle is set down a little above the spot, along the player's own up direction, and the
  // player on foot exactly on it.
  if (IsCar())
    SetPosition(at.position() + kWarpLift * transform().up(), at.rotation());
  else
    SetPosition(at.position(), at.rotation());
}

void TPSPlayer::Warp(engine::Vec3 position, engine::Quat rotation) {
  transform().SetPose(position, rotation);
  if (m_rigidbody) m_rigidbody->Warp(position, rotation);
  // Both ends of the blend are put on the new pose and the height offsets cleared; otherwise the
  // player would be drawn sweeping across from the old place.
  drawn_from_ = drawn_to_ = position;
  turned_from_ = turned_to_ = rotation;
  step_offset_from_ = step_offset_ = 0;
  sink_from_ = sink_ = 0;
}

// Call it before a step moves the player, while drawn_to_ and turned_to_ still hold the result of
// the last one; that result becomes the start of the next blend.
void TPSPlayer::RememberPose() {
  // Something else (a vehicle, a script) may have moved the player since the
  // last step: then there is nothing to blend from.
  const engine::Vec3 here = transform().position();
  const engine::Quat turned = transform().rotation();
  drawn_from_ = here == drawn_to_ ? drawn_to_ : here;
  turned_from_ = turned == turned_to_ ? turned_to_ : turned;
  step_offset_from_ = step_offset_;
  sink_from_ = sink_;
}

// The matrix to draw the player with: blend 0 gives the pose before the last step and 1 the pose
// after it.
engine::Mat4 TPSPlayer::BlendedWorldMatrix(float blend) const {
  const engine::Vec3 here = transform().position();
  const engine::Quat turned = transform().rotation();
  // If the transform is no longer where the last step left it, or the player sits in a vehicle,
  // the stored ends are out of date and the real matrix is used.
  if (here != drawn_to_ || turned != turned_to_ || object().parent()) return transform().world_matrix();
  // Both offsets lower the drawn body without touching the physics pose. With the height at 1.0 in
  // both steps and an offset going from 0.2 to 0, a blend of 0.5 draws it at 0.9.
  const engine::Vec3 down_from(0, step_offset_from_ + sink_from_, 0), down_to(0, step_offset_ + sink_, 0);
  const engine::Mat4 scale = glm::scale(engine::Mat4(1), transform().lossy_scale());
  return glm::translate(engine::Mat4(1), engine::Lerp(drawn_from_ - down_from, drawn_to_ - down_to, blend)) *
         glm::mat4_cast(engine::Slerp(turned_from_, turned_to_, blend)) * scale;
}
