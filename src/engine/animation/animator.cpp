/*
 * Runs one state machine per layer over parameter values that are all kept as floats. Advance
 * drives it: a layer that is not blending first looks for a transition, then its clocks move, and
 * the clip events they cross are queued and sent at the end. TryTransition relies on
 * values_changed_ to skip needless searches, so once the animator is built, parameter writes must
 * go through SetValue. Clocks count clip seconds; divided by ClipLength they give the normalized
 * time that callers and exit times use.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace engine {

// phase_ is still 0 here, so the default states start at time 0 and OnCreate applies the real
// phase. Solving the pose now gives model_ bone positions before the first Evaluate.
Animator::Animator(std::shared_ptr<const AnimatorController> controller, float height)
    : controller_(std::move(controller)), skeleton_(height) {
  for (const ParameterDef& p : controller_->parameters()) values_.push_back(p.default_value);
  layers_.resize(controller_->layers().size());
  for (size_t i = 0; i < layers_.size(); ++i)
    layers_[i].current = Enter(static_cast<int>(i), controller_->layers()[i].default_state());
  model_ = skeleton_.Solve(pose_);
}

void Animator::OnCreate() {
  phase_ = game().random().Value();
  for (size_t i = 0; i < layers_.size(); ++i) {
    Playing& p = layers_[i].current;
    // A time other than 0 was already set, as by Play, and is kept. With a phase of 0.25, a
    // random-phase state on a 2 second clip starts at 0.5 s.
    if (p.time == 0) p = Enter(static_cast<int>(i), p.state);
  }
  RebindAttachments();
}

// ---- parameters

std::optional<int> Animator::Parameter(std::string_view name, ParameterType type) const {
  // A name found with another type counts as absent: setters then change nothing, and getters
  // return 0 or false.
  const auto i = controller_->FindParameter(name);
  if (!i || controller_->parameters()[*i].type != type) {
    Log("Animator: no parameter {} of that type", name);
    return std::nullopt;
  }
  return i;
}

void Animator::SetValue(int i, float value) {
  // An equal value must not raise the count, or setting the same parameter every frame would make
  // settled layers search their transitions again.
  if (values_[i] == value) return;
  values_[i] = value;
  ++values_changed_;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (auto i = Parameter(name, ParameterType::Float)) SetValue(*i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto i = Parameter(name, ParameterType::Int)) SetValue(*i, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto i = Parameter(name, ParameterType::Bool)) SetValue(*i, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(std::string_view name) {
  // Stays 1 until a taken transition has tested it or ResetTrigger clears it, so it can wait
  // through a blend.
  if (auto i = Parameter(name, ParameterType::Trigger)) SetValue(*i, 1);
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto i = Parameter(name, ParameterType::Trigger)) SetValue(*i, 0);
}
float Animator::GetFloat(std::string_view name) const {
  auto i = Parameter(name, ParameterType::Float);
  return i ? values_[*i] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  auto i = Parameter(name, ParameterType::Int);
  return i ? static_cast<int>(values_[*i]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  auto i = Parameter(name, ParameterType::Bool);
  return i && values_[*i] != 0;
}

// ---- states

const AnimState& Animator::StateOf(int layer, int state) const {
  return controller_->layers()[layer].states()[state];
}

double Animator::ClipLength(int layer, int state) const {
  const AnimState& s = StateOf(layer, state);
  // A state without a clip counts as one second long, so normalized and exit times still work for
  // it.
  return s.clip ? s.clip->length() : 1.0;
}

Animator::Playing Animator::Enter(int layer, int state) const {
  Playing p{state, 0};
  if (StateOf(layer, state).random_phase) p.time = phase_ * ClipLength(layer, state);
  return p;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
  const AnimState& s = StateOf(layer, playing.state);
  const double length = ClipLength(layer, playing.state);
  return {s.full_name, s.name, static_cast<float>(playing.time / length), static_cast<float>(length),
          s.clip && s.clip->loops()};
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
  return Info(layer, layers_.at(layer).current);
}

std::optional<AnimatorStateInfo> Animator::GetNextState(int layer) const {
  const LayerRun& run = layers_.at(layer);
  if (!run.next) return std::nullopt;
  return Info(layer, *run.next);
}

bool Animator::IsInTransition(int layer) const { return layers_.at(layer).next.has_value(); }

float Animator::TransitionProgress(int layer) const {
  const LayerRun& run = layers_.at(layer);
  if (!run.next) return 0;
  // 0.1 s into a 0.4 s blend gives 0.25; the floor avoids dividing by zero.
  return std::clamp(run.blend_elapsed / std::max(run.blend_seconds, 1e-6f), 0.0f, 1.0f);
}

void Animator::Play(std::string_view state, int layer, float normalized_time) {
  const auto s = controller_->layers().at(layer).FindState(state);
  if (!s) {
    Log("Animator: no state {} to play", state);
    return;
  }
  LayerRun& run = layers_.at(layer);
  // Drops any running blend, so the jump is a hard cut; 0.5 on a 2 second clip starts at 1 s.
  run.next.reset();
  run.current = {*s, normalized_time * ClipLength(layer, *s)};
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
  look_at_.weight = Clamp01(weight);
  look_at_.body = Clamp01(body);
  look_at_.head = Clamp01(head);
  look_at_.eyes = Clamp01(eyes);
  look_at_.clamp = Clamp01(clamp);
}

// ---- the clock

namespace {

bool Holds(Test test, float value, float threshold) {
  switch (test) {
    case Test::If:
      return value != 0;
    case Test::IfNot:
      return value == 0;
    case Test::Greater:
      return value > threshold;
    case Test::Less:
      return value < threshold;
    case Test::Equals:
      return value == threshold;
    case Test::NotEqual:
      return value != threshold;
  }
  return false;
}

}  // namespace

inline bool Animator::ConditionsHold(const Transition& t, const LayerRun& run, int layer) const {
  // The time is not wrapped: an exit time of 0.9 on a 2 second clip is met from 1.8 s on, through
  // later cycles too.
  if (t.exit_time && run.current.time / ClipLength(layer, run.current.state) < *t.exit_time) return false;
  for (const Condition& c : t.conditions) {
    const auto i = controller_->ParameterOf(c);
    if (!i || !Holds(c.test, values_[*i], c.threshold)) return false;
  }
  return true;
}

void Animator::TryTransition(int layer) {
  LayerRun& run = layers_[layer];
  // Conditions read only the parameters: with the same values in the same
  // state, and no transition waiting on the clock, none holds now either.
  if (run.settled && run.settled->state == run.current.state && run.settled->values == values_changed_)
    return;
  const Layer& def = controller_->layers()[layer];
  bool timed = false;
  auto holds = [&](const Transition& t) {
    timed = timed || t.exit_time.has_value();
    return ConditionsHold(t, run, layer);
  };
  // Any-state transitions come first: falling or dying beats whatever was going on.
  const Transition* taken = nullptr;
  for (int i : def.any_state_transitions()) {
    const Transition& t = def.transitions()[i];
    // Without this, a condition that stays true would keep restarting the state it leads to.
    if (t.to == run.current.state) continue;
    if (holds(t)) {
      taken = &t;
      break;
    }
  }
  if (!taken)
    for (int i : def.transitions_from(run.current.state))
      if (holds(def.transitions()[i])) {
        taken = &def.transitions()[i];
        break;
      }
  if (!taken) {
    // The clock alone can make a timed transition hold, so the search must run again next frame
    // even if no parameter changes.
    if (timed)
      run.settled.reset();
    else
      run.settled = Settled{run.current.state, values_changed_};
    return;
  }
  // A transition uses up the triggers it tested.
  for (const Condition& c : taken->conditions)
    if (auto i = controller_->ParameterOf(c);
        i && controller_->parameters()[*i].type == ParameterType::Trigger)
      SetValue(*i, 0);
  if (taken->blend_seconds <= 0) {
    run.current = Enter(layer, taken->to);
    return;
  }
  // While next is set, Advance tries no other transition, so the blend runs to its end unless Play
  // cuts it short.
  run.next = Enter(layer, taken->to);
  run.blend_elapsed = 0;
  run.blend_seconds = taken->blend_seconds;
}

void Animator::AdvanceClock(int layer, Playing& playing, float dt) {
  const AnimState& s = StateOf(layer, playing.state);
  float rate = s.speed;
  if (!s.speed_parameter.empty())
    if (auto i = controller_->FindParameter(s.speed_parameter)) rate *= values_[*i];
  const double from = playing.time;
  // A negative rate stops the clock instead of reversing it, so the event range below never runs
  // backwards.
  playing.time += std::max(0.0f, dt * rate);
  if (s.clip)
    s.clip->ForEachEventBetween(from, playing.time, [this](const ClipEvent& e) {
      due_events_.emplace_back(e.operation, e.argument);
    });
}

void Animator::Advance(float dt) {
  // Kept unscaled by speed, because Evaluate divides the body's real movement by it to get a
  // velocity.
  last_dt_ = dt;
  const float step = dt * std::max(0.0f, speed);
  for (size_t i = 0; i < layers_.size(); ++i) {
    const int layer = static_cast<int>(i);
    LayerRun& run = layers_[i];
    // This may set next, and the new state's clock then already moves in this same step.
    if (!run.next) TryTransition(layer);
    AdvanceClock(layer, run.current, step);
    if (run.next) {
      AdvanceClock(layer, *run.next, step);
      run.blend_elapsed += step;
      if (run.blend_elapsed >= run.blend_seconds) {
        // The incoming clock is carried over, so the clip goes on from where the blend left it.
        run.current = *run.next;
        run.next.reset();
      }
    }
  }
  // Sent after every clock has moved: a handler may set parameters or play
  // another state, and that takes effect from the next frame.
  std::vector<std::pair<std::string, std::string>> due;
  // The swap empties the queue before any handler runs, so the next Advance does not send these
  // events again.
  due.swap(due_events_);
  for (const auto& [operation, argument] : due) object().SendMessage(operation, argument);
}

}  // namespace engine
