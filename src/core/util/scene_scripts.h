#pragma once
// Small housekeeping components that scenes carry.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

// Marks an object that exists only for debugging: it goes unless debug mode is on.
class DebugMode final : public engine::Component {
 public:
  static inline bool bDebugMode = true;

 private:
  void OnCreate() override;
};

// An object that helps while building a scene and hides itself in play.
class HideInfoOnPlay final : public engine::Component {
  void OnStart() override { object().SetActive(false); }
};
