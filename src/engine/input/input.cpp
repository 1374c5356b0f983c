/*
 * Turns queued device events into named buttons and axes once per input stage. HandleEvent only
 * stores; RunInputStage applies the events in order, updating raw key, pad and mouse state or
 * passing pointer, scroll and text events to the sink. Publish then merges raw state with the
 * overrides into the values the named getters read, so those stay constant between stages. Presses
 * are also recorded as taps, so one that begins and ends between two stages still counts for one
 * frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine::input {

namespace {
// Keeps whichever source is pushed furthest, so a resting pad does not mask the keys.
void TakeStronger(float& current, float candidate) {
  // On equal strength the earlier candidate stays: a key's 1 is not replaced by a pad's -1.
  if (std::abs(candidate) > std::abs(current)) current = candidate;
}
}  // namespace

Input::Input(InputSettings settings) : settings_(std::move(settings)) {
  // Reads settings_, since the parameter has been moved from.
  for (const auto& [name, binding] : settings_.buttons) buttons_[name] = {};
  for (const auto& [name, binding] : settings_.axes) axes_[name] = 0;
}

void Input::HandleEvent(InputEvent event) { queue_.push_back(std::move(event)); }

float Input::GetAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0 : it->second;
}

bool Input::GetButton(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

// The override adds to the real devices and cannot hold a button up. A name with no binding in the
// settings has no effect, because Publish visits only bound names.
void Input::SetButton(std::string_view name, bool held) {
  auto [it, inserted] = button_overrides_.try_emplace(std::string(name), false);
  if (held && !it->second) overrides_tapped_.insert(it->first);
  it->second = held;
}

// The value competes with keys and pads instead of replacing them: a pad at 0.8 beats an override
// of 0.5. It also passes through the dead zone.
void Input::SetAxis(std::string_view name, float value) {
  if (value == 0)
    axis_overrides_.erase(std::string(name));
  else
    axis_overrides_[std::string(name)] = value;
}

std::vector<std::string> Input::connected_pads() const {
  std::vector<std::string> names;
  for (const Pad& pad : pads_) names.push_back(pad.name);
  return names;
}

void Input::SetGyroEnabled(bool enabled) {
  gyro_enabled_ = enabled;
  // Gyro events are ignored while disabled, so the last rate would otherwise linger.
  if (!enabled) gyro_rate_ = Vec3(0);
}

void Input::RunInputStage(Game&) {
  // Events may be queued while the sink handles others; take the list first.
  std::vector<InputEvent> events;
  // An event queued by the sink during this loop waits for the next stage.
  events.swap(queue_);
  for (const InputEvent& event : events) Apply(event);
  Publish();
}

Input::Pad* Input::FindPad(int id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  return it == pads_.end() ? nullptr : &*it;
}

void Input::Apply(const InputEvent& event) {
  // The chain has no final else, so an event type without a branch here is silently ignored.
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, KeyEvent>) {
          ApplyKey(e);
        } else if constexpr (std::is_same_v<E, PadAdded>) {
          // A second add for a known id only renames the pad and keeps what it holds.
          if (Pad* pad = FindPad(e.pad))
            pad->name = e.name;
          else
            pads_.push_back(Pad{e.pad, e.name, {}, {}, {}});
        } else if constexpr (std::is_same_v<E, PadRemoved>) {
          // Whatever the pad held is let go with it, as its buttons' up edges next frame.
          std::erase_if(pads_, [&](const Pad& p) { return p.id == e.pad; });
        } else if constexpr (std::is_same_v<E, PadButtonEvent>) {
          if (Pad* pad = FindPad(e.pad)) {
            // Only a change from released to pressed is a tap; a repeated down event is not a new
            // one.
            if (e.down && !pad->held[Index(e.button)]) pad->tapped[Index(e.button)] = true;
            pad->held[Index(e.button)] = e.down;
          }
        } else if constexpr (std::is_same_v<E, PadAxisEvent>) {
          if (Pad* pad = FindPad(e.pad)) pad->axes[Index(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
        } else if constexpr (std::is_same_v<E, PointerEvent>) {
          if (!sink_) return;
          switch (e.phase) {
            case PointerEvent::Phase::Down:
              sink_->PointerDown(e.pointer, e.x, e.y);
              break;
            case PointerEvent::Phase::Move:
              sink_->PointerMove(e.pointer, e.x, e.y);
              break;
            case PointerEvent::Phase::Up:
              sink_->PointerUp(e.pointer, e.x, e.y);
              break;
          }
        } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
          mouse_held_[static_cast<size_t>(e.button)] = e.down;
        } else if constexpr (std::is_same_v<E, ScrollEvent>) {
          if (sink_) sink_->Scroll(e.dy);
        } else if constexpr (std::is_same_v<E, TextEvent>) {
          if (text_focus()) sink_->TextInput(e.utf8);
        } else if constexpr (std::is_same_v<E, GyroEvent>) {
          if (gyro_enabled_) gyro_rate_ = e.rate;
        }
      },
      event);
}

void Input::ApplyKey(const KeyEvent& key) {
  const size_t i = Index(key.key);
  if (key.key == Key::Unknown) return;
  // Releases are handled before the focus check, so a key held when a text field takes focus does
  // not stay held afterwards.
  if (!key.down) {
    keys_held_[i] = false;
    return;
  }
  if (text_focus()) {
    // Typing goes to the field alone: no key of it reaches a button.
    if (key.key == Key::Backspace) sink_->Backspace();
    if (key.key == Key::Return) sink_->Submit();
    return;
  }
  // Checked after the text branch, so holding Backspace keeps deleting while a held key adds no
  // taps to a button.
  if (key.repeat) return;
  if (!keys_held_[i]) keys_tapped_[i] = true;
  keys_held_[i] = true;
}

// Counts taps as well, so it must run before Publish clears them.
bool Input::PadButtonHeld(PadButton button) const {
  return std::any_of(pads_.begin(), pads_.end(),
                     [&](const Pad& p) { return p.held[Index(button)] || p.tapped[Index(button)]; });
}

// With a dead zone of 0.2, an input of 0.2 gives 0 and 0.3 gives 0.3: what passes is not rescaled.
float Input::Rested(float value) const {
  return std::abs(value) <= settings_.dead_zone ? 0 : std::clamp(value, -1.0f, 1.0f);
}

void Input::Publish() {
  keys_before_ = keys_now_;
  // Text focus blanks all keys, so a button held by a key alone gets its up edge on that frame.
  keys_now_ = text_focus() ? std::bitset<kKeys>{} : (keys_held_ | keys_tapped_);

  for (auto& [name, binding] : settings_.buttons) {
    bool held =
        std::any_of(binding.keys.begin(), binding.keys.end(), [&](Key k) { return keys_now_[Index(k)]; }) ||
        std::any_of(binding.pad_buttons.begin(), binding.pad_buttons.end(),
                    [&](PadButton b) { return PadButtonHeld(b); });
    if (auto it = button_overrides_.find(name); it != button_overrides_.end())
      held = held || it->second || overrides_tapped_.contains(name);
    ButtonState& state = buttons_[name];
    // Both edges compare with last frame's `held`, so it is overwritten last. A tap gives down and
    // held now, then up next frame. A release and new press within one frame leaves held true and
    // shows no edge.
    state.down = held && !state.held;
    state.up = !held && state.held;
    state.held = held;
  }

  for (auto& [name, binding] : settings_.axes) {
    float value = 0;
    // Opposite keys held together cancel to 0.
    for (auto [negative, positive] : binding.key_pairs)
      TakeStronger(value, float(keys_now_[Index(positive)]) - float(keys_now_[Index(negative)]));
    for (PadAxis axis : binding.pad_axes)
      for (const Pad& pad : pads_) TakeStronger(value, Rested(pad.axes[Index(axis)]));
    for (auto [negative, positive] : binding.pad_button_pairs)
      TakeStronger(value, float(PadButtonHeld(positive)) - float(PadButtonHeld(negative)));
    if (auto it = axis_overrides_.find(name); it != axis_overrides_.end())
      TakeStronger(value, Rested(it->second));
    axes_[name] = value;
  }

  // A tap between two frames has now been seen once, as held.
  keys_tapped_.reset();
  for (Pad& pad : pads_) pad.tapped.reset();
  overrides_tapped_.clear();
}

}  // namespace engine::input
