#pragma once
// The controller of the character the user plays: its input, its walk, jump
// and crouch, its capsule, photo mode and vision, and the fields and queries
// the rest of the game reads. The body is a child built by the PlayerModel
// and may be replaced at any moment by a look change, so no body part is kept
// across one: RefreshComponent binds them again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class CapsuleCollider;
class FullBodyIK;
class Object;
class RigidBody;
class Transform;
namespace input {
class Input;
}
namespace ui {
class Joystick;
class RectTransform;
}  // namespace ui
}  // namespace engine

class CameraMode;
class Incinerator;
class OrbitCam;
class Pad;
class PickPoint;
class PlayerModel;
class PlayerVision;
class PlayerWeapon;
class PoliceCar;
class PlayerTalk;
class TalkUI;

class TPSPlayer final : public engine::Component, public engine::render::DrawPoseSource {
 public:
  static constexpr engine::Vec3 kStartPoint{-65, 1, -18};
  static constexpr engine::Vec3 kFallOutReturn{-52.15f, 0.68f, 8.28f};
  static constexpr float kFallOutHeight = -100;
  // The side panel's rest place, off the left edge; it slides in to x = 0.
  static constexpr engine::Vec3 kSidePanelStart{-1050, 0, 0};
  static constexpr float kWarpLift = 2;  // a warped vehicle drops onto its spot from this high
  // Where the player stands in each pose: the capsule's centre and height.
  enum class Pose { Standing = 0, Crouching = 1, Tall = 2 };

  // ---- set by the scene
  engine::Ref<engine::Object> GGImage;  // the side panel
  engine::Ref<engine::ui::RectTransform> RT;
  engine::Ref<engine::CapsuleCollider> LookCollider;
  engine::Ref<OrbitCam> m_OrbitCom;
  engine::Ref<engine::Object> ShareButton;
  engine::Ref<CameraMode> m_CameraMode;
  engine::Ref<PlayerModel> m_PlayerModel;
  engine::Ref<PlayerVision> vision;
  std::string store_link;  // shared along with a photo

  // ---- state other parts read and write
  int currentint = 0;  // side panel: 0 still, 1 sliding in, 2 sliding out
  float scale = 0;
  engine::Vec3 startPos = kSidePanelStart;
  engine::Vec3 moveDistance{0};
  float NoPickCount = 0;
  int WeponNo = 0;
  bool bInfiniteJump = false;
  bool bSuperJump = false;
  bool bDashF = false;
  float g_speed = 0;  // walking distance per second per unit of input
  bool bNageruF = false;
  float rotateSpeed = 24;
  bool bGround = false;
  engine::Vec3 m_velocity{0};
  engine::AnimatorStateInfo animstate;
  bool IsGamePad = false;
  bool bDeadFlag = false;
  bool AttackFlag = false;
  float m_MutekiCount = 0;  // seconds of protection left
  int StateWalk = 0;        // 0 free, 2 walking blocked while picking up
  float m_jump = 0;         // upward distance per physics step
  float m_gravity = 0;      // downward distance per physics step
  bool bVehicleF = false, bPoolF = false, bSitF = false, bBedF = false;
  bool DokidokiF = false, PickFlag = false, DressChangeF = false, AwardCollsionF = false;
  bool HairChangeF = false, IncineratorF = false, VendingMachineF = false;
  bool bTalkF = false;
  bool m_bDash = false;
  bool bCameraFlag = false;  // photo mode
  bool bBloodF = false;
  bool m_bBigMode = false;
  int WeponThrowNo = 0;
  int LocationNo = 0;
  engine::LayerMask CollisionLayerMask;
  engine::Ref<engine::Object> PositionHead;  // the head bone's object
  bool ShitaiLookF = false;
  engine::Ref<engine::Object> ShitaiTrans;
  engine::Ref<engine::Object> VendingMachineObj, VehicleObj;
  // The seat and the bed in reach, set by the reach sensor.
  engine::Ref<engine::Object> PositionSit, PositionBed;
  int CollisionNo = -1;  // the pose applied last; none before the first
  int DrinkNo = 0;
  engine::Ref<engine::Object> rightHandObj, leftHandObj, rightFootObj, leftFootObj;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> cameraObject;
  engine::Ref<Pad> obj_pad;
  engine::Ref<engine::CapsuleCollider> m_col;
  engine::Ref<engine::RigidBody> m_rigidbody;
  engine::Ref<PoliceCar> car;  // the vehicle boarded last; kept after getting off
  // Vehicles: the on-screen move stick, whose forward axis only the helicopter reads.
  engine::Ref<engine::ui::Joystick> MoveJoystick;

  // ---- queries
  bool IsDead() const { return bDeadFlag; }
  bool IsBlood() const { return bBloodF; }
  bool IsGrabWepon() const { return WeponNo >= 1 && WeponNo <= 7; }
  bool IsGrabGun() const { return WeponNo == 12; }
  bool IsGrabHuman() const { return IsPush(); }
  bool IsCar() const;
  bool IsTalk() const { return bTalkF; }
  engine::Vec3 GetHeadPosition() const;
  PlayerModel* GetPlayerModel() const { return m_PlayerModel.get(); }
  engine::AnimatorStateInfo GetAnimState() const { return animstate; }

  // ---- operations
  void RefreshComponent();
  void CollisionChange(int pose);
  void SetInfiniteJump(bool on) { bInfiniteJump = on; }
  void SetSuperJump(bool on) { bSuperJump = on; }
  void PressDash() { m_bDash = true; }
  void OffDash() { m_bDash = false; }
  // Halves the move axes unless the dash is held.
  void CalDash();
  void OffGGImage() { currentint = 2; }
  // Moves the vehicle the player sits in, or the player, at once.
  void SetPosition(engine::Vec3 position);
  void SetPosition(engine::Vec3 position, engine::Quat rotation);
  // To warp spot `no` of the town, letting go of a held body; a vehicle the
  // player sits in lands there from a little above.
  void Warp(int no);

  // The four action buttons.
  void OnJump_A();
  void OnAttack_B();
  void OnCrouch_X();
  void OnAisatsu_Y();
  void OnRelease();

  // Vehicles: seated is having the vehicle as parent.
  void SetCar(engine::Object& vehicle);
  void GetOffCar();
  bool SwitchFootStep(bool on);

  // Death and revival: a lethal hit leaves the body hidden where it stood and
  // a ragdoll copy in its place, or only knocks away the weapon in hand; the
  // revival brings the body back there with 16 s of protection.
  static constexpr float kReviveProtection = 16;
  engine::Template RagdollTemplate;  // the copy a death leaves; given to each body
  bool OnDead();
  bool OnRevive();
  // Gives the current body the armature that copies its pose into a ragdoll.
  void FitRagdoll();

  // The look, cycled one step by the menu and at the changing spots. The
  // costume rebuilds the body; the others dress the body in place.
  void ChangeDress();
  void ChangeHair();
  void ChangeHairColor();
  void ChangeFace();
  void SetOutLine(bool shown);
  int GetAccNo_Megane() const;
  int GetAccNo_Hat() const;
  int GetAccNo_Body() const;

  // Photo mode, the screenshot and its sharing, and the see-through vision.
  void OnShootingMode();
  void OffShootingMode();
  void SwitchRender(bool shown);
  void StudentLook();
  void OnScreenShot();
  void OnDispShare();
  void OnClickShare();
  void OnVision();
  void OffVision();
  static std::string ScreenshotPath();

  // Clip events, relayed from the body by AoiAnimationEvent. A handler
  // whose work needs something not yet in the game (weapons, talk partners,
  // the held body) does what it can and leaves the rest to that work.
  void AnimSit_Start();
  void AnimSit_End();
  void AnimBed_Start();
  void AnimBed_End();
  void AnimDash_Start();
  void AnimDash_End() { bDashF = false; }
  void AnimPickUp_Start();
  void AnimPickUp_End();
  void AnimNageru_Start();
  void AnimNageru_End();
  void AnimDokidoki_Start() { DokidokiF = true; }
  void AnimDokidoki_End();
  // The talk gestures play the player's voice line and put the partner into
  // the matching state. The kiss, the call and the club have no voice.
  void AnimKiss(std::string_view text);
  void AnimFollowMe();
  void AnimByeBye();
  void AnimOhayou();
  void AnimCall() {}
  void AnimClub() {}
  void AnimStop();

  // ---- weapons and attacks: the one weapon in hand, its drop, its hand pose
  // and what the attack clips do at their key frames
  std::vector<engine::Template> DropWeponList;  // the free object of each weapon number
  engine::Ref<PlayerWeapon> WeaponData;         // the holder on the body
  int ChengeWepon = 0;                          // the weapon button's place in its cycle
  engine::Ref<engine::Object> EffectPoint;      // where the magic appears
  engine::Template ShovelCollision;             // the dig volume
  engine::Template BloodCollision;              // the droplet of the blood effect
  engine::Ref<engine::Object> RightHand_IK, LeftHand_IK;
  engine::Ref<engine::FullBodyIK> ik;

  void OnButtonWepon();
  void SetWepon(int no);
  void RelaseWepon(engine::Vec3 velocity);
  void SetIK();
  void AttackHit(engine::Object* obj, engine::Vec3 position, bool bBullet);
  void AttackAnimation_Start();
  void AttackAnimation_End();
  void AnimGun_Start();
  void AnimGun_End() { AttackFlag = false; }
  void Anim_AttackPK(std::string_view limb);
  void SetWeponThrow(int no) { WeponThrowNo = no; }
  void VolleyBall();
  void BasketBall();
  void SoccerBall();
  void AnimShovel();
  void AnimMagic();
  void AnimMop() {}  // the mop's wipe is the mop's own
  void AnimDrink_Start();
  void AnimDrink_End() {}
  void OnBloodEffcet(engine::Vec3 position);
  // The power of a punch or a kick: the karate headband and big mode hit harder.
  static float LimbBlowPower(int megane, bool big_mode);

  // ---- the reach sensor and what the buttons do with it
  engine::Ref<PickPoint> pickpont;  // inside the body; bound again with every body
  void OnPush();
  // Both hands onto the grab's hand targets.
  void GrabIKPosition();

  // ---- talk: the sensor that picks a partner, the talk panel, and the options
  engine::Ref<PlayerTalk> playerTalk;
  engine::Ref<TalkUI> talkui;
  // Performs option `no` (0 to 3) for the partner's kind; false, with the talk
  // left open, when that kind has no such option.
  bool OnTalk(int no);
  // Opens a talk with the prompted partner, as the Y button does; false when none opens.
  bool OpenTalk();
  // While a talk is open: `dir` turns to the partner; a partner gone ends the talk.
  // The camera meanwhile swings round until the partner stands right of the
  // player, clear of the talk panel on the left.
  void TalkFacing(engine::Vec3& dir, float dt);
  void CloseTalkPanel();

  // ---- props in reach: Y buys a drink or lights the incinerator; true when it did
  engine::Ref<Incinerator> incinerator;  // set by the scene
  bool UseVendingMachine();
  bool UseIncinerator();

  // The blended pose between the last two physics steps, for drawing.
  engine::Mat4 BlendedWorldMatrix(float blend) const override;

  // The reach sensor holds a pushable body by its joint.
  bool IsPush() const;
  // The eight-way digital direction as move axes, or none for (0, 0).
  static bool DigitalDirection(float horizontal, float vertical, engine::Vec2& out);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnPhysicsStep(float dt) override;

  void PollGamePad(engine::input::Input& input);
  void SlidePanel(float dt);
  // The held body's hanging point follows the right hand through a throw.
  void FollowThrow();
  // The walk, jump and gravity of one physics step.
  void Move(float dt);
  engine::Vec3 Sweep(engine::Vec3 from, engine::Vec3 delta);
  bool GroundRay(engine::Vec3 position, float raise, float length, float& height) const;
  // The surface height of the water the position is in, if any.
  std::optional<float> WaterSurface(engine::Vec3 position) const;
  bool IsCrouching() const { return animstate.IsName("Base Layer.crouch"); }
  void RememberPose();
  void Warp(engine::Vec3 position, engine::Quat rotation);
  // The nearest free place beside the vehicle, on the floor under it.
  engine::Vec3 SafeGetOffSpot(const engine::Object* vehicle) const;
  engine::Object* Body() const;
  // Binds the weapon holder and the IK solver of the body just built.
  void BindWeapons(engine::Object& root);
  // Carries out the ball throw a key frame asked for.
  void ThrowBall();
  // The body's renderers hidden at a death and shown again at the revival.
  void ShowBody(bool shown);
  std::vector<engine::Ref<engine::render::MeshRenderer>> hidden_renderers_;

  engine::Vec3 drawn_from_{0}, drawn_to_{0};
  engine::Quat turned_from_ = engine::kIdentity, turned_to_ = engine::kIdentity;
  // How far below its capsule the body is drawn after a stair or a kerb, at
  // the last two steps: it eases up instead of jumping.
  float step_offset_from_ = 0, step_offset_ = 0;
  // How far a swimmer's body is drawn below the height it swims at, so that it
  // lies in the water rather than on it, at the last two steps.
  float sink_from_ = 0, sink_ = 0;
};
