#pragma once
// Parameter writes on a character's animator that tolerate a body without one,
// or a controller without that parameter: bodies are shared with other kinds
// of people whose controllers name fewer things.

#include <string_view>

#include "engine/animation/animator.h"

namespace anim_params {

inline bool Has(const engine::Animator* anim, std::string_view name) {
  return anim && anim->controller().FindParameter(name).has_value();
}
inline void SetFloat(engine::Animator* anim, std::string_view name, float value) {
  if (Has(anim, name)) anim->SetFloat(name, value);
}
inline void SetInteger(engine::Animator* anim, std::string_view name, int value) {
  if (Has(anim, name)) anim->SetInteger(name, value);
}
inline void SetBool(engine::Animator* anim, std::string_view name, bool value) {
  if (Has(anim, name)) anim->SetBool(name, value);
}
inline void SetTrigger(engine::Animator* anim, std::string_view name) {
  if (Has(anim, name)) anim->SetTrigger(name);
}
inline bool GetBool(const engine::Animator* anim, std::string_view name) {
  return Has(anim, name) && anim->GetBool(name);
}

// Sitting: the people's own "sit", and the shared body's seat pose "bSit".
inline void SetSit(engine::Animator* anim, bool sit) {
  SetBool(anim, "sit", sit);
  SetBool(anim, "bSit", sit);
}

}  // namespace anim_params
