#pragma once
// The animation controller as data: parameters, layers, states and the
// transitions between them. Many bodies share one controller; each Animator
// keeps its own parameter values and clocks.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddFloat("speed");
//   auto& base = c->AddLayer("Base Layer");
//   base.AddState("idle", clips.idle);
//   base.AddState("walk", clips.walk);
//   base.AddTransition("idle", "walk").When("speed", Test::Greater, 0.1f).Blend(0.2f);
//   base.AddAnyTransition("fall").WhenNot("ground");

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type;
  float default_value = 0;  // bools and triggers: nonzero is set
};

enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter;
  Test test;
  float threshold = 0;
  // Where the parameter stands in its controller, once looked up: parameters
  // are only ever added, so a place found stays right.
  mutable int parameter_at = -1;
};

struct Transition {
  std::optional<int> from;  // none: from any state
  int to = 0;
  std::vector<Condition> conditions;
  std::optional<float> exit_time;  // normalized time of the source state it waits for
  float blend_seconds = 0.25f;

  Transition& When(std::string parameter, Test test = Test::If, float threshold = 0);
  Transition& WhenNot(std::string parameter) { return When(std::move(parameter), Test::IfNot); }
  Transition& ExitTime(float normalized) {
    exit_time = normalized;
    return *this;
  }
  Transition& Blend(float seconds) {
    blend_seconds = seconds;
    return *this;
  }
};

struct AnimState {
  std::string name;       // "idle"
  std::string full_name;  // "Base Layer.idle"
  std::shared_ptr<const Clip> clip;
  float speed = 1;
  // A parameter whose value multiplies the speed, or empty.
  std::string speed_parameter;
  // Starts at each body's own phase, so that a crowd standing about does not
  // breathe in step.
  bool random_phase = false;
};

class Layer {
 public:
  explicit Layer(std::string name) : name_(std::move(name)) {}

  AnimState& AddState(std::string name, std::shared_ptr<const Clip> clip, float speed = 1);
  // The first state added is the default unless this names another.
  void SetDefault(std::string_view state);
  Transition& AddTransition(std::string_view from, std::string_view to);
  Transition& AddAnyTransition(std::string_view to);

  const std::string& name() const { return name_; }
  const std::vector<AnimState>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // Places in transitions(), in order: those from any state, and those from one.
  const std::vector<int>& any_state_transitions() const { return from_any_; }
  const std::vector<int>& transitions_from(int state) const;
  int default_state() const { return default_state_; }
  std::optional<int> FindState(std::string_view name_or_full_name) const;

  // Layers above the base blend over it by their weight, on the bones they
  // animate (or on all when the mask is empty).
  float weight = 1;
  std::vector<Bone> mask;
  // Whether the inverse-kinematics callbacks run for this layer.
  bool ik_pass = false;

 private:
  int RequireState(std::string_view name) const;

  std::string name_;
  std::vector<AnimState> states_;
  std::vector<Transition> transitions_;
  std::vector<int> from_any_;
  std::vector<std::vector<int>> from_state_;
  int default_state_ = 0;
};

class AnimatorController {
 public:
  void AddFloat(std::string name, float value = 0) { Add(std::move(name), ParameterType::Float, value); }
  void AddInt(std::string name, int value = 0) {
    Add(std::move(name), ParameterType::Int, static_cast<float>(value));
  }
  void AddBool(std::string name, bool value = false) { Add(std::move(name), ParameterType::Bool, value); }
  void AddTrigger(std::string name) { Add(std::move(name), ParameterType::Trigger, 0); }
  Layer& AddLayer(std::string name);

  const std::vector<ParameterDef>& parameters() const { return parameters_; }
  std::optional<int> FindParameter(std::string_view name) const;
  // The place of the parameter a condition tests, found once.
  std::optional<int> ParameterOf(const Condition& condition) const {
    if (condition.parameter_at >= 0) return condition.parameter_at;
    return LookUpParameter(condition);
  }
  const std::deque<Layer>& layers() const { return layers_; }
  Layer& layer(int i) { return layers_.at(i); }

 private:
  void Add(std::string name, ParameterType type, float value);
  std::optional<int> LookUpParameter(const Condition& condition) const;

  std::vector<ParameterDef> parameters_;
  std::deque<Layer> layers_;  // deque: a Layer& stays valid while more are added
};

}  // namespace engine
