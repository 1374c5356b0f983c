#pragma once
// The animation controller on a body: parameter values, a clock per layer,
// transitions with blends, clip events sent to the body's components by name,
// and, for bodies that are seen or flagged, the pose that the renderer skins
// with and that the bone objects follow.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/swing.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;

// What GetCurrentState reports about a layer's state.
struct AnimatorStateInfo {
  std::string full_name;      // "Base Layer.crouch"
  std::string name;           // "crouch"
  float normalized_time = 0;  // cycles played: 2.25 is a quarter into the third
  float length = 0;           // seconds of the clip
  bool loops = false;
  bool IsName(std::string_view n) const { return n == full_name || n == name; }
};

enum class CullingMode {
  AlwaysAnimate,         // the pose is worked out every frame (a body that strikes)
  CullUpdateTransforms,  // unseen: clocks and events run, the pose waits
};

// Look-at settings for one inverse-kinematics pass. The weight is put back to
// 0 before each pass, so a look lasts while someone keeps asking for it.
struct LookAtSettings {
  float weight = 0;    // overall, 0..1
  float body = 0;      // share of the spine and chest
  float head = 1;      // share of the neck and head
  float eyes = 0;      // for the face, which turns its eyes itself
  float clamp = 0.5f;  // 0 turns freely, 0.5 at most a quarter turn, 1 not at all
  Vec3 position{0};    // world
};

// Components on a body implement this to pose it in the inverse-kinematics
// pass, after the clips and before the look-at and the limb solve.
class AnimatorIK {
 public:
  virtual ~AnimatorIK() = default;
  virtual void OnAnimatorIK(Animator& animator, int layer) = 0;
};

class Animator final : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller,
                    float height = Skeleton::kDefaultHeight);

  float speed = 1;  // playback speed of every layer
  CullingMode culling = CullingMode::CullUpdateTransforms;

  // ---- parameters; a name the controller lacks is logged and ignored
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // ---- states
  // While a blend runs the current state is still the one being left.
  AnimatorStateInfo GetCurrentState(int layer = 0) const;
  std::optional<AnimatorStateInfo> GetNextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // 0 when no blend runs, else how far it has got, 0..1.
  float TransitionProgress(int layer = 0) const;
  // Jumps to a state by name or full name at once, skipping its events before `normalized_time`.
  void Play(std::string_view state, int layer = 0, float normalized_time = 0);

  // ---- look-at, for the inverse-kinematics callbacks
  void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
  void SetLookAtPosition(Vec3 world) { look_at_.position = world; }

  // ---- visibility; the renderer reports it, and a body counts as seen until told otherwise
  void SetVisible(bool visible) { visible_ = visible; }
  bool visible() const { return visible_; }
  bool NeedsPose() const { return visible_ || culling == CullingMode::AlwaysAnimate; }
  // The frame whose pose is shown; none until the first pose.
  std::optional<unsigned long long> posed_frame() const { return posed_frame_; }

  // ---- the pose, read by the renderer and the rules
  const AnimatorController& controller() const { return *controller_; }
  const Skeleton& skeleton() const { return skeleton_; }
  Pose& pose() { return pose_; }
  const ModelPose& model_pose() const { return model_; }
  ModelPose& model_pose() { return model_; }
  // Model-space bone matrices of the pose last published, one per bone, in
  // the order of the Bone enum. Built when first asked for: only drawing does.
  const std::array<Mat4, kBoneCount>& bone_matrices() const;
  Vec3 BonePosition(Bone b) const;  // world
  Quat BoneRotation(Bone b) const;  // world
  // The descendant object that follows the bone, if the body has one.
  Object* BoneObject(Bone b) const;
  // Finds the bone objects again, after the body's children changed.
  void RebindAttachments();

  // ---- the steps, run by the animation system in this order
  void Advance(float dt);  // clocks, transitions, clip events
  void Evaluate();         // the pose from the clips
  void RunIK();            // callbacks, look-at, limb solve
  void Publish();          // matrices and bone objects

 private:
  struct Playing {
    int state = 0;
    double time = 0;  // clip seconds, running on past the length
  };
  // A state in which no transition held, and the count of parameter
  // changes then.
  struct Settled {
    int state;
    unsigned long long values;
  };
  struct LayerRun {
    Playing current;
    std::optional<Playing> next;
    float blend_elapsed = 0;
    float blend_seconds = 0;
    std::optional<Settled> settled;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnBecameVisible() override { visible_ = true; }
  void OnBecameInvisible() override { visible_ = false; }

  const AnimState& StateOf(int layer, int state) const;
  double ClipLength(int layer, int state) const;
  Playing Enter(int layer, int state) const;
  bool ConditionsHold(const Transition& t, const LayerRun& run, int layer) const;
  void TryTransition(int layer);
  void AdvanceClock(int layer, Playing& playing, float dt);
  AnimatorStateInfo Info(int layer, const Playing& playing) const;
  std::optional<int> Parameter(std::string_view name, ParameterType type) const;
  void SetValue(int i, float value);
  void SamplePlaying(int layer, const Playing& playing, Pose& pose) const;
  void FindIKHooks();

  std::shared_ptr<const AnimatorController> controller_;
  Skeleton skeleton_;
  std::vector<float> values_;
  unsigned long long values_changed_ = 0;  // how often a parameter took a new value
  std::vector<LayerRun> layers_;
  float phase_ = 0;  // this body's own start phase, 0..1
  bool visible_ = true;
  std::optional<unsigned long long> posed_frame_;
  LookAtSettings look_at_;
  Pose pose_;
  ModelPose model_;
  ModelPose published_;
  mutable std::array<Mat4, kBoneCount> matrices_{};
  mutable bool matrices_due_ = false;  // published_ has moved on since they were built
  struct Attachment {
    Ref<Object> object;
    Bone bone;
  };
  std::vector<Attachment> attachments_;
  // The body's components as last seen, and those among them with inverse-kinematics callbacks.
  struct SeenComponent {
    const Component* component;
    const std::type_info* type;
  };
  std::vector<SeenComponent> ik_components_;
  std::vector<std::pair<Component*, AnimatorIK*>> ik_hooks_;
  SwingBones swing_;
  float last_dt_ = 0;
  Vec3 last_body_position_{0};
  std::vector<std::pair<std::string, std::string>> due_events_;
};

}  // namespace engine
