#pragma once
// Searches and copies that many components need.

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "engine/scene/game.h"
#include "engine/scene/object.h"

// The first object named `name` among the component's own object and all its
// descendants, parents before children; inactive ones only when asked.
struct ComponentExtensions2 {
  static engine::Object* FindDeep(const engine::Component& self, std::string_view name,
                                  bool include_inactive = false) {
    return self.object().FindDeep(name, include_inactive);
  }
};

struct SceneObjectExtensions {
  static engine::Object* FindDeep(engine::Object& self, std::string_view name,
                                  bool include_inactive = false) {
    return self.FindDeep(name, include_inactive);
  }
};

// A component type that can be copied declares which of its fields a copy
// takes, since C++ cannot list them for us:
//   void CopyFieldsFrom(const Door& source) { speed = source.speed; ... }
template <class T>
concept CopyableComponent = std::derived_from<T, engine::Component> && requires(T& t, const T& s) {
  t.CopyFieldsFrom(s);
};

struct ComponentExtentions {
  // Copies `source` into `target` when both are exactly of type T; none otherwise.
  template <CopyableComponent T>
  static T* CopyComponent(engine::Component& target, const T& source) {
    auto* typed = dynamic_cast<T*>(&target);
    if (!typed || typeid(target) != typeid(source)) return nullptr;
    typed->CopyFieldsFrom(source);
    return typed;
  }

  // A new T on `object` with the fields of `source`.
  template <CopyableComponent T>
  static T& AddComponent(engine::Object& object, const T& source) {
    T& added = object.AddComponent<T>();
    added.CopyFieldsFrom(source);
    return added;
  }

  // As AddComponent, and the source goes at the end of the frame.
  template <CopyableComponent T>
  static T& MoveComponent(engine::Object& object, T& source) {
    T& added = AddComponent(object, source);
    source.game().Destroy(source);
    return added;
  }
};
