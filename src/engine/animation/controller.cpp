/*
 * Builds the controller's data and turns names into indexes as it goes. States must be added
 * before the default or the transitions that name them, since those calls look the name up at once
 * and throw if it is not there. Transitions sit in one list per layer, with index lists beside it
 * for each source state and for any state. Parameters are looked up later, when a condition is
 * first resolved.
 */
#include "engine/animation/controller.h"

#include <stdexcept>

namespace engine {

Transition& Transition::When(std::string parameter, Test test, float threshold) {
  conditions.push_back({std::move(parameter), test, threshold});
  return *this;
}

// The returned reference points into a vector, so finish with it before adding another state.
AnimState& Layer::AddState(std::string name, std::shared_ptr<const Clip> clip, float speed) {
  AnimState s;
  // Built before the next line moves `name` away.
  s.full_name = name_ + "." + name;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  return states_.back();
}

// Takes the short or the full name; the first match wins.
std::optional<int> Layer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name || states_[i].full_name == name) return static_cast<int>(i);
  return std::nullopt;
}

int Layer::RequireState(std::string_view name) const {
  // A misspelt state is a mistake in the game's data, found when it is built.
  if (auto i = FindState(name)) return *i;
  throw std::invalid_argument("no animation state " + std::string(name) + " in " + name_);
}

void Layer::SetDefault(std::string_view state) { default_state_ = RequireState(state); }

// Both names are resolved before anything is stored, so a throw leaves the layer as it was. Set up
// the returned transition before adding the next, which may move the list.
Transition& Layer::AddTransition(std::string_view from, std::string_view to) {
  Transition t;
  t.from = RequireState(from);
  t.to = RequireState(to);
  // The outer list grows only as far as needed: a first transition from state 2 makes three lists,
  // the first two empty.
  if (from_state_.size() <= static_cast<size_t>(*t.from)) from_state_.resize(*t.from + 1);
  from_state_[*t.from].push_back(static_cast<int>(transitions_.size()));
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

// A state past the end of the lists, or a negative one, gets a shared empty list, so the returned
// reference is valid either way.
const std::vector<int>& Layer::transitions_from(int state) const {
  static const std::vector<int> kNone;
  return state >= 0 && static_cast<size_t>(state) < from_state_.size() ? from_state_[state] : kNone;
}

// `from` stays empty, which marks the transition as leaving any state.
Transition& Layer::AddAnyTransition(std::string_view to) {
  Transition t;
  t.to = RequireState(to);
  from_any_.push_back(static_cast<int>(transitions_.size()));
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

Layer& AnimatorController::AddLayer(std::string name) {
  layers_.emplace_back(std::move(name));
  return layers_.back();
}

// Names must be unique because lookups stop at the first match.
void AnimatorController::Add(std::string name, ParameterType type, float value) {
  if (FindParameter(name)) throw std::invalid_argument("animation parameter " + name + " added twice");
  parameters_.push_back({std::move(name), type, value});
}

// Only a successful lookup is remembered, so a condition may name a parameter that is added later.
// The stored index fits this controller's list alone.
std::optional<int> AnimatorController::LookUpParameter(const Condition& condition) const {
  const auto i = FindParameter(condition.parameter);
  if (i) condition.parameter_at = *i;
  return i;
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace engine
